#pragma once
// The entity with a billboard above its head, show and hide masks, the values effects and
// trackers read, and the navigation hooks the leaves fill in. Abstract (Data is the leaf's).
//
// The billboard is made through the factory that role presentation installs
// (SetBillboardFactory); it is a component on its own object, held here by Ref, so an actor
// whose billboard object is gone simply has none. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "entities/BillboardType.h"
#include "entities/Entity.h"
#include "entities/IActorBillboard.h"
#include "presentation/effects/IEffectActor.h"

class Actor : public Entity, public IEffectActor {
public:
    enum class NaviType : int32_t { Normal = 0, ToTrigger = 1 };
    // Makes the billboard of an actor: a component implementing IActorBillboard, or null.
    using BillboardFactory = std::function<engine::Component*(Actor& actor)>;
    static void SetBillboardFactory(BillboardFactory factory) { billboardFactory_() = std::move(factory); }

    // ---- effect and tracker values (defaults without a record or model row) ----
    // The effect-actor side (IEffectActor): the entity's id, initialisation, model forward,
    // node and model, and the values below.
    int64_t ID() const override { return Entity::ID(); }
    bool Initilized() const override { return Entity::Initilized(); }
    engine::Vector3 Forward() const override { return Entity::Forward(); }
    engine::Transform* Transform() const override { return Entity::Transform(); }
    engine::GameObject* Prefab() const override { return Entity::Prefab(); }
    // Row effectScale x target scale (1).
    float EffectScale() const override;
    // Row selectScale when not 0, else EffectScale (1).
    float SelectedScale() const override;
    // Row height (1).
    float BillBoardHight() const override;
    // Row hitHeight / hitOffsize (0).
    float HartOffectY() const;
    float HartOffectZ() const;
    engine::Vector3 AttackMoveTarget() const { return Position(); }
    // The EffectNodeTitle part gets the speed and the billboard re-sorts; nothing without one.
    void SetBillBoardSpeed(float duration) override;

    // ---- billboard ----
    IActorBillboard* billboard() const;
    virtual void setBillboard();
    // The billboard's position; zero without one.
    virtual engine::Vector3 getBillboardPos() const;
    virtual void setColorHex(BillboardType type, const std::string& text);
    virtual void setColor(BillboardType type, const std::string& text);
    virtual void setSize(BillboardType type, int32_t size);
    virtual void setAni(BillboardType type, bool value);
    virtual void setBillboardActive(BillboardType type, bool active);
    virtual void set(BillboardType type, const std::string& text);
    virtual void add(BillboardType type, const std::string& text);
    virtual void remove(BillboardType type, const std::string& text);
    virtual void refresh(BillboardType type);
    virtual void onBillboardLoad() {}
    // The billboard's height: boardHeight when above 0, else GetBillboardHeight.
    void OnRoleScale(float boardHeight) override;

    // ---- masks ----
    virtual void SetBodyMask(bool masked);
    virtual void SetBodyMaskAll(bool masked);
    // Every renderer of the model on exactly when the all-mask is off; the billboard follows.
    virtual void SetAllMask();
    // With the all-mask: SetAllMask; else every renderer on exactly when the mask is off.
    virtual void SetPrefabMask();
    // Unless all-masked, the billboard gets the mask.
    virtual void SetBillboardMask();
    bool isMask() const { return isMask_; }
    bool isAllMask() const { return isAllMask_; }

    // ---- other hooks ----
    virtual bool isAbleToEnemy() const { return false; }
    // Activates or deactivates the entity's own object.
    virtual void SetActive(bool active);
    // The model's local rotation becomes that yaw (degrees).
    virtual void SetBodyRotate(float angle);
    // False only when angle lies strictly within 30 degrees of the random-around angle, the
    // window taken round the circle (so it may span 0/360).
    bool HasValildAngle(float angle) const;
    void SetRandomAroundAngle(float angle) { randomAroundAngle_ = angle; }
    float RandomAroundAngle() const { return randomAroundAngle_; }
    void SetMoveLockState(bool locked) { moveLockState_ = locked; }
    bool HasMoveLockState() const { return moveLockState_; }
    void SetScale(float scale) { scale_ = scale; }
    float GetScale() const { return scale_; }
    std::deque<engine::Vector3>& CachePath() { return cachePath_; }
    engine::Vector3 CacheTo() const { return cacheTo_; }

    // The leaves give these their behaviour; nothing here.
    virtual void PlayAudio(const std::string& /*name*/, float /*volume*/, float /*pitch*/) {}
    virtual void StopAudio() {}
    virtual bool HasAudioPlay() const { return false; }
    virtual void SyncPosition(engine::Vector3 /*point*/) {}
    virtual void Selected(bool /*selected*/) {}
    virtual void NavigateToByClick(engine::Vector3 /*target*/) {}
    virtual void NavigateTo(engine::Vector3 /*target*/, bool /*useHighWay*/) {}
    virtual void NavigateTo(engine::Vector3 /*target*/, NaviType /*type*/, bool /*useHighWay*/) {}
    virtual void ChangeLayer(int32_t /*layer*/) {}
    virtual void onChangeDazuo() {}
    virtual void onChangeMainJob() {}

    // Disposes and drops the billboard, then the entity.
    void Dispose() override;

    // Entity's build, then the billboard.
    void buildRole() override;
    // Entity's, then the billboard loads.
    void initilized() override;

protected:
    Actor() = default;

    static BillboardFactory& billboardFactory_() {
        static BillboardFactory factory;
        return factory;
    }
    void setRenderersEnabled(bool enabled);

    float randomAroundAngle_ = 0;
    engine::Ref<engine::Component> billboard_;
    float scale_ = 0;
    bool isMask_ = false;
    bool isAllMask_ = false;
    bool moveLockState_ = false;
    engine::Vector3 cacheTo_;
    std::deque<engine::Vector3> cachePath_;
};
