#include "net/HttpClientMgr.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaNet {

namespace {
engine::Ref<HttpClientMgr> gInstance;  // null once its object is destroyed (also with its engine)

http::ClientOptions& PendingOptions() {
    static http::ClientOptions options;
    return options;
}
}  // namespace

void HttpClientMgr::SetOptions(http::ClientOptions options) { PendingOptions() = std::move(options); }

const http::ClientOptions& HttpClientMgr::Options() { return PendingOptions(); }

http::HttpClient* HttpClientMgr::Existing() {
    HttpClientMgr* mgr = gInstance.IsLive() ? gInstance.get() : nullptr;
    return mgr && mgr->client_ && !mgr->client_->isShutDown() ? mgr->client_.get() : nullptr;
}

http::HttpClient* HttpClientMgr::Client() {
    if (http::HttpClient* client = Existing()) return client;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        engine::Debug::LogError("HttpClientMgr needs a running engine");
        return nullptr;
    }
    HttpClientMgr* mgr = gInstance.IsLive() ? gInstance.get() : nullptr;
    if (!mgr) {
        engine::GameObject* go = engine::GameObject::Find(Tag);
        if (!go) go = engine::GameObject::Create(Tag);
        engine::DontDestroyOnLoad(go);
        mgr = go->GetComponent<HttpClientMgr>();
        if (!mgr) mgr = go->AddComponent<HttpClientMgr>();
        gInstance = engine::Ref<HttpClientMgr>(mgr);
    }
    mgr->client_ = std::make_unique<http::HttpClient>(PendingOptions(), eng);
    return mgr->client_.get();
}

void HttpClientMgr::Release() {
    HttpClientMgr* mgr = gInstance.IsLive() ? gInstance.get() : nullptr;
    gInstance.Reset();
    if (!mgr) return;
    mgr->client_.reset();
    engine::Object::Destroy(mgr->gameObject());
}

void HttpClientMgr::OnDestroy() {
    // The engine is still alive here, so the client can unhook itself from the frame loop.
    client_.reset();
}

}  // namespace VelaNet
