/*
 * Runs a real HTTP server on a thread of its own, so that a test can set replies by path and read
 * the bodies that were sent. The constructor binds the port, starts the thread and returns once
 * the server runs. From then on the server's handler and the public methods share the maps in
 * State, under its mutex.
 */
#include "Support/HttpService.h"

#include "Net/GameNetSend.h"
#include "Support/EngineTest.h"

#include <httplib.h>

struct HttpService::State {
    std::mutex mutex;
    std::map<std::string, Responder> responders;
    std::map<std::string, std::vector<std::string>> requests;
    httplib::Server server;
    // Declared last and so destroyed first: the jthread joins while the server, the maps and the
    // mutex that it uses still exist.
    std::jthread thread;
};

HttpService::HttpService() : m_state(std::make_unique<State>())
{
    const auto serve = [state = m_state.get()](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state->mutex);
        // For an unknown path operator[] adds an empty Responder, which tests false and leads to
        // the 404.
        const Responder& responder = state->responders[request.path];
        state->requests[request.path].push_back(request.body);
        response.status = responder ? 200 : 404;
        // The responder runs with the mutex held, so it must not call this service's own methods
        // that lock it.
        response.set_content(responder ? responder(request.body) : "not found", "application/octet-stream");
    };
    m_state->server.Get(".*", serve).Post(".*", serve);
    if (!m_state->server.bind_to_port(EngineTest::loopbackAddress(), GameNetSend::kHttpServicePort))
        throw std::runtime_error("cannot listen for HTTP");
    m_state->thread = std::jthread([state = m_state.get()] { state->server.listen_after_bind(); });
    while (!m_state->server.is_running())
        std::this_thread::yield();
}

HttpService::~HttpService()
{
    // Makes listen_after_bind() return, without which the join in State's destructor would never
    // end.
    m_state->server.stop();
}

void HttpService::answer(const std::string& path, std::string reply)
{
    answerEach(path, [reply = std::move(reply)](const std::string&) { return reply; });
}

void HttpService::answerEach(const std::string& path, Responder responder)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->responders[path] = std::move(responder);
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
