#pragma once
// The per-frame driver of the game socket's delivery: a component on the scene object
// "_socketThread" (kept across scene loads) that runs one handle every frame in its Update.
// GameSocket installs its Tick as the handle. Main thread only.
//
// A single instance: created by initilize, released by Release.
#include <functional>
#include <thread>

#include "platform/engine/scene/Component.h"

namespace VelaNet {

class SocketThread : public engine::Component {
public:
    using Handle = std::function<void()>;
    static constexpr const char* Tag = "_socketThread";

    // When an instance exists: nothing. Otherwise records the calling thread as the main
    // thread, finds or creates "_socketThread", keeps it across scene loads, takes or adds
    // the component, stores handle and marks it initialised. Needs a running engine.
    static void initilize(Handle handle);
    // On the main thread and with an instance: destroys its scene object (end of frame; the
    // handle stops at once) and forgets it.
    static void Release();
    // The live instance, or null before initilize and after Release.
    static SocketThread* Instance();

    void Run() { initialised_ = true; }
    void Stop() { initialised_ = false; }
    void setHandle(Handle handle);
    bool isMainThread() const;
    bool initialised() const { return initialised_; }

protected:
    void Update() override;

private:
    static SocketThread* create();

    Handle handle_;
    bool initialised_ = false;

    static engine::Ref<SocketThread> instance_;  // null once its object is destroyed (also with its engine)
};

}  // namespace VelaNet
