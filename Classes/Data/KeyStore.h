#pragma once

#include <optional>
#include <string>

/// Keeps the secret key of this installation.
class KeyStore {
public:
    static constexpr std::size_t kKeySize = 32;

    virtual ~KeyStore() = default;

    /// The same key every time; empty when none can be kept.
    virtual std::optional<std::string> key() = 0;
};

/// Draws the key at random on first use, and keeps it in a file that only its owner can read.
class FileKeyStore : public KeyStore {
public:
    explicit FileKeyStore(std::string folder) : m_folder(std::move(folder)) {}

    std::optional<std::string> key() override;

private:
    std::string m_folder;
};
