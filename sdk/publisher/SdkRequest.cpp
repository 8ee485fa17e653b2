// Payload layout: the caller's parameters, then "event", then the common parameters the caller
// did not give (time, accountId, serverId, serverName, roleId, roleName, package, token), then
// the sixteen device keys; sorted by key in byte order; "signature" last. The signing text is
// "k=v&k=v..." over the raw values followed by the API key, so escaping for JSON never
// changes a signature. The JSON escapes every value and key by JSON's rules, so no value can
// close its string early or add a member.
#include "sdk/publisher/SdkRequest.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/WebRequest.h"
#include "sdk/publisher/AndroidUtil.h"
#include "sdk/publisher/CodecUtil.h"
#include "sdk/publisher/SDKCore.h"
#include "sdk/publisher/SdkHttp.h"
#include "sdk/publisher/SdkSettings.h"
#include "sdk/publisher/SecretMask.h"
#include "sdk/publisher/TaskRunner.h"
#include "sdk/publisher/TimeUtil.h"

namespace Quillon {
namespace {

std::string Trim(const std::string& text) {
    const char* ws = " \t\r\n\f\v";
    size_t begin = text.find_first_not_of(ws);
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(ws);
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::shared_ptr<SdkRequest> SdkRequest::Builder::Build() const {
    return std::shared_ptr<SdkRequest>(new SdkRequest(eventName_, params_));
}

std::shared_ptr<SdkRequest> SdkRequest::SetCallback(Callback callback) {
    callback_ = std::move(callback);
    return shared_from_this();
}

std::string SdkRequest::JsonQuote(const std::string& text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> SdkRequest::BuildPayload(std::string* error) const {
    Dict params = params_.value_or(Dict{});
    auto fail = [&](const std::string& key) -> std::optional<std::string> {
        std::string why = "Request " + eventName_ + ": parameter \"" + key + "\" is reserved for the client";
        if (error) *error = why;
        return std::nullopt;
    };
    if (DictFind(params, "event")) return fail("event");
    params.emplace_back("event", eventName_);

    SDKCore* core = SDKCore::Instance();
    auto addIfAbsent = [&](const char* key, const std::function<std::string()>& value) {
        if (!DictFind(params, key)) params.emplace_back(key, value());
    };
    addIfAbsent("time", [] { return std::to_string(TimeUtil::CurrentTimeMillis() / 1000); });
    addIfAbsent("accountId", [core] { return core->GetAccountId(); });
    addIfAbsent("serverId", [core] { return core->GetServerId(); });
    addIfAbsent("serverName", [core] { return core->GetServerName(); });
    addIfAbsent("roleId", [core] { return core->GetRoleId(); });
    addIfAbsent("roleName", [core] { return core->GetRoleName(); });
    addIfAbsent("package", [core] { return core->GetPackageName(); });
    addIfAbsent("token", [core] { return core->GetToken(); });

    for (auto& [key, value] : AndroidUtil::GetDeviceInfo()) {
        if (DictFind(params, key)) return fail(key);
        params.emplace_back(key, std::move(value));
    }

    std::stable_sort(params.begin(), params.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string signing, logged;
    for (const auto& [key, value] : params) {
        if (key == "signature") continue;
        if (!signing.empty()) {
            signing += '&';
            logged += '&';
        }
        signing += key + "=" + value;
        logged += key + "=" + (SecretMask::IsSecretKey(key) ? std::string(SecretMask::kMask) : value);
    }
    engine::Debug::Log("param: " + logged);
    const std::string signature = Sign(Trim(signing + SdkSettings::ApiKey()));
    params.erase(std::remove_if(params.begin(), params.end(), [](const auto& e) { return e.first == "signature"; }),
                 params.end());
    params.emplace_back("signature", signature);

    std::string json = "{";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) json += ',';
        json += JsonQuote(params[i].first) + ":" + JsonQuote(params[i].second);
    }
    json += '}';
    return json;
}

std::string SdkRequest::Sign(const std::string& text) { return CodecUtil::Md5Hex(text); }

std::shared_ptr<engine::WebRequest> SdkRequest::CreateWebRequest() const {
    std::string error;
    auto payload = BuildPayload(&error);
    if (!payload) {
        engine::Debug::LogError(error);
        return nullptr;
    }
    return SdkHttp::CreatePost(*payload);
}

void SdkRequest::Start() {
    TaskHost* host = TaskRunner::CreateInstance()->GetBehaviour();
    if (!host) {
        engine::Debug::LogError("Request " + eventName_ + " not started: no task host");
        return;
    }
    host->StartRoutine(Execute(shared_from_this()));
}

void SdkRequest::Report(RequestResult result, const std::string& text) {
    if (!callback_) return;
    try {
        callback_(*this, result, text);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Request " + eventName_ + ", Error Response: " + e.what());
    }
}

engine::Routine SdkRequest::Execute(std::shared_ptr<SdkRequest> self) {
    const std::string name = self->eventName_;
    engine::Debug::Log("Request " + name + " starts");
    self->Report(RequestResult::START, "");
    std::string error;
    std::optional<std::string> payload = self->BuildPayload(&error);
    if (!payload) {
        engine::Debug::LogError("Request " + name + ", Failure Response: " + error);
        self->Report(RequestResult::FAILURE, error);
        co_return;
    }
    SdkRequest* raw = self.get();
    engine::Routine post = SdkHttp::Request(
        *payload,
        [raw, name](const std::string& text) {
            engine::Debug::Log("Request " + name + ", Response: " + SecretMask::MaskJson(text));
            raw->Report(RequestResult::SUCCESS, text);
        },
        [raw, name](const std::string& text) {
            engine::Debug::Log("Request " + name + ", Failure Response: " + text);
            raw->Report(RequestResult::FAILURE, text);
        });
    co_await post;
}

}  // namespace Quillon
