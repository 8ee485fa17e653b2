/*
 * Turns queued input events into a per-frame snapshot that the static Input facade reads from the
 * current engine. The queueing methods only append events stamped with a frame; nothing changes
 * until BeginFrame applies those that are due. Held keys and the mouse position carry over between
 * frames, while key edges, touches, scroll and text last for one frame. Without a current engine
 * the facade's input queries answer false, zero or empty.
 */
#include "platform/engine/Input.h"

#include <cstring>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace engine {

// Zero or a negative number means the next frame: after frame 10, 0 becomes 11 while 14 stays 14.
// A past frame is kept too and falls due at the next BeginFrame.
int64_t InputState::FrameFor(int64_t frame) const { return frame > 0 ? frame : frame_ + 1; }

void InputState::Queue(Event e) { queue_.push_back(std::move(e)); }

void InputState::PressKey(KeyCode key, int64_t frame) {
    Queue({Event::Kind::KeyDown, FrameFor(frame), key, {}, {}, 0, {}});
}
void InputState::ReleaseKey(KeyCode key, int64_t frame) {
    Queue({Event::Kind::KeyUp, FrameFor(frame), key, {}, {}, 0, {}});
}
void InputState::TapKey(KeyCode key, int64_t frame) {
    // Resolved once so that both events share a base: after frame 10, a tap with frame 0 presses
    // at 11 and releases at 12.
    int64_t f = FrameFor(frame);
    PressKey(key, f);
    ReleaseKey(key, f + 1);
}
// Touches are cleared every frame, so a finger that stays down needs an event for each frame.
void InputState::AddTouch(const Touch& touch, int64_t frame) {
    Queue({Event::Kind::Touch, FrameFor(frame), KeyCode::None, touch, {}, 0, {}});
}
// Mouse buttons travel as key events, so they follow the same held and edge rules as keys.
void InputState::SetMouseButton(int32_t button, bool down, int64_t frame) {
    if (down) PressKey(MouseKey(button), frame);
    else ReleaseKey(MouseKey(button), frame);
}
void InputState::SetMousePosition(Vector2 position, int64_t frame) {
    Queue({Event::Kind::MousePosition, FrameFor(frame), KeyCode::None, {}, position, 0, {}});
}
void InputState::AddScroll(float delta, int64_t frame) {
    Queue({Event::Kind::Scroll, FrameFor(frame), KeyCode::None, {}, {}, delta, {}});
}
void InputState::TypeText(std::string text, int64_t frame) {
    Queue({Event::Kind::Text, FrameFor(frame), KeyCode::None, {}, {}, 0, std::move(text)});
}

void InputState::BeginFrame(int64_t frame) {
    frame_ = frame;
    down_.clear();
    up_.clear();
    touches_.clear();
    scroll_ = 0;
    inputString_.clear();
    const Vector2 mouseBefore = mousePosition_;
    std::vector<Event> later;
    // Due events apply in the order they were queued, not sorted by frame; the later ones keep
    // their order for the next call.
    for (Event& e : queue_) {
        if (e.frame > frame) {
            later.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
            case Event::Kind::KeyDown:
                // Only a key that was not held gives a down edge, so a repeated press adds none.
                // Likewise, releasing a key that is not held gives no up edge.
                if (held_.insert(e.key).second) down_.insert(e.key);
                break;
            case Event::Kind::KeyUp:
                if (held_.erase(e.key)) up_.insert(e.key);
                break;
            case Event::Kind::Touch: touches_.push_back(e.touch); break;
            case Event::Kind::MousePosition: mousePosition_ = e.position; break;
            case Event::Kind::Scroll: scroll_ += e.value; break;
            case Event::Kind::Text: inputString_ += e.text; break;
        }
    }
    queue_.swap(later);
    // Net movement over the frame: from x = 10, moves to 30 and then 25 give 15.
    mouseDelta_ = mousePosition_ - mouseBefore;
}

Touch InputState::GetTouch(int32_t index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<size_t>(index)];
}

namespace {
InputState* Current() {
    Engine* e = Engine::Current();
    return e ? &e->input() : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) { auto* s = Current(); return s && s->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { auto* s = Current(); return s && s->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { auto* s = Current(); return s && s->GetKeyUp(key); }
bool Input::anyKey() { auto* s = Current(); return s && s->anyKey(); }
bool Input::anyKeyDown() { auto* s = Current(); return s && s->anyKeyDown(); }
int32_t Input::touchCount() { auto* s = Current(); return s ? s->touchCount() : 0; }
Touch Input::GetTouch(int32_t index) { auto* s = Current(); return s ? s->GetTouch(index) : Touch{}; }
bool Input::GetMouseButton(int32_t b) { auto* s = Current(); return s && s->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int32_t b) { auto* s = Current(); return s && s->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int32_t b) { auto* s = Current(); return s && s->GetMouseButtonUp(b); }
Vector3 Input::mousePosition() { auto* s = Current(); return s ? s->mousePosition() : Vector3(); }
std::string Input::inputString() { auto* s = Current(); return s ? s->inputString() : std::string(); }
// Scroll is returned as accumulated, the mouse axes are scaled, and a null or unknown name gives
// 0.
float Input::GetAxis(const char* axis) {
    auto* s = Current();
    if (!s || !axis) return 0.0f;
    if (std::strcmp(axis, "Mouse ScrollWheel") == 0) return s->scrollDelta();
    if (std::strcmp(axis, "Mouse X") == 0) return s->mouseDelta().x * kMouseAxisSensitivity;
    if (std::strcmp(axis, "Mouse Y") == 0) return s->mouseDelta().y * kMouseAxisSensitivity;
    return 0.0f;
}
bool Input::touchSupported() { return Application::isMobilePlatform(); }

}  // namespace engine
