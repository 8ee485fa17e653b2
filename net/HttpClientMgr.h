#pragma once
// The one HTTP client of the game side: a component on the scene object "_httpClient" (kept
// across scene loads) that owns an http::HttpClient pumped by the engine at the start of every
// frame. The simple requests (HttpUtils, WebTools) send through it; destroying the object
// (Release, or the engine going away) shuts the client down, which gives every outstanding
// request its Aborted completion. Main thread only.
//
// A single instance: created by Initilize, released by Release. Without it the simple
// requests answer at once as failed (logged).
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

    // Creates the scene object, its component and the client; nothing while they exist. Needs
    // a running engine (logged without one).
    static void Initilize();
    // The live component, or null before Initilize and after Release.
    static HttpClientMgr* Instance();
    // The instance's client, or null without one (or once the engine shut it down).
    static http::HttpClient* Client();
    // Shuts the client down (outstanding requests complete as Aborted), destroys the scene
    // object and forgets it. No-op without an instance.
    static void Release();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<http::HttpClient> client_;

    static engine::Ref<HttpClientMgr> instance_;  // null once its object is destroyed (also with its engine)
};

}  // namespace VelaNet
