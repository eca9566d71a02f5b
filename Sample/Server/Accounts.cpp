/*
 * Keeps the accounts, their captains and the taken names in memory, and makes the random secrets.
 * An account is created with a numeric password and a token, is found again by its id with either
 * of them, and then gets captains through addCaptain(). Account ids come from the number of
 * accounts and captain ids from the number of names, so neither collection may shrink.
 */
#include "Server/Accounts.h"

#include <algorithm>
#include <climits>
#include <random>

namespace server {
namespace {

/// A captain's id is also its unit's, so it keeps clear of the ids of monsters and shots.
constexpr int kFirstCaptainId = 2'000'000;
constexpr std::size_t kLongestName = 18;

// Short, so that a suggested name fits the submarine's name plate.
constexpr std::array kFirstWords{"Big", "Icy", "Old", "Red", "Sea", "Shy", "Sly", "Wet"};
constexpr std::array kSecondWords{"Cod", "Crab", "Eel", "Gull", "Pike", "Ray", "Seal", "Tern"};

int randomBetween(int least, int most)
{
    std::random_device source;
    return std::uniform_int_distribution(least, most)(source);
}

template <class Words> std::string anyOf(const Words& words)
{
    return words[static_cast<std::size_t>(randomBetween(0, std::ssize(words) - 1))];
}

} // namespace

std::string makeSecret()
{
    std::string secret(32, ' ');
    std::ranges::generate(secret, [] { return static_cast<char>(randomBetween('a', 'z')); });
    return secret;
}

Captain* Account::idleCaptain()
{
    const auto found = std::ranges::find(captains, false, &Captain::isOnline);
    // The pointer leads into the account's own deque, to the first captain without a client.
    return found == captains.end() ? nullptr : &*found;
}

Account& Accounts::create()
{
    // Ids run from 1 without gaps, which holds because no account is removed.
    const int id = static_cast<int>(m_accounts.size()) + 1;
    Account& account = m_accounts[id];
    account.id = id;
    account.password = randomBetween(100'000'000, INT_MAX);
    account.token = makeSecret();
    return account;
}

Account* Accounts::withPassword(int id, const std::string& password)
{
    const auto found = m_accounts.find(id);
    // The number is compared as text, so input that is no number needs no parsing, and a leading
    // zero makes it differ.
    return found != m_accounts.end() && std::to_string(found->second.password) == password ? &found->second : nullptr;
}

Account* Accounts::withToken(int id, const std::string& token)
{
    const auto found = m_accounts.find(id);
    return found != m_accounts.end() && found->second.token == token ? &found->second : nullptr;
}

bool Accounts::isUsableName(const std::string& name)
{
    // Bytes from 0x80 up let UTF-8 letters through. The length, too, counts bytes: 18 bytes hold
    // only six characters of three bytes.
    const auto isAllowed = [](unsigned char byte) { return std::isalnum(byte) || byte == ' ' || byte >= 0x80; };
    return !name.empty() && name.size() <= kLongestName && name.front() != ' ' && name.back() != ' ' &&
           std::ranges::all_of(name, isAllowed);
}

std::string Accounts::suggestName() const
{
    const std::string name = anyOf(kFirstWords) + ' ' + anyOf(kSecondWords);
    // With the two reserved names and "Red Cod" in the set, a second "Red Cod" is suggested as
    // "Red Cod 3".
    return isTaken(name) ? name + ' ' + std::to_string(m_names.size()) : name;
}

Captain& Accounts::addCaptain(Account& account, const std::string& name)
{
    // The name must not be taken yet, because only a new name makes the set grow and so gives a
    // new id. The two reserved names count, so the first captain gets 2000003.
    m_names.insert(name);
    return account.captains.emplace_back(kFirstCaptainId + static_cast<int>(m_names.size()), name, m_catalogue);
}

} // namespace server
