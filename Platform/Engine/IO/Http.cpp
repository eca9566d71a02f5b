/*
 * Runs HTTP requests one at a time on a background thread and brings the replies back to the main
 * loop. send() puts a job in the worker's queue, run() takes the oldest and blocks in perform()
 * until the transfer ends, and the callback is then posted with the response. The mutex guards
 * only the queue. At shutdown a stop request ends the wait as well as a transfer under way.
 */
#include "Engine/IO/Http.h"

#include "Engine/Core/Scheduler.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine::http {
namespace {

// These are long because curl_easy_setopt() takes variable arguments and reads a long for such
// options; an int would not be converted.
constexpr long kConnectSeconds = 30;
constexpr long kTransferSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 64u << 20;

std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* body)
{
    // Any result other than count makes libcurl give up the transfer, so a body above the limit
    // ends as an error. The unnamed parameter is the item size, which libcurl fixes at 1.
    return static_cast<std::string*>(body)->append(data, count).size() <= kMaxBodyBytes ? count : 0;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than 0 aborts the transfer.
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

Response perform(const Request& request, std::stop_token stop)
{
    // libcurl keeps only a pointer to the list, which therefore has to outlive the transfer.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();

    Response response;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, which does not work in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // Without this libcurl would not call abortWhenStopped().
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (request.body) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        // The explicit size lets the body contain zero bytes. The body is not copied, so request
        // must stay unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }

    // Only a failed transfer ends here, and what had arrived of the body is dropped. A reply such
    // as 404 is a normal response with its own status.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return {0, {}, curl_easy_strerror(result)};
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

class Worker {
public:
    struct Job {
        Request request;
        std::function<void(const Response&)> onResponse;
    };

    void add(Job job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

private:
    void run(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        // wait() returns whether jobs are there, which may be true even after a stop; the second
        // test then leaves them unsent.
        while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Released during the transfer, so that add() does not block its caller for that long.
            lock.unlock();
            runOnMainLoop([response = perform(job.request, stop), onResponse = std::move(job.onResponse)] {
                if (onResponse)
                    onResponse(response);
            });
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    // Must stay the last member: the thread uses the others as soon as it starts, and is stopped
    // and joined before they are destroyed.
    std::jthread m_thread{[this](std::stop_token stop) { run(stop); }};
};

} // namespace

void send(Request request, std::function<void(const Response&)> onResponse)
{
    // Comes before the worker, whose thread starts on construction, so that libcurl is ready
    // before that thread uses it.
    initialiseCurl();
    static Worker worker;
    worker.add({std::move(request), std::move(onResponse)});
}

std::string escape(const std::string& value)
{
    // The string is allocated by libcurl and must go back through curl_free(); the result is
    // copied before that happens. "a b&c" becomes "a%20b%26c".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void initialiseCurl()
{
    // A static local is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

} // namespace engine::http
