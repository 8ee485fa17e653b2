#pragma once
// A web request in the engine's shape: built, sent as a routine that a task awaits, then read
// for its result, status, error text and body. It runs on one HTTP client per engine (made on
// first use, pumped by the frame loop, shut down with the engine's workers), so completions
// arrive on the main thread in a later frame.
//
//   auto request = engine::WebRequest::PostForm(url, {{"name", "value"}}, 30);
//   co_await request->Send();
//   if (request->result() == engine::WebRequest::Result::Success) Use(request->text());
//
// Error statuses (400 and above) finish as ProtocolError with their body kept; no answer at
// all (refused, time-out, TLS) is ConnectionError with the transport's error text. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };
    using Form = std::vector<std::pair<std::string, std::string>>;

    // A POST of the fields URL-encoded, not yet sent. [timeoutSeconds > 0; 0: no time-out]
    static std::shared_ptr<WebRequest> PostForm(std::string url, Form form, double timeoutSeconds);

    // Sends the request (once; later calls only wait) and returns a routine that ends when it
    // is done. Without a running engine the request is done at once as ConnectionError.
    Routine Send();

    bool isDone() const { return done_; }
    Result result() const { return result_; }
    int64_t responseCode() const { return responseCode_; }  // 0 when no answer arrived
    const std::string& error() const { return error_; }     // empty on success
    const std::string& text() const { return text_; }       // the body, also of an error status
    const std::string& url() const { return url_; }
    const Form& form() const { return form_; }
    double timeoutSeconds() const { return timeoutSeconds_; }

private:
    WebRequest() = default;
    void Begin();
    static Routine Wait(std::shared_ptr<WebRequest> self);

    std::string url_;
    Form form_;
    double timeoutSeconds_ = 0;
    bool sent_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    int64_t responseCode_ = 0;
    std::string error_;
    std::string text_;
};

}  // namespace engine
