#pragma once
// One publisher API request: a named event with text parameters, completed with the session's
// common parameters and the device information, signed with the MD5 of the sorted parameters
// followed by the API key, written as a flat JSON object and posted by SdkHttp.
//
// Every started request reports START, then exactly one of SUCCESS (the decoded reply text)
// or FAILURE (the reason), on the main thread in a later frame. A caller parameter that
// collides with "event" or a device key is a FAILURE naming the key, and nothing is sent.
// A callback that throws is logged; a throwing SUCCESS callback is not called again.
//
// Hold requests in a std::shared_ptr (the builder makes them so); a started request lives
// until its task ends. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "sdk/publisher/SdkTypes.h"

namespace engine {
class WebRequest;
}

namespace Quillon {

class SdkRequest : public std::enable_shared_from_this<SdkRequest> {
public:
    enum class RequestResult { START = 0, SUCCESS = 1, FAILURE = 2 };
    using Callback = std::function<void(SdkRequest& request, RequestResult result, const std::string& text)>;

    class Builder {
    public:
        explicit Builder(std::string eventName) : eventName_(std::move(eventName)) {}
        Builder& SetParams(std::optional<Dict> params) {
            params_ = std::move(params);
            return *this;
        }
        std::shared_ptr<SdkRequest> Build() const;

    private:
        std::string eventName_;
        std::optional<Dict> params_;
    };

    // What a payload build gives: the JSON text, the signing text as logged (secrets masked,
    // no key) and the reason when it fails.
    struct Payload {
        std::string json;
        std::string loggedParams;
    };

    std::shared_ptr<SdkRequest> SetCallback(Callback callback);
    const std::string& GetEventName() const { return eventName_; }
    const std::optional<Dict>& GetParams() const { return params_; }

    // Runs Execute as a task on the task host.
    void Start();

    // The signed JSON text; nullopt (reason in `error`) when a caller key collides. The
    // request's own parameters are not changed. Logs "param: " with the signing text (secrets
    // masked, without the key).
    std::optional<std::string> BuildPayload(std::string* error = nullptr) const;
    // The lower-case MD5 hex of the text.
    static std::string Sign(const std::string& text);
    // A ready POST of the payload (not sent); null when the payload cannot be built (logged).
    std::shared_ptr<engine::WebRequest> CreateWebRequest() const;

    // The JSON string literal of a text (quotes, backslashes and control characters escaped).
    static std::string JsonQuote(const std::string& text);

private:
    explicit SdkRequest(std::string eventName, std::optional<Dict> params)
        : eventName_(std::move(eventName)), params_(std::move(params)) {}
    static engine::Routine Execute(std::shared_ptr<SdkRequest> self);
    void Report(RequestResult result, const std::string& text);

    std::string eventName_;
    std::optional<Dict> params_;
    Callback callback_;
};

}  // namespace Quillon
