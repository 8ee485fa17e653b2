#pragma once
// The launcher side's simple requests: VelaNet::HttpUtils with an overall time-out per request
// (seconds) and one difference in the answer: a 2xx reply whose cleaned text is exactly
// "null" answers ok false (code 100003). No JSON variant. Main thread.
#include <string>
#include <string_view>

#include "net/HttpUtils.h"

namespace VelaCommon::HTTP {

using HttpResult = VelaNet::HttpResult;
using HttpErrorCode = VelaNet::HttpErrorCode;

class WebTools {
public:
    static void HttpReq(const std::string& url, HttpResult callback, double timeoutSeconds);
    static void HttpPosReq(const std::string& url, HttpResult callback, double timeoutSeconds);
    static void HttpPosReq(const std::string& url, const std::string& text, HttpResult callback, double timeoutSeconds);
    static std::string Unicode2String(std::string_view text) { return VelaNet::HttpUtils::Unicode2String(text); }
};

}  // namespace VelaCommon::HTTP
