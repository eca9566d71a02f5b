#pragma once

#include "Server/Captain.h"

#include <deque>
#include <set>

namespace server {

struct Account {
    int id = 0;
    /// The protocol has the server choose it, as a number.
    int password = 0;
    /// Shows the game server that the account server has let the client in.
    std::string token;
    /// More than one where the same saved login is played in several windows at once.
    std::deque<Captain> captains;

    /// Null when all are being played.
    Captain* idleCaptain();
};

/// Every account and captain made since the server started.
class Accounts {
public:
    explicit Accounts(const Catalogue& catalogue) : m_catalogue(catalogue) {}

    Account& create();
    /// Both give null unless id and secret match.
    Account* withPassword(int id, const std::string& password);
    Account* withToken(int id, const std::string& token);

    /// Short, and free of the signs of the chat's markup.
    static bool isUsableName(const std::string& name);
    bool isTaken(const std::string& name) const { return m_names.contains(name); }
    std::string suggestName() const;
    Captain& addCaptain(Account& account, const std::string& name);

private:
    const Catalogue& m_catalogue;
    std::map<int, Account> m_accounts;
    std::set<std::string> m_names{"GM", "System"};
};

/// A text that nobody can guess.
std::string makeSecret();

} // namespace server
