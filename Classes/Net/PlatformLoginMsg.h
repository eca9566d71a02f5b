#pragma once

#include <string>

/// The five texts of a platform login, in the order in which the Java side delivers them.
struct PlatformLoginMsg {
    std::string account;
    std::string token;
    std::string userId;
    std::string detail;
    std::string platform;
};
