/*
 * Sorts the frame's touches into two slots and derives a drag, a zoom or nothing from where each
 * touch began. Filter updates the slots, and GetSceneTouchID reads them when the touch count isn't
 * one, so Filter has to run first in a frame.
 */
#include "world/camera/CameraFilterHelper.h"

#include "platform/engine/Application.h"
#include "platform/engine/ui/EventSystem.h"

namespace {
// The position in the touch list need not equal the finger id, so the whole list is searched.
bool HasFinger(int32_t fingerId) {
    for (int32_t i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).fingerId == fingerId) return true;
    return false;
}
}  // namespace

bool CameraFilterHelper::overUI(int index, bool mobile) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    return mobile ? events->IsPointerOverGameObject(index) : events->IsPointerOverGameObject();
}

void CameraFilterHelper::mark(int index) {
    TouchItem& item = _touchs[static_cast<size_t>(index)];
    if (item.Statu != TouchState::Idle) return;  // a touch keeps where it began
    // The place is judged only on the first frame of a touch, so a drag that later slides over the
    // UI still counts as a scene touch.
    item.Point = overUI(index, engine::Application::isMobilePlatform()) ? TouchPoint::UI : TouchPoint::Scene;
    item.Statu = TouchState::Wolking;
}

void CameraFilterHelper::reset(int index) { _touchs[static_cast<size_t>(index)] = TouchItem{}; }

TouchType CameraFilterHelper::Filter() {
    if (engine::Application::isMobilePlatform()) {
        for (int i = 0; i < 2; ++i) {
            if (HasFinger(i)) mark(i);
            else reset(i);
        }
    } else {
        if (engine::Input::GetMouseButton(0)) mark(0);
        else reset(0);
        // Slot 1 stays empty off mobile, so the mouse can give Drag but not Zoom.
        reset(1);
    }
    const TouchItem& a = _touchs[0];
    const TouchItem& b = _touchs[1];
    // Example: finger 0 began on a button and finger 1 in the scene, so this test fails and the
    // result is Drag from slot 1.
    if (a.Point == TouchPoint::Scene && b.Point == TouchPoint::Scene) return TouchType::Zoom;
    if (a.Point == TouchPoint::Scene && a.Statu == TouchState::Wolking) return TouchType::Drag;
    if (b.Point == TouchPoint::Scene && b.Statu == TouchState::Wolking) return TouchType::Drag;
    return TouchType::None;
}

TouchAdapter& CameraFilterHelper::GetSceneTouchID() {
    const int32_t count = engine::Input::touchCount();
    // A single touch is judged by where it is now, not by its slot, and may have any finger id.
    if (count == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        engine::EventSystem* events = engine::EventSystem::current();
        if (events && events->IsPointerOverGameObject(touch.fingerId)) {
            _adapter = TouchAdapter{};
        } else {
            _adapter.isVauild = true;
            _adapter.touch = touch;
        }
        return _adapter;
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (_touchs[static_cast<size_t>(slot)].Point != TouchPoint::Scene) continue;
        for (int32_t i = 0; i < count; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId != slot) continue;
            _adapter.isVauild = true;
            _adapter.touch = touch;
            return _adapter;
        }
    }
    // Clearing the shared adapter keeps an ended touch from being returned again.
    _adapter = TouchAdapter{};
    return _adapter;
}
