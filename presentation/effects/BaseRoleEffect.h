#pragma once
// Base of the material effects a role plays (fades, dissolve, hit flash). An effect is made and
// initialised by the factory, refreshed by its widget every frame until it reports that it has
// finished, and then disposed, which puts the role's materials back. The effects act on the
// selected renderers of the widget's object tree: the active ones, without particle renderers
// and without objects on the TransparentFX, Title or NoMainCamera layers. Main thread.
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/scene/Object.h"
#include "presentation/effects/RoleEffectArgs.h"
#include "presentation/effects/RoleEffectType.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class RoleEffectWidget;

class BaseRoleEffect {
public:
    BaseRoleEffect(RoleEffectWidget* owner, RoleEffectType type, std::shared_ptr<RoleEffectArgs> args);
    virtual ~BaseRoleEffect() = default;
    BaseRoleEffect(const BaseRoleEffect&) = delete;
    BaseRoleEffect& operator=(const BaseRoleEffect&) = delete;

    virtual bool CanOverride() const { return false; }
    RoleEffectType Rtype() const { return _type; }
    const RoleEffectArgs& args() const { return *_args; }

    // Swaps every slot of the selected renderers for getEffectMat's material (taking the slot's
    // main texture) and remembers the renderers' materials; then InitEffect.
    virtual void Initilize();
    virtual void InitEffect() = 0;
    // A new material for one slot; null leaves the slot as it is.
    virtual std::shared_ptr<engine::Material> getEffectMat() = 0;
    virtual bool isFinish() = 0;
    virtual void Refresh(float dt) = 0;
    // Gives every remembered renderer its materials back and destroys the materials the swap
    // made.
    virtual void reset();
    // reset, then lets go of the widget and the property block. Idempotent.
    virtual void Dispose();
    engine::MaterialPropertyBlock& GetPropertyBlock();

    // The renderers the effects act on, in the tree's order.
    static std::vector<engine::Renderer*> SelectedRenderers(engine::GameObject* root);
    // Reads the renderer's block into block, sets the colour and writes it back.
    static void WriteColor(engine::Renderer* r, engine::MaterialPropertyBlock& block, int32_t id, engine::Color value);
    static void WriteFloat(engine::Renderer* r, engine::MaterialPropertyBlock& block, int32_t id, float value);

protected:
    engine::GameObject* root() const;
    const std::vector<std::shared_ptr<engine::Material>>& effectMaterials() const { return _matLst; }

    RoleEffectWidget* widget;
    RoleEffectType _type;
    std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>> _materials;
    std::vector<std::shared_ptr<engine::Material>> _matLst;
    std::shared_ptr<RoleEffectArgs> _args;
    std::unique_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    bool disposed_ = false;
};
