/*
 * Encrypts a password with AES-256-GCM under the key store's key, and opens it again. The sealed
 * form is nonce, cipher text and tag in that order. The account id is authenticated along with it,
 * so a password sealed for one account does not open for another. Failures give an empty result.
 */
#include "Data/PasswordCipher.h"

#include "Data/KeyStore.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// The default nonce length of GCM in OpenSSL; another size would have to be set on the context.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// The values are those EVP_CipherInit_ex() expects for its direction argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

/// `tag` is filled when encrypting and checked when decrypting.
std::optional<std::string> runCipher(Direction direction, KeyStore& keys, int accountId, std::string_view nonce,
                                     std::string_view input, std::string& tag)
{
    const std::optional<std::string> key = keys.key();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // The cipher reads 32 key bytes through a bare pointer, so the length is checked first.
    if (!key || key->size() != KeyStore::kKeySize || !context)
        return std::nullopt;

    const std::string account = std::to_string(accountId);
    std::string output(input.size(), '\0');
    int size = 0;
    // The order matters: account before data, expected tag before the final step when decrypting,
    // new tag after it when encrypting. The null output marks the account as authenticated data.
    const bool succeeded =
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(*key), bytesOf(nonce), direction) == 1 &&
        EVP_CipherUpdate(context, nullptr, &size, bytesOf(account), static_cast<int>(account.size())) == 1 &&
        (input.empty() ||
         EVP_CipherUpdate(context, roomIn(output), &size, bytesOf(input), static_cast<int>(input.size())) == 1) &&
        (direction == Encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(context, roomIn(output) + output.size(), &size) == 1 &&
        (direction == Decrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // Decrypted bytes are dropped if the tag does not match.
    return succeeded ? std::optional(output) : std::nullopt;
}

} // namespace

std::optional<std::string> sealPassword(KeyStore& keys, int accountId, std::string_view password)
{
    // Drawn anew for each call, since GCM must not reuse a nonce under one key.
    std::string nonce(kNonceSize, '\0');
    if (RAND_bytes(roomIn(nonce), kNonceSize) != 1)
        return std::nullopt;
    std::string tag(kTagSize, '\0');
    const auto cipherText = runCipher(Encrypt, keys, accountId, nonce, password, tag);
    // An 8-byte password gives 12 + 8 + 16 = 36 bytes.
    return cipherText ? std::optional(nonce + *cipherText + tag) : std::nullopt;
}

std::optional<std::string> openPassword(KeyStore& keys, int accountId, std::string_view sealed)
{
    // Keeps the size subtractions below from wrapping. Exactly 28 bytes is an empty password.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    const std::string_view cipherText = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    return runCipher(Decrypt, keys, accountId, sealed.substr(0, kNonceSize), cipherText, tag);
}
