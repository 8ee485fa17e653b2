#pragma once
// Keys, touches, mouse buttons and the scroll wheel, injected by the runner or a test for a
// given frame and read by the client through Input during that frame.
//
// A key pressed for frame N reads as GetKeyDown only in frame N and as GetKey from N until the
// frame of its release, where GetKeyUp is true. A touch is present for the one frame it was
// injected for. Injection for "the next frame" is the default. Main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

namespace engine {

enum class KeyCode : int32_t {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307, LeftAlt = 308,
    Mouse0 = 323, Mouse1 = 324, Mouse2 = 325,
};

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // frame 0 means the next frame.
    void PressKey(KeyCode key, int64_t frame = 0);
    void ReleaseKey(KeyCode key, int64_t frame = 0);
    // Down in the given frame, up in the one after.
    void TapKey(KeyCode key, int64_t frame = 0);
    void AddTouch(const Touch& touch, int64_t frame = 0);
    void SetMouseButton(int32_t button, bool down, int64_t frame = 0);
    void SetMousePosition(Vector2 position, int64_t frame = 0);
    void AddScroll(float delta, int64_t frame = 0);
    // Typed text (UTF-8) read as inputString in that frame: "\b" is a backspace, "\n" or "\r"
    // the return key. Texts for the same frame are joined.
    void TypeText(std::string text, int64_t frame = 0);

    // Applies the events injected for this frame. Called by the frame loop.
    void BeginFrame(int64_t frame);

    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }
    bool anyKey() const { return !held_.empty(); }
    bool anyKeyDown() const { return !down_.empty(); }
    int32_t touchCount() const { return static_cast<int32_t>(touches_.size()); }
    Touch GetTouch(int32_t index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int32_t button) const { return GetKey(MouseKey(button)); }
    bool GetMouseButtonDown(int32_t button) const { return GetKeyDown(MouseKey(button)); }
    bool GetMouseButtonUp(int32_t button) const { return GetKeyUp(MouseKey(button)); }
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0}; }
    // How far the mouse moved in this frame, in pixels (zero in a frame without a move).
    Vector2 mouseDelta() const { return mouseDelta_; }
    float scrollDelta() const { return scroll_; }
    const std::string& inputString() const { return inputString_; }

private:
    struct Event {
        enum class Kind { KeyDown, KeyUp, Touch, MousePosition, Scroll, Text } kind;
        int64_t frame;
        KeyCode key = KeyCode::None;
        Touch touch;
        Vector2 position;
        float value = 0;
        std::string text;
    };
    static KeyCode MouseKey(int32_t button) { return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button); }
    int64_t FrameFor(int64_t frame) const;
    void Queue(Event e);

    std::vector<Event> queue_;
    int64_t frame_ = 0;
    std::set<KeyCode> held_, down_, up_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    float scroll_ = 0;
    std::string inputString_;
};

// The current engine's input.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static int32_t touchCount();
    static Touch GetTouch(int32_t index);
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static Vector3 mousePosition();
    // The text typed in this frame (UTF-8; see InputState::TypeText).
    static std::string inputString();
    // "Mouse ScrollWheel" is the scroll delta of this frame; "Mouse X" and "Mouse Y" the
    // mouse movement of this frame in pixels times kMouseAxisSensitivity (so 10 pixels read
    // 1); other axes read 0.
    static float GetAxis(const char* axis);
    static constexpr float kMouseAxisSensitivity = 0.1f;
    static bool multiTouchEnabled() { return true; }
    static bool touchSupported();
};

}  // namespace engine
