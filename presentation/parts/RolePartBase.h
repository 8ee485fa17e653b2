#pragma once
// A model part hung on a bind point of a part entity's body (mount, magic weapon, wing,
// weapon, guard). Each part loads its own model by model id, hangs it on its bind point,
// follows the role's mask and transparency, and tells the role (onPartLoad) and the scripts
// (Lua command 22) when its model has arrived.
//
// A part is a plain object owned by its entity's part map through a shared_ptr; the pending
// model request is keyed by the part's handler (a delegate of its onPartLoaded watched through
// the part's weak pointer), so withdrawing it withdraws only this part's request and an answer
// after the part is gone reaches nothing. A part keeps its role's id, never the role: it looks
// the role up in the registry each time and every step that needs it does nothing once the
// role is gone.
//
// Life: no model -> loading (isLoading, _loadModelId = id) -> bound (the model on its point,
// _loadModelId back to 0) -> transparent <-> normal; UnBind leaves the model inactive and
// detached until the next Bind; Dispose / UnPart give it back to its pool. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/scene/Object.h"
#include "presentation/parts/PartFlags.h"
#include "presentation/parts/RenderCacheHelper.h"
#include "resources/pools/PoolTaskHandle.h"

class AnimatorWidget;
class ModelInfo;
class PartEntity;
namespace engine {
class Component;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

class RolePartBase : public std::enable_shared_from_this<RolePartBase> {
public:
    virtual ~RolePartBase();

    virtual PartFlags partFlag() const { return partFlag_; }
    PartFlags PartFlag() const { return partFlag(); }
    int64_t RoleId() const { return roleId_; }

    // ---- transparency ----
    // Nothing here; the weapon and the wing turn transparent.
    virtual void ChangeToTransparent() {}
    // The saved materials and property blocks back on the renderers that were changed.
    virtual void ChangeToNormal();

    // ---- the model ----
    virtual void SetPrefab(engine::GameObject* model);
    // The part's model; null until one is bound.
    virtual engine::GameObject* Prefab() const { return _gobj.get(); }
    // The role's own animator widget; null without a role.
    virtual AnimatorWidget* GetAnimator() const;
    // The role's body model; null without a role.
    virtual engine::GameObject* GetBody() const;
    // Where the model hangs; null when there is none now.
    virtual engine::Transform* BindPoint() { return nullptr; }
    // The model's local scale on its point (0 or less: one).
    virtual float Scale() const { return 1; }
    // The model id the role's record names for this part; 0 without role or record.
    virtual int32_t ModelId() const = 0;

    // ---- life cycle ----
    // Keeps the role's id; a null role leaves it.
    virtual void Attach(PartEntity* role);
    // Requests the model of that id (see the .cpp for the rules).
    virtual void loadPart(int32_t modelId);
    // The answer of the model request.
    virtual void onPartLoaded(const std::string& name, bool success, engine::GameObject* object);
    // The animation-event receiver on a loaded model that has none.
    virtual void addEvent(engine::GameObject* model);
    // Withdraws the pending request (isLoading stays set).
    virtual void cancelLoad();
    // Hangs the model on BindPoint with the role's mask and layer.
    virtual void Bind();
    // Every renderer under the model (active objects) enabled exactly when not masked.
    virtual void SetPrefabMask(bool isMask);
    // Takes the model off its point: inactive and at the scene root (isReset: the mount's
    // widgets go too).
    virtual void UnBind(bool isReset);
    // Shows another model.
    virtual void ChangePart(int32_t modelId);
    // The role's controller and billboard follow this part's height (mounts).
    virtual void ChangeBodyHight() {}
    // Gives the model back; the base is Dispose.
    virtual void UnPart();
    virtual engine::MaterialPropertyBlock& GetPropertyBlock();
    // The model's saved renderers get the shared transparent material, their main texture and
    // the colour (1, 1, 1, 0.15) in their property block.
    virtual void DoChangeToTransparent();
    virtual void Dispose();

    // The role, looked up by id; null when gone.
    PartEntity* _role() const;
    // Forgets the cached bind point (the body changed).
    virtual void resetBindPoint();
    // The role re-chooses its stand animation.
    void ChangeAnimatorStand();

    bool IsLoading() const { return isLoading_; }
    int32_t LoadModelId() const { return _loadModelId; }
    const std::shared_ptr<ModelInfo>& modelInfo() const { return _modelInfo; }
    bool IsTransparent() const { return !_defaultMaterials.empty(); }

protected:
    // For parts that fix no flag (kinds made elsewhere).
    RolePartBase() = default;
    RolePartBase(PartFlags flag, PartEntity* role);
    // Base binding steps onto a given point: the role's mask, the model active on the point
    // with zero local pose and the part's scale, the role's layer.
    void bindTo(engine::Transform* point);
    // This part's request handler (the same one for every request, so it can withdraw them).
    const VelaBundle::PoolObjHandler& handler();
    void withdrawRequest();

    PartFlags partFlag_ = PartFlags::None;
    int64_t roleId_ = 0;
    engine::Ref<engine::GameObject> _gobj;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _bindPoint;
    std::shared_ptr<ModelInfo> _modelInfo;
    int32_t _loadModelId = 0;
    bool isLoading_ = false;
    RenderCache _defaultMaterials;
    // The property block of every renderer made transparent, as it was before.
    std::map<int32_t, std::pair<engine::Ref<engine::Renderer>, engine::MaterialPropertyBlock>> _defaultBlocks;
    std::unique_ptr<engine::MaterialPropertyBlock> _propertyBlock;

private:
    VelaBundle::PoolObjHandler handler_;
};
