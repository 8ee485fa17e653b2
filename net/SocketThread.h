#pragma once
// The per-frame driver of the game socket's delivery: a component on the scene object
// "_socketThread" (kept across scene loads) that runs one handle every frame in its Update.
// GameSocket installs its Tick as the handle. Main thread only.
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
    // The instance, created without a handle when missing; null without an engine.
    static SocketThread* Instance();
    // The live instance or null, without creating one.
    static SocketThread* Current();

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
};

}  // namespace VelaNet
