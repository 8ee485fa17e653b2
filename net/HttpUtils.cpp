// Simple requests are one Send on the shared client each; the completion callback turns the
// client's response into the (ok, code, text) answer. The client ends every request with one
// completion, so every request gets one answer.
#include "net/HttpUtils.h"

#include <cctype>

#include "core/text/Utf8.h"
#include "net/HttpClientMgr.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpClient.h"

namespace VelaNet {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 16-bit code of an escape "\uXXXX" at text[pos], or -1.
int32_t EscapeAt(std::string_view text, size_t pos) {
    // The length test comes first, so the reads of the second character and the four digits stay
    // inside the text. An escape that ends exactly at the end of the text still counts.
    if (pos + 6 > text.size() || text[pos] != '\\' || (text[pos + 1] != 'u' && text[pos + 1] != 'U')) return -1;
    int32_t code = 0;
    for (size_t i = pos + 2; i < pos + 6; ++i) {
        int v = HexValue(text[i]);
        if (v < 0) return -1;
        // For the digits 4E2D the code grows 4, 78, 1250, 20013. Four digits give at most 65535,
        // so a valid code is never negative and -1 stays free for "no escape".
        code = code * 16 + v;
    }
    return code;
}

}  // namespace

std::string HttpUtils::Unicode2String(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Of a malformed escape only one character is copied here; the scan resumes at the next
        // one, so the rest goes through as plain text.
        if (EscapeAt(text, i) < 0) {
            out += text[i++];
            continue;
        }
        // A run of escapes is one UTF-16 sequence, so pairs of surrogates join.
        std::string utf16;
        // The test above already found an escape at i, so this loop runs at least once and the
        // outer loop advances.
        for (int32_t code; (code = EscapeAt(text, i)) >= 0; i += 6) {
            // Low byte first, as the little-endian decoder expects: 0x4E2D is stored as 2D, 4E.
            utf16 += static_cast<char>(code & 0xFF);
            utf16 += static_cast<char>(code >> 8);
        }
        out += VelaUtils::Utf8::FromUtf16Le(utf16);
    }
    return out;
}

void HttpUtils::HttpReq(const std::string& url, HttpResult callback) {
    detail::SendSimple(detail::SimpleRequest::Make(false, url), std::move(callback));
}

void HttpUtils::HttpPosReq(const std::string& url, HttpResult callback) {
    detail::SendSimple(detail::SimpleRequest::Make(true, url), std::move(callback));
}

void HttpUtils::HttpPosReq(const std::string& url, const std::string& text, HttpResult callback) {
    detail::SendSimple(detail::SimpleRequest::Make(true, url, text), std::move(callback));
}

void HttpUtils::HttpPosReqJson(const std::string& url, const std::string& json, HttpResult callback) {
    detail::SendSimple(detail::SimpleRequest::Make(true, url, json, true), std::move(callback));
}

namespace detail {

// The "\n" pairs go before the escapes are decoded, so a backslash that comes out of an escape is
// not taken for the start of such a pair.
std::string CleanReply(std::string_view body) {
    // Trim white space (the Unicode set) at both ends.
    size_t begin = body.size(), end = 0;
    // Next moves pos past one character, so at is its first byte and pos the byte after it. For "
    // ab " begin becomes 1 and end finishes at 3.
    for (size_t pos = 0; pos < body.size();) {
        size_t at = pos;
        if (!VelaUtils::Utf8::IsWhiteSpace(VelaUtils::Utf8::Next(body, pos))) {
            if (begin == body.size()) begin = at;
            end = pos;
        }
    }
    // With nothing but white space begin is still the size and end is 0; this makes the length 0
    // instead of a wrapped unsigned difference.
    if (begin > end) begin = end;
    std::string_view trimmed = body.substr(begin, end - begin);
    std::string text;
    text.reserve(trimmed.size());
    for (size_t i = 0; i < trimmed.size(); ++i) {
        if (trimmed[i] == '\\' && i + 1 < trimmed.size() && trimmed[i + 1] == 'n') {
            ++i;
            continue;
        }
        text += trimmed[i];
    }
    return HttpUtils::Unicode2String(text);
}

void Answer(const http::Response& response, bool nullTextFails, const HttpResult& callback) {
    if (!callback) return;
    if (response.state == http::RequestState::Finished) {
        if (!response.ok()) {
            callback(false, response.statusCode, std::string());
            return;
        }
        std::string text = CleanReply(response.BodyText());
        // The comparison uses the cleaned text, so "null" with spaces around it matches too. The
        // callback then gets ok false, but still with FinishError and the text.
        bool ok = !(nullTextFails && text == "null");
        callback(ok, HttpErrorCode::FinishError, text);
        return;
    }
    // The sum relies on the numeric values of RequestState matching the offsets in HttpErrorCode.
    callback(false, HttpErrorCode::Default + static_cast<int32_t>(response.state), std::string());
}

void SendSimple(SimpleRequest request, HttpResult callback) {
    http::HttpClient* client = HttpClientMgr::Client();
    if (!client) {
        engine::Debug::LogError("http request to " + request.url + " not sent: no HTTP client (HttpClientMgr)");
        if (callback) callback(false, HttpErrorCode::Error, std::string());
        return;
    }
    http::Request r;
    r.method = request.post ? http::Method::Post : http::Method::Get;
    r.url = std::move(request.url);
    r.SetBody(request.body);
    if (request.json) r.AddHeader("Content-Type", "application/json");
    r.timeoutSeconds = request.timeoutSeconds;
    // The callback and the flag are stored in the closure because request and callback are locals
    // of this call, while the completion may come after it returns.
    r.onComplete = [cb = std::move(callback), nullFails = request.nullTextFails](http::RequestId, const http::Response& response) {
        Answer(response, nullFails, cb);
    };
    client->Send(std::move(r));
}

}  // namespace detail

}  // namespace VelaNet
