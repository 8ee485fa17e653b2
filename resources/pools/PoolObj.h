#pragma once
// The component on every pooled scene object: which pool it belongs to (ResId, pool and use
// type), when it was signed, what the pool found on it once and keeps (its animator and the
// animator's first state, its particle systems, its layout record), and weak references to
// objects attached to it that go when it is given back (ClearRef).
//
// It also answers the animation events that pooled models raise ("resetEvent",
// "enterAttackEvent", "enterAttackBackEvent") with empty bodies, so those events always find a
// receiver. Registered by type name "PoolObj" (RegisterPoolComponents), so copies of a signed
// template carry one. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "resources/pools/PoolType.h"
#include "resources/pools/Record.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace VelaBundle {

class PoolObj : public engine::Component {
public:
    PoolObj();

    int32_t firstNameHash = 0;               // layer 0's state full-path hash when first seen
    engine::Ref<engine::Animator> AnimContorl;
    PoolType PType = PoolType::None;
    PoolUseType PUType = PoolUseType::None;
    std::string ResId;                       // the pool's resource path
    double userTime = 0;                     // ms (timer clock): when the object was signed
    engine::Ref<engine::Transform> Trans;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;  // found once
    // Every renderer under the object, inactive ones included: found once by a model pool,
    // which enables them all again on each give-back.
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    bool renderersFound = false;

    // Keeps a weak reference to an object attached to this one; null is ignored.
    void AddRef(engine::GameObject* child);
    // Destroys every referenced object that still exists and empties the list. An exception
    // is logged and ends the walk.
    void ClearRef();
    size_t RefCount() const { return transfromRefList_.size(); }

    void SetRecode(std::shared_ptr<Record> record) { recode_ = std::move(record); }
    const std::shared_ptr<Record>& GetRecode() const { return recode_; }

    virtual void resetEvent() {}
    virtual void enterAttackEvent() {}
    virtual void enterAttackBackEvent() {}

protected:
    // Clears ResId, userTime, animator, particle systems, renderers, transform and record, then
    // ClearRef.
    void OnDestroy() override;

private:
    std::shared_ptr<Record> recode_;
    std::vector<engine::Ref<engine::GameObject>> transfromRefList_;
};

}  // namespace VelaBundle
