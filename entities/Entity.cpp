// Entity: the model of a world object and what is done to it.
//
// The model is a pooled copy: it is asked for through ModelLoader with a handler bound to
// this component (Delegate::Bind), so an answer that comes after the entity was destroyed is
// never delivered to it, and Dispose withdraws a pending request with the equal handler. The
// copy goes back with PoolMgr::Destroy, which is why everything done to it is undone first:
//   - particle start sizes are multiplied by the model's scale once at spawn
//     (particlesScaled_) and divided back exactly once, before the copy leaves (reload or
//     Dispose); ChangeToTransparent/ChangeToNormal save and restore the sizes of the moment
//     instead of dividing again, so repeated cycles never shrink them;
//   - materials replaced by ChangeMaterial or ChangeToTransparent are saved per renderer and
//     put back; materials ChangeMaterial made are reused by its next call and dropped on
//     restore, never piled up;
//   - the hit colour, HVS values and selection colour live in property blocks that are
//     reset before the copy goes.
// Renderers and particle systems are held as Refs: a model object destroyed under us makes
// them read null, never dangle.
#include "entities/Entity.h"

#include <cmath>
#include <string>

#include "core/config/RuntimeSetting.h"
#include "entities/Actor.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Primitive.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "resources/pools/ModelLoader.h"
#include "resources/pools/PoolMgr.h"

namespace {

// At or below this scale scaleObject does nothing, in either direction, so a division by a value
// near zero cannot blow up the particle sizes.
constexpr float kMinScale = 0.000001f;
constexpr const char* kTransparentShader = "Nox/Role/Transparent";

bool IsParticleRenderer(const engine::Renderer* r) { return dynamic_cast<const engine::ParticleSystemRenderer*>(r); }

// A negative layer number in the list never matches, whatever layer the renderer is on.
bool OnLayer(const engine::Renderer* r, std::initializer_list<int32_t> layers) {
    const int32_t layer = r->gameObject()->layer();
    for (int32_t l : layers)
        if (l >= 0 && layer == l) return true;
    return false;
}

bool NameHas(const engine::Renderer* r, const char* part) {
    return r->gameObject()->name().find(part) != std::string::npos;
}

// The yaw (0 to 360) of a look along the direction's horizontal part; false when it has none.
bool YawOf(engine::Vector3 direction, float& yaw) {
    // The test is on the squared length, so a horizontal part shorter than 0.00001 counts as none;
    // a direction straight up or down leaves yaw untouched. Otherwise atan2 takes x before z
    // because yaw 0 is +z: (1, 0, 0) gives 90, and (-1, 0, 0) gives -90, which becomes 270.
    if (direction.x * direction.x + direction.z * direction.z < 1e-10f) return false;
    yaw = std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
    if (yaw < 0) yaw += 360;
    return true;
}

}  // namespace

// ---- reading and placing ----

engine::Vector3 Entity::Forward() const {
    engine::GameObject* model = Prefab();
    return model ? model->transform()->forward() : engine::Vector3::forward();
}

// Position comes from the entity's own transform, while Forward and Rotation read the model:
// turning is applied to the model alone and moving to the entity. Before SetData has taken the
// transform this answers zero.
engine::Vector3 Entity::Position() const {
    engine::Transform* t = transform_.get();
    return t ? t->position() : engine::Vector3{};
}

engine::Quaternion Entity::Rotation() const {
    engine::GameObject* model = Prefab();
    return model ? model->transform()->rotation() : engine::Quaternion::identity();
}

// These angles are relative to the entity's object, whereas Rotation gives the model's world
// rotation; the two differ when a parent is rotated.
engine::Vector3 Entity::RotationAngles() const {
    engine::GameObject* model = Prefab();
    return model ? model->transform()->localEulerAngles() : engine::Vector3{};
}

engine::Transform* Entity::Transform() const { return transform_.get(); }

void Entity::SetPosition(engine::Vector3 point) {
    if (MathHelper::IsInvalid(point)) return;
    if (engine::Transform* t = transform_.get()) t->SetPosition(point);
}

// GetGround reports a missing ground with the point Invalid3, recognised here by squared distance;
// the target itself then serves as ground. With ground at height 2 the entity ends at 2.05.
void Entity::Kick(engine::Vector3 target) {
    if (MathHelper::IsInvalid(target)) return;
    engine::Vector3 ground = GameUtil::GetGround(target);
    if ((ground - MathHelper::Invalid3).sqrMagnitude() < 1e-10f) ground = target;
    ground.y += 0.05f;
    if (engine::Transform* t = transform_.get()) t->SetPosition(ground);
}

// The flag is stored even when no renderer is collected yet; onReloadRole reads it to give a new
// model's renderers the same state.
void Entity::SetVisible(bool visible) {
    visible_ = visible;
    for (const auto& r : renders_)
        if (engine::Renderer* renderer = r.get()) renderer->SetEnabled(visible);
}

// ---- turning ----

void Entity::LookAt(float yaw) {
    // An explicit yaw cancels the stored look-at role even when there is no model to turn.
    clearLookAtId();
    if (engine::GameObject* model = Prefab()) model->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

void Entity::LookAt(engine::Vector3 direction) {
    float yaw = 0;
    engine::GameObject* model = Prefab();
    // Returning before clearLookAtId keeps the stored look-at role when the direction gives no yaw
    // or no model exists.
    if (!model || !YawOf(direction, yaw)) return;
    clearLookAtId();
    model->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

void Entity::doLookAtId() {
    // The id is copied first because clearLookAtId zeroes it. The target is forgotten even when
    // the role is gone or stands directly above, so one request leads to at most one turn. The
    // turn goes through the virtual LookAtByMotion, which lets a leaf replace the instant
    // rotation.
    const int64_t target = lookAtId_;
    Actor* other = EntityMgr::Roles().GetRole(target);
    clearLookAtId();
    float yaw = 0;
    if (other && YawOf(other->Position() - Position(), yaw)) LookAtByMotion(yaw);
}

void Entity::LookAtByMotion(float yaw) {
    if (engine::GameObject* model = Prefab()) model->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

// ---- colours and materials ----

const std::vector<engine::Renderer*>& Entity::roleRenders() {
    // The flag is set even when there was no model, so an empty result is cached too; placeModel
    // must call forgetRenderers for a new model's renderers to be found.
    if (!roleRendersCollected_) {
        roleRenderRefs_.clear();
        if (engine::GameObject* model = Prefab())
            for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
                roleRenderRefs_.emplace_back(r);
        roleRendersCollected_ = true;
    }
    // The raw pointers are rebuilt from the Refs on every call, leaving out renderers destroyed
    // meanwhile. The returned reference is to a member that the next call refills, so callers
    // should use it at once and not keep it.
    roleRenders_.clear();
    for (const auto& ref : roleRenderRefs_)
        if (engine::Renderer* r = ref.get()) roleRenders_.push_back(r);
    return roleRenders_;
}

// The flag has to fall together with the lists; with the lists alone emptied, roleRenders would go
// on answering with no renderers.
void Entity::forgetRenderers() {
    roleRendersCollected_ = false;
    roleRenderRefs_.clear();
    roleRenders_.clear();
}

void Entity::setBlockColor(engine::Renderer* renderer, const std::string& property, engine::Color value) {
    engine::MaterialPropertyBlock block;
    // The current block is read first because hit colour, selection colour and HVS values share
    // it; writing a fresh block would wipe the other properties.
    renderer->GetPropertyBlock(block);
    block.SetColor(property, value);
    renderer->SetPropertyBlock(block);
}

void Entity::setBlockVector(engine::Renderer* renderer, const std::string& property, engine::Vector4 value) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetVector(property, value);
    renderer->SetPropertyBlock(block);
}

void Entity::SelectorColor(engine::Color32 color) {
    // Bytes become fractions of 1: 255 gives 1 and 51 gives 0.2.
    const engine::Color c{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    for (engine::Renderer* r : roleRenders())
        if (!IsParticleRenderer(r)) setBlockColor(r, "_SelectedColor", c);
}

void Entity::EyeGlowColor(engine::Color color) {
    // Renderers are recorded only when the list starts empty, so colouring again before
    // resetMaterialsColor changes the colour without adding duplicates.
    const bool record = rendererLst_.empty();
    for (engine::Renderer* r : roleRenders()) {
        if (IsParticleRenderer(r) ||
            OnLayer(r, {LayerHelper::TransparentFX(), LayerHelper::Title(), LayerHelper::NoMainCamera()}))
            continue;
        setBlockColor(r, "_HitColor", color);
        if (record) rendererLst_.emplace_back(r);
    }
}

// Neutral is black with alpha 1. Emptying the list afterwards lets the next EyeGlowColor record
// afresh, on a new model if one has come.
void Entity::resetMaterialsColor() {
    for (const auto& ref : rendererLst_)
        if (engine::Renderer* r = ref.get()) setBlockColor(r, "_HitColor", engine::Color{0, 0, 0, 1});
    rendererLst_.clear();
}

void Entity::ChangeMaterial(const std::string& shaderName, engine::Color color1, engine::Color color2) {
    if (!Prefab()) return;
    for (engine::Renderer* r : roleRenders()) {
        if (IsParticleRenderer(r)) continue;
        const int32_t key = r->GetInstanceID();
        // Originals are saved only the first time a renderer is changed. Saving again on a second
        // call would record the replacement materials as the originals, and ChangeToNormal could
        // no longer bring back the real ones.
        auto saved = defaultMaterials_.find(key);
        if (saved == defaultMaterials_.end())
            saved = defaultMaterials_.emplace(key, std::make_pair(engine::Ref<engine::Renderer>(r), r->sharedMaterials()))
                        .first;
        const auto& originals = saved->second.second;
        std::vector<std::shared_ptr<engine::Material>>& made = madeMaterials_[key];
        // One material per original slot: a renderer with three materials gets three replacements.
        // Slots already filled by an earlier call are kept and only updated below.
        made.resize(originals.size());
        for (size_t i = 0; i < originals.size(); ++i) {
            if (!made[i]) made[i] = std::make_shared<engine::Material>(shaderName);
            made[i]->SetShaderName(shaderName);
            // The texture is taken from the saved original, not from what the renderer draws with
            // now, so it survives repeated changes; an empty original slot gives no texture.
            made[i]->SetMainTexture(originals[i] ? originals[i]->mainTexture() : nullptr);
            made[i]->SetColor("_Color1", color1);
            made[i]->SetColor("_Color2", color2);
        }
        r->SetSharedMaterials(made);
    }
}

void Entity::ChangeToTransparent() {
    if (!Prefab()) return;
    // Sizes are saved only when none are held, so a second call before ChangeToNormal keeps the
    // first snapshot.
    if (savedParticleSizes_.empty())
        for (const auto& ps : particleSystemCollection_)
            if (engine::ParticleSystem* p = ps.get()) savedParticleSizes_.emplace_back(ps, p->startSizeMultiplier());
    for (engine::Renderer* r : roleRenders()) {
        if (IsParticleRenderer(r) || OnLayer(r, {LayerHelper::TransparentFX(), LayerHelper::Title()})) continue;
        if (!NameHas(r, "player") && !NameHas(r, "avatar")) continue;
        const int32_t key = r->GetInstanceID();
        // A renderer already changed by ChangeMaterial keeps its first saved set, so going
        // transparent after that still restores the true originals.
        if (!defaultMaterials_.count(key))
            defaultMaterials_.emplace(key, std::make_pair(engine::Ref<engine::Renderer>(r), r->sharedMaterials()));
        const auto& originals = defaultMaterials_[key].second;
        std::vector<std::shared_ptr<engine::Material>> transparent;
        for (size_t i = 0; i < originals.size(); ++i) transparent.push_back(std::make_shared<engine::Material>(kTransparentShader));
        // Only the first slot takes over a texture, while every slot gets the faint white colour.
        // These materials are made anew on each call and are not kept in madeMaterials_.
        if (!transparent.empty()) {
            if (!originals.empty() && originals[0] && originals[0]->mainTexture())
                transparent[0]->SetMainTexture(originals[0]->mainTexture());
            for (auto& m : transparent) m->SetColor("_Color", engine::Color{1, 1, 1, 0.15f});
        }
        r->SetSharedMaterials(std::move(transparent));
    }
}

// Both snapshots are emptied after being put back, so the next change saves the state of that
// time, and a call with nothing saved changes nothing. Sizes and materials of objects destroyed
// meanwhile are skipped.
void Entity::ChangeToNormal() {
    for (const auto& [ps, size] : savedParticleSizes_)
        if (engine::ParticleSystem* p = ps.get()) p->SetStartSizeMultiplier(size);
    savedParticleSizes_.clear();
    for (auto& [key, saved] : defaultMaterials_)
        if (engine::Renderer* r = saved.first.get()) r->SetSharedMaterials(saved.second);
    defaultMaterials_.clear();
    madeMaterials_.clear();
}

// Must run while curScale_ and the particle list still belong to the old copy, hence before
// placeModel and before a new scale is stored. A start size of 2 at scale 1.5 was raised to 3 and
// is divided back to 2 here. Had a saved size of 3 remained, ChangeToNormal would put it back
// after the division, and the copy would return to its pool enlarged. Clearing particlesScaled_
// prevents a second division.
void Entity::revertValue() {
    if (Prefab() && particlesScaled_) {
        savedParticleSizes_.clear();  // sizes of the scaled state; undone below
        scaleObject(EffectScaleOperator::Div);
        particlesScaled_ = false;
    }
    ChangeToNormal();
}

void Entity::setHVSColor() {
    std::shared_ptr<RoleData> record = Data();
    if (!record || !record->Model()) return;
    const ModelInfo& row = *record->Model();
    // A list that does not hold exactly four numbers keeps its neutral value (hue 0,
    // saturation and value 1) while another list sets the colouring.
    auto four = [](const std::vector<float>& v, float neutral) {
        return v.size() == 4 ? engine::Vector4{v[0], v[1], v[2], v[3]} : engine::Vector4{neutral, neutral, neutral, neutral};
    };
    // One complete list is enough to switch colouring on. With four hue numbers and three
    // saturation numbers, hue is applied and saturation becomes 1, 1, 1, 1. The flag also tells
    // revertHVSColor whether there is anything to undo.
    isChangeHVS_ = row.hue.size() == 4 || row.saturation.size() == 4 || row.value.size() == 4;
    if (!isChangeHVS_) return;
    const engine::Vector4 hue = four(row.hue, 0), saturation = four(row.saturation, 1), value = four(row.value, 1);
    for (engine::Renderer* r : roleRenders()) {
        if (IsParticleRenderer(r) || OnLayer(r, {LayerHelper::TransparentFX(), LayerHelper::Title()}) || !NameHas(r, "player"))
            continue;
        setBlockVector(r, "_Hue", hue);
        setBlockVector(r, "_Saturation", saturation);
        setBlockVector(r, "_Value", value);
    }
}

// Uses the same renderer filter as setHVSColor, so that the renderers which received values get
// the neutral ones back; keep the two filters alike. The flag is cleared first, which makes a
// second call return at once.
void Entity::revertHVSColor() {
    if (!isChangeHVS_ || !Prefab()) return;
    isChangeHVS_ = false;
    for (engine::Renderer* r : roleRenders()) {
        if (IsParticleRenderer(r) || OnLayer(r, {LayerHelper::TransparentFX(), LayerHelper::Title()}) || !NameHas(r, "player"))
            continue;
        setBlockVector(r, "_Hue", engine::Vector4{0, 0, 0, 0});
        setBlockVector(r, "_Saturation", engine::Vector4{1, 1, 1, 1});
        setBlockVector(r, "_Value", engine::Vector4{1, 1, 1, 1});
    }
}

// ---- scaling ----

float Entity::rowScaleOr1(const ModelInfo& row) const {
    if (row.Scale > 0) return row.Scale;
    engine::Debug::LogWarning("Entity " + std::to_string(id_) + ": model " + std::to_string(row.ID) +
                              " has scale " + std::to_string(row.Scale) + "; scale 1 is used");
    return 1;
}

// Dropping the pointer makes a repeated call harmless, so DoScaleTo, the reload and both teardown
// paths can call it without checking for a tween.
void Entity::killScaleTween() {
    if (scaleTweener_) scaleTweener_->Kill(false);
    scaleTweener_.reset();
}

void Entity::DoScaleTo(float scale, float seconds) {
    std::shared_ptr<RoleData> record = Data();
    if (!record) return;
    // Stored before the model check, so a request made without a model still counts in
    // GetBillboardHeight and in the scale of a later reload.
    targetScale_ = scale;
    engine::GameObject* model = Prefab();
    if (!model) return;
    killScaleTween();
    // The base is above 0 in either case, which the division in the update handler relies on.
    const float base = record->Model() ? rowScaleOr1(*record->Model()) : 1;
    const float target = base * scale;
    // The handler holds Refs instead of raw pointers: a step that comes after the entity or that
    // model was destroyed reads null and does nothing.
    engine::Ref<Entity> self(this);
    engine::Ref<engine::Transform> modelTransform(model->transform());
    scaleTweener_ = tween::Tweens::Scale(model->transform(), engine::Vector3{target, target, target}, seconds);
    scaleTweener_->OnUpdate([self, modelTransform, base] {
        Entity* entity = self.get();
        engine::Transform* t = modelTransform.get();
        if (!entity || !t) return;
        std::shared_ptr<RoleData> data = entity->Data();
        if (!data) return;
        const float height = data->Model() ? data->Model()->height : 0;
        // Dividing by the base leaves the current scale factor. With row scale 2, scale 1.5 and
        // height 1.8, the tween ends at 3; a step at 2.4 reports 2.4 / 2 * 1.8 = 2.16 and the end
        // reports 2.7, the value GetBillboardHeight gives. The tween leaves curScale_ alone, so
        // revertValue still divides by the factor that was multiplied in.
        entity->OnRoleScale(t->localScale().y / base * height);
    });
}

// Uses the target scale, so while a tween is running this is already the final height, not the one
// on screen.
float Entity::GetBillboardHeight() const {
    std::shared_ptr<RoleData> record = Data();
    if (!record || !record->Model()) return 0;
    return record->Model()->height * targetScale_;
}

void Entity::scaleObject(EffectScaleOperator op) {
    if (curScale_ <= kMinScale) return;
    for (const auto& ps : particleSystemCollection_) {
        engine::ParticleSystem* p = ps.get();
        if (!p) continue;
        const float size = p->startSizeMultiplier();
        p->SetStartSizeMultiplier(op == EffectScaleOperator::Mul ? size * curScale_ : size / curScale_);
    }
}

// ---- model loading ----

void Entity::SetData(int64_t id, CreatedCallback onCreated) {
    transform_ = engine::Ref<engine::Transform>(transform());
    // The id and callback must be in place before anything below: the record is looked up by id,
    // and without a record or model row the answer is delivered right here with no object. The
    // entity then gets the capsule and runs its creation callback before SetData returns.
    id_ = id;
    OnCreated = std::move(onCreated);
    std::shared_ptr<RoleData> record = Data();
    if (!record || !record->Model()) {
        onLoadRoleComplate(std::to_string(id), false, nullptr);
        return;
    }
    // Flag and model id are set before the request, because the handler clears the flag; set
    // afterwards, it would stay true if the answer came inside the call. Dispose needs both to
    // withdraw the request.
    isLoad_ = true;
    loadModel_ = record->Model()->ID;
    loadRole(loadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onLoadRoleComplate));
}

void Entity::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::UseTime, VelaBundle::PoolUseType::Model,
                                  RuntimeSetting::IsSimqualityDevice() ? 2 : 3, 1);
}

void Entity::onLoadRoleComplate(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    isLoad_ = false;
    // A copy that arrives for a disposed entity goes straight back to the pool, since nothing
    // would own it. Past this point the object alone decides; the success flag is not read.
    if (isDispose_) {
        VelaBundle::PoolMgr::Destroy(object);
        return;
    }
    if (!object) {
        // A model that failed to load: a plain capsule without collider stands in for it, so
        // the entity is still shown, built and initialised.
        object = engine::CreatePrimitive(engine::PrimitiveType::Capsule);
        if (auto* collider = object->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(collider);
    }
    onRoleSpawned(object);
}

// Collected from the current model, so placeModel has to store the new object before calling this.
void Entity::collectParticles() {
    particleSystemCollection_.clear();
    if (engine::GameObject* model = Body())
        for (engine::ParticleSystem* p : model->GetComponentsInChildren<engine::ParticleSystem>(true))
            particleSystemCollection_.emplace_back(p);
}

void Entity::placeModel(engine::GameObject* object) {
    rolePerfab_ = engine::Ref<engine::GameObject>(object);
    forgetRenderers();
    collectParticles();
    engine::Transform* t = object->transform();
    // A pooled copy may still carry the placement of its last use, so position, rotation and scale
    // are all reset under the new parent. Callers apply the row scale after this, or it would be
    // overwritten with 1.
    t->SetParent(transform_.get(), false);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
}

// The order matters: placeModel collects the particles that scaleObject multiplies, and initilized
// comes last so that the creation callback meets a scaled, built and layered model. With a row
// scale of 0 or less the model stays at 1 and particlesScaled_ stays false, so revertValue divides
// nothing later.
void Entity::onRoleSpawned(engine::GameObject* object) {
    placeModel(object);
    std::shared_ptr<RoleData> record = Data();
    if (record && record->Model() && record->Model()->Scale > 0) {
        curScale_ = record->Model()->Scale;
        object->transform()->SetLocalScale(engine::Vector3{curScale_, curScale_, curScale_});
        scaleObject(EffectScaleOperator::Mul);
        particlesScaled_ = true;
    }
    buildRole();
    setLayer();
    initilized();
}

// Fills the list SetVisible works on, which is separate from the cache behind roleRenders. A
// reload does not come through here; onReloadRole refills the list itself.
void Entity::buildRole() {
    renders_.clear();
    if (engine::GameObject* model = Prefab())
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) renders_.emplace_back(r);
    setHVSColor();
}

// Covers the entity's object with everything under it, so it has to run again after a reload, when
// a new copy has been hung below.
void Entity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Role()); }

void Entity::initilized() {
    if (bInitilized_) return;
    // Set before the leaf's setup and the callback, so a nested call returns at once and a reload
    // requested from the creation callback is accepted by reloadRole.
    bInitilized_ = true;
    doInitilize();
    if (OnCreated) OnCreated(id_);
}

void Entity::reloadRole(int32_t modelId, ReloadCallback completion) {
    // An ignored request returns without calling its completion.
    if (modelId == loadModel_ || modelId == reloadModel_ || !bInitilized_ || isDispose_) return;
    // Has to come before reloadModel_ is overwritten, as the withdrawal names the old model and an
    // equal handler. If model 7 is loading and 9 is requested, 7 is withdrawn, its requester hears
    // false, and then 9 is requested.
    if (isReLoad_) VelaBundle::ModelLoader::UnLoad(reloadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onReloadRole));
    // A reload still under way is superseded: its requester hears that its model will not come.
    ReloadCallback superseded = isReLoad_ ? std::move(loadModelCallBack) : nullptr;
    loadModelCallBack = std::move(completion);
    loadModel_ = reloadModel_ = modelId;
    isReLoad_ = true;
    if (superseded) superseded(false);
    loadRole(modelId, VelaBundle::PoolObjHandler::Bind(this, &Entity::onReloadRole));
}

void Entity::onReloadRole(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    isReLoad_ = false;
    if (isDispose_) {
        VelaBundle::PoolMgr::Destroy(object);
        return;
    }
    if (object) {
        // Taken before placeModel replaces the stored model; afterwards the old copy could no
        // longer be reached through Body.
        engine::GameObject* old = Body();
        // Undo everything done to the old copy before it goes back to its pool: particle
        // scale, materials, HVS and hit colours. The colour records then start afresh on the
        // new model.
        revertValue();
        revertHVSColor();
        resetMaterialsColor();
        placeModel(object);
        std::shared_ptr<RoleData> record = Data();
        if (record && record->Model() && record->Model()->Scale > 0) {
            // Unlike the first spawn, the target scale is included, so an entity scaled by
            // DoScaleTo keeps its size: row scale 2 with target 1.5 gives 3.
            curScale_ = record->Model()->Scale * targetScale_;
            object->transform()->SetLocalScale(engine::Vector3{curScale_, curScale_, curScale_});
            scaleObject(EffectScaleOperator::Mul);
            particlesScaled_ = true;
        }
        renders_.clear();
        for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true)) {
            renders_.emplace_back(r);
            r->SetEnabled(visible_);
        }
        setLayer();
        setHVSColor();
        // A running tween still drives the old model's transform and would go on scaling it in the
        // pool. The new model already stands at the target size.
        killScaleTween();
        if (old && old != object) {
            // Detached first, so that the old copy is no longer a child of this entity when it is
            // handed back.
            old->transform()->SetParent(nullptr, true);
            VelaBundle::PoolMgr::Destroy(old);
        }
    }
    // Reached on failure too: the old model then stays as it was, and Lua and the requester are
    // told false.
    onReloadRoleComplete(object != nullptr);
}

void Entity::onReloadRoleComplete(bool success) {
    VelaLuaCallMgr::callLongBool(LuaCallCmd::onReloadRoleComplete, id_, success);
    // Moved out and emptied before the call, so that a reload started from inside the completion
    // can store its own callback without it being erased here.
    ReloadCallback completion = std::move(loadModelCallBack);
    loadModelCallBack = nullptr;
    if (completion) completion(success);
}

// ---- dispose ----

void Entity::Dispose() {
    if (isDispose_) return;
    killScaleTween();
    // Only a pending request is withdrawn, with the same model id and an equal handler. Clearing
    // the flags afterwards keeps OnDestroy from withdrawing it again.
    if (isLoad_) VelaBundle::ModelLoader::UnLoad(loadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onLoadRoleComplate));
    if (isReLoad_) VelaBundle::ModelLoader::UnLoad(reloadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onReloadRole));
    isLoad_ = isReLoad_ = false;
    // The undoing needs the model, its renderers and its particle list, so it precedes the
    // hand-back and the clearing below.
    revertValue();
    resetMaterialsColor();
    revertHVSColor();
    if (engine::GameObject* model = Body()) {
        // The copy must leave this object before the object is destroyed, or it would be destroyed
        // as its child instead of returning to the pool.
        model->transform()->SetParent(nullptr, true);
        VelaBundle::PoolMgr::Destroy(model);
    }
    rolePerfab_.Reset();
    forgetRenderers();
    renders_.clear();
    engine::Object::Destroy(gameObject());
    // Set before the Lua call, so a script that asks during it finds the entity disposed. The
    // record may already be gone by then, in which case type 0 is sent.
    isDispose_ = true;
    std::shared_ptr<RoleData> record = Data();
    VelaLuaCallMgr::callLongInt(LuaCallCmd::onEntityDestroyComplete, id_, record ? record->type() : 0);
    particleSystemCollection_.clear();
    savedParticleSizes_.clear();
}

void Entity::OnDestroy() {
    // Destroyed without Dispose (its object went with a scene): the pending model answers
    // are withdrawn, and the model copy, a child of this object, goes with it.
    killScaleTween();
    // After a Dispose both flags are false and nothing is withdrawn here. The changes to the model
    // are not undone, because the copy does not go back to a pool on this path.
    if (isLoad_) VelaBundle::ModelLoader::UnLoad(loadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onLoadRoleComplate));
    if (isReLoad_) VelaBundle::ModelLoader::UnLoad(reloadModel_, VelaBundle::PoolObjHandler::Bind(this, &Entity::onReloadRole));
    isLoad_ = isReLoad_ = false;
}
