/*
 * Swaps pooled bodies in and out under a root and keeps looks and parts in step with them. ResId
 * and SetResId release the present body, then ask for another; onLoadModel takes the answer, finds
 * the animator, applies the stored colours, binds the parts and reports completion. releaseBody
 * undoes this and must strip the colour overrides before the pool gets the body back. The renderer
 * lists and materials recorded here belong to the present body and are dropped with it, whereas
 * the shader, its tints and the model id last across bodies.
 */
#include "ui/model/UIModel.h"

#include "core/scene/LayerHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/Shader.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "presentation/parts/ShaderPropertyHelpr.h"
#include "resources/maps/UIPluginFactory.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"
#include "ui/UISupport.h"
#include "ui/model/UIMagicWeaponPart.h"
#include "ui/model/UIMountPart.h"
#include "ui/model/UIWeaponPart.h"
#include "ui/model/UIWingPart.h"

namespace VelaUI {

namespace {

constexpr int32_t kPoolUseNone = 0;

// Bytes 0 to 255 become 0 to 1: 51 gives 0.2.
engine::Color ToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// An array of the row counts only when it holds the four numbers of a shader vector.
bool Counts(const std::vector<float>& values) { return values.size() == 4; }
// Reads four elements unchecked, so call it only for an array that passed Counts.
engine::Vector4 AsVector(const std::vector<float>& v) { return {v[0], v[1], v[2], v[3]}; }

// Id 0 stands for no row and is not looked up, so callers must expect null.
std::shared_ptr<ModelInfo> RowOf(int32_t modelId) { return modelId == 0 ? nullptr : ConfMgr::Get<ModelInfo>(modelId); }

bool IsParticle(const engine::Renderer* r) { return dynamic_cast<const engine::ParticleSystemRenderer*>(r) != nullptr; }

// The renderers whose colours the hue/saturation/value shifts change.
bool TakesHVS(const engine::Renderer* r) {
    const engine::GameObject* go = r->gameObject();
    return go && go->layer() != LayerHelper::TransparentFX() && !IsParticle(r) &&
           go->name().find("player") != std::string::npos;
}

}  // namespace

// The parts receive a bare pointer to this model. The order here is the order in which Bind,
// unBind, clear and Destroy visit them.
UIModel::UIModel(engine::Transform* root, Action onComplete) : _root(root), _onComplete(std::move(onComplete)) {
    addPart(std::make_shared<UIMagicWeaponPart>(this));
    addPart(std::make_shared<UIWeaponPart>(this));
    addPart(std::make_shared<UIWingPart>(this));
    addPart(std::make_shared<UIMountPart>(this));
}

void UIModel::addPart(std::shared_ptr<UIModelPartBase> part) {
    if (!part) return;
    // Read before the loop, because both ways of storing the part move it away.
    const PartFlags flag = part->PartFlag();
    for (auto& [key, value] : parts_)
        if (key == flag) {
            value = std::move(part);
            return;
        }
    parts_.emplace_back(flag, std::move(part));
}

UIModelPartBase* UIModel::GetPart(PartFlags flag) const {
    for (const auto& [key, value] : parts_)
        if (key == flag) return value.get();
    return nullptr;
}

UIModel::ModelCallback UIModel::LoadHandler() {
    // Loading and unloading both take their handler from here, so the pool sees the same target
    // and method each time. A model no shared_ptr owns is bound by its bare pointer and must then
    // outlive the load.
    if (auto self = weak_from_this().lock()) return ModelCallback::Bind(self, &UIModel::onLoadModel);
    return ModelCallback::Bind(this, &UIModel::onLoadModel);
}

GpuAnimatorWidget* UIModel::gpuAnimator() const { return _cpuanimator.get(); }

engine::Transform* UIModel::ObjTrans() const {
    engine::GameObject* body = _Prefab.get();
    return body ? body->transform() : nullptr;
}

// ---- body ----

void UIModel::ResId(const std::string& value) {
    if (value.empty()) return;
    // The shifts are written only when a body arrives, so a row that has them needs a fresh load
    // even for the same id.
    if (value == _mResId && !isChangeHVS()) return;
    // Must precede the assignment: reset unloads whatever id is stored and then clears it.
    reset();
    _mResId = value;
    UISupport::LoadModel(value, LoadHandler(), kPoolUseNone);
}

void UIModel::SetResId(const std::string& resId, Action loadOverCallBack) {
    // Unlike ResId, this does not reload the current id for the sake of a row with shifts.
    if (!resId.empty() && resId != _mResId) {
        reset();
        _mResId = resId;
        // Stored before the load starts, so that an answer given inside LoadModel would already
        // find it.
        _onCompleteForLua = std::move(loadOverCallBack);
        UISupport::LoadModel(resId, LoadHandler(), kPoolUseNone);
        return;
    }
    if (loadOverCallBack) loadOverCallBack();
}

bool UIModel::isChangeHVS() const {
    const std::shared_ptr<ModelInfo> row = RowOf(_modelId);
    return row && (Counts(row->hue) || Counts(row->saturation) || Counts(row->value));
}

// The success flag is ignored: a null object alone means failure. The order of steps matters.
// Shader and glow go on before Bind, so part objects that Bind hangs under the body are not among
// the renderers those two passes gather. The stand is chosen after Bind because it depends on the
// weapon, and completion comes last because its callbacks may replace the body.
void UIModel::onLoadModel(const std::string& resId, bool, engine::GameObject* obj) {
    if (!obj) {
        // Nothing arrived: the model stays without a body, and no completion tells the owner
        // (or Lua) that one did.
        engine::Debug::LogWarning("UIModel: the body '" + resId + "' did not load");
        return;
    }
    _Prefab = obj;
    obj->transform()->SetParent(_root.get(), false);
    _mAnimator = obj->GetComponent<engine::Animator>();
    if (!_mAnimator) setGpuAnimator();
    _mcController = obj->GetComponent<engine::CharacterController>();
    doChangeMaterial();
    doChangeEyeGlowColor();
    Bind();
    setHVSColor();
    ChangeAnimatorStand();
    onComplete();
}

void UIModel::setGpuAnimator() {
    engine::GameObject* body = _Prefab.get();
    // A body with neither an animator nor a GPU player simply stays without animation.
    auto* player = UIPluginFactory::GetGpuAnimPlayer(body);
    if (!player) return;
    // A body from the pool may still carry a widget from earlier use, so one is added only when
    // missing.
    GpuAnimatorWidget* widget = body->GetComponent<GpuAnimatorWidget>();
    if (!widget) widget = body->AddComponent<GpuAnimatorWidget>();
    _cpuanimator = widget;
    widget->Init(player);
    widget->PlayAnimation("idle", 0);
}

void UIModel::onComplete() {
    // Copies: a callback may set a new body or destroy the model.
    if (Action done = _onComplete) done();
    // Copied only after the first callback has returned: if that one called Destroy, this is empty
    // and does not run.
    if (Action lua = _onCompleteForLua) lua();
}

void UIModel::reset() {
    if (!_mResId.empty()) UISupport::UnLoadModel(_mResId, LoadHandler());
    _mResId.clear();
    // Parts are unbound while the body is still held, before releaseBody hands it to the pool.
    if (_Prefab) unBind();
    releaseBody(true);
}

void UIModel::clear() {
    if (!_mResId.empty()) UISupport::UnLoadModel(_mResId, LoadHandler());
    _mResId.clear();
    if (_Prefab)
        for (auto& [flag, part] : parts_) {
            if (!part) {
                engine::Debug::LogError("item.Value == null");
                continue;
            }
            part->UnPart();
        }
    // Only the scale goes back to 1 here; the body keeps its local position and rotation, which
    // reset would set to zero and identity.
    releaseBody(false);
}

void UIModel::releaseBody(bool fullTransform) {
    if (engine::GameObject* body = _Prefab.get()) {
        // Needs both the body and _renders, so it comes before the list is dropped; afterwards
        // writeHVS would return without writing.
        revertHVSColor();
        _renders.reset();
        restoreMaterials();
        resetMaterialsColor();
        engine::Transform* t = body->transform();
        t->SetLocalScale({1, 1, 1});
        if (fullTransform) {
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalRotation(engine::Quaternion::identity());
        }
        UISupport::ReleaseModel(body);
    }
    if (GpuAnimatorWidget* widget = _cpuanimator.get()) widget->Dispose();
    _mAnimator = nullptr;
    _cpuanimator = nullptr;
    _mcController = nullptr;
    // From here IsComplete is false, and the transform and animation calls do nothing until the
    // next body.
    _Prefab = nullptr;
}

void UIModel::Destroy() {
    // Dropped first, so that nothing during the teardown can call back into the owner or Lua.
    _onComplete = nullptr;
    _onCompleteForLua = nullptr;
    for (auto& [flag, part] : parts_)
        if (part) part->UnPart();
    // The parts die with the map; answers still on their way find their handlers gone.
    PartMap gone;
    // With parts_ empty, the unBind inside reset visits nothing, since UnPart has already run for
    // the parts. The part objects themselves live on in the local map until the body is released.
    gone.swap(parts_);
    reset();
    gone.clear();
    // Follows reset, whose colour clean-up may use the shared block and would create it again.
    _propertyBlock.reset();
    _modelId = 0;
}

// ---- transform and animation ----

void UIModel::setPostion(float x, float y, float z) {
    // World position, whereas setLocalPosition is relative to the root.
    if (engine::Transform* t = ObjTrans()) t->SetPosition({x, y, z});
}

void UIModel::setLocalPosition(engine::Vector3 p) {
    if (engine::Transform* t = ObjTrans()) t->SetLocalPosition(p);
}

void UIModel::setLocalScale(engine::Vector3 s) {
    if (engine::Transform* t = ObjTrans()) t->SetLocalScale(s);
}

void UIModel::setRotate(float x, float y, float z) {
    if (engine::Transform* t = ObjTrans()) t->SetLocalEulerAngles({x, y, z});
}

void UIModel::Rotate(engine::Vector3 axis, float angle) {
    // A mount that is still loading does not count, so the body turns meanwhile. The mount gets
    // the angle unchanged, the body its negative: 30 turns the body by -30.
    if (UIModelPartBase* mount = GetPart(PartFlags::Mount); mount && mount->IsComplete()) {
        mount->Rotate(axis, angle);
        return;
    }
    if (engine::Transform* t = ObjTrans()) t->Rotate(axis, -angle, false);
}

void UIModel::playMotion(const std::string& motion) {
    if (!_Prefab) return;
    if (engine::Animator* animator = _mAnimator.get()) animator->SetTrigger(motion);
    else if (GpuAnimatorWidget* widget = _cpuanimator.get()) widget->PlayAnimation(motion, 0);
}

void UIModel::setSpeed(const std::string& name, float value) {
    if (!_Prefab) return;
    if (engine::Animator* animator = _mAnimator.get()) animator->SetFloat(name, value);
}

void UIModel::setRadius(float r) {
    if (!_Prefab) return;
    if (engine::CharacterController* cc = _mcController.get()) cc->SetRadius(r);
}

void UIModel::SetCharacterController(bool enabled) {
    if (!_Prefab) return;
    if (engine::CharacterController* cc = _mcController.get()) cc->SetEnabled(enabled);
}

// ---- colours ----

engine::MaterialPropertyBlock& UIModel::sharedBlock() {
    // Made at first need and reused. Its users first fill it from the renderer with
    // GetPropertyBlock, so one renderer's values do not carry over to the next.
    if (!_propertyBlock) _propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    return *_propertyBlock;
}

std::vector<engine::Renderer*> UIModel::colourRenderers(bool includeInactive) const {
    std::vector<engine::Renderer*> out;
    engine::GameObject* body = _Prefab.get();
    if (!body) return out;
    for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>(includeInactive))
        if (!IsParticle(r)) out.push_back(r);
    return out;
}

void UIModel::changeMaterial(const std::string& shader, engine::Color32 color1, engine::Color32 color2) {
    // Kept after use, so bodies loaded later get the same shader and tints.
    _shader = shader;
    _color1 = color1;
    _color2 = color2;
    if (_Prefab) doChangeMaterial();
}

void UIModel::destroyMadeMaterials(std::vector<std::shared_ptr<engine::Material>>& made) {
    // Call it only once the renderers have been given other materials.
    for (const auto& m : made) engine::Object::Destroy(m.get());
    made.clear();
}

void UIModel::doChangeMaterial() {
    if (_shader.empty() || !_Prefab) return;
    const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(_shader);
    if (!shader) {
        // The body keeps the materials it wears rather than taking materials without a shader.
        engine::Debug::LogError("UIModel: no shader named '" + _shader + "'");
        return;
    }
    // Only the first pass on a body records its materials. A second changeMaterial would otherwise
    // record the replacements as the originals. Inactive renderers are recorded too, though the
    // pass below changes active ones only.
    if (!_materials) {
        _materials.emplace();
        for (engine::Renderer* r : colourRenderers(true)) _materials->emplace_back(r, r->sharedMaterials());
    }
    std::vector<std::shared_ptr<engine::Material>> replaced;
    // The earlier replacements are set aside, not destroyed yet: on a second pass they are the
    // current materials, and the loop still reads their main textures.
    replaced.swap(madeMaterials_);
    const engine::Color c1 = ToColor(_color1), c2 = ToColor(_color2);
    for (engine::Renderer* r : colourRenderers(false)) {
        const auto& current = r->sharedMaterials();
        std::vector<std::shared_ptr<engine::Material>> next;
        next.reserve(current.size());
        // One new material for each slot, in the same order: three slots give three materials. An
        // empty slot gets one too, without a texture.
        for (const auto& old : current) {
            auto m = std::make_shared<engine::Material>(shader);
            if (old) m->SetMainTexture(old->mainTexture());
            m->SetColor("_Color1", c1);
            m->SetColor("_Color2", c2);
            madeMaterials_.push_back(m);
            next.push_back(std::move(m));
        }
        r->SetMaterials(std::move(next));
    }
    // The replacements of an earlier pass are worn by nobody now.
    destroyMadeMaterials(replaced);
}

void UIModel::restoreMaterials() {
    if (_materials) {
        // The lists are moved out, which is fine because the record is dropped right after.
        // Renderers destroyed meanwhile are passed over.
        for (auto& [ref, mats] : *_materials)
            if (engine::Renderer* r = ref.get()) r->SetSharedMaterials(std::move(mats));
        _materials.reset();
    }
    // Comes after the originals are back on, so the renderers restored above no longer wear what
    // is destroyed.
    destroyMadeMaterials(madeMaterials_);
}

void UIModel::setEyeGlowColor(float r, float g, float b, float a) {
    _eyeGlowColor = {r, g, b, a};
    _isSetHitColor = true;
    if (_Prefab) doChangeEyeGlowColor();
}

void UIModel::doChangeEyeGlowColor() {
    if (!_Prefab || !_isSetHitColor) return;
    // One setEyeGlowColor serves one body: a body loaded later stays without the glow until it is
    // called again.
    _isSetHitColor = false;
    // Renderers are listed on the first glow of a body only, so a second colour does not list them
    // twice.
    const bool fill = !_rendererLst;
    if (fill) _rendererLst.emplace();
    const int32_t hitColor = ShaderPropertyHelpr::getPropertyId("_HitColor");
    for (engine::Renderer* r : colourRenderers(false)) {
        engine::MaterialPropertyBlock block;
        // Setting a block replaces the renderer's whole block, so its present values are fetched
        // first and only the hit colour changes.
        r->GetPropertyBlock(block);
        block.SetColor(hitColor, _eyeGlowColor);
        r->SetPropertyBlock(block);
        if (fill) _rendererLst->emplace_back(r);
    }
}

void UIModel::resetMaterialsColor() {
    if (!_rendererLst) return;
    const int32_t hitColor = ShaderPropertyHelpr::getPropertyId("_HitColor");
    engine::MaterialPropertyBlock& block = sharedBlock();
    for (const engine::Ref<engine::Renderer>& ref : *_rendererLst) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        r->GetPropertyBlock(block);
        // The property is not removed but set to opaque black.
        block.SetColor(hitColor, engine::Color(0, 0, 0, 1));
        r->SetPropertyBlock(block);
    }
    // An absent list makes the next body's first glow record its own renderers.
    _rendererLst.reset();
}

void UIModel::writeHVS(engine::Vector4 hue, engine::Vector4 saturation, engine::Vector4 value, bool hasHue,
                       bool hasSat, bool hasValue) {
    // No list means no shift was ever applied to this body.
    if (!_renders) return;
    const int32_t hueId = ShaderPropertyHelpr::getPropertyId("_Hue");
    const int32_t satId = ShaderPropertyHelpr::getPropertyId("_Saturation");
    const int32_t valueId = ShaderPropertyHelpr::getPropertyId("_Value");
    engine::MaterialPropertyBlock& block = sharedBlock();
    for (const engine::Ref<engine::Renderer>& ref : *_renders) {
        engine::Renderer* r = ref.get();
        if (!r || !TakesHVS(r)) continue;
        r->GetPropertyBlock(block);
        // A property without its flag is left as the renderer has it.
        if (hasHue) block.SetVector(hueId, hue);
        if (hasSat) block.SetVector(satId, saturation);
        if (hasValue) block.SetVector(valueId, value);
        r->SetPropertyBlock(block);
    }
}

void UIModel::setHVSColor() {
    // The row is read as the body arrives, so setModelId has to come before that; a later id
    // counts from the next load.
    const std::shared_ptr<ModelInfo> row = RowOf(_modelId);
    if (!row || !_Prefab) return;
    const bool hasHue = Counts(row->hue), hasSat = Counts(row->saturation), hasValue = Counts(row->value);
    _isChangeHVS = hasHue || hasSat || hasValue;
    if (!_isChangeHVS) return;
    if (!_renders) {
        _renders.emplace();
        for (engine::Renderer* r : _Prefab->GetComponentsInChildren<engine::Renderer>()) _renders->emplace_back(r);
    }
    if (_renders->empty()) return;
    // With 4 hue numbers and 3 saturation numbers, only the hue is written; the zero vector passed
    // for the saturation is never used.
    writeHVS(hasHue ? AsVector(row->hue) : engine::Vector4{}, hasSat ? AsVector(row->saturation) : engine::Vector4{},
             hasValue ? AsVector(row->value) : engine::Vector4{}, hasHue, hasSat, hasValue);
}

void UIModel::revertHVSColor() {
    if (!_isChangeHVS || !_Prefab) return;
    _isChangeHVS = false;
    // All three go back, to 0, 1 and 1, whichever of them the row had shifted.
    writeHVS({0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, true, true, true);
}

// ---- parts ----

void UIModel::ChangePart(PartFlags flag, const std::string& modelId, int32_t weaponType) {
    UIModelPartBase* part = GetPart(flag);
    if (!part) return;
    // An empty id takes the present object off first; ChangePart still runs afterwards and
    // receives the empty id.
    if (modelId.empty()) part->UnPart();
    part->ChangePart(modelId, weaponType);
}

void UIModel::setPartLocalPosition(PartFlags flag, engine::Vector3 p) {
    if (UIModelPartBase* part = GetPart(flag)) part->setLocalPosition(p);
}

void UIModel::setPartLocalScale(PartFlags flag, float s) {
    if (UIModelPartBase* part = GetPart(flag)) part->setLocalScale(s);
}

void UIModel::setPartVLocalScale(PartFlags flag, engine::Vector3 v) {
    if (UIModelPartBase* part = GetPart(flag)) part->setVLocalScale(v);
}

void UIModel::setPartRotate(PartFlags flag, engine::Vector3 euler) {
    if (UIModelPartBase* part = GetPart(flag)) part->setRotate(euler);
}

void UIModel::setMountSitStyle(const std::string& name, float speed) {
    if (UIModelPartBase* part = GetPart(PartFlags::Mount)) part->setMountSitStyle(name, speed);
}

void UIModel::playMountMotion(const std::string& motion) {
    if (UIModelPartBase* part = GetPart(PartFlags::Mount)) part->playMountMotion(motion);
}

// Null when the map has no mount, and also when addPart stored a part of another class under that
// flag.
UIMountPart* UIModel::MountPartEntity() const { return dynamic_cast<UIMountPart*>(GetPart(PartFlags::Mount)); }

UIWeaponPart* UIModel::WeaponPartEntity() const { return dynamic_cast<UIWeaponPart*>(GetPart(PartFlags::Weapon)); }

bool UIModel::GetIsMount() const {
    UIModelPartBase* mount = GetPart(PartFlags::Mount);
    return mount && mount->IsComplete();
}

void UIModel::Bind() {
    // Runs on each body's arrival, which is how parts chosen earlier reach a new body.
    for (auto& [flag, part] : parts_)
        if (part) part->Bind();
}

void UIModel::unBind() {
    for (auto& [flag, part] : parts_)
        if (part) part->UnBind();
}

void UIModel::ChangeAnimatorStand() {
    engine::Animator* animator = _mAnimator.get();
    if (GetIsMount() || !animator) return;
    UIWeaponPart* weapon = WeaponPartEntity();
    // Both cases write a value, so after a staff is swapped for another weapon the next call
    // brings 2 back to 0.
    animator->SetFloat("speed", weapon && weapon->IsIdle2() ? 2.0f : 0.0f);
}

}  // namespace VelaUI
