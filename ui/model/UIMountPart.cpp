/*
 * Places the mount under the model's root and moves the body from its own parent onto the saddle,
 * then reverses both in UnBind. Position, scale and rotation are stored by the setters and applied
 * again by each successful Bind. UnBind has to run between two binds: a second Bind of the same
 * mount would record the saddle itself as the body's former parent.
 */
#include "ui/model/UIMountPart.h"

#include "core/scene/GameUtil.h"
#include "ui/UISupport.h"
#include "ui/model/BindUIPointEnum.h"
#include "ui/model/UIModel.h"

namespace VelaUI {

// The root is offered only while a body is loaded, so a mount without a rider waits detached.
engine::Transform* UIMountPart::BindPoint() { return GetBody() && _role ? _role->getRoot() : nullptr; }

void UIMountPart::Bind() {
    engine::GameObject* mount = Prefab();
    if (!mount) return;
    engine::GameObject* body = GetBody();
    if (!body) {
        keepDetached();
        return;
    }
    engine::Transform* root = BindPoint();
    if (!root) {
        UISupport::ReleaseModel(mount);
        SetPrefab(nullptr);
        return;
    }
    mount->SetActive(true);
    engine::Transform* mt = mount->transform();
    mt->SetParent(root, true);

    engine::Transform* saddle = GameUtil::findChildsByName(mt, BindUIPointEnum::saddle);
    if (saddle) {
        engine::Transform* bt = body->transform();
        // Read before the body moves; UnBind needs it to put the body back.
        lastParent = bt->parent();
        body->SetActive(true);
        bt->SetParent(saddle, true);
        bt->SetLocalPosition({0, 0, 0});
        bt->SetLocalScale({1, 1, 1});
        bt->SetLocalRotation(engine::Quaternion::identity());
    }
    // The mount takes its stored place with or without a saddle to seat the body on.
    mt->SetLocalPosition(pos);
    // Set directly from the stored values, without the base reset(), which would force the scale
    // to 1.
    mt->SetLocalScale(mountScale);
    mt->SetLocalEulerAngles(mountRotate);
    if (saddle) {
        _sadle = saddle;
        // The saddle's own pose is kept so that UnBind can restore it before the object is used
        // again.
        _sadlepos = saddle->localPosition();
        _sadleRotation = saddle->localRotation();
        if (sitstyleActionName && _role) _role->setSpeed(*sitstyleActionName, sitstyleSpeed);
    }
    _mAnimator = mount->GetComponent<engine::Animator>();
    // A motion asked for before the animator was known fires once here; clearing it keeps the next
    // attach from repeating it.
    if (engine::Animator* animator = _mAnimator.get(); animator && !_motion.empty()) {
        animator->SetTrigger(_motion);
        _motion.clear();
    }
}

void UIMountPart::UnBind() {
    // The base call stores the mount's position in pos first, so zeroing the transform below does
    // not lose it.
    UIModelPartBase::UnBind();
    engine::GameObject* mount = Prefab();
    if (!mount || !_role) return;
    _mAnimator = nullptr;
    engine::Transform* mt = mount->transform();
    mt->SetLocalScale({1, 1, 1});
    mt->SetLocalPosition({0, 0, 0});
    mt->SetLocalRotation(engine::Quaternion::identity());
    mount->SetActive(false);
    // Without a saddle the body was not moved: _sadle and lastParent are null, and the body is
    // only made active.
    if (engine::Transform* saddle = _sadle.get()) {
        saddle->SetLocalRotation(_sadleRotation);
        saddle->SetLocalPosition(_sadlepos);
    }
    _sadle = nullptr;
    if (engine::GameObject* body = GetBody()) {
        body->SetActive(true);
        // Back under the root at the root's origin, as the body stood before it was seated.
        if (engine::Transform* parent = lastParent.get()) body->transform()->SetParent(parent, false);
    }
    lastParent = nullptr;
}

void UIMountPart::UnPart() {
    // Takes the body off the saddle first; otherwise it would still hang under the mount when that
    // goes back to its pool.
    UnBind();
    Dispose();
}

void UIMountPart::Dispose() {
    // From here playMountMotion stores its motion for the next mount instead of triggering the
    // released one.
    _mAnimator = nullptr;
    UIModelPartBase::Dispose();
    // Once the mount is gone the body stands again, so its pose is looked at after the release.
    ChangeAnimatorStand();
}

void UIMountPart::setLocalPosition(engine::Vector3 p) {
    // Unlike in the base, pos is not zeroed once applied, because Bind reads it at the next attach
    // too.
    pos = p;
    if (engine::GameObject* mount = Prefab(); mount && GetBody()) mount->transform()->SetLocalPosition(p);
}

void UIMountPart::setVLocalScale(engine::Vector3 v) {
    mountScale = v;
    if (engine::GameObject* mount = Prefab(); mount && GetBody()) mount->transform()->SetLocalScale(v);
}

void UIMountPart::setRotate(engine::Vector3 euler) {
    mountRotate = euler;
    if (engine::GameObject* mount = Prefab(); mount && GetBody()) mount->transform()->SetLocalEulerAngles(euler);
}

void UIMountPart::Rotate(engine::Vector3 axis, float angle) {
    // The turn is not added to mountRotate, so the next Bind starts from the stored rotation
    // again.
    if (engine::GameObject* mount = Prefab()) mount->transform()->Rotate(axis, -angle, false);
}

void UIMountPart::setMountSitStyle(const std::string& name, float speed) {
    // Only stored: the speed reaches the model at the next Bind that finds a saddle.
    sitstyleActionName = name;
    sitstyleSpeed = speed;
}

void UIMountPart::playMountMotion(const std::string& motion) {
    if (motion.empty()) return;
    // Without an animator the motion waits, and a later one replaces it.
    if (engine::Animator* animator = _mAnimator.get()) animator->SetTrigger(motion);
    else _motion = motion;
}

}  // namespace VelaUI
