#pragma once
// The one HTTP client of the game side: a component on the scene object "_httpClient" (kept
// across scene loads) that owns an http::HttpClient pumped by the engine at the start of every
// frame. The simple requests (HttpUtils, WebTools) send through it; destroying the object
// (Release, or the engine going away) shuts the client down, which gives every outstanding
// request its Aborted completion. Main thread only.
#include <memory>

#include "platform/engine/scene/Component.h"
#include "platform/http/HttpClient.h"

namespace VelaNet {

class HttpClientMgr : public engine::Component {
public:
    static constexpr const char* Tag = "_httpClient";

    // Settings for the client made next (a CA file to trust besides the system's store, the
    // default time-outs). A client that already exists keeps its own.
    static void SetOptions(http::ClientOptions options);
    static const http::ClientOptions& Options();

    // The client, created with its scene object when missing; null without a running engine
    // (logged).
    static http::HttpClient* Client();
    // The client if it exists, else null (does not create it).
    static http::HttpClient* Existing();
    // Shuts the client down (outstanding requests complete as Aborted), destroys the scene
    // object and forgets it. No-op without an instance.
    static void Release();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<http::HttpClient> client_;
};

}  // namespace VelaNet
