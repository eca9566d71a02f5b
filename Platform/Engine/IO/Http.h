#pragma once

#include <functional>
#include <optional>
#include <string>

/// Requests go out one after the other on a worker thread; only "http" and "https" are followed.
namespace engine::http {

struct Request {
    std::string url;
    /// With a body it is a POST, without one a GET.
    std::optional<std::string> body;
    std::string contentType = "application/x-www-form-urlencoded";
};

struct Response {
    /// 0 when no reply came; `error` then says why.
    long status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// `onResponse` is called, and destroyed, on the main thread.
void send(Request request, std::function<void(const Response&)> onResponse);

/// Percent-encodes a value for a form body.
std::string escape(const std::string& value);

/// Call on the main thread before using libcurl directly.
void initialiseCurl();

} // namespace engine::http
