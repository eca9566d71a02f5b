#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// The HTTP side: the version check, the update's download and the announcement. It answers on threads of its own,
/// and shares nothing with the game.
class WebService {
public:
    /// Throws when the archive cannot be read or the port cannot be had.
    WebService(const std::string& address, const std::string& updateArchive);
    ~WebService();

private:
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

} // namespace server
