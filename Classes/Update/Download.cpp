#include "Update/Download.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Http.h"
#include "Update/FileDigest.h"

#include <cstdio>
#include <curl/curl.h>
#include <fstream>

namespace {

constexpr long kMaxRedirects = 5;

/// Gives false to abandon the transfer.
using ProgressListener = std::function<bool(curl_off_t received, curl_off_t total)>;

int reportProgress(void* listener, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    return !(*static_cast<ProgressListener*>(listener))(received, total);
}

std::size_t appendToFile(char* bytes, std::size_t, std::size_t count, void* file)
{
    return static_cast<std::ofstream*>(file)->write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
}

} // namespace

Download::Download(std::string url, std::string path, std::string digest)
    : m_url(std::move(url)), m_path(std::move(path)), m_digest(std::move(digest))
{
    engine::http::initialiseCurl();
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Download::Progress Download::progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

void Download::run(const std::stop_token& stop)
{
    const std::string unchecked = m_path + ".part";
    std::string problem = fetch(unchecked, stop);
    if (problem.empty() && !fileHasDigest(unchecked, m_digest))
        problem = "its digest is not the announced one";
    if (problem.empty() && std::rename(unchecked.c_str(), m_path.c_str()) != 0)
        problem = "it cannot be moved into place";

    if (!problem.empty()) {
        std::remove(unchecked.c_str());
        engine::logError("the download of the update failed: %s", problem.c_str());
    }
    const std::lock_guard lock(m_mutex);
    m_progress.state = problem.empty() ? State::Verified : State::Failed;
}

std::string Download::fetch(const std::string& path, const std::stop_token& stop)
{
    std::ofstream file(path, std::ios::binary);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!file || !curl)
        return "cannot create " + path;

    ProgressListener listener = [&](curl_off_t received, curl_off_t total) {
        noteProgress(received, total);
        return !stop.stop_requested();
    };
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &listener);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return curl_easy_strerror(result);
    file.close();
    return file ? "" : "cannot write " + path;
}

void Download::noteProgress(std::int64_t received, std::int64_t total)
{
    const std::lock_guard lock(m_mutex);
    // One line for each percent, since the transfer reports many times a second.
    if (total > 0 && received * 100 / total != m_progress.received * 100 / total) {
        const auto now = static_cast<double>(received);
        const auto all = static_cast<double>(total);
        engine::log("%0.0f / %0.0f (%0.0f %%)", now, all, now * 100 / all);
    }
    m_progress.received = received;
    m_progress.total = total;
}
