/*
 * Passes transform and motion requests to the model once its body is loaded and holds them until
 * then. A derived view hands them over by calling replayKept after the body has completed; called
 * earlier, it returns and the requests stay kept.
 */
#include "ui/modelview/ModelViewBase.h"

#include "ui/model/UIModel.h"

namespace VelaUI {

bool ModelViewBase::loaded() const { return _mModel && _mModel->IsComplete(); }

void ModelViewBase::Position(engine::Vector3 p) {
    if (loaded()) _mModel->setPostion(p.x, p.y, p.z);
    else _mPosition.v = p;
}
void ModelViewBase::localPosition(engine::Vector3 p) {
    if (loaded()) _mModel->setLocalPosition(p);
    else _mlocalPosition.v = p;
}
void ModelViewBase::localScale(engine::Vector3 s) {
    if (loaded()) _mModel->setLocalScale(s);
    else _mlocalScale.v = s;
}
void ModelViewBase::setRotate(float x, float y, float z) {
    if (loaded()) _mModel->setRotate(x, y, z);
    else _mRotate.v = {x, y, z};
}
void ModelViewBase::playMotion(const std::string& motion) {
    if (loaded()) _mModel->playMotion(motion);
    else _mNeedPlayMotion = motion;
}

void ModelViewBase::replayKept() {
    if (!loaded()) return;
    engine::Vector3 v;
    // A kept (0, 0, 0) counts as no request: Position(0, 1, 0) followed by Position(0, 0, 0)
    // before loading replays nothing.
    if (_mPosition.take(v)) Position(v);
    if (_mlocalPosition.take(v)) localPosition(v);
    if (_mlocalScale.take(v)) localScale(v);
    if (_mRotate.take(v)) setRotate(v.x, v.y, v.z);
    if (_mNeedPlayMotion) {
        std::string motion = std::move(*_mNeedPlayMotion);
        // Emptied before the call, so the motion is replayed once.
        _mNeedPlayMotion.reset();
        playMotion(motion);
    }
}

void ModelViewBase::setModelId(int32_t id) {
    // Needs only a model, not a loaded body, because the id has to arrive before the resource is
    // requested.
    if (_mModel) _mModel->setModelId(id);
}
void ModelViewBase::Rotate(engine::Vector3 axis, float angle) {
    if (loaded()) _mModel->Rotate(axis, angle);
}
void ModelViewBase::SetCharacterController(bool enabled) {
    if (loaded()) _mModel->SetCharacterController(enabled);
}
void ModelViewBase::Radius(float r) {
    // Like the id, passed on as soon as a model exists.
    if (_mModel) _mModel->setRadius(r);
}

void ModelViewBase::onDrag(const engine::PointerEventData& e) {
    if (!dragEnable || !loaded()) return;
    // A move of 12 to the right asks for 12 degrees about (0, 1, 0); vertical movement is ignored.
    _mModel->Rotate(_mAxis, e.delta.x);
}

DragEventListener::DragHandler ModelViewBase::MakeDragHandler() {
    // Owned by this component: a destroyed view's handler is not called.
    return DragEventListener::DragHandler(this, [this](const engine::PointerEventData& e) { onDrag(e); });
}

}  // namespace VelaUI
