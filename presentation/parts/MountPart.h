#pragma once
// The mount part: while it shows a model, that model is the role's visible body and animator
// (GetBody, GetAnimator), the role's own body sits on its seat "saddle", the role's controller
// and billboard take the mount row's height, and a passenger may sit on "saddle2".
//
// Riding: Bind seats the body (MountHelper::setMount), keeps the seat's pose for the way back,
// sets the heights and the main player's focal offset, runs on towards the mover's goal or
// idles, seats a held passenger and lowers the companions' point. UnBind is the way back. A
// mount that replaces a shown mount keeps the record's MountId and re-seats the passenger on
// the new one. Main thread.
#include <cstdint>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "presentation/parts/RolePartBase.h"

class MountPart : public RolePartBase {
public:
    explicit MountPart(PartEntity* role) : RolePartBase(PartFlags::Mount, role) {}

    PartFlags partFlag() const override { return PartFlags::Mount; }
    // The mount's widget while riding, else the role's own; null without a role.
    AnimatorWidget* GetAnimator() const override;
    // The mount model while there is one, else the role's body; null without a role.
    engine::GameObject* GetBody() const override;
    // The role's own transform (the parent of the body model).
    engine::Transform* BindPoint() override;
    float Scale() const override { return 1; }
    // The record's MountId.
    int32_t ModelId() const override;
    // Nothing: the mount model gets its receiver when the body is seated.
    void addEvent(engine::GameObject* /*model*/) override {}
    void onPartLoaded(const std::string& name, bool success, engine::GameObject* object) override;
    void Bind() override;
    void UnBind(bool isReset) override;
    // The record's MountId becomes the id, then the model loads.
    void ChangePart(int32_t modelId) override;
    // The role's height becomes the mount row's height.
    void ChangeBodyHight() override;
    void UnPart() override;
    void Dispose() override;
    virtual void setAnimator(AnimatorWidget* widget);

    // The passenger, looked up by id; null when none.
    PartEntity* Copilot() const;
    int64_t CopilotId() const { return _CopilotId; }
    // Seats that registered role on "saddle2" (held until a mount model is bound).
    void SetCopilot(int64_t id, int32_t sitStyle);
    // Puts the passenger down beside the role.
    void RemoveCopilot();
    // The companions' bind point for a rider or a role on foot (players only).
    void changeMagiceWeaponPos(bool isMount);
    engine::Transform* Sadle() const { return _sadle.get(); }

protected:
    MountPart() : RolePartBase(PartFlags::Mount, nullptr) {}
    void _ReSetCopilot();

private:
    engine::Vector3 _sadlepos{1, 1, 1};
    engine::Quaternion _sadleRotation = engine::Quaternion::identity();
    engine::Ref<engine::Transform> _sadle;
    engine::Ref<engine::Component> _animator;
    int64_t _CopilotId = 0;
    int32_t _CopilotSitStyle = 0;
    int64_t _PreCopilotId = 0;
    int32_t _PreSitStyle = 0;
    bool replacing_ = false;  // a new mount model is taking the place of the shown one
};

class MountHelper {
public:
    // Seats the role's body on the mount model's "saddle" (the mount model's own node when it
    // has none, logged), gives the mount model its event receiver and widget and sets the
    // role sitting; the seat, or null.
    static engine::Transform* setMount(PartEntity* role, MountPart* mount);
};
