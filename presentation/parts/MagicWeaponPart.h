#pragma once
// The magic-weapon part (and the guard, a kind of magic weapon): a companion model that floats
// free in the world beside the point "magicWeapon" of its master's body and is steered there
// every fixed frame by its MagicWeaponAI. The point is made on the body when missing; its
// local position is the companion row's ModelPos, 0.6 lower on a mounted player. Both
// companions share the point: the one that sets it last decides (on mount changes, the
// guard). Companion models survive scene loads until disposed. Main thread.
#include <cstdint>
#include <memory>

#include "platform/engine/math/Vector.h"
#include "presentation/parts/RolePartBase.h"

class EntityRole;
class MagicWeaponAI;

class MagicWeaponPart : public RolePartBase {
public:
    explicit MagicWeaponPart(PartEntity* role) : RolePartBase(PartFlags::MagicWeapon, role) {}
    MagicWeaponPart(PartFlags flag, PartEntity* role) : RolePartBase(flag, role) {}

    AnimatorWidget* GetAnimator() const override;
    // "magicWeapon" under the body model, made when missing; null without role or body.
    engine::Transform* BindPoint() override;
    float Scale() const override { return 1; }
    // The record's MagicWeaponId.
    int32_t ModelId() const override;
    void Bind() override;
    // The record's MagicWeaponId becomes the id, the model loads and the point is set.
    void ChangePart(int32_t modelId) override;
    void Dispose() override;

    // The owner's role id.
    virtual int64_t OwnerID() const { return roleId_; }
    // The owner as an entity role; null when gone.
    virtual EntityRole* Master() const;
    // The model is placed there.
    virtual void SetPosition(engine::Vector3 point);
    virtual void onMasterAttack(int64_t skillGUID);
    // Moves by the fraction speed x frame time (clamped to [0, 1]) towards the goal and takes
    // the bind point's rotation.
    virtual void MoveForward(float speed);
    // The model's world position (zero without one).
    virtual engine::Vector3 Position() const;
    // The bind point's world position (zero without one).
    virtual engine::Vector3 BelongPoint() const;

    // The point's local position for a rider (0.6 lower) or a role on foot.
    void setBindPoint(bool isMount);
    // The owner is a player whose mount part shows a model.
    bool GetIsMount() const;
    MagicWeaponAI* AI() const { return _magicWeaponAI.get(); }

protected:
    MagicWeaponPart() : RolePartBase(PartFlags::MagicWeapon, nullptr) {}
    // Where MoveForward heads: the bind point (the guard: one unit to its left).
    virtual engine::Vector3 Goal() const;
    // The common binding: on the point, then free at the scene root, kept across scene loads,
    // with an animator widget and an AI.
    void bindCompanion();
    void disposeCompanion();

    std::shared_ptr<MagicWeaponAI> _magicWeaponAI;
    engine::Ref<engine::Component> _animator;
};

class GuardPart : public MagicWeaponPart {
public:
    explicit GuardPart(PartEntity* role) : MagicWeaponPart(PartFlags::Guard, role) {}

    PartFlags partFlag() const override { return PartFlags::Guard; }
    // The record's GuardId.
    int32_t ModelId() const override;
    // As the magic weapon, then the model one unit to the point's left.
    void Bind() override;
    // The record's GuardId becomes the id (MagicWeaponId stays), the model loads and the
    // point is set.
    void ChangePart(int32_t modelId) override;
    // The model at point minus the bind point's right vector.
    void SetPosition(engine::Vector3 point) override;

protected:
    engine::Vector3 Goal() const override;
};
