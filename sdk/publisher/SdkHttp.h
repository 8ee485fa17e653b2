#pragma once
// The publisher transport: the payload as Base64 in one URL-encoded form field with a random
// name (1 to 16 characters of [0-9a-zA-Z], drawn from one generator seeded once, so two
// requests in one frame differ), posted to the endpoint with a 30 s time-out. Replies are
// Base64 of a JSON object. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/WebRequest.h"

namespace Quillon {

class SdkHttp {
public:
    static constexpr double kTimeoutSeconds = 30;
    static constexpr const char* kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    using Handler = std::function<void(const std::string& text)>;

    // One field named RandomFieldName() holding Base64 of the JSON; no field without a JSON.
    static engine::WebRequest::Form BuildForm(const std::optional<std::string>& json);
    static std::string RandomFieldName();
    // The POST of the form, not sent. Logs "Request-params: " with the secrets masked.
    static std::shared_ptr<engine::WebRequest> CreatePost(const std::string& json);
    // Posts the JSON and calls exactly one handler: onSuccess with the decoded reply text, or
    // onFailure with the server's "message", else the transport's error text, else what was
    // wrong with the reply (not Base64, not a JSON object).
    static engine::Routine Request(std::string json, Handler onSuccess, Handler onFailure);

    // The reply body decoded: the JSON object text, or nullopt with the reason in `error`.
    static std::optional<std::string> DecodeReply(const std::string& body, std::string* error);
};

}  // namespace Quillon
