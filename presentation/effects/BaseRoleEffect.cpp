/*
 * Swaps a role's materials out and back around an effect. Initilize records the originals per
 * renderer in _materials and the new ones in _matLst, and reset empties both. Subclasses supply
 * the new materials through getEffectMat and animate them, or use the static writers to change
 * single properties through a property block.
 */
#include "presentation/effects/BaseRoleEffect.h"

#include "core/scene/LayerHelper.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/effects/RoleEffectWidget.h"

// Null arguments become an empty set, so args() can dereference _args without a test.
BaseRoleEffect::BaseRoleEffect(RoleEffectWidget* owner, RoleEffectType type, std::shared_ptr<RoleEffectArgs> args)
    : widget(owner), _type(type), _args(args ? std::move(args) : RoleEffectArgs::create({})) {}

engine::GameObject* BaseRoleEffect::root() const { return widget ? widget->gameObject() : nullptr; }

std::vector<engine::Renderer*> BaseRoleEffect::SelectedRenderers(engine::GameObject* root) {
    std::vector<engine::Renderer*> picked;
    if (!root) return picked;
    const int32_t skipped[] = {LayerHelper::TransparentFX(), LayerHelper::Title(), LayerHelper::NoMainCamera()};
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(false)) {
        if (dynamic_cast<engine::ParticleSystemRenderer*>(r)) continue;
        const int32_t layer = r->gameObject()->layer();
        bool skip = false;
        // A negative layer number matches no object, so it excludes nothing.
        for (int32_t l : skipped) skip = skip || (l >= 0 && l == layer);
        if (!skip) picked.push_back(r);
    }
    return picked;
}

void BaseRoleEffect::WriteColor(engine::Renderer* r, engine::MaterialPropertyBlock& block, int32_t id, engine::Color value) {
    // Setting a block replaces the renderer's whole block, so the current one is read first;
    // otherwise properties written by others would be lost. The read also overwrites what block
    // held, which lets one block serve many renderers in turn.
    r->GetPropertyBlock(block);
    block.SetColor(id, value);
    r->SetPropertyBlock(block);
}

void BaseRoleEffect::WriteFloat(engine::Renderer* r, engine::MaterialPropertyBlock& block, int32_t id, float value) {
    r->GetPropertyBlock(block);
    block.SetFloat(id, value);
    r->SetPropertyBlock(block);
}

void BaseRoleEffect::Initilize() {
    for (engine::Renderer* r : SelectedRenderers(root())) {
        std::vector<std::shared_ptr<engine::Material>> before = r->materials();
        // Two lists are needed: before stays untouched for the restore while swapped is edited. A
        // renderer with three slots adds one entry to _materials and up to three to _matLst.
        std::vector<std::shared_ptr<engine::Material>> swapped = before;
        for (auto& slot : swapped) {
            std::shared_ptr<engine::Material> made = getEffectMat();
            if (!made) continue;
            if (slot) made->SetMainTexture(slot->mainTexture());
            _matLst.push_back(made);
            slot = std::move(made);
        }
        r->SetMaterials(std::move(swapped));
        _materials.emplace_back(engine::Ref<engine::Renderer>(r), std::move(before));
    }
    // Comes last so that a subclass finds _matLst filled and can write its starting values.
    InitEffect();
}

void BaseRoleEffect::reset() {
    // The originals go back before the made materials are destroyed, so no live renderer is left
    // with a destroyed one. A renderer that has gone meanwhile is skipped.
    for (auto& [ref, mats] : _materials)
        if (engine::Renderer* r = ref.get()) r->SetMaterials(std::move(mats));
    _materials.clear();
    for (auto& m : _matLst)
        if (m) engine::Object::Destroy(m.get());
    _matLst.clear();
}

void BaseRoleEffect::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    reset();
    widget = nullptr;
    _materialPropertyBlock.reset();
}

engine::MaterialPropertyBlock& BaseRoleEffect::GetPropertyBlock() {
    if (!_materialPropertyBlock) _materialPropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    return *_materialPropertyBlock;
}
