#include "Server/WebService.h"

#include "Engine/IO/Files.h"
#include "Server/Protocol.h"
#include "Server/Switchboard.h"
#include "Update/FileDigest.h"

#include <httplib.h>
#include <json/json.h>

namespace server {
namespace {

/// A fresh installation has version 1. Offered any update, it unpacks its packaged archive and downloads nothing, so
/// it is first led to this version, and only from there to the real update.
constexpr int kPackagedVersion = 2;
constexpr int kNewestVersion = 3;

constexpr const char* kDownloadPath = "/UpdateServer/common.zip";
constexpr std::size_t kLongestRequest = 4096;

struct Update {
    std::string bytes;
    std::string digest;
};

Update readUpdate(const std::string& path)
{
    std::optional<std::string> bytes = engine::files::read(path);
    if (!bytes)
        throw std::runtime_error("there is no update at " + path);
    return {std::move(*bytes), fileDigest(path)};
}

/// The members of every reply are named by number.
Json::Value versionReply(int installed, const Update& update, const std::string& host)
{
    Json::Value reply;
    if (installed >= kNewestVersion) {
        reply["2"] = -1;
        return reply;
    }
    const int offered = installed < kPackagedVersion ? kPackagedVersion : kNewestVersion;
    reply["2"] = 1;
    reply["3"] = offered;
    reply["4"] = "1." + std::to_string(offered);
    reply["5"] = Json::UInt64(update.bytes.size());
    reply["8"] = "More tips for new captains.";
    reply["9"] = "http://" + host + kDownloadPath;
    reply["10"] = update.digest;
    reply["11"] = 0; // an archive, not an installer
    return reply;
}

Json::Value announcement()
{
    Json::Value reply;
    reply["1"] = 1;
    reply["2"] = "Harbour news 港口公告";
    reply["3"] = "King Inkwell has taken the Sunken Throne. Captains wanted!";
    return reply;
}

void answer(httplib::Response& response, const Json::Value& reply)
{
    Json::StreamWriterBuilder format;
    format["indentation"] = "";
    response.set_content(Json::writeString(format, reply), "application/json");
}

void addRoutes(httplib::Server& http, const Update& update)
{
    using httplib::Request, httplib::Response;
    http.Post("/UpdateServer/update", [update](const Request& request, Response& response) {
        const int installed = std::atoi(request.get_param_value("1").c_str());
        answer(response, versionReply(installed, update, request.get_header_value("Host")));
    });
    http.Get(kDownloadPath,
             [update](const Request&, Response& response) { response.set_content(update.bytes, "application/zip"); });
    http.Post("/Announcement/announcement",
              [](const Request&, Response& response) { answer(response, announcement()); });
}

} // namespace

WebService::WebService(const std::string& address, const std::string& updateArchive)
    : m_http(std::make_unique<httplib::Server>())
{
    addRoutes(*m_http, readUpdate(updateArchive));
    m_http->set_payload_max_length(kLongestRequest);
    // Stopping waits for open connections.
    m_http->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1);
    // The default options would let two servers share the port.
    m_http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (!m_http->bind_to_port(address, kHttpPort))
        failToListen(address, kHttpPort);

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop() before this would be lost.
    while (!m_http->is_running())
        std::this_thread::yield();
}

WebService::~WebService()
{
    m_http->stop();
    m_thread.join();
}

} // namespace server
