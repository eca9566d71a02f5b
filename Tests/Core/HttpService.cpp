/*
 * Runs an HTTP server on a thread of its own, which answers from lists of prepared replies and
 * keeps the body of each request. The test's thread and the server's share both maps, so each
 * access holds the mutex.
 */
#include "Core/HttpService.h"

#include "Net/GameNetSend.h"
#include "Support/EngineTest.h"

#include <httplib.h>

struct HttpService::State {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> replies;
    std::map<std::string, std::vector<std::string>> requests;
    httplib::Server server;
    // Declared last and so destroyed first: it joins before the server and the maps it uses are
    // gone.
    std::jthread thread;
};

HttpService::HttpService() : m_state(std::make_unique<State>())
{
    const auto serve = [state = m_state.get()](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state->mutex);
        const std::vector<std::string>& replies = state->replies[request.path];
        std::vector<std::string>& requests = state->requests[request.path];
        requests.push_back(request.body);
        response.status = replies.empty() ? 404 : 200;
        // The request is already counted here, so the index starts at 0. With two replies, the
        // third request gets min(3, 2) - 1 = 1, the last one.
        response.set_content(replies.empty() ? "not found" : replies[std::min(requests.size(), replies.size()) - 1],
                             "application/octet-stream");
    };
    m_state->server.Get(".*", serve).Post(".*", serve);
    if (!m_state->server.bind_to_port(EngineTest::loopbackAddress(), GameNetSend::kHttpServicePort))
        throw std::runtime_error("cannot listen for HTTP");
    m_state->thread = std::jthread([state = m_state.get()] { state->server.listen_after_bind(); });
    // Without this wait, a test could send or stop before the server runs.
    while (!m_state->server.is_running())
        std::this_thread::yield();
}

HttpService::~HttpService()
{
    // Lets listen_after_bind() return; otherwise joining the thread would wait for ever.
    m_state->server.stop();
}

void HttpService::answer(const std::string& path, std::vector<std::string> replies)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->replies[path] = std::move(replies);
}

std::vector<std::string> HttpService::requests(const std::string& path) const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests[path];
}

std::string HttpService::url(const std::string& path)
{
    return "http://" + EngineTest::loopbackAddress() + ':' + std::to_string(GameNetSend::kHttpServicePort) + path;
}
