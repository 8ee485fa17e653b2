/*
 * Shows a UIModel through a pooled camera whose texture is drawn by a raw image on the view's
 * object. Create runs init, ResId starts a load, and its completion enters onLoadModel, which
 * reveals the image and lets reInit replay what was kept. moveModel hands the camera back but
 * keeps the model object, so a later ResId or part call borrows a new camera through
 * reCreateCamera. release moves _mModel away, and the null model then turns later calls on the
 * model into no-ops until init runs again.
 */
#include "ui/modelview/VelaModelView.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/DragEventListener.h"
#include "ui/RenderTextureCamera.h"
#include "ui/UIRenderTextureCameraPool.h"
#include "ui/model/UIModel.h"
#include "ui/modelview/ModelViewSupport.h"
#include "ui/raycast/VelaCustomRaycast.h"

namespace VelaUI {

VelaModelView* VelaModelView::Create(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* view = go->GetComponent<VelaModelView>();
    if (!view) view = go->AddComponent<VelaModelView>();
    // release leaves the component on its object, so a released view is found again here and gets
    // a second life through init instead of a duplicate component.
    if (!view->isLive()) view->init();
    return view;
}

void VelaModelView::Destory(engine::GameObject* go) {
    if (!go) return;
    if (auto* view = go->GetComponent<VelaModelView>()) view->release();
}

void VelaModelView::init() {
    // A new token starts this life. The load callback below holds it weakly, so once release
    // resets life_ a late completion finds it expired and does not touch the view.
    life_ = std::make_shared<int>(0);
    _camera = UIRenderTextureCameraPool::getModelCamera();
    isUnUse = true;
    _isDestory = false;
    engine::RawImage* img = gameObject()->GetComponent<engine::RawImage>();
    if (!img) img = gameObject()->AddComponent<engine::RawImage>();
    _Image = engine::Ref<engine::RawImage>(img);
    whiteMat = ModelViewSupport::BuiltinMaterial(kWhiteMat, kWhiteShader);
    img->SetMaterial(whiteMat);
    // Alpha 0 hides the image while it has no texture; onLoadModel switches it to the opaque white
    // stored in _color.
    img->SetColor(_unColor);
    img->SetRaycastTarget(false);
    _color = engine::Color{1, 1, 1, 1};
    // The pool may have no camera to give. The model then starts without a root, and
    // reCreateCamera supplies one when ResId or a part setter is next called.
    _mParent = engine::Ref<engine::Transform>(_camera ? _camera->Root() : nullptr);
    std::weak_ptr<int> life = life_;
    _mModel = std::make_shared<UIModel>(_mParent.get(), [this, life] {
        if (!life.expired()) onLoadModel();
    });

    // release does not destroy the drag child, so a later init finds it here and reuses it with
    // its current size. A new child takes the size of the view's own rect, if there is one.
    engine::Transform* child = transform()->Find(dragName);
    engine::GameObject* drag = child ? child->gameObject() : nullptr;
    if (!drag) {
        drag = engine::GameObject::Create(dragName);
        drag->transform()->SetParent(transform(), false);
        drag->SetLayer(gameObject()->layer());
        auto* rt = drag->AddComponent<engine::RectTransform>();
        if (auto* own = gameObject()->GetComponent<engine::RectTransform>()) rt->SetSizeDelta(own->sizeDelta());
    }
    _mDrag = engine::Ref<engine::GameObject>(drag);
    _mCustomRaycast = Raycast::VelaCustomRaycast::Get(drag);
    DragEventListener* listener = DragEventListener::Get(drag);
    _mListener = engine::Ref<DragEventListener>(listener);
    // The handler is kept in a field because release has to pass the same one to
    // RemoveDragHandler.
    dragHandler_ = MakeDragHandler();
    listener->AddDragHandler(dragHandler_);
}

void VelaModelView::reCreateCamera() {
    // After moveModel, or when the camera was destroyed from outside; a released view borrows
    // nothing.
    if (_camera || !_mModel) return;
    isUnUse = false;
    // The image stays hidden from here until the next onLoadModel.
    if (_Image) _Image->SetColor(_unColor);
    _camera = UIRenderTextureCameraPool::getModelCamera();
    // Without a camera the view stays as it is, and the next call of this method asks the pool
    // again.
    if (!_camera) return;
    // isHigh outlives the camera it was set on, so a quality chosen earlier, or while there was no
    // camera, reaches the new one.
    if (isHigh) _camera->setQuality(true);
    _mParent = engine::Ref<engine::Transform>(_camera->Root());
    if (_mModel) _mModel->SetRoot(_camera->Root());
}

void VelaModelView::ResId(const std::string& id) {
    if (!_mModel) return;
    // The camera comes first so that the model has a root to load under.
    reCreateCamera();
    _mModel->ResId(id);
    // An empty id leaves the camera's enabled state untouched.
    if (_camera && !id.empty()) _camera->setCamerEnable(true);
}


void VelaModelView::setSpeed(const std::string& name, float speed) {
    if (loaded()) {
        _mModel->setSpeed(name, speed);
    } else {
        // There is one slot, so a later request replaces an earlier one: before loading, ("a", 1)
        // followed by ("b", 2) replays just "b" at speed 2.
        _mActionName = name;
        _mSpeed = speed;
    }
}

namespace {
// Asks for the part now when the body is there or the id clears it; otherwise keeps the id.
void RequestPart(UIModel* model, bool loaded, PartFlags flag, const std::string& id, int32_t type, std::string& kept) {
    // Clearing first drops an older request for the same part. For this reason id must not refer
    // to kept itself, or it would be emptied before use; reInit passes copies.
    kept.clear();
    if (!model) return;
    // An empty id goes to the model even before the body is there, and leaves nothing to replay.
    if (loaded || id.empty()) model->ChangePart(flag, id, type);
    else kept = id;
}
}  // namespace

void VelaModelView::setWing(const std::string& id) {
    reCreateCamera();
    RequestPart(_mModel.get(), loaded(), PartFlags::Wing, id, 0, wingModelId);
}
void VelaModelView::setWeaponPart(const std::string& id, int32_t type) {
    reCreateCamera();
    // The type is stored just as long as an id is kept with it. Since type is passed by value,
    // reInit can hand in weaponType although it is zeroed here.
    weaponType = 0;
    RequestPart(_mModel.get(), loaded(), PartFlags::Weapon, id, type, weaponModelId);
    if (!weaponModelId.empty()) weaponType = type;
}
void VelaModelView::setMagicWeaponPart(const std::string& id) {
    reCreateCamera();
    RequestPart(_mModel.get(), loaded(), PartFlags::MagicWeapon, id, 0, magicWeaponModelId);
}
void VelaModelView::setMountPart(const std::string& id) {
    reCreateCamera();
    RequestPart(_mModel.get(), loaded(), PartFlags::Mount, id, 0, mountModelId);
}

void VelaModelView::setMagicWeaponPos(float x, float y, float z) {
    // This setter and the mount and eye glow setters below go straight to the model; the view
    // stores none of their values for reInit.
    if (_mModel) _mModel->setPartLocalPosition(PartFlags::MagicWeapon, {x, y, z});
}
void VelaModelView::setMountLocalPosition(float x, float y, float z) {
    if (_mModel) _mModel->setPartLocalPosition(PartFlags::Mount, {x, y, z});
}
void VelaModelView::setMountLocalScale(float x, float y, float z) {
    if (_mModel) _mModel->setPartVLocalScale(PartFlags::Mount, {x, y, z});
}
void VelaModelView::setMountRotate(float x, float y, float z) {
    if (_mModel) _mModel->setPartRotate(PartFlags::Mount, {x, y, z});
}
void VelaModelView::setMountSitStyle(const std::string& name, float speed) {
    if (_mModel) _mModel->setMountSitStyle(name, speed);
}
void VelaModelView::playMountMotion(const std::string& motion) {
    if (_mModel) _mModel->playMountMotion(motion);
}
void VelaModelView::setEyeGlowColor(float r, float g, float b, float a) {
    if (_mModel) _mModel->setEyeGlowColor(r, g, b, a);
}

void VelaModelView::changeMaterial(const std::string& shader, const std::string& color1, const std::string& color2) {
    // Parsing comes before the model check, so a malformed colour throws on a released view too.
    engine::Color32 c1 = ModelViewSupport::ParseColor32(color1);
    engine::Color32 c2 = ModelViewSupport::ParseColor32(color2);
    if (_mModel) _mModel->changeMaterial(shader, c1, c2);
}


engine::GameObject* VelaModelView::dragArea() const {
    // The child is looked up by name rather than through _mDrag, so it is still found after
    // release has emptied that reference.
    engine::Transform* child = transform()->Find(dragName);
    return child ? child->gameObject() : nullptr;
}

void VelaModelView::setDragSize(float width, float height) {
    engine::GameObject* drag = dragArea();
    if (!drag) return;
    auto* rt = drag->GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::Vector2 size = rt->sizeDelta();
    // A negative value leaves its axis alone: with a size of 100 x 200, setDragSize(-1, 50) gives
    // 100 x 50.
    if (width >= 0) size.x = width;
    if (height >= 0) size.y = height;
    rt->SetSizeDelta(size);
}

void VelaModelView::setGray(bool isGray) {
    std::shared_ptr<engine::Material> mat = whiteMat;
    if (isGray) {
        // The gray material is created on first use and shared by later switches until release
        // drops it.
        if (!grayMat) grayMat = ModelViewSupport::BuiltinMaterial(kGrayMat, kGrayShader);
        mat = grayMat;
    }
    if (mat && _Image) _Image->SetMaterial(mat);
}

void VelaModelView::setRTQuality(bool high) {
    isHigh = high;
    if (_camera) _camera->setQuality(high);
}

void VelaModelView::setOrthographic(float size) {
    // The size is not stored: a negative one is ignored, and without a camera the call has no
    // effect.
    if (size >= 0 && _camera) _camera->setOrthographic(size);
}

void VelaModelView::setRootRotate(float x, float y, float z) {
    if (_camera) _camera->transform()->SetLocalEulerAngles({x, y, z});
}

engine::Transform* VelaModelView::getCameraRoot() const { return _camera ? _camera->Root() : nullptr; }


void VelaModelView::onLoadModel() {
    if (_Image) {
        // The texture is assigned just when the image has none. moveModel and release clear it, so
        // that the next load takes the texture of the camera held at that time.
        if (!_Image->renderTexture() && _camera) _Image->SetRenderTexture(_camera->RTexture());
        _Image->SetColor(_color);
    }
    reInit();
}

void VelaModelView::reInit() {
    replayKept();
    // The setters clear the kept id they replay, hence the temporary copies. If the body is still
    // not loaded, they simply keep the id again.
    if (!wingModelId.empty()) setWing(std::string(wingModelId));
    if (!weaponModelId.empty()) setWeaponPart(std::string(weaponModelId), weaponType);
    if (!magicWeaponModelId.empty()) setMagicWeaponPart(std::string(magicWeaponModelId));
    if (!mountModelId.empty()) setMountPart(std::string(mountModelId));
    if (_mActionName) {
        std::string name = *_mActionName;
        float speed = _mSpeed;
        // The slot is emptied before setSpeed runs, because setSpeed may fill it again; resetting
        // afterwards would lose that request.
        _mActionName.reset();
        _mSpeed = 0;
        setSpeed(name, speed);
    }
}

// life_ and _mModel survive, so isLive stays true and the load callback remains valid for the next
// ResId.
void VelaModelView::moveModel() {
    if (!_mModel) return;
    isUnUse = true;
    if (_camera) UIRenderTextureCameraPool::release(_camera.get());
    // An empty _camera is what makes reCreateCamera borrow again.
    _camera = {};
    _mModel->clear();
    _mModel->SetRoot(nullptr);
    if (_Image) {
        // This texture came from the camera just given back. Were it left in place, onLoadModel
        // would not attach that of the next camera.
        _Image->SetRenderTexture(nullptr);
        _Image->SetColor(_unColor);
    }
    _mParent = {};
}

void VelaModelView::release() {
    // OnBeforeDestroy and OnDestroy both end here, possibly after an explicit call, so repeated
    // calls must return at once.
    if (_isDestory || !_mModel) return;
    _isDestory = true;
    // The token goes before the model is torn down, so a completion arriving during Destroy cannot
    // enter onLoadModel.
    life_.reset();
    if (_camera) {
        // setRootRotate turns this transform, and the pooled camera may serve another view next.
        _camera->transform()->SetLocalRotation(engine::Quaternion::identity());
        UIRenderTextureCameraPool::release(_camera.get());
    }
    _camera = {};
    // Moving the model out first makes _mModel null, so calls that come back into the view during
    // Destroy find no model.
    std::shared_ptr<UIModel> model = std::move(_mModel);
    model->Destroy();
    if (_Image) {
        _Image->SetRenderTexture(nullptr);
        _Image->SetMaterial(nullptr);
        _Image->SetColor(_color);
    }
    if (_mListener) {
        _mListener->RemoveDragHandler(dragHandler_);
        _mListener->Dispose();
    }
    _mListener = {};
    dragHandler_ = {};
    if (_mCustomRaycast) _mCustomRaycast->Release();
    _mCustomRaycast.reset();
    whiteMat.reset();
    grayMat.reset();
    _mParent = {};
    _Image = {};
    _mDrag = {};
}

}  // namespace VelaUI
