#include "Update/FileDigest.h"

#include <fstream>
#include <memory>
#include <openssl/evp.h>
#include <vector>

std::string fileDigest(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        return {};

    std::vector<char> block(64 << 10);
    while (file.read(block.data(), std::ssize(block)).gcount() > 0)
        EVP_DigestUpdate(context.get(), block.data(), file.gcount());

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (file.bad() || EVP_DigestFinal_ex(context.get(), digest, &size) != 1)
        return {};

    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text;
    for (unsigned i = 0; i < size; ++i)
        text += {kDigits[digest[i] >> 4], kDigits[digest[i] & 15]};
    return text;
}
