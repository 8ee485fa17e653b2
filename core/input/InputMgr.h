#pragma once
// The input service: turns the engine's touches, mouse and keys into touch begin, move,
// hold, end and click callbacks for one pointer; hold, move, end and pinch scale for several
// fingers; key down, hold and up. A component on the scene object "_VelaInput" (kept across
// scene loads). Main thread.
//
// A single instance: created by Initilize, released by Release. The static Add...Listener
// calls do nothing without it (logged once: the handler is lost); the Remove...Listener calls
// do nothing.
//
// Each event keeps its handlers in the order added; removing takes out the most recent
// registration equal to the given handler. Handlers of a destroyed engine object are skipped.
#include <string>
#include <vector>

#include "core/input/InputHandlers.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GUIEvent.h"

namespace VelaInput {

#define VELA_INPUT_EVENT(Name, Handler, field)                                       \
    static void Add##Name##Listener(const Handler& h) {                              \
        if (InputMgr* m = ForAdd(#Name)) m->Add##Name##Handle(h);                   \
    }                                                                                \
    static void Remove##Name##Listener(const Handler& h) {                           \
        if (InputMgr* m = Instance()) m->Remove##Name##Handle(h);                   \
    }                                                                                \
    void Add##Name##Handle(const Handler& h) { field.Add(h); }                       \
    void Remove##Name##Handle(const Handler& h) { field.RemoveLast(h); }

class InputMgr : public engine::Component {
public:
    static constexpr const char* Tag = "_VelaInput";
    static constexpr const char* NO_DRAG_TAG = "_leftNoDragMark";
    static constexpr double CLICK_GAP_TIME = 200;  // ms

    // The service, or null before Initilize and after Release.
    static InputMgr* Instance();
    // Once until Release: finds or creates "_VelaInput" and its component.
    static void Initilize();
    // Destroys the service's scene object; it can be created again. Nothing without one.
    static void Release();
    // The pointer, or any finger, is over a UI control (and the selected UI object is not the
    // no-drag mark).
    static bool IsClickUI();
    // The UI event system's drag threshold: 5 pixels when active, 0 when not.
    static void ActiveInput(bool active);

    VELA_INPUT_EVENT(TouchBegin, OnTouchHandle, touchBegin_)
    VELA_INPUT_EVENT(TouchMove, OnTouchHandle, touchMove_)
    VELA_INPUT_EVENT(TouchHold, OnTouchHandle, touchHold_)
    VELA_INPUT_EVENT(TouchEnd, OnTouchHandle, touchEnd_)
    VELA_INPUT_EVENT(Click, OnTouchHandle, click_)
    VELA_INPUT_EVENT(MulTouchBegin, OnMulTouchHandle, mulBegin_)
    VELA_INPUT_EVENT(MulTouchHold, OnMulTouchHandle, mulHold_)
    VELA_INPUT_EVENT(MulTouchMove, OnMulTouchHandle, mulMove_)
    VELA_INPUT_EVENT(MulTouchEnd, OnMulTouchEndHandle, mulEnd_)
    VELA_INPUT_EVENT(Scale, OnScaleHandle, scale_)
    VELA_INPUT_EVENT(KeyUp, OnKeyHandle, keyUp_)
    VELA_INPUT_EVENT(KeyHold, OnKeyHoldHandle, keyHold_)
    VELA_INPUT_EVENT(KeyDown, OnKeyHandle, keyDown_)

    static void AddTouchDebugListener(const OnTouchDebugHandle& h) {
        if (InputMgr* m = ForAdd("TouchDebug")) m->AddTouchDebug(h);
    }
    static void RemoveTouchDebugListener(const OnTouchDebugHandle& h) {
        if (InputMgr* m = Instance()) m->RemoveTouchDebug(h);
    }
    void AddTouchDebug(const OnTouchDebugHandle& h) { touchDebug_.Add(h); }
    void RemoveTouchDebug(const OnTouchDebugHandle& h) { touchDebug_.RemoveLast(h); }

    float MouseX() const { return mouseX_; }
    float MouseY() const { return mouseY_; }
    int32_t MulTouchLen() const { return mulTouchLen_; }
    float ScaleValue() const { return scaleValue_; }
    // Key codes kept for the service's callers. The key logic neither reads nor changes the
    // list: key up reaches its handlers for every key released.
    std::vector<engine::KeyCode>& keyUpList() { return keyUpList_; }
    const std::vector<engine::KeyCode>& keyUpList() const { return keyUpList_; }

    void OnTouchBegin() { touchBegin_.Invoke(mouseX_, mouseY_); }
    void OnTouchMove() { touchMove_.Invoke(mouseX_, mouseY_); }
    void OnTouchHold() { touchHold_.Invoke(mouseX_, mouseY_); }
    void OnTouchEnd() { touchEnd_.Invoke(mouseX_, mouseY_); }
    void OnClick() { click_.Invoke(mouseX_, mouseY_); }
    void OnMulTouchBegin();
    void OnMulTouchHold();
    void OnMulTouchMove();
    void OnMulTouchEnd() { mulEnd_.Invoke(); }
    void OnScale();
    void OnKeyDown() { keyDown_.Invoke(curKey_); }
    void OnKeyUp() { keyUp_.Invoke(curKey_); }
    void OnKeyHold();
    void OnTouchDebug() { touchDebug_.Invoke(touchDebugStr_); }

protected:
    void Update() override;
    // The GUI event pass: key events after the frame's updates.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The service for an Add...Listener call; null, logged the first time, without one.
    static InputMgr* ForAdd(const char* event);

    void TouchPath();
    void MousePath();
    void KeyEvent(const engine::GUIEvent& e);

    float mouseX_ = 0, mouseY_ = 0, lastX_ = 0, lastY_ = 0;
    double mousetBeginTime_ = 0;  // local ms (the UI clock)
    int32_t mulTouchLen_ = 0;
    std::vector<MulTouchData> mulDatas_;  // the last multi-finger frame's list
    bool hasMulDatas_ = false;             // false before the first multi-finger frame
    std::vector<MulTouchData> previousMulDatas_;  // scratch, reused
    float scaleValue_ = 0;
    engine::KeyCode curKey_ = engine::KeyCode::None;
    std::vector<engine::KeyCode> curKeys_;  // held, in press order
    std::string touchDebugStr_;
    std::vector<engine::KeyCode> keyUpList_;

    DelegateList<void(float, float)> touchBegin_, touchMove_, touchHold_, touchEnd_, click_;
    DelegateList<void(int32_t, const std::vector<MulTouchData>&)> mulBegin_, mulHold_, mulMove_;
    DelegateList<void()> mulEnd_;
    DelegateList<void(float)> scale_;
    DelegateList<void(engine::KeyCode)> keyUp_, keyHold_, keyDown_;
    DelegateList<void(const std::string&)> touchDebug_;

    static engine::Ref<InputMgr> instance_;  // main thread
};

#undef VELA_INPUT_EVENT

}  // namespace VelaInput
