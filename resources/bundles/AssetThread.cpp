/*
 * Keeps one engine component alive on a persistent scene object and starts and stops frame-stepped
 * routines on it. Starting a task makes the host on demand, while stopping one only looks for a
 * live host.
 */
#include "resources/bundles/AssetThread.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaBundle {

engine::Ref<AssetThread> AssetThread::instance_;

// The engine can destroy the component while this reference still exists, so a dead host reads as
// null and initilize then builds a new one.
AssetThread* AssetThread::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

void AssetThread::initilize() {
    if (Instance()) return;
    engine::GameObject* object = engine::GameObject::Find(kObjectName);
    if (!object) object = engine::GameObject::Create(kObjectName);
    if (!object) return;  // no engine
    AssetThread* host = object->GetComponent<AssetThread>();
    if (!host) host = object->AddComponent<AssetThread>();
    engine::DontDestroyOnLoad(object);
    instance_ = engine::Ref<AssetThread>(host);
}

void AssetThread::Release() {
    AssetThread* host = Instance();
    // Forgotten before the object is destroyed, so Instance already gives null during the
    // teardown.
    instance_ = {};
    if (!host) return;
    host->StopAllRoutines();
    if (host->gameObject()) engine::Object::Destroy(host->gameObject());
}

engine::RoutineHandle AssetThread::DoTaskAnsyc(engine::Routine task) {
    initilize();
    AssetThread* host = Instance();
    if (!host) {
        engine::Debug::LogError("AssetThread: no task host (no engine); the task is not run");
        return {};
    }
    return host->StartRoutine(std::move(task));
}

bool AssetThread::StopTask(engine::RoutineHandle handle) {
    AssetThread* host = Instance();
    return host && handle && host->StopRoutine(handle);
}

}  // namespace VelaBundle
