#include "net/WebTools.h"

namespace VelaCommon::HTTP {

using VelaNet::detail::SendSimple;
using VelaNet::detail::SimpleRequest;

void WebTools::HttpReq(const std::string& url, HttpResult callback, double timeoutSeconds) {
    SendSimple(SimpleRequest::Make(false, url, {}, false, timeoutSeconds, true), std::move(callback));
}

void WebTools::HttpPosReq(const std::string& url, HttpResult callback, double timeoutSeconds) {
    SendSimple(SimpleRequest::Make(true, url, {}, false, timeoutSeconds, true), std::move(callback));
}

void WebTools::HttpPosReq(const std::string& url, const std::string& text, HttpResult callback, double timeoutSeconds) {
    SendSimple(SimpleRequest::Make(true, url, text, false, timeoutSeconds, true), std::move(callback));
}

}  // namespace VelaCommon::HTTP
