#pragma once
// The engine's GUI event pass, as far as keys go: the key-down and key-up events of the
// current frame, built from the injected input. A key pressed and released in one frame gives
// its down before its up; keys go in key-code order. Mouse buttons are not key events.
// Main thread.
#include <vector>

#include "platform/engine/Input.h"

namespace engine {

enum class GUIEventType : int32_t { KeyDown = 4, KeyUp = 5 };

struct GUIEvent {
    GUIEventType type = GUIEventType::KeyDown;
    KeyCode keyCode = KeyCode::None;

    // This frame's key events of the current engine.
    static std::vector<GUIEvent> KeyEventsThisFrame();
};

}  // namespace engine
