/*
 * Extends the static build with an animator and supplies its own solid colliders, sized from the
 * model row. buildRole sets the animator that PlayStaticMotion later needs. The collider methods
 * store what they add in _collider, which addPointCollider checks before adding another.
 */
#include "entities/statics/BoxHinderEntity.h"

#include <algorithm>
#include <string>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/tables/ModelInfo.h"

void BoxHinderEntity::buildRole() {
    StaticEntity::buildRole();
    setAnimationWidget();
}

void BoxHinderEntity::setAnimationWidget() {
    engine::GameObject* model = Prefab();
    // Without a model _animator stays unset, and PlayStaticMotion then logs and returns false.
    if (!model) return;
    engine::Animator* animator = model->GetComponent<engine::Animator>();
    if (!animator) animator = model->AddComponent<engine::Animator>();
    _animator = engine::Ref<engine::Animator>(animator);
}

engine::Animator* BoxHinderEntity::TheAnimator() const { return _animator.get(); }

bool BoxHinderEntity::PlayStaticMotion(const std::string& trigger) {
    engine::Animator* animator = _animator.get();
    if (!animator) {
        engine::Debug::LogError("BoxHinderEntity " + std::to_string(id_) + ": no animator for the motion \"" + trigger + "\"");
        return false;
    }
    animator->SetTrigger(trigger);
    return true;
}

void BoxHinderEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::AirWallMask()); }

void BoxHinderEntity::Kick(engine::Vector3 target) { SetPosition(target); }

void BoxHinderEntity::addPointCollider() {
    // Called before the row is looked up, so it takes effect even when the row is missing and no
    // new collider follows.
    const bool removed = dropControllerTakeCollider();
    const ModelInfo* row = modelRow();
    if (!row) {
        logMissingRow();
        return;
    }
    // A collider still held with nothing removed is left alone, so a repeated call does not stack
    // a second one.
    if (removed || !_collider) addRowCollider(*row);
}

void BoxHinderEntity::addCapsuleCollider() {
    const ModelInfo* row = modelRow();
    if (!row) return;
    auto* capsule = gameObject()->AddComponent<engine::CapsuleCollider>();
    // The lower limit keeps a row with volume 0 from giving a capsule of no width.
    capsule->SetRadius(std::max(row->volume, 0.01f));
    capsule->SetHeight(row->height * 10);
    capsule->SetCenter(engine::Vector3{0, row->height / 2, 0});
    _collider = engine::Ref<engine::Collider>(capsule);
}

void BoxHinderEntity::addBoxCollider() {
    const ModelInfo* row = modelRow();
    if (!row) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    // For volume 0.3, height 2 and width 1 the size is (0.5, 20, 1). The centre is at 1, so the
    // box reaches from -9 to 11 in local y, well below and above the model.
    box->SetSize(engine::Vector3{std::max(row->volume, 0.5f), row->height * 10, std::max(row->width, 0.5f)});
    box->SetCenter(engine::Vector3{0, row->height / 2, 0});
    _collider = engine::Ref<engine::Collider>(box);
}
