#include "net/SocketThread.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaNet {

namespace {
engine::Ref<SocketThread> gInstance;  // null once its object is destroyed (also with its engine)
std::thread::id gMainThread;
}  // namespace

SocketThread* SocketThread::Current() { return gInstance.IsLive() ? gInstance.get() : nullptr; }

SocketThread* SocketThread::create() {
    if (!engine::Engine::Current()) {
        engine::Debug::LogError("SocketThread needs a running engine");
        return nullptr;
    }
    gMainThread = std::this_thread::get_id();
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    engine::DontDestroyOnLoad(go);
    SocketThread* thread = go->GetComponent<SocketThread>();
    if (!thread) thread = go->AddComponent<SocketThread>();
    gInstance = engine::Ref<SocketThread>(thread);
    return thread;
}

void SocketThread::initilize(Handle handle) {
    if (Current()) return;
    if (SocketThread* thread = create()) thread->setHandle(std::move(handle));
}

SocketThread* SocketThread::Instance() {
    if (SocketThread* thread = Current()) return thread;
    return create();
}

void SocketThread::Release() {
    SocketThread* thread = Current();
    if (!thread || !thread->isMainThread()) return;
    thread->Stop();
    engine::Object::Destroy(thread->gameObject());
    gInstance.Reset();
}

void SocketThread::setHandle(Handle handle) {
    handle_ = std::move(handle);
    initialised_ = true;
}

bool SocketThread::isMainThread() const { return std::this_thread::get_id() == gMainThread; }

void SocketThread::Update() {
    if (!initialised_ || !handle_) return;
    Handle run = handle_;  // the handle may release this component while it runs
    run();
}

}  // namespace VelaNet
