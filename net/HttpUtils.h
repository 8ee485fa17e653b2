#pragma once
// Simple text requests of the game side: a URL and a callback that is answered once, on the
// main thread, with (ok, code, text). They go through the shared HTTP client (HttpClientMgr)
// and its certificate checking. The helpers keep no state. Main thread.
//
// Answer of every request:
//   - a 2xx reply: ok true, HttpErrorCode::FinishError (100003), the body as text trimmed of
//     white space at both ends, with every two-character "\n" sequence removed and the "\u"
//     escapes decoded (Unicode2String);
//   - any other reply: ok false, the HTTP status code itself (below 100000, so it is told
//     apart from the codes below) and an empty text;
//   - no reply: ok false, 100000 + the request's final state (Error 100004, Aborted 100005,
//     ConnectionTimedOut 100006, TimedOut 100007) and an empty text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace http {
struct Response;
}

namespace VelaNet {

using HttpResult = std::function<void(bool ok, int32_t code, const std::string& text)>;

// The codes a request's callback receives: 100000 + the final state of the request.
struct HttpErrorCode {
    static constexpr int32_t Default = 100000;
    static constexpr int32_t FinishError = 100003;  // finished with a reply (ok tells the rest)
    static constexpr int32_t Error = 100004;
    static constexpr int32_t Aborted = 100005;
    static constexpr int32_t ConnectionTimedOut = 100006;
    static constexpr int32_t TimedOut = 100007;
};

class HttpUtils {
public:
    static void HttpReq(const std::string& url, HttpResult callback);
    // POST without a body.
    static void HttpPosReq(const std::string& url, HttpResult callback);
    // POST of the text's UTF-8 bytes.
    static void HttpPosReq(const std::string& url, const std::string& text, HttpResult callback);
    // As HttpPosReq with "Content-Type: application/json".
    static void HttpPosReqJson(const std::string& url, const std::string& json, HttpResult callback);

    // Every backslash, "u" or "U" and four hexadecimal digits (either case) replaced by the
    // character with that UTF-16 code; a surrogate pair written as two escapes gives one
    // character, a lone surrogate U+FFFD.
    static std::string Unicode2String(std::string_view text);
};

namespace detail {

// What both request helpers share.
struct SimpleRequest {
    bool post = false;
    std::string url;
    std::string body;
    bool json = false;
    double timeoutSeconds = -1;  // < 0: the client's default
    bool nullTextFails = false;  // a reply of exactly "null" answers ok false

    static SimpleRequest Make(bool post, std::string url, std::string body = {}, bool json = false,
                              double timeoutSeconds = -1, bool nullTextFails = false) {
        SimpleRequest r;
        r.post = post;
        r.url = std::move(url);
        r.body = std::move(body);
        r.json = json;
        r.timeoutSeconds = timeoutSeconds;
        r.nullTextFails = nullTextFails;
        return r;
    }
};
// Sends through the shared client; the callback runs exactly once (inside this call when
// there is no client to send with).
void SendSimple(SimpleRequest request, HttpResult callback);
// The callback's arguments for a completed request.
void Answer(const http::Response& response, bool nullTextFails, const HttpResult& callback);
// The reply text as delivered: trimmed, "\n" pairs removed, "\u" escapes decoded.
std::string CleanReply(std::string_view body);

}  // namespace detail

}  // namespace VelaNet
