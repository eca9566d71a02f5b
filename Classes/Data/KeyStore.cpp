#include "Data/KeyStore.h"

#include "Engine/IO/Files.h"

#include <filesystem>
#include <openssl/rand.h>

using namespace engine;

std::optional<std::string> FileKeyStore::key()
{
    // A relative name would be looked for in the resource roots, where updates could plant a key.
    std::error_code error;
    const std::string path = std::filesystem::absolute(std::filesystem::path(m_folder) / "login.key", error);
    if (m_folder.empty() || error)
        return std::nullopt;

    if (files::exists(path)) {
        const auto stored = files::read(path);
        if (!stored || stored->size() == kKeySize)
            return stored;
    }

    std::string fresh(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(fresh.data()), kKeySize) != 1 ||
        !files::write(path, fresh, files::Access::OwnerOnly))
        return std::nullopt;
    return fresh;
}
