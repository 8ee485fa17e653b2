#include "luaapi/LuaMgr.h"

#include "core/timers/TimerMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"

namespace {
engine::Ref<LuaMgr> gInstance;
bool gReleased = false;  // Release ran and no Initilize since
}  // namespace

void LuaMgr::Initilize() {
    if (gInstance.get()) return;
    gReleased = false;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    LuaMgr* mgr = go->GetComponent<LuaMgr>();
    if (!mgr) mgr = go->AddComponent<LuaMgr>();
    gInstance = engine::Ref<LuaMgr>(mgr);
    mgr->init();
    LuaClient* client = go->GetComponent<LuaClient>();
    if (!client) client = go->AddComponent<LuaClient>();
    mgr->_luaClinet = engine::Ref<LuaClient>(client);
    engine::DontDestroyOnLoad(go);
}

LuaMgr* LuaMgr::Instance() {
    if (!gInstance.get() && !gReleased) Initilize();
    return gInstance.get();
}

LuaMgr* LuaMgr::Existing() { return gInstance.get(); }

void LuaMgr::Release() {
    if (LuaMgr* mgr = gInstance.get()) mgr->Dispose();
    gInstance = {};
    gReleased = true;
}

void LuaMgr::init() {
    _checkTime = engine::Application::platform() == engine::RuntimePlatform::Android ? 10 : 5;
    _timerId = VelaTimer::TimerMgr::SetEveryMinute(VelaTimer::EveryHandler::Bind(this, &LuaMgr::onGCTimer), _checkTime);
}

void LuaMgr::onGCTimer(int32_t, int32_t) { LuaGC(LUA_GCCOLLECT, 0); }

int LuaMgr::LuaGC(int option, int data) {
    updateGCTime();
    LuaClient* client = _luaClinet.get();
    return client ? client->GC(option, data) : -1;
}

void LuaMgr::updateGCTime() { _lastGCTimeStamp = VelaTimer::TimerMgr::GetNowTime(); }

double LuaMgr::GCInterval() const { return VelaTimer::TimerMgr::GetNowTime() - _lastGCTimeStamp; }

void LuaMgr::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The host goes at once, so the scripts' OnApplicationQuit runs inside the quit chain.
    if (LuaClient* client = _luaClinet.get()) engine::Object::DestroyImmediate(client);
    _luaClinet = {};
    if (_timerId != -1) VelaTimer::TimerMgr::Remove(_timerId);
    _timerId = -1;
    engine::Object::Destroy(gameObject());
}

void LuaMgr::OnDestroy() {
    // Destroyed with its object (from outside, or after Dispose): the host goes with the
    // object; only the timer is left to remove.
    if (_timerId != -1) VelaTimer::TimerMgr::Remove(_timerId);
    _timerId = -1;
    if (gInstance.get() == this) gInstance = {};
}
