/*
 * Connects a component to its game object and to the current engine. Enabling, routines and
 * destruction are checked here and then handed to the engine, which does the work; without a
 * current engine those requests do nothing beyond storing the enabled flag. Messages are handled
 * locally, through a map made on first registration.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine* engine = Engine::Current();
    // On an inactive object only the flag changes, and the engine is not told.
    if (!engine || !gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyed()) return;
    if (enabled) engine->EnableComponent(*this);
    else engine->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->isTemplate()) {
        Debug::LogError("Routine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    // The routine is started with this component as its owner, which is what StopAllRoutines
    // passes to find it.
    return engine->routines().Start(this, std::move(routine));
}

bool Component::StopRoutine(RoutineHandle handle) {
    Engine* engine = Engine::Current();
    return engine && engine->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->routines().StopAll(this);
}

void Component::RegisterMessage(std::string method, std::function<void(const Variant&)> handler) {
    // Components that answer no messages carry just a null pointer. Registering a method again
    // replaces its handler.
    if (!messages_) messages_ = std::make_unique<std::unordered_map<std::string, std::function<void(const Variant&)>>>();
    (*messages_)[std::move(method)] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& method, const Variant& argument) {
    if (!messages_ || IsDestroyed()) return false;
    auto it = messages_->find(method);
    if (it == messages_->end()) return false;
    auto handler = it->second;  // the handler may replace itself
    try {
        handler(argument);
    } catch (const std::exception& e) {
        // A handler that throws still counts as found, so the result stays true.
        Debug::LogException(e);
    }
    return true;
}

bool Component::MayBeDestroyed() const {
    // Transform is the component that is not a behaviour, so this test singles it out.
    if (!IsBehaviour()) {
        Debug::LogError("Destroying the Transform component is not permitted; destroy the GameObject instead");
        return false;
    }
    if (gameObject_ && gameObject_->isTemplate()) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss (" + name() + ")");
        return false;
    }
    return true;
}

void Component::OnDestroyRequested() {
    if (!MayBeDestroyed()) return;
    // Queued rather than done now, so the component is still there when the call returns;
    // OnDestroyImmediate below calls DestroyNow instead.
    if (Engine* engine = Engine::Current()) engine->QueueDestroy(*this);
}

void Component::OnDestroyImmediate() {
    if (!MayBeDestroyed()) return;
    if (Engine* engine = Engine::Current()) engine->DestroyNow(*this);
}

}  // namespace engine
