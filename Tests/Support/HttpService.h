#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The account host's HTTP service, on this test's loopback address. An unknown path gives an error page.
class HttpService {
public:
    HttpService();
    ~HttpService();

    /// Makes a reply of a request's body, on a thread of the service.
    using Responder = std::function<std::string(const std::string&)>;

    void answer(const std::string& path, std::string reply);
    void answerEach(const std::string& path, Responder responder);
    /// The bodies of the requests so far.
    std::vector<std::string> requests(const std::string& path) const;
    static std::string url(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
