#pragma once
// The engine's immediate-mode GUI, headless: every GUI pass (once a frame, after LateUpdate)
// runs the registered drawers (AddDrawer: a component's OnGUI, skipped while the component is
// not active and enabled, dropped once it is destroyed) and records what they ask to draw (boxes, labels, buttons, windows, text areas) with
// their rectangles, texts and colours. Nothing is drawn; the last complete pass stays readable
// (LastPass) until the next one ends, so tests and tools read what a frame showed. A button
// press is injected by its text (PressButton) and makes the next pass's Button call with that
// text answer true once. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {

class Component;

struct GUIRecord {
    enum class Kind { Box, Label, Button, Window, TextArea, ScrollView };
    Kind kind = Kind::Label;
    Rect rect;           // (0, 0, 0, 0) for an automatic-layout item
    std::string text;
    Color color;         // the content colour when it was recorded
    Color background;    // the background colour when it was recorded
    bool layout = false; // placed by the automatic layout
    int32_t windowId = -1;
};

// A scene-view debug line (Debug.DrawLine): nothing is drawn, the lines are kept for tests.
struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

class GUI {
public:
    static void DrawLine(Vector3 from, Vector3 to, Color color = {1, 1, 1, 1});
    // The debug lines drawn since the engine started (or ClearDebugLines).
    static const std::vector<DebugLine>& DebugLines();
    static void ClearDebugLines();

    static Color color();
    static void SetColor(Color c);
    static Color backgroundColor();
    static void SetBackgroundColor(Color c);

    static void Box(Rect rect, const std::string& text);
    static void Label(Rect rect, const std::string& text);
    // A label placed by the automatic layout.
    static void Label(const std::string& text);
    // True when a press of a button with this text was injected for this pass (once).
    static bool Button(Rect rect, const std::string& text);
    static void TextArea(Rect rect, const std::string& text);
    static Vector2 BeginScrollView(Rect rect, Vector2 position, Rect viewRect);
    static void EndScrollView() {}
    // Records the window and runs its content; returns the rectangle (a drag is not modelled).
    static Rect Window(int32_t id, Rect rect, const std::function<void(int32_t)>& content, const std::string& title);

    // The records of the last complete pass.
    static const std::vector<GUIRecord>& LastPass();
    // Injects a press of the button with this text for the next pass.
    static void PressButton(const std::string& text);

    // Registers a component's GUI code for every pass, in the order added.
    static void AddDrawer(Component* owner, std::function<void()> draw);
    // The frame loop's GUI pass.
    static void RunPass();
    // Forgets everything (a new engine).
    static void Reset();

private:
    static void BeginPass();
    static void EndPass();
};

}  // namespace engine
