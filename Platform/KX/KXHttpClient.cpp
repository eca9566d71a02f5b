/*
 * Runs one HTTP operation at a time: getFile() and requestWithStream() store its details, and
 * excutable() sends them. The details stay after the reply, which is what lets excutable() repeat
 * the operation. A reply counts only while m_attempt still has the value it was sent with. A
 * download ends as a status in getDetail(), while the reply to a request is cut into frames for
 * KXMessageCenter.
 */
#include "KX/KXHttpClient.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Http.h"
#include "KX/KXMessageCenter.h"

namespace KXEngine {
namespace {

/// Empty when the name leads out of the writable root.
std::string writableTarget(std::string_view name)
{
    const std::string& root = engine::files::writablePath();
    // Cutting off the root lets full and relative names pass the same check: with the root
    // "/data/", both "/data/a.zip" and "a.zip" end up as "/data/a.zip".
    if (name.starts_with(root))
        name.remove_prefix(root.size());
    return !name.empty() && engine::files::isContainedName(name) ? root + std::string(name) : "";
}

} // namespace

void KXHttpClient::getFile(const char* url, const char* saveFile)
{
    m_operation = KXHttpOperationDownload;
    m_download = {};
    m_download.urlFile = url ? url : "";
    m_download.saveFile = writableTarget(saveFile ? saveFile : "");
    excutable();
}

void KXHttpClient::requestWithStream(const char* host, int port, const KXDataTransStream* stream)
{
    if (!host || !stream)
        return;
    m_operation = KXHttpOperationRequest;
    // Ports above 32767 turn negative here, 40000 into -25536; the cast to uint16_t in excutable()
    // brings them back.
    m_request = {host, static_cast<std::int16_t>(port), *stream};
    excutable();
}

void KXHttpClient::excutable()
{
    // Raises m_attempt before it is captured below, so a reply still on its way to an earlier
    // operation no longer matches.
    stop();
    const auto start = [this](engine::http::Request request, auto finish) {
        // The Ref keeps the client alive until the callback is gone, even if its owner has let go
        // of it.
        engine::http::send(std::move(request), [self = engine::Ref(this), attempt = m_attempt, finish](auto& response) {
            if (attempt == self->m_attempt)
                (self.get()->*finish)(response);
        });
    };

    // Before the first operation the optional is empty and equals neither value, so nothing is
    // sent.
    if (m_operation == KXHttpOperationRequest) {
        const KXString url =
            "http://" + KXString(m_request.ip) + ":" + static_cast<std::uint16_t>(m_request.port) + "/";
        start({url.str(), m_request.stream.toFrame(), "application/octet-stream"}, &KXHttpClient::finishRequest);
    } else if (m_operation == KXHttpOperationDownload && m_download.saveFile.empty()) {
        engine::logError("a download must be saved under the writable root");
        m_download.status = KXHttpGetResultStatusError;
    } else if (m_operation == KXHttpOperationDownload) {
        m_download.status = KXHttpGetResultStatusGetting;
        start({m_download.urlFile, std::nullopt}, &KXHttpClient::finishDownload);
    }
}

void KXHttpClient::finishDownload(const engine::http::Response& response)
{
    if (response.succeeded() && engine::files::write(m_download.saveFile, response.body)) {
        m_download.total = m_download.current = static_cast<std::int32_t>(response.body.size());
        m_download.status = KXHttpGetResultStatusComplete;
    } else {
        engine::log("download of %s failed: %ld %s", m_download.saveFile.c_str(), response.status,
                    response.error.c_str());
        m_download.status = KXHttpGetResultStatusError;
    }
}

void KXHttpClient::finishRequest(const engine::http::Response& response)
{
    if (!response.succeeded()) {
        engine::log("command %d over HTTP failed: %ld %s", m_request.stream.getCommand(), response.status,
                    response.error.c_str());
        return;
    }
    // Ends at the first frame that is not complete. Each message is a new heap object, so handlers
    // may keep it.
    for (std::string_view rest = response.body;;) {
        const auto message = engine::makeRef<KXDataTransStream>();
        if (message->takeFrame(rest) != KXDataTransStream::FrameStatus::Complete)
            return;
        KXMessageCenter::getSingleton()->dispatch(message);
    }
}

} // namespace KXEngine
