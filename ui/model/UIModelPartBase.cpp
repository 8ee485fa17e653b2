/*
 * Runs the life of a part object from request to release. loadPart records the id and asks the
 * pool; the answer enters onPartLoaded, which gives up the previous object, stores the new one and
 * lets Bind place it under the body's point. UnBind undoes the placing but keeps the object for
 * the next Bind, while Dispose also lets go of the object. Subclasses steer this flow by
 * overriding BindPoint, Bind, UnBind, UnPart and Dispose.
 */
#include "ui/model/UIModelPartBase.h"

#include "core/scene/LayerHelper.h"
#include "ui/UISupport.h"
#include "ui/model/NotErrorModel.h"
#include "ui/model/UIModel.h"

namespace VelaUI {

UIModelPartBase::UIModelPartBase(PartFlags flag, UIModel* role) : partFlag(flag) { Attach(role); }

engine::GameObject* UIModelPartBase::GetBody() const { return _role ? _role->GetBody() : nullptr; }

void UIModelPartBase::Attach(UIModel* role) {
    if (role) _role = role;
}

UIModelPartBase::ModelCallback UIModelPartBase::Handler() {
    // Outside shared ownership, as during construction, lock() gives null and the handler binds
    // the plain pointer instead.
    if (auto self = weak_from_this().lock()) return ModelCallback::Bind(self, &UIModelPartBase::onPartLoaded);
    return ModelCallback::Bind(this, &UIModelPartBase::onPartLoaded);
}

void UIModelPartBase::loadPart(const std::string& resId, int32_t weaponType) {
    if (resId.empty()) {
        onPartLoaded(resId, false, nullptr);
        return;
    }
    if (resId == _loadModelId) return;
    if (!_loadModelId.empty()) UISupport::UnLoadModel(_loadModelId, Handler());
    // Id, type and flag are written before the request, so an answer delivered inside LoadModel
    // would find them set and its isLoading = false would stand.
    _weaponType = weaponType;
    _loadModelId = resId;
    isLoading = true;
    UISupport::LoadModel(resId, Handler(), 0);
}

void UIModelPartBase::onPartLoaded(const std::string&, bool, engine::GameObject* obj) {
    isLoading = false;
    if (!obj) return;
    addEvent(obj);
    // Must precede SetPrefab, or the new object would be the one released. It also empties
    // _loadModelId, so the same id can be requested again after it has arrived.
    UnPart();
    SetPrefab(obj);
    Bind();
    engine::GameObject* body = GetBody();
    // Prefab() is asked again because Bind drops the object when the body has no point for it.
    if (body && Prefab()) LayerHelper::SetLayerRecursively(Prefab(), body->layer());
}

void UIModelPartBase::reset() {
    // A position of length 0.001 has square 1e-6 and is applied; one of length 0.000001 has 1e-12
    // and counts as none.
    if (pos.sqrMagnitude() >= 1e-10f) setLocalPosition(pos);
    if (engine::GameObject* obj = Prefab()) obj->transform()->SetLocalScale({1, 1, 1});
}

void UIModelPartBase::addEvent(engine::GameObject* obj) {
    if (obj && !obj->GetComponent<NotErrorModel>()) obj->AddComponent<NotErrorModel>();
}

// Unlike UnBind, leaves pos and the cached point untouched.
void UIModelPartBase::keepDetached() {
    engine::GameObject* obj = Prefab();
    if (!obj) return;
    obj->SetActive(false);
    obj->transform()->SetParent(nullptr, false);
}

void UIModelPartBase::Bind() {
    engine::GameObject* obj = Prefab();
    if (!obj) return;
    if (!GetBody()) {
        keepDetached();
        return;
    }
    engine::Transform* point = BindPoint();
    if (!point) {
        UISupport::ReleaseModel(obj);
        SetPrefab(nullptr);
        return;
    }
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    t->SetParent(point, true);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    reset();
}

void UIModelPartBase::UnBind() {
    engine::GameObject* obj = Prefab();
    if (!obj) return;
    // The point belongs to the body being left, so the next Bind has to look it up on the new one.
    _bindPoint = nullptr;
    pos = obj->transform()->localPosition();
    obj->SetActive(false);
    obj->transform()->SetParent(nullptr, false);
}

// Leaves pos and _weaponType alone: onPartLoaded passes through here just before Bind, which still
// needs both.
void UIModelPartBase::Dispose() {
    if (!_loadModelId.empty()) UISupport::UnLoadModel(_loadModelId, Handler());
    isLoading = false;
    if (engine::GameObject* obj = Prefab()) {
        if (!obj->activeSelf()) obj->SetActive(true);
        UISupport::ReleaseModel(obj);
    }
    SetPrefab(nullptr);
    _loadModelId.clear();
}

void UIModelPartBase::setLocalPosition(engine::Vector3 p) {
    // A part object waiting for a body is re-placed at its attach, so the position waits too.
    engine::GameObject* obj = Prefab();
    if (obj && GetBody()) {
        obj->transform()->SetLocalPosition(p);
        pos = {0, 0, 0};
    } else {
        pos = p;
    }
}

void UIModelPartBase::setLocalScale(float s) {
    if (engine::GameObject* obj = Prefab()) obj->transform()->SetLocalScale({s, s, s});
}

void UIModelPartBase::setVLocalScale(engine::Vector3 v) {
    if (engine::GameObject* obj = Prefab()) obj->transform()->SetLocalScale(v);
}

void UIModelPartBase::setRotate(engine::Vector3 euler) {
    if (engine::GameObject* obj = Prefab()) obj->transform()->SetLocalEulerAngles(euler);
}

void UIModelPartBase::ChangeAnimatorStand() {
    if (_role) _role->ChangeAnimatorStand();
}

}  // namespace VelaUI
