#pragma once

#include <string>

/// What a deployment decides. The app fills these in before the first renderer initialisation.
struct Settings {
    /// The account server and the HTTP service: a name, resolved once.
    std::string accountHost = "127.0.0.1";
    /// Used when that name does not resolve.
    std::string defaultAddress = "127.0.0.1";
    /// The two addresses that scripts may switch to.
    std::string alternativeAddresses[2] = {"127.0.0.1", "127.0.0.1"};
    /// Holds the key that protects the saved password. It lies outside every resource root, so that neither scripts
    /// nor updates reach it. Without one the password is not saved.
    std::string keyFolder;
    /// An owner-only file with the key that the platform bridge hands to the Java side; may be empty.
    std::string signingKeyFile;
};

Settings& settings();
