#include "core/log/NoxHttpUtils.h"

#include <algorithm>
#include <mutex>

#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"

namespace Ext::Monitor::Utils {

namespace {

std::mutex gOptionsMutex;
http::ClientOptions gOptions;  // guarded by gOptionsMutex

bool StartsWithHttps(const std::string& url) { return base::AsciiStartsWithIgnoreCase(url, "https"); }

}  // namespace

void NoxHttpUtils::SetOptions(const http::ClientOptions& options) {
    std::lock_guard lock(gOptionsMutex);
    gOptions = options;
}

std::string NoxHttpUtils::GetParam(const StringPairs* params) {
    std::string out;
    if (!params) return out;
    bool first = true;
    for (const auto& [key, value] : params->Pairs()) {
        if (!first) out += '&';
        first = false;
        out += key;
        out += '=';
        out += value;
    }
    return out;
}

std::optional<std::string> NoxHttpUtils::Run(http::Request request, const std::string& cookie) {
    request.AddHeader("Content-Type", "application/x-www-form-urlencoded");
    if (!cookie.empty()) request.AddHeader("Cookie", cookie);
    request.userAgent = DefaultUserAgent;
    request.followRedirects = false;
    request.timeoutSeconds = kTimeoutSeconds;
    request.connectTimeoutSeconds = kTimeoutSeconds;
    http::ClientOptions options;
    {
        std::lock_guard lock(gOptionsMutex);
        options = gOptions;
    }
    try {
        http::Response response = http::HttpClient::Perform(request, options);
        if (!response.ok()) return std::nullopt;
        return response.BodyText();
    } catch (const std::exception& e) {
        // Out of memory and the like: a failed request, as any other, with its reason logged. A
        // warning, so that the log upload (which posts through here) does not queue it.
        engine::Debug::LogWarning("NoxHttpUtils: request to " + request.url + " failed: " + e.what());
        return std::nullopt;
    } catch (...) {
        engine::Debug::LogWarning("NoxHttpUtils: request to " + request.url + " failed: unknown exception");
        return std::nullopt;
    }
}

std::string NoxHttpUtils::HttpReq(const std::string& url, const std::string& cookie) {
    return HttpReq(url, nullptr, cookie);
}

std::string NoxHttpUtils::HttpReq(const std::string& url, const StringPairs* params, const std::string& cookie) {
    http::Request r;
    r.method = http::Method::Get;
    std::string query = GetParam(params);
    r.url = query.empty() ? url : url + "?" + query;
    return Run(std::move(r), cookie).value_or(std::string());
}

std::optional<std::string> NoxHttpUtils::TryHttpPosReq(const std::string& url, const std::string& body,
                                                       const std::string& cookie) {
    http::Request r;
    r.method = http::Method::Post;
    r.url = url;
    r.SetBody(body);
    r.http10 = StartsWithHttps(url);
    return Run(std::move(r), cookie);
}

std::string NoxHttpUtils::HttpPosReq(const std::string& url, const std::string& body, const std::string& cookie) {
    return TryHttpPosReq(url, body, cookie).value_or(std::string());
}

}  // namespace Ext::Monitor::Utils
