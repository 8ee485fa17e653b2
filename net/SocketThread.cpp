/*
 * Drives one stored handle from the engine's frame update. initilize gets the component from
 * create and gives it the handle, which Update then calls while the initialised flag is set. The
 * static methods share the instance reference and the thread id recorded by create, so Release
 * acts only on the thread that create ran on.
 */
#include "net/SocketThread.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaNet {

namespace {
std::thread::id gMainThread;
}  // namespace

engine::Ref<SocketThread> SocketThread::instance_;

SocketThread* SocketThread::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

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
    // A component already on the found object is reused, so the handle is not driven by two of
    // them.
    if (!thread) thread = go->AddComponent<SocketThread>();
    instance_ = engine::Ref<SocketThread>(thread);
    return thread;
}

void SocketThread::initilize(Handle handle) {
    if (Instance()) return;
    if (SocketThread* thread = create()) thread->setHandle(std::move(handle));
}

void SocketThread::Release() {
    SocketThread* thread = Instance();
    if (!thread || !thread->isMainThread()) return;
    // Destruction waits for the end of the frame; clearing the flag keeps an Update still due in
    // this frame from running the handle.
    thread->Stop();
    engine::Object::Destroy(thread->gameObject());
    instance_.Reset();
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
