#pragma once

#include <memory>
#include <string>
#include <vector>

/// The account host's HTTP service, on this test's loopback address. An unknown path gives an error page.
class HttpService {
public:
    HttpService();
    ~HttpService();

    /// The replies to a path, in order; the last one is repeated.
    void answer(const std::string& path, std::vector<std::string> replies);
    /// The bodies of the requests so far.
    std::vector<std::string> requests(const std::string& path) const;
    static std::string url(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
