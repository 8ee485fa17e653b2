/*
 * Answers effect and tracker queries from the model row and passes billboard and mask calls on to
 * whatever objects exist at that moment. The forwarding methods resolve the billboard afresh
 * through billboard(), so a missing one turns the call into a no-op. Two mask flags are held here
 * and pushed to the renderers and the billboard, with the all-mask taking precedence over the body
 * mask. buildRole creates the billboard, initilized loads it on the first run, and Dispose ends it
 * before the entity's own teardown.
 */
#include "entities/Actor.h"

#include <cmath>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

// ---- effect and tracker values ----

float Actor::EffectScale() const {
    std::shared_ptr<RoleData> record = Data();
    // The fallback of 1 leaves targetScale_ out. With a row, effectScale 1.5 and targetScale_ 2
    // give 3.
    if (!record || !record->Model()) return 1;
    return record->Model()->effectScale * targetScale_;
}

float Actor::SelectedScale() const {
    std::shared_ptr<RoleData> record = Data();
    if (!record || !record->Model()) return 1;
    // A non-zero selectScale is used as it stands, so targetScale_ counts only in the fallback:
    // selectScale 0.8 gives 0.8 at any target scale.
    return record->Model()->selectScale != 0 ? record->Model()->selectScale : EffectScale();
}

float Actor::BillBoardHight() const {
    std::shared_ptr<RoleData> record = Data();
    return record && record->Model() ? record->Model()->height : 1;
}

float Actor::HartOffectY() const {
    std::shared_ptr<RoleData> record = Data();
    return record && record->Model() ? record->Model()->hitHeight : 0;
}

float Actor::HartOffectZ() const {
    std::shared_ptr<RoleData> record = Data();
    return record && record->Model() ? record->Model()->hitOffsize : 0;
}

void Actor::SetBillBoardSpeed(float duration) {
    IActorBillboard* b = billboard();
    // The re-sort runs only when setPartSpeed returns true.
    if (b && b->setPartSpeed(BillboardType::EffectNodeTitle, duration)) b->startResort();
}

// ---- billboard ----

IActorBillboard* Actor::billboard() const { return dynamic_cast<IActorBillboard*>(billboard_.get()); }

void Actor::setBillboard() {
    // The factory slot is shared by all actors and may be empty; billboard_ then keeps its present
    // value. The mask is pushed afterwards because a new billboard has not yet been told about
    // isMask_.
    if (billboardFactory_()) billboard_ = engine::Ref<engine::Component>(billboardFactory_()(*this));
    SetBillboardMask();
}

engine::Vector3 Actor::getBillboardPos() const {
    IActorBillboard* b = billboard();
    return b ? b->getPos() : engine::Vector3{};
}

void Actor::setColorHex(BillboardType type, const std::string& text) {
    if (IActorBillboard* b = billboard()) b->setColorHex(type, text);
}
void Actor::setColor(BillboardType type, const std::string& text) {
    if (IActorBillboard* b = billboard()) b->setColor(type, text);
}
void Actor::setSize(BillboardType type, int32_t size) {
    if (IActorBillboard* b = billboard()) b->setSize(type, size);
}
void Actor::setAni(BillboardType type, bool value) {
    if (IActorBillboard* b = billboard()) b->setAni(type, value);
}
void Actor::setBillboardActive(BillboardType type, bool active) {
    if (IActorBillboard* b = billboard()) b->setBillboardActive(type, active);
}
void Actor::set(BillboardType type, const std::string& text) {
    if (IActorBillboard* b = billboard()) b->set(type, text);
}
void Actor::add(BillboardType type, const std::string& text) {
    if (IActorBillboard* b = billboard()) b->add(type, text);
}
void Actor::remove(BillboardType type, const std::string& text) {
    if (IActorBillboard* b = billboard()) b->remove(type, text);
}
void Actor::refresh(BillboardType type) {
    if (IActorBillboard* b = billboard()) b->refresh(type);
}

void Actor::OnRoleScale(float boardHeight) {
    if (IActorBillboard* b = billboard()) b->ChangeHight(boardHeight > 0 ? boardHeight : GetBillboardHeight());
}

// ---- masks ----

void Actor::setRenderersEnabled(bool enabled) {
    // Without a model nothing is switched, but the mask flags keep their values, so calling
    // SetPrefabMask once a model is there applies them.
    if (engine::GameObject* model = Prefab())
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(enabled);
}

void Actor::SetBodyMask(bool masked) {
    isMask_ = masked;
    SetPrefabMask();
    SetBillboardMask();
}

void Actor::SetBodyMaskAll(bool masked) {
    isAllMask_ = masked;
    SetAllMask();
}

void Actor::SetAllMask() {
    setRenderersEnabled(!isAllMask_);
    if (IActorBillboard* b = billboard()) b->SetBodyMaskAll(isAllMask_);
}

void Actor::SetPrefabMask() {
    // While the all-mask is on, a change of the body mask is only remembered: SetBodyMask(false)
    // still leaves the renderers off, because SetAllMask looks at isAllMask_ alone.
    if (isAllMask_) {
        SetAllMask();
        return;
    }
    setRenderersEnabled(!isMask_);
}

void Actor::SetBillboardMask() {
    // The all-mask reaches the billboard through SetAllMask; sending isMask_ as well would let a
    // body unmask interfere with it.
    if (isAllMask_) return;
    if (IActorBillboard* b = billboard()) b->SetBodyMask(isMask_);
}

// ---- other hooks ----

void Actor::SetActive(bool active) {
    if (engine::GameObject* own = gameObject()) own->SetActive(active);
}

void Actor::SetBodyRotate(float angle) {
    // This replaces the whole local rotation, so any pitch or roll the model had is lost.
    if (engine::GameObject* model = Prefab()) model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, angle, 0));
}

bool Actor::HasValildAngle(float angle) const {
    // The signed difference, folded into [-180, 180): the window around the random angle is
    // then the same wherever it lies on the circle.
    float diff = std::fmod(angle - randomAroundAngle_, 360.0f);
    // fmod leaves a value between -360 and 360, so one correction is enough. Angle 350 against a
    // random angle of 10 gives 340, folded to -20, which is inside the window and returns false; a
    // difference of exactly 30 returns true.
    if (diff < -180) diff += 360;
    if (diff >= 180) diff -= 360;
    return !(std::fabs(diff) < 30.0f);
}

// ---- life ----

void Actor::buildRole() {
    Entity::buildRole();
    setBillboard();
}

void Actor::initilized() {
    // The flag is read before the base call, so a change made to it there cannot hide the first
    // run. Later calls still reach the base but do not load the billboard again.
    const bool first = !bInitilized_;
    Entity::initilized();
    if (!first) return;
    if (IActorBillboard* b = billboard()) b->Load();
}

void Actor::Dispose() {
    if (isDispose_) return;
    // The billboard is disposed while the entity is still whole, and its reference is dropped
    // before the base teardown starts.
    if (IActorBillboard* b = billboard()) b->Dispose();
    billboard_.Reset();
    Entity::Dispose();
}
