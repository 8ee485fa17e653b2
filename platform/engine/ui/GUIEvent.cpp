/*
 * Turns the input state of the current frame into a list of key events by asking about each key of
 * a fixed list. The key list is built on the first call and kept; the event vector is new each
 * time, so asking again under unchanged input gives the same events again.
 */
#include "platform/engine/ui/GUIEvent.h"

namespace engine {
namespace {
// Every keyboard key the engine knows (KeyCode without the mouse buttons).
std::vector<KeyCode> KeyboardKeys() {
    std::vector<KeyCode> keys = {KeyCode::Backspace, KeyCode::Tab, KeyCode::Return, KeyCode::Escape, KeyCode::Space};
    for (int k = int(KeyCode::Alpha0); k <= int(KeyCode::Alpha9); ++k) keys.push_back(KeyCode(k));
    for (int k = int(KeyCode::A); k <= int(KeyCode::Z); ++k) keys.push_back(KeyCode(k));
    keys.push_back(KeyCode::Delete);
    // Range loops like this one need the enumerators from the first to the last name to be
    // consecutive and ascending.
    for (int k = int(KeyCode::UpArrow); k <= int(KeyCode::LeftArrow); ++k) keys.push_back(KeyCode(k));
    for (int k = int(KeyCode::F1); k <= int(KeyCode::F12); ++k) keys.push_back(KeyCode(k));
    for (int k = int(KeyCode::RightShift); k <= int(KeyCode::LeftAlt); ++k) keys.push_back(KeyCode(k));
    return keys;
}
}  // namespace

std::vector<GUIEvent> GUIEvent::KeyEventsThisFrame() {
    static const std::vector<KeyCode> keys = KeyboardKeys();
    std::vector<GUIEvent> events;
    for (KeyCode k : keys) {
        // Two separate tests, down first, so a key that did both yields two events in that order.
        if (Input::GetKeyDown(k)) events.push_back({GUIEventType::KeyDown, k});
        if (Input::GetKeyUp(k)) events.push_back({GUIEventType::KeyUp, k});
    }
    return events;
}

}  // namespace engine
