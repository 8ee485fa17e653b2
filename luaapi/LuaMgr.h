#pragma once
// The scene component on "_luaMgr" that owns the Lua runtime host (LuaClient) and runs a full
// Lua collection every few minutes (10 on Android, 5 elsewhere) on the timer service.
// Process-wide; main thread.
//
// A single instance: created by Initilize, released by Release. A call made while the client
// quits (after the host is gone) gets null instead of starting a second runtime; an explicit
// Initilize starts a new one.
#include <cstdint>

#include "luaapi/LuaClient.h"
#include "platform/engine/scene/Component.h"

class LuaMgr : public engine::Component {
public:
    static constexpr const char* Tag = "_luaMgr";

    // Does nothing while the instance exists. Otherwise finds (or creates) "_luaMgr", takes
    // or adds its LuaMgr, runs init, takes or adds the host (which starts the runtime and the
    // main script) and keeps the object across scene loads.
    static void Initilize();
    // The instance, or null before Initilize and after Release.
    static LuaMgr* Instance() { return instance_.get(); }
    // Disposes the instance (host destroyed, timer removed, object destroyed) and forgets it;
    // nothing without one.
    static void Release();

    // Stamps the collection time and runs the collector with option and data; the host's
    // result (-1 without a host).
    int LuaGC(int option, int data);
    void updateGCTime();
    // Milliseconds since the last collection (the timer service's clock).
    double GCInterval() const;

    LuaClient* client() const { return luaClinet_.get(); }
    int32_t timerId() const { return timerId_; }
    int32_t checkTime() const { return checkTime_; }

protected:
    void OnDestroy() override;

private:
    void init();
    void Dispose();
    void onGCTimer(int32_t id, int32_t time);

    engine::Ref<LuaClient> luaClinet_;
    int32_t timerId_ = -1;
    int32_t checkTime_ = 5;
    double lastGCTimeStamp_ = 0;
    bool disposed_ = false;

    static engine::Ref<LuaMgr> instance_;  // main thread
};
