// Each engine gets one HTTP client for its web requests, made when the first request is sent
// and named as a worker stop of that engine, so it is shut down (its outstanding requests
// completed as aborted) before the engine's parts go. A request holds only a weak reference in
// its completion, so a request nobody awaits any more is simply dropped.
#include "platform/engine/WebRequest.h"

#include "platform/engine/Engine.h"
#include "platform/http/HttpClient.h"

namespace engine {
namespace {

struct WebClient {
    Engine* engine = nullptr;
    std::unique_ptr<http::HttpClient> client;
};

WebClient& Shared() {
    static WebClient shared;
    return shared;
}

http::HttpClient* ClientFor(Engine* e) {
    WebClient& shared = Shared();
    if (shared.engine != e || !shared.client) {
        shared.client.reset();
        shared.engine = e;
        shared.client = std::make_unique<http::HttpClient>(http::ClientOptions{}, e);
        e->SetWorkerStop("engine.WebRequest", [] {
            WebClient& s = Shared();
            if (s.client) s.client->Shutdown();
            s.client.reset();
            s.engine = nullptr;
        });
    }
    return shared.client.get();
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, Form form, double timeoutSeconds) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->url_ = std::move(url);
    request->form_ = std::move(form);
    request->timeoutSeconds_ = timeoutSeconds < 0 ? 0 : timeoutSeconds;
    return request;
}

void WebRequest::Begin() {
    if (sent_) return;
    sent_ = true;
    Engine* e = Engine::Current();
    if (!e) {
        done_ = true;
        result_ = Result::ConnectionError;
        error_ = "no running engine";
        return;
    }
    http::Request request;
    request.method = http::Method::Post;
    request.url = url_;
    for (const auto& [name, value] : form_) request.AddField(name, value);
    request.timeoutSeconds = timeoutSeconds_;
    std::weak_ptr<WebRequest> weak = weak_from_this();
    request.onComplete = [weak](http::RequestId, const http::Response& response) {
        std::shared_ptr<WebRequest> self = weak.lock();
        if (!self) return;
        self->done_ = true;
        self->responseCode_ = response.statusCode;
        self->text_ = response.BodyText();
        if (response.state == http::RequestState::Finished && response.statusCode < 400) {
            self->result_ = Result::Success;
        } else if (response.state == http::RequestState::Finished) {
            self->result_ = Result::ProtocolError;
            self->error_ = response.errorText.empty() ? "HTTP/1.1 " + std::to_string(response.statusCode) + " error"
                                                      : response.errorText;
        } else {
            self->result_ = Result::ConnectionError;
            self->error_ = response.errorText.empty() ? http::RequestStateName(response.state) : response.errorText;
        }
    };
    ClientFor(e)->Send(std::move(request));
}

Routine WebRequest::Send() {
    Begin();
    return Wait(shared_from_this());
}

Routine WebRequest::Wait(std::shared_ptr<WebRequest> self) {
    WebRequest* raw = self.get();
    WaitUntil finished{[raw] { return raw->done_; }};
    co_await finished;
}

}  // namespace engine
