/*
 * Keeps one HTTP client reachable through a static reference to its scene component. Options wait
 * in a separate static until Initilize builds a client from them, so SetOptions has to come first
 * to take effect. Requests go through Client, which turns a missing component or a shut-down
 * client into null.
 */
#include "net/HttpClientMgr.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaNet {

namespace {
http::ClientOptions& PendingOptions() {
    static http::ClientOptions options;
    return options;
}
}  // namespace

void HttpClientMgr::SetOptions(http::ClientOptions options) { PendingOptions() = std::move(options); }

const http::ClientOptions& HttpClientMgr::Options() { return PendingOptions(); }

engine::Ref<HttpClientMgr> HttpClientMgr::instance_;

HttpClientMgr* HttpClientMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

http::HttpClient* HttpClientMgr::Client() {
    HttpClientMgr* mgr = Instance();
    return mgr && mgr->client_ && !mgr->client_->isShutDown() ? mgr->client_.get() : nullptr;
}

void HttpClientMgr::Initilize() {
    if (Client()) return;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        engine::Debug::LogError("HttpClientMgr needs a running engine");
        return;
    }
    // A live component whose client was shut down is kept and only gets a new client below.
    HttpClientMgr* mgr = Instance();
    if (!mgr) {
        engine::GameObject* go = engine::GameObject::Find(Tag);
        if (!go) go = engine::GameObject::Create(Tag);
        engine::DontDestroyOnLoad(go);
        mgr = go->GetComponent<HttpClientMgr>();
        if (!mgr) mgr = go->AddComponent<HttpClientMgr>();
        instance_ = engine::Ref<HttpClientMgr>(mgr);
    }
    mgr->client_ = std::make_unique<http::HttpClient>(PendingOptions(), eng);
}

void HttpClientMgr::Release() {
    HttpClientMgr* mgr = Instance();
    // Emptied before the client goes, so a completion run during the shutdown already gets null
    // from Client; mgr still holds the pointer for the teardown.
    instance_.Reset();
    if (!mgr) return;
    mgr->client_.reset();
    engine::Object::Destroy(mgr->gameObject());
}

void HttpClientMgr::OnDestroy() {
    // The engine is still alive here, so the client can unhook itself from the frame loop.
    client_.reset();
}

}  // namespace VelaNet
