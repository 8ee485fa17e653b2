#include "platform/engine/scene/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int32_t> gNextInstanceId{1};
}

Object::Object() : instanceId_(gNextInstanceId.fetch_add(1)), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    object->OnDestroyRequested();
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->life_->object) return;
    object->OnDestroyImmediate();
}

}  // namespace engine
