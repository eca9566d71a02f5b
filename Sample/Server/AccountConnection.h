#pragma once

#include "Server/Accounts.h"

namespace server {

/// A client of the account server: it logs in or gets an account, and asks where the game is.
class AccountConnection : public MessageConnection {
public:
    AccountConnection(Descriptor socket, Accounts& accounts)
        : MessageConnection(std::move(socket)), m_accounts(accounts)
    {
    }

private:
    void handle(MessageId id, WSTransData& message) override;
    void logIn(WSTransData& request);
    void createAccount();
    void listServers();

    Accounts& m_accounts;
};

} // namespace server
