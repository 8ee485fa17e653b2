#pragma once
// How an effect holds the actors it binds to without outliving them: an actor that is an
// engine object (a role component) is held by a weak Ref and reads as null once destroyed; any
// other actor (an EffectTransform) is shared with the effect. Main thread.
#include <memory>

#include "platform/engine/scene/Object.h"
#include "presentation/effects/IEffectActor.h"

class EffectActorRef {
public:
    EffectActorRef() = default;
    EffectActorRef(std::nullptr_t) {}
    // An actor that is an engine object (held weakly). Any other raw actor is refused (null):
    // nothing could tell when it goes away.
    EffectActorRef(IEffectActor* actor) {
        if (auto* object = dynamic_cast<engine::Object*>(actor)) {
            object_ = engine::Ref<engine::Object>(object);
            actor_ = actor;
        }
    }
    // An actor shared with the effect.
    EffectActorRef(std::shared_ptr<IEffectActor> actor) : owned_(std::move(actor)) {}

    // The actor, or null when there is none or it was destroyed.
    IEffectActor* get() const {
        if (owned_) return owned_.get();
        return object_.IsLive() ? actor_ : nullptr;
    }
    IEffectActor* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<IEffectActor> owned_;
    engine::Ref<engine::Object> object_;
    IEffectActor* actor_ = nullptr;
};
