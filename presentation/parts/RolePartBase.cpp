// The part base: the model request and its answer, binding, masks and transparency.
//
// Loading (loadPart, id):
//   - id <= 0: the answer "no model" is given at once; the model shown stays;
//   - the id still being requested: nothing;
//   - else the previous request is withdrawn and the model is requested through the model
//     table (pool UseTime, use Model, interval 2).
// The answer: no object (or the body gone by then) is a failed load: the object goes back to
// its pool, the role hears onPartLoad, and _loadModelId is cleared so the same id can be asked
// for again. A model that arrives replaces the previous one (UnPart) only then, is bound, and
// the role hears onPartLoad and the scripts command 22 (role id, part flag).
#include "presentation/parts/RolePartBase.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "entities/PartEntity.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/ActionFrameEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/parts/ShaderPropertyHelpr.h"
#include "resources/pools/ModelLoader.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

RolePartBase::RolePartBase(PartFlags flag, PartEntity* role) : partFlag_(flag) { Attach(role); }

RolePartBase::~RolePartBase() {
    // A request still waiting is withdrawn; its answer would reach nothing anyway.
    if (isLoading_ && handler_) VelaBundle::ModelLoader::UnLoad(_loadModelId, handler_);
}

PartEntity* RolePartBase::_role() const {
    if (roleId_ == 0) return nullptr;
    return EntityMgr::Roles().GetRole<PartEntity>(roleId_);
}

void RolePartBase::Attach(PartEntity* role) {
    if (role) roleId_ = role->GetID();
}

const VelaBundle::PoolObjHandler& RolePartBase::handler() {
    if (!handler_) {
        std::shared_ptr<RolePartBase> self = weak_from_this().lock();
        handler_ = self ? VelaBundle::PoolObjHandler::Bind(self, &RolePartBase::onPartLoaded)
                        : VelaBundle::PoolObjHandler::Bind(this, &RolePartBase::onPartLoaded);
    }
    return handler_;
}

void RolePartBase::withdrawRequest() { VelaBundle::ModelLoader::UnLoad(_loadModelId, handler()); }

void RolePartBase::SetPrefab(engine::GameObject* model) {
    _gobj = engine::Ref<engine::GameObject>(model);
    _transform = engine::Ref<engine::Transform>(model ? model->transform() : nullptr);
}

AnimatorWidget* RolePartBase::GetAnimator() const {
    PartEntity* role = _role();
    return role ? role->GetAnimator() : nullptr;
}

engine::GameObject* RolePartBase::GetBody() const {
    PartEntity* role = _role();
    return role ? role->Body() : nullptr;
}

// ---- life cycle ----

void RolePartBase::loadPart(int32_t modelId) {
    if (modelId <= 0) {
        // "No model" at once; a request still pending for another id is left to finish.
        if (PartEntity* role = _role()) role->onPartLoad(partFlag());
        return;
    }
    if (modelId == _loadModelId) return;
    if (isLoading_) withdrawRequest();
    _loadModelId = modelId;
    _modelInfo = ConfMgr::Get<ModelInfo>(modelId);
    isLoading_ = true;
    VelaBundle::ModelLoader::Load(modelId, handler(), false, VelaBundle::PoolType::UseTime, VelaBundle::PoolUseType::Model,
                                  2, 0);
}

void RolePartBase::onPartLoaded(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    isLoading_ = false;
    if (!object) {
        if (_loadModelId > 0) _loadModelId = 0;  // a failed load may be asked for again
        if (PartEntity* role = _role()) role->onPartLoad(partFlag());
        return;
    }
    ChangeToNormal();
    if (!GetBody()) {
        VelaBundle::PoolMgr::Destroy(object);
        _loadModelId = 0;
        if (PartEntity* role = _role()) role->onPartLoad(partFlag());
        return;
    }
    addEvent(object);
    UnPart();
    SetPrefab(object);
    Bind();
    if (PartEntity* role = _role()) {
        role->onPartLoad(partFlag());
        VelaLuaCallMgr::callLongInt(LuaCallCmd::onPartLoadComplete, roleId_, static_cast<int32_t>(partFlag()));
    }
}

void RolePartBase::addEvent(engine::GameObject* model) {
    if (model && !model->GetComponent<ActionFrameEvent>()) model->AddComponent<ActionFrameEvent>();
}

void RolePartBase::cancelLoad() {
    if (isLoading_) withdrawRequest();
}

void RolePartBase::ChangePart(int32_t modelId) { loadPart(modelId); }

void RolePartBase::UnPart() { Dispose(); }

void RolePartBase::Dispose() {
    ChangeToNormal();
    if (isLoading_) {
        isLoading_ = false;
        withdrawRequest();
    }
    if (engine::GameObject* model = _gobj.get()) VelaBundle::PoolMgr::Destroy(model);
    _propertyBlock.reset();
    _transform.Reset();
    _gobj.Reset();
    _loadModelId = 0;
}

// ---- placement ----

void RolePartBase::bindTo(engine::Transform* point) {
    engine::GameObject* model = _gobj.get();
    if (!model || !point) return;
    PartEntity* role = _role();
    if (role) SetPrefabMask(role->isMask());
    model->SetActive(true);
    engine::Transform* t = model->transform();
    t->SetParent(point, true);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    const float scale = Scale();
    t->SetLocalScale(scale > 0 ? engine::Vector3{scale, scale, scale} : engine::Vector3::one());
    const int32_t layer = role && role->gameObject() ? role->gameObject()->layer() : LayerHelper::Role();
    LayerHelper::SetLayerRecursively(model, layer);
}

void RolePartBase::Bind() {
    if (!_gobj.get()) return;
    bindTo(BindPoint());
}

void RolePartBase::SetPrefabMask(bool isMask) {
    engine::GameObject* model = _gobj.get();
    if (!model) return;
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(false)) r->SetEnabled(!isMask);
}

void RolePartBase::UnBind(bool /*isReset*/) {
    ChangeToNormal();
    engine::GameObject* model = _gobj.get();
    PartEntity* role = _role();
    if (!model || !role || !role->Data()) return;
    _bindPoint.Reset();
    model->SetActive(false);
    model->transform()->SetParent(nullptr, true);
}

void RolePartBase::resetBindPoint() { _bindPoint.Reset(); }

void RolePartBase::ChangeAnimatorStand() {
    if (PartEntity* role = _role()) role->ChangeAnimatorStand();
}

// ---- transparency ----

engine::MaterialPropertyBlock& RolePartBase::GetPropertyBlock() {
    if (!_propertyBlock) _propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    return *_propertyBlock;
}

void RolePartBase::DoChangeToTransparent() {
    if (!_gobj.get()) return;
    if (_defaultMaterials.empty()) _defaultMaterials = RenderCacheHelper::getCache(_transform.get());
    static const int32_t mainTex = ShaderPropertyHelpr::getPropertyId("_MainTex");
    static const int32_t color = ShaderPropertyHelpr::getPropertyId("_Color");
    engine::MaterialPropertyBlock& block = GetPropertyBlock();
    for (const auto& [id, saved] : _defaultMaterials) {
        engine::Renderer* r = saved.renderer.get();
        if (!r) continue;
        r->GetPropertyBlock(block);
        _defaultBlocks.try_emplace(id, saved.renderer, block);
        r->SetSharedMaterials(RenderCacheHelper::GetTransparentMaterials(static_cast<int32_t>(saved.materials.size())));
        if (!saved.materials.empty() && saved.materials[0])
            if (std::shared_ptr<engine::Object> texture = saved.materials[0]->mainTexture()) block.SetTexture(mainTex, texture);
        block.SetColor(color, engine::Color{1, 1, 1, 0.15f});
        r->SetPropertyBlock(block);
    }
}

void RolePartBase::ChangeToNormal() {
    if (_defaultMaterials.empty()) return;
    RenderCacheHelper::revertRender(_defaultMaterials);
    for (const auto& [id, saved] : _defaultBlocks)
        if (engine::Renderer* r = saved.first.get()) r->SetPropertyBlock(saved.second);
    _defaultMaterials.clear();
    _defaultBlocks.clear();
}
