#pragma once
// Small blocking HTTP requests for worker threads (the log upload). Each request runs on the
// calling thread with: content type application/x-www-form-urlencoded, the fixed desktop
// User-Agent DefaultUserAgent, no automatic redirects, a 1000 ms overall time-out, no
// "Expect: 100-continue", and, with a cookie ("name=value"), that one cookie. TLS always
// verifies the server (the system's store plus the CA file of SetOptions). Any failure
// (connection, time-out, a status outside 2xx, read) gives the empty text; nothing throws.
// Any thread.
#include <optional>
#include <string>

#include "core/stores/StringPairs.h"
#include "platform/http/HttpClient.h"

namespace Ext::Monitor::Utils {

class NoxHttpUtils {
public:
    static constexpr const char* DefaultUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2)";
    static constexpr double kTimeoutSeconds = 1.0;

    // key=value pairs in order, joined by "&", not URL-encoded; "" for no pairs.
    static std::string GetParam(const StringPairs* params);

    // GET of url; the reply body or "".
    static std::string HttpReq(const std::string& url, const std::string& cookie = "");
    // GET of url + "?" + GetParam (the "?" part only when there are parameters).
    static std::string HttpReq(const std::string& url, const StringPairs* params, const std::string& cookie = "");
    // POST of the body's UTF-8 bytes (none when empty); https URLs (any case) go as HTTP/1.0.
    static std::string HttpPosReq(const std::string& url, const std::string& body, const std::string& cookie = "");
    // As HttpPosReq, but tells a failure from an empty reply: nullopt on any failure.
    static std::optional<std::string> TryHttpPosReq(const std::string& url, const std::string& body,
                                                    const std::string& cookie = "");

    // Client settings used by every request from now on (the CA file; time-outs and the
    // User-Agent are fixed above). Any thread.
    static void SetOptions(const http::ClientOptions& options);

private:
    static std::optional<std::string> Run(http::Request request, const std::string& cookie);
};

}  // namespace Ext::Monitor::Utils
