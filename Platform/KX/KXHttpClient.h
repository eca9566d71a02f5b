#pragma once

#include "KX/KXDataTransStream.h"

#include <optional>

namespace engine::http {
struct Response;
}

namespace KXEngine {

enum KXHttpGetResultStatus {
    KXHttpGetResultStatusError,
    KXHttpGetResultStatusBegin,
    KXHttpGetResultStatusGetting,
    KXHttpGetResultStatusComplete
};

enum KXHttpOperation { KXHttpOperationRequest, KXHttpOperationDownload };

struct KXHttpGetDetail {
    std::uint32_t status = KXHttpGetResultStatusBegin;
    std::string urlFile;
    std::string saveFile;
    std::int32_t total = 0;
    std::int32_t current = 0;
    std::int32_t startPos = 0;
};

struct KXHttpRequestDetail {
    std::string ip;
    std::int16_t port = 0;
    KXDataTransStream stream;
};

/// Downloads a file, or carries a second-channel message over HTTP. It runs one operation at a time, a new one taking
/// the place of the last, and keeps itself alive meanwhile. Main thread only.
class KXHttpClient : public engine::Object {
public:
    /// `saveFile` must lie under the writable root, from which a relative name counts.
    void getFile(const char* url, const char* saveFile);
    /// Posts the message as one frame; the frames of the reply go to KXMessageCenter.
    void requestWithStream(const char* host, int port, const KXDataTransStream* stream);
    /// The reply to the running operation will be ignored.
    void stop() { ++m_attempt; }
    /// Runs the last operation again.
    void excutable();

    const KXHttpGetDetail& getDetail() const { return m_download; }

private:
    void finishDownload(const engine::http::Response& response);
    void finishRequest(const engine::http::Response& response);

    std::optional<KXHttpOperation> m_operation;
    KXHttpGetDetail m_download;
    KXHttpRequestDetail m_request;
    unsigned m_attempt = 0;
};

} // namespace KXEngine
