#pragma once
// A standing trap placed by a skill: a model (usually an effect) with a trigger volume that
// tells the scripts which roles step into it (Lua command 13) and out of it (14). It enters
// no state by itself, has no animator or character controller, hides and shows its whole
// model object, and lives on layer Trap. With an extra reach (the record's colliderAddSize)
// its volume grows by it and its effect model is scaled to match. Main thread.
#include "entities/CallEntity.h"
#include "platform/engine/scene/Object.h"

class TrapEntityEffectWidget;

class TrapEntity : public CallEntity {
public:
    // The row volume used for the effect's scale when the row has none, as elsewhere in the
    // callers (a volume of 0 would make the ratio infinite).
    static constexpr float kMinEffectVolume = 0.5f;

    bool ignoreTerrain() const override { return true; }
    void SetActive(bool active) override;
    void setLayer() override;
    // All-masked: SetAllMask; else the model object is active exactly when not masked.
    void SetPrefabMask() override;
    // The model object is active exactly when not all-masked; the billboard follows.
    void SetAllMask() override;
    // Not built in, Level pool, Effect use, release interval 2, one copy.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // Renderers, billboard, state machine, mover, trigger collider.
    void buildRole() override;
    // canShow off, the effect scaling undone, then the role's disposal.
    void Dispose() override;

    engine::Collider* TriggerCollider() const { return _collider.get(); }
    bool CanShow() const { return canShow; }
    float Length() const { return length; }
    float HalfAngle() const { return halfAngle; }
    float Hight() const { return hight; }
    engine::Vector3 TrapForward() const { return forward; }
    TrapEntityEffectWidget* EffectWidget() const;

protected:
    void setMove() override;
    void setDefaultState() override {}
    // TranIdle (Idle), TranRun (Run), the trap's Dead, Destroy.
    void createFSMState() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // Whether a contact with that entity is reported (see the .cpp).
    bool reportsContact(const Actor& other) const;
    void setModelActive(bool active);

    engine::Ref<engine::Collider> _collider;
    bool canShow = false;
    float length = 0;
    float halfAngle = 180;
    float hight = 0;
    engine::Vector3 forward = engine::Vector3::forward();
    engine::Ref<engine::Component> effectWidget;
};
