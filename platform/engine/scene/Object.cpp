/*
 * Gives each object the next id from an atomic counter and a liveness record for Refs to read, and
 * routes destroy calls to the engine or the virtual hooks; nothing is deleted here.
 */
#include "platform/engine/scene/Object.h"

#include <atomic>

#include "platform/engine/Engine.h"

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

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    Engine* engine = Engine::Current();
    if (delaySeconds <= 0 || !engine) {
        Destroy(object);
        return;
    }
    engine->QueueDelayedDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    // Tests the liveness record and not destroyed_, so an object already marked by Destroy can
    // still be removed at once.
    if (!object || !object->life_->object) return;
    object->OnDestroyImmediate();
}

}  // namespace engine
