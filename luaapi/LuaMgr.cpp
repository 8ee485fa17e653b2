#include "luaapi/LuaMgr.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"

engine::Ref<LuaMgr> LuaMgr::instance_;

void LuaMgr::Initilize() {
    if (instance_.get()) return;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    LuaMgr* mgr = go->GetComponent<LuaMgr>();
    if (!mgr) mgr = go->AddComponent<LuaMgr>();
    instance_ = engine::Ref<LuaMgr>(mgr);
    mgr->init();
    LuaClient* client = go->GetComponent<LuaClient>();
    if (!client) client = go->AddComponent<LuaClient>();
    mgr->luaClinet_ = engine::Ref<LuaClient>(client);
    engine::DontDestroyOnLoad(go);
    // Services below the host (the scene load chain) run the full collection through the
    // upcall bridge; it reaches whichever host is live then.
    VelaLuaCallMgr::RegisterLuaGC([] {
        if (LuaMgr* live = instance_.get()) live->LuaGC(LUA_GCCOLLECT, 0);
    });
}

void LuaMgr::Release() {
    if (LuaMgr* mgr = instance_.get()) mgr->Dispose();
    instance_ = {};
}

void LuaMgr::init() {
    checkTime_ = engine::Application::platform() == engine::RuntimePlatform::Android ? 10 : 5;
    timerId_ = VelaTimer::TimerMgr::SetEveryMinute(VelaTimer::EveryHandler::Bind(this, &LuaMgr::onGCTimer), checkTime_);
}

void LuaMgr::onGCTimer(int32_t, int32_t) { LuaGC(LUA_GCCOLLECT, 0); }

int LuaMgr::LuaGC(int option, int data) {
    updateGCTime();
    LuaClient* client = luaClinet_.get();
    return client ? client->GC(option, data) : -1;
}

void LuaMgr::updateGCTime() { lastGCTimeStamp_ = VelaTimer::TimerMgr::GetNowTime(); }

double LuaMgr::GCInterval() const { return VelaTimer::TimerMgr::GetNowTime() - lastGCTimeStamp_; }

void LuaMgr::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The host goes at once, so the scripts' OnApplicationQuit runs inside the quit chain.
    if (LuaClient* client = luaClinet_.get()) engine::Object::DestroyImmediate(client);
    luaClinet_ = {};
    if (timerId_ != -1) VelaTimer::TimerMgr::Remove(timerId_);
    timerId_ = -1;
    engine::Object::Destroy(gameObject());
}

void LuaMgr::OnDestroy() {
    // Destroyed with its object (from outside, or after Dispose): the host goes with the
    // object; only the timer is left to remove.
    if (timerId_ != -1) VelaTimer::TimerMgr::Remove(timerId_);
    timerId_ = -1;
    if (instance_.get() == this) instance_ = {};
}
