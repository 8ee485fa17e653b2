#pragma once
// Components: behaviour attached to a scene object, with the engine's lifecycle callbacks.
//
// Awake runs when the component first finds its object active (at once for an active
// object); OnEnable/OnDisable follow the enabled flag and the object's activeInHierarchy;
// Start runs in the frame loop's start phase before the first Update; OnDestroy runs at the
// end of the frame in which Destroy was called. A callback that throws is logged, and the
// engine goes on. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Variant.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    // Hidden from the authoring view (a flag only: nothing here shows components).
    bool hideInInspector = false;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether the component can be switched on and off by its enabled flag (every behaviour;
    // not the Transform).
    bool isSwitchable() const { return IsBehaviour(); }

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    bool StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Send-message targets: a method name this component answers to.
    void RegisterMessage(std::string method, std::function<void(const Variant&)> handler);
    // Calls the handler named method, if any. Returns whether there was one.
    bool ReceiveMessage(const std::string& method, const Variant& argument);

    // The description fields the component was built with (a scene or prefab description, or a
    // copy's original); null for one added in code. Instantiate gives a copy the same fields.
    const json::Value* descriptionFields() const { return fields_.get(); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Runs when the object (or an ancestor) is about to be destroyed, before its subtree is
    // taken: a child moved out of the subtree here survives (a pooled object going back).
    virtual void OnBeforeDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Trigger contacts, raised in the fixed step on the components of both objects: other is
    // the collider on the other object. See PhysicsWorld::StepTriggers.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    // Fields from a scene or prefab description, applied before Awake.
    virtual void OnDeserialize(const json::Value& /*fields*/) {}
    // Transform is not a behaviour: it gets no lifecycle calls.
    virtual bool IsBehaviour() const { return true; }

    void OnDestroyRequested() override;
    void OnDestroyImmediate() override;
    // False (logged) for the Transform and for a component of a prefab's template.
    bool MayBeDestroyed() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    size_t behaviourSlot_ = static_cast<size_t>(-1);
    std::unique_ptr<std::unordered_map<std::string, std::function<void(const Variant&)>>> messages_;
    std::shared_ptr<const json::Value> fields_;
};

}  // namespace engine

#include "platform/engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
}  // namespace engine
