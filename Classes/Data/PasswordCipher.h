#pragma once

#include <optional>
#include <string>
#include <string_view>

class KeyStore;

// AES-256-GCM. A sealed password is its nonce, its cipher text and its tag, and opens only for the same account.

/// Empty without a key.
std::optional<std::string> sealPassword(KeyStore& keys, int accountId, std::string_view password);
/// Empty when the key or the account is another, or the bytes were changed.
std::optional<std::string> openPassword(KeyStore& keys, int accountId, std::string_view sealed);
