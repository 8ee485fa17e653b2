/*
 * Each frame Update picks the touch or the mouse path, which updates the shared pointer and finger
 * state and then invokes the listener lists with it; LateUpdate does the same for key events. The
 * single component is reached through a static reference that Initilize sets and that Release or
 * OnDestroy clears, so Initilize must come before any listener is added. Handlers run
 * synchronously inside these passes and see the fields as already updated for the current event.
 */
#include "core/input/InputMgr.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/UIClock.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaInput {
namespace {
// Looked up again only once the held one has been destroyed, so a later change of the current
// event system goes unnoticed while this one lives.
engine::Ref<engine::EventSystem> gCurrent;    // the event system ActiveInput found first
bool gWarnedMissing = false;                  // main thread

bool MobilePlatform() { return engine::Application::isMobilePlatform(); }

float Distance(const MulTouchData& a, const MulTouchData& b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

engine::Ref<InputMgr> InputMgr::instance_;

InputMgr* InputMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

// The macro-made Add calls skip a null result. The flag allows one log line until Initilize clears
// it, however many registrations are lost.
InputMgr* InputMgr::ForAdd(const char* event) {
    InputMgr* mgr = Instance();
    if (!mgr && !gWarnedMissing) {
        gWarnedMissing = true;
        engine::Debug::LogError(std::string("InputMgr: Add") + event +
                                "Listener before Initilize or after Release; the handler is not kept");
    }
    return mgr;
}

void InputMgr::Initilize() {
    if (instance_.IsLive()) return;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    // An existing scene object with the tag is reused, so a second one is not made beside it.
    if (!go) go = engine::GameObject::Create(Tag);
    if (!go) return;  // no engine
    InputMgr* mgr = go->GetComponent<InputMgr>();
    if (!mgr) mgr = go->AddComponent<InputMgr>();
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<InputMgr>(mgr);
    gWarnedMissing = false;
}

void InputMgr::Release() {
    if (InputMgr* mgr = instance_.get()) engine::Object::Destroy(mgr->gameObject());
    // Clearing the reference here makes Instance return null without waiting for the engine to
    // finish the destruction.
    instance_.Reset();
}

void InputMgr::OnDestroy() {
    // A component destroyed after Initilize has already installed another must not clear the newer
    // reference.
    if (instance_.get() != this) return;
    instance_.Reset();
}

bool InputMgr::IsClickUI() {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    bool over = false;
    if (MobilePlatform()) {
        // The event system is asked by finger id, not by touch index, and the loop stops at the
        // first finger found over a control.
        for (int32_t i = 0; i < engine::Input::touchCount() && !over; ++i)
            over = es->IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId);
    } else {
        over = es->IsPointerOverGameObject();
    }
    if (!over) return false;
    engine::GameObject* selected = es->currentSelectedGameObject();
    return !(selected && selected->name() == NO_DRAG_TAG);
}

void InputMgr::ActiveInput(bool active) {
    if (!gCurrent.IsLive()) gCurrent = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
    if (engine::EventSystem* es = gCurrent.get()) es->pixelDragThreshold = active ? 5 : 0;
}

// Until the first multi-finger frame has filled the list there is nothing to report, so the call
// does nothing.
void InputMgr::OnMulTouchBegin() {
    if (hasMulDatas_) mulBegin_.Invoke(mulTouchLen_, mulDatas_);
}
void InputMgr::OnMulTouchHold() {
    if (hasMulDatas_) mulHold_.Invoke(mulTouchLen_, mulDatas_);
}
void InputMgr::OnMulTouchMove() {
    if (hasMulDatas_) mulMove_.Invoke(mulTouchLen_, mulDatas_);
}
void InputMgr::OnScale() {
    if (scaleValue_ != 0) scale_.Invoke(scaleValue_);
}
void InputMgr::OnKeyHold() {
    if (!curKeys_.empty()) keyHold_.Invoke(curKeys_.back());
}

void InputMgr::Update() {
    if (MobilePlatform()) TouchPath();
    else MousePath();
}

// A single finger drives the pointer callbacks, two or more the multi-finger ones, and the first
// frame without touches closes the sequence.
void InputMgr::TouchPath() {
    const int32_t n = engine::Input::touchCount();
    const double now = engine::UIClock::GetNowTime();
    if (n == 1) {
        // Counting one finger here means the touch-free frame that follows also raises
        // OnMulTouchEnd after a single-finger touch.
        mulTouchLen_ = 1;
        engine::Touch t = engine::Input::GetTouch(0);
        mouseX_ = t.position.x;
        mouseY_ = t.position.y;
        switch (t.phase) {
            case engine::TouchPhase::Began:
                mousetBeginTime_ = now;
                OnTouchBegin();
                break;
            case engine::TouchPhase::Ended:
                OnTouchEnd();
                // A press at 1000 ms released at 1150 is a click; released at 1200 it is not, as
                // the gap must be below 200. Touch reports the end before the click, the mouse
                // path the click before the end.
                if (now - mousetBeginTime_ < CLICK_GAP_TIME) OnClick();
                break;
            case engine::TouchPhase::Moved: OnTouchMove(); break;
            case engine::TouchPhase::Stationary: OnTouchHold(); break;
            case engine::TouchPhase::Canceled: break;
        }
    } else if (n > 1) {
        // Must be read before the flag is set below, or the first multi-finger frame would seem to
        // have a predecessor.
        const bool hadPrevious = hasMulDatas_;
        // Swapping keeps the last list for the pinch comparison and lets the older vector's
        // storage be refilled without a new allocation.
        previousMulDatas_.swap(mulDatas_);
        mulDatas_.clear();
        hasMulDatas_ = true;
        mulTouchLen_ = 0;
        bool moved = false;
        for (int32_t i = 0; i < n; ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            // Lifted fingers are left out, so a two-finger frame in which one ends counts 1 and
            // raises neither move nor hold.
            if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
            ++mulTouchLen_;
            mulDatas_.push_back({i, t.position.x, t.position.y});
            moved |= t.phase == engine::TouchPhase::Moved;
        }
        if (mulTouchLen_ > 1) {
            if (moved) {
                OnMulTouchMove();
                // The earlier list can hold fewer than two fingers because lifted ones were
                // skipped; without the size test the indexing below could run past it.
                if (!scale_.empty() && hadPrevious && previousMulDatas_.size() >= 2) {
                    // Fingers going from 200 to 250 pixels apart give (250 - 200) / 50 = 1;
                    // closing the same distance gives -1.
                    float delta = (Distance(mulDatas_[0], mulDatas_[1]) - Distance(previousMulDatas_[0], previousMulDatas_[1])) / 50;
                    scaleValue_ = delta;
                    if (delta != 0) scale_.Invoke(delta);
                }
            } else {
                OnMulTouchHold();
            }
        }
    } else if (mulTouchLen_ > 0) {
        // Zeroed before the call, so handlers read a length of 0 and later touch-free frames do
        // not raise the end again.
        mulTouchLen_ = 0;
        OnMulTouchEnd();
    }
}

void InputMgr::MousePath() {
    const double now = engine::UIClock::GetNowTime();
    engine::Vector3 p = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        mouseX_ = lastX_ = p.x;
        mouseY_ = lastY_ = p.y;
        mousetBeginTime_ = now;
        OnTouchBegin();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        mouseX_ = p.x;
        mouseY_ = p.y;
        if (now - mousetBeginTime_ < CLICK_GAP_TIME) OnClick();
        lastX_ = p.x;
        lastY_ = p.y;
        OnTouchEnd();
    } else if (engine::Input::GetMouseButton(0)) {
        // The previous position is saved before the new one is stored. Going from (100, 50) to
        // (103, 50) raises a move; staying there next frame raises a hold.
        lastX_ = mouseX_;
        lastY_ = mouseY_;
        mouseX_ = p.x;
        mouseY_ = p.y;
        if (mouseX_ != lastX_ || mouseY_ != lastY_) OnTouchMove();
        else OnTouchHold();
    }
    // The wheel is read whatever the button state, and its raw axis value reaches the scale
    // handlers without the pinch divisor.
    float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        scaleValue_ = wheel;
        scale_.Invoke(wheel);
    }
}

void InputMgr::LateUpdate() {
    for (const engine::GUIEvent& e : engine::GUIEvent::KeyEventsThisFrame()) KeyEvent(e);
}

void InputMgr::KeyEvent(const engine::GUIEvent& e) {
    if (e.keyCode == engine::KeyCode::None) return;
    curKey_ = e.keyCode;
    if (e.type == engine::GUIEventType::KeyDown) {
        // A repeated KeyDown for a key already held adds no second entry and raises no second key
        // down, but still reaches the hold call below.
        if (std::find(curKeys_.begin(), curKeys_.end(), e.keyCode) == curKeys_.end()) {
            curKeys_.push_back(e.keyCode);
            keyDown_.Invoke(e.keyCode);
        }
    } else {
        // Handlers run while the released key is still in the held list; it is removed afterwards.
        keyUp_.Invoke(e.keyCode);
        curKeys_.erase(std::remove(curKeys_.begin(), curKeys_.end(), e.keyCode), curKeys_.end());
    }
    // Hold is raised per key event, not per frame, for the latest key still held. Press W, then A:
    // hold reports W, then A; releasing A reports W again.
    if (!curKeys_.empty()) keyHold_.Invoke(curKeys_.back());
}

}  // namespace VelaInput
