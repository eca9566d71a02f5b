#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

/// Fetches one file on a thread of its own. The file appears under its name only once it is whole and has the
/// expected digest. Destroying the download abandons it.
class Download {
public:
    enum class State { Running, Verified, Failed };

    struct Progress {
        State state = State::Running;
        /// In bytes; the total is 0 while it is unknown.
        std::int64_t received = 0;
        std::int64_t total = 0;
    };

    /// Only "http" and "https" are followed.
    Download(std::string url, std::string path, std::string digest);

    Progress progress() const;

private:
    void run(const std::stop_token& stop);
    /// What went wrong, or "".
    std::string fetch(const std::string& path, const std::stop_token& stop);
    void noteProgress(std::int64_t received, std::int64_t total);

    const std::string m_url;
    const std::string m_path;
    const std::string m_digest;
    mutable std::mutex m_mutex;
    Progress m_progress;
    std::jthread m_thread;
};
