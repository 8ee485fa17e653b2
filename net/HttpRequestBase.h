#pragma once
// The base of every download: the HTTP client's current request, whether it asks for a range,
// the progress callback, the caller's custom id, the last error text and the state code.
// Main thread only; the derived downloader writes its file on the client's worker thread (see
// HttpDownloader).
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "net/HttpLoadCode.h"
#include "platform/http/HttpClient.h"

namespace VelaNet {

class HttpRequestBase {
public:
    // (phase, tip, fraction): phase is always eHttpProcessing (2), tip an HttpTipsCode, the
    // fraction within 0..1.
    using ProgressCallback = std::function<void(int32_t phase, int32_t tip, float fraction)>;

    HttpRequestBase() = default;
    HttpRequestBase(const HttpRequestBase&) = delete;
    HttpRequestBase& operator=(const HttpRequestBase&) = delete;
    virtual ~HttpRequestBase() = default;

    const std::string& CustomID() const { return customId_; }
    void SetCustomID(std::string id) { customId_ = std::move(id); }
    // Why the last request failed; empty after a success.
    const std::string& LastError() const { return lastError_; }
    void SetLastError(std::string text) { lastError_ = std::move(text); }
    HttpLoadCode StateCode() const { return stateCode_; }
    void SetStateCode(HttpLoadCode code) { stateCode_ = code; }
    // The current request asks for the bytes from an offset on ("Range" header).
    bool SupportResume() const { return supportResume_; }
    // The client's id of the request in progress; 0 when there is none.
    http::RequestId CurrentRequest() const { return request_; }
    void SetProgressCallback(ProgressCallback callback) { onProgress_ = std::move(callback); }

protected:
    // The completion of the current request (whatever its state).
    virtual void OnReceived(const http::Response& response) = 0;
    // The current request ended with code: the file is closed, then the finish step runs.
    virtual void OnResponseFinish(HttpLoadCode code) = 0;
    // A body received in one piece whose status passed the check.
    virtual void OnResponseWrite(std::span<const uint8_t> body) = 0;
    // A progress report of the client: body bytes of this response and its announced length
    // (-1 when unknown).
    virtual void OnDownloadProgress(int64_t received, int64_t total) = 0;

    // Calls the progress callback with (2, tip, fraction); what it throws is logged.
    void ReportProgress(int32_t tip, float fraction);

    http::RequestId request_ = 0;
    bool supportResume_ = false;
    ProgressCallback onProgress_;
    std::string customId_;
    std::string lastError_;
    HttpLoadCode stateCode_ = HttpLoadCode::eNull;
};

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using HttpRequestBase = VelaNet::HttpRequestBase;
}  // namespace VelaCommon::HTTP
