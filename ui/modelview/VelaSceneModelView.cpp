/*
 * Places a UIModel under a named point of the loaded scene and lets an optional drag area turn it.
 * Create finds or makes the point and calls init, which may run repeatedly on the same view: it
 * keeps an existing model and swaps the drag subscription when the area changes. A finished load
 * goes through onLoadModel to reInit, which replays kept requests, runs the _mCall action and then
 * applies a kept weapon. onDispose and the two destroy hooks share one teardown, guarded by
 * _isDestory.
 */
#include "ui/modelview/VelaSceneModelView.h"

#include <functional>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/DragEventListener.h"
#include "ui/model/UIModel.h"

namespace VelaUI {

namespace {
// Tests a child, then its whole subtree, before the next sibling. With children A and P, where A
// also holds a P, the one inside A is returned. The starting transform itself is not tested and
// must not be null.
engine::Transform* FindDepthFirst(engine::Transform* t, const std::string& name) {
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* d = FindDepthFirst(c, name)) return d;
    }
    return nullptr;
}
}  // namespace

VelaSceneModelView* VelaSceneModelView::Create(const std::string& pointName, engine::RectTransform* drag) {
    engine::GameObject* root = engine::SceneManager::FindInLoadedScenes("Static");
    if (!root) root = engine::SceneManager::FindInLoadedScenes("SceneStatic");
    if (!root) return nullptr;
    engine::Transform* point = FindDepthFirst(root->transform(), pointName);
    // A missing point is created at the root's local origin. A later Create with the same name
    // then finds it and reuses its view.
    if (!point) {
        engine::GameObject* made = engine::GameObject::Create(pointName);
        made->transform()->SetParent(root->transform(), true);
        made->transform()->SetLocalPosition({0, 0, 0});
        point = made->transform();
    }
    auto* view = point->gameObject()->GetComponent<VelaSceneModelView>();
    if (!view) view = point->gameObject()->AddComponent<VelaSceneModelView>();
    view->init(drag);
    return view;
}

void VelaSceneModelView::init(engine::RectTransform* drag) {
    _isDestory = false;
    _mParent = engine::Ref<engine::Transform>(transform());
    // An existing model keeps its token: renewing life_ alone would expire the one its callback
    // holds, and completions would be ignored.
    if (!_mModel) {
        life_ = std::make_shared<int>(0);
        std::weak_ptr<int> life = life_;
        _mModel = std::make_shared<UIModel>(transform(), [this, life] {
            if (!life.expired()) onLoadModel();
        });
    }
    engine::GameObject* dragObj = drag ? drag->gameObject() : nullptr;
    engine::GameObject* previous = _mDrag ? _mDrag->gameObject() : nullptr;
    // Calling init again with the same drag object keeps the subscription; another object, or
    // null, ends the old one first.
    if (_mListener && previous != dragObj) dropListener();
    _mDrag = engine::Ref<engine::RectTransform>(drag);
    if (dragObj && !_mListener) {
        DragEventListener* l = dragObj->GetComponent<DragEventListener>();
        // This must be settled before Get, after which a listener is present either way and
        // dropListener could not tell whether it belongs to this view.
        addedListener_ = l == nullptr;
        l = DragEventListener::Get(dragObj);
        _mListener = engine::Ref<DragEventListener>(l);
        dragHandler_ = MakeDragHandler();
        l->AddDragHandler(dragHandler_);
    }
}

void VelaSceneModelView::dropListener() {
    // A listener this view added goes; one it found only loses this view's handler.
    if (_mListener) {
        _mListener->RemoveDragHandler(dragHandler_);
        if (addedListener_) engine::Object::Destroy(_mListener.get());
    }
    _mListener = {};
    dragHandler_ = {};
    addedListener_ = false;
}


const std::string& VelaSceneModelView::ResId() const {
    // The static string gives the returned reference something lasting to point at when there is
    // no model.
    static const std::string none;
    return _mModel ? _mModel->ResId() : none;
}
void VelaSceneModelView::ResId(const std::string& id) {
    if (_mModel) _mModel->ResId(id);
}
void VelaSceneModelView::SetResIDFromLua(const std::string& resId, std::function<void()> callback) {
    if (_mModel) _mModel->SetResId(resId, std::move(callback));
}
void VelaSceneModelView::setWeaponPart(const std::string& id, int32_t type) {
    // The older request is dropped before id is read, so id must not refer to weaponModelId;
    // reInit passes a copy.
    weaponModelId.clear();
    weaponType = 0;
    if (!_mModel) return;
    if (loaded() || id.empty()) {
        _mModel->ChangePart(PartFlags::Weapon, id, type);
    } else {
        weaponModelId = id;
        weaponType = type;
    }
}
void VelaSceneModelView::setFloat(const std::string& name, float value) {
    // Nothing is kept here: before the body has loaded the value is dropped, and PlayBackAnim
    // below behaves the same way.
    if (loaded()) _mModel->setSpeed(name, value);
}
void VelaSceneModelView::PlayBackAnim(const std::string& anim) {
    if (loaded()) _mModel->playMotion(anim);
}
void VelaSceneModelView::setActive(bool isShow) { gameObject()->SetActive(isShow); }


void VelaSceneModelView::onLoadModel() { reInit(); }

void VelaSceneModelView::reInit() {
    replayKept();
    if (_mCall && _mModel) {
        // The copy keeps the running function alive if the action replaces or clears _mCall, as
        // setMCall and onDispose do.
        TransformAction call = _mCall;
        call(_mModel->ObjTrans());
    }
    if (!weaponModelId.empty()) setWeaponPart(std::string(weaponModelId), weaponType);
}

void VelaSceneModelView::clearView() {
    // Expiring the token first keeps a late completion out of onLoadModel, and moving the model
    // out makes later setters find none.
    life_.reset();
    if (!_mModel) return;
    std::shared_ptr<UIModel> model = std::move(_mModel);
    model->Destroy();
    model->restResId();
}

void VelaSceneModelView::onDispose() {
    // Destroying the object below can lead back here through the destroy hooks; the flag ends that
    // second pass.
    if (_isDestory) return;
    _isDestory = true;
    dropListener();
    _mCall = nullptr;
    luaCall_.Release();
    _mParent = {};
    _mDrag = {};
    clearView();
    // disposing_ is set when the object's own destruction started the teardown, in which case it
    // must not be destroyed again.
    if (!disposing_) engine::Object::Destroy(gameObject());
}

void VelaSceneModelView::OnBeforeDestroy() {
    // The object is going: the same teardown, without destroying it again; the body leaves
    // the subtree for its pool before the subtree goes.
    disposing_ = true;
    onDispose();
}

void VelaSceneModelView::OnDestroy() {
    // The object is already going: the same teardown, without destroying it again.
    disposing_ = true;
    // This finds the work already done if OnBeforeDestroy or an explicit onDispose came first.
    onDispose();
}

}  // namespace VelaUI
