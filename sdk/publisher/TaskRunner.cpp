#include "sdk/publisher/TaskRunner.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace Quillon {
namespace {
std::unique_ptr<TaskRunner>& Slot() {
    static std::unique_ptr<TaskRunner> slot;
    return slot;
}
}  // namespace

TaskRunner* TaskRunner::Instance() { return Slot().get(); }

TaskRunner* TaskRunner::CreateInstance() {
    if (!Slot()) Slot().reset(new TaskRunner());
    return Slot().get();
}

TaskHost* TaskRunner::GetBehaviour() {
    if (TaskHost* host = behaviour.get(); host && !host->IsDestroyed()) return host;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    if (!object) {
        engine::Debug::LogError("TaskRunner: no engine to hold " + std::string(kObjectName));
        return nullptr;
    }
    engine::DontDestroyOnLoad(object);
    TaskHost* host = object->AddComponent<TaskHost>();
    behaviour = host;
    return host;
}

}  // namespace Quillon
