#pragma once
// The component every world object carries: it owns the object's model (a pooled copy loaded
// through ModelLoader), hangs it under its own scene object, scales, colours and turns it,
// reloads it with another model and tears it down. Abstract: a leaf says where its record
// lives (Data).
//
// Life: created on the role template object -> SetData (model requested) -> spawned (model
// placed) -> initialised (the creation callback once) -> any number of reloads -> Dispose
// (Lua command 20). Dispose is idempotent; the entity's object is destroyed at the end of the
// frame, as every engine destroy is. Model answers that arrive later are bound to this
// component (a destroyed entity is never called) and are withdrawn by Dispose.
// Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/BaseWidget.h"
#include "entities/IPlayerCameraTarget.h"
#include "entities/data/RoleData.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"
#include "resources/pools/PoolTaskHandle.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace tween {
class Tween;
}

class Entity : public VelaEvent::BaseWidget, public IPlayerCameraTarget {
public:
    enum class EffectScaleOperator : int32_t { Mul = 0, Div = 1 };
    using CreatedCallback = std::function<void(int64_t id)>;
    using ReloadCallback = std::function<void(bool success)>;

    // ---- reading and placing ----
    // The model's forward, or world forward without a model.
    virtual engine::Vector3 Forward() const override;
    // The entity's own world position; zero when its object is gone.
    virtual engine::Vector3 Position() const override;
    // The model's rotation, or the identity without a model.
    virtual engine::Quaternion Rotation() const override;
    // The model's local Euler angles, or zero.
    engine::Vector3 RotationAngles() const;
    virtual bool IsDispose() const override { return isDispose_; }
    virtual bool Initilized() const { return bInitilized_; }
    virtual int64_t ID() const { return id_; }
    // Stores the id and the creation callback and starts the first model load (see the .cpp).
    virtual void SetData(int64_t id, CreatedCallback onCreated);
    // The role record, read from the leaf's registry by id; null when it is gone.
    virtual std::shared_ptr<RoleData> Data() const = 0;
    // The model; null until spawned.
    virtual engine::GameObject* Prefab() const { return rolePerfab_.get(); }
    engine::GameObject* Body() const { return rolePerfab_.get(); }
    // Moves the entity; an invalid point (MathHelper::IsInvalid) is ignored.
    virtual void SetPosition(engine::Vector3 point);
    // The entity's own transform (taken in SetData).
    virtual engine::Transform* Transform() const;
    // The entity's radius; 0 here.
    virtual float Volume() const { return 0; }
    // Places the entity 0.05 above the ground under target, or above target itself when there
    // is no ground there. An invalid target is ignored.
    virtual void Kick(engine::Vector3 target);
    virtual bool Visible() const { return visible_; }
    // Stores the flag and switches every renderer collected at build time.
    virtual void SetVisible(bool visible);

    // ---- turning ----
    // The model's world rotation becomes yaw (degrees) about world up.
    void LookAt(float yaw);
    // Faces along the direction's horizontal part at once; nothing for a direction without
    // one or without a model. Yaw 0 (world forward) is a direction like any other.
    void LookAt(engine::Vector3 direction);
    // The role to face at the next doLookAtId; 0 for none.
    void LookAtId(int64_t id) { lookAtId_ = id; }
    virtual void clearLookAtId() { lookAtId_ = 0; }
    // Turns towards the stored role (looked up by id in the role registry) and forgets it.
    virtual void doLookAtId();
    // Turns the model to yaw at once (roles turn smoothly).
    virtual void LookAtByMotion(float yaw);

    // ---- colours and materials (particle renderers are never touched) ----
    // "_SelectedColor" of every renderer becomes the colour / 255.
    virtual void SelectorColor(engine::Color32 color);
    // "_HitColor" of every renderer not on TransparentFX, Title or NoMainCamera; the coloured
    // renderers are recorded for resetMaterialsColor.
    virtual void EyeGlowColor(engine::Color color);
    virtual void resetMaterialsColor();
    // Every renderer draws with materials of the named shader carrying the old main texture
    // and the two colours. The materials made here are kept per renderer and reused by the
    // next call; ChangeToNormal drops them.
    virtual void ChangeMaterial(const std::string& shaderName, engine::Color color1, engine::Color color2);
    // "player"/"avatar" renderers draw with transparent materials (colour alpha 0.15); the
    // particle sizes of the moment are saved for ChangeToNormal.
    virtual void ChangeToTransparent();
    // Restores the saved materials and the particle sizes saved by ChangeToTransparent.
    virtual void ChangeToNormal();
    // Hue, saturation and value of the model row on the "player" renderers.
    virtual void setHVSColor();
    virtual void revertHVSColor();

    // ---- scaling ----
    // Tweens the model to row scale x scale over seconds (the running scale tween killed
    // first); OnRoleScale follows every step with the billboard height. A row scale of 0 or
    // less is logged and taken as 1.
    void DoScaleTo(float scale, float seconds);
    // Row height x target scale; 0 without a record or row.
    float GetBillboardHeight() const;
    virtual void OnRoleScale(float /*boardHeight*/) {}
    // Multiplies or divides the start size of every particle system of the model by the
    // current scale (only when it is above 0.000001).
    virtual void scaleObject(EffectScaleOperator op);
    float CurScale() const { return curScale_; }
    float TargetScale() const { return targetScale_; }

    // ---- model loading ----
    // Asks the model loader for the model (UseTime pool, Model use, 2 minutes on a low-quality
    // device and 3 otherwise, one copy up front). Leaves may change the pool settings.
    virtual void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler);
    // Loads another model for an initialised entity; ignored for the model shown or being
    // loaded. The completion gets whether a model came; a failure keeps the old model.
    virtual void reloadRole(int32_t modelId, ReloadCallback completion);
    virtual void onReloadRole(const std::string& name, bool success, engine::GameObject* object);
    virtual void onReloadRoleComplete(bool success);
    virtual void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object);
    virtual void onRoleSpawned(engine::GameObject* object);
    virtual void buildRole();
    virtual void setLayer();
    virtual void initilized();
    virtual void doInitilize() {}
    int32_t LoadModelId() const { return loadModel_; }
    int32_t ReloadModelId() const { return reloadModel_; }
    bool IsLoading() const { return isLoad_; }
    bool IsReloading() const { return isReLoad_; }

    // Tears the entity down (see the .cpp); a second call does nothing.
    virtual void Dispose();

protected:
    Entity() = default;
    void OnDestroy() override;

    // Undoes the spawn's particle scaling once, and puts back saved materials.
    void revertValue();
    // The model's renderers, collected on first use and dropped when the model changes.
    const std::vector<engine::Renderer*>& roleRenders();
    // Sets one property-block colour or vector on a renderer.
    static void setBlockColor(engine::Renderer* renderer, const std::string& property, engine::Color value);
    static void setBlockVector(engine::Renderer* renderer, const std::string& property, engine::Vector4 value);
    // The model row's Scale, or 1 (logged) when it is 0 or less.
    float rowScaleOr1(const ModelInfo& row) const;
    void killScaleTween();
    void placeModel(engine::GameObject* object);
    void collectParticles();
    void forgetRenderers();

    CreatedCallback OnCreated;
    int64_t id_ = 0;
    engine::Ref<engine::GameObject> rolePerfab_;
    bool bInitilized_ = false;
    engine::Ref<engine::Transform> transform_;
    // Materials saved before a material change, by renderer, for restoring.
    std::map<int32_t, std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>
        defaultMaterials_;
    // Materials ChangeMaterial made, by renderer, reused by its next call.
    std::map<int32_t, std::vector<std::shared_ptr<engine::Material>>> madeMaterials_;
    std::vector<engine::Ref<engine::Renderer>> rendererLst_;  // coloured by EyeGlowColor
    int32_t loadModel_ = 0;
    int32_t reloadModel_ = 0;
    bool isDispose_ = false;
    bool isLoad_ = false;
    bool isReLoad_ = false;
    bool isChangeHVS_ = false;
    bool roleRendersCollected_ = false;
    std::vector<engine::Ref<engine::Renderer>> roleRenderRefs_;
    std::vector<engine::Renderer*> roleRenders_;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemCollection_;
    // Whether the model's particle sizes carry the spawn's scaling (undone once).
    bool particlesScaled_ = false;
    // Particle start sizes saved by ChangeToTransparent, restored by ChangeToNormal.
    std::vector<std::pair<engine::Ref<engine::ParticleSystem>, float>> savedParticleSizes_;
    ReloadCallback loadModelCallBack;
    float curScale_ = 1;
    float targetScale_ = 1;
    std::shared_ptr<tween::Tween> scaleTweener_;
    std::vector<engine::Ref<engine::Renderer>> renders_;  // switched by SetVisible
    bool visible_ = true;
    int64_t lookAtId_ = 0;
};
