/*
 * Collects what GUI code asks to draw in one static state, so a pass can be read back as data.
 * RunPass drives it: BeginPass clears the working records and takes over the queued presses, the
 * drawers then add records and use up presses, and EndPass publishes the records for LastPass.
 * Colours are copied into each record as it is made, so a later change affects only what follows.
 * A draw call made between passes is lost, because the next BeginPass clears the working records.
 */
#include "platform/engine/GUI.h"

#include <algorithm>

#include "platform/engine/scene/Component.h"

namespace engine {

namespace {

struct GUIState {
    Color color{1, 1, 1, 1};
    Color background{1, 1, 1, 1};
    std::vector<GUIRecord> current;
    std::vector<GUIRecord> last;
    std::vector<std::string> pendingPresses;  // for the next pass
    std::vector<std::string> presses;         // of this pass
    std::vector<DebugLine> lines;
    struct Drawer {
        Ref<Component> owner;
        std::function<void()> draw;
    };
    std::vector<Drawer> drawers;
};

GUIState& State() {
    static GUIState state;
    return state;
}

// Boxes and labels drawn by a window's content simply follow the window's own record and keep
// windowId -1.
void Record(GUIRecord::Kind kind, Rect rect, const std::string& text, bool layout = false, int32_t windowId = -1) {
    GUIState& s = State();
    s.current.push_back({kind, rect, text, s.color, s.background, layout, windowId});
}

}  // namespace

Color GUI::color() { return State().color; }
void GUI::SetColor(Color c) { State().color = c; }
Color GUI::backgroundColor() { return State().background; }
void GUI::SetBackgroundColor(Color c) { State().background = c; }

void GUI::Box(Rect rect, const std::string& text) { Record(GUIRecord::Kind::Box, rect, text); }
void GUI::Label(Rect rect, const std::string& text) { Record(GUIRecord::Kind::Label, rect, text); }
void GUI::Label(const std::string& text) { Record(GUIRecord::Kind::Label, {}, text, true); }
void GUI::TextArea(Rect rect, const std::string& text) { Record(GUIRecord::Kind::TextArea, rect, text); }

bool GUI::Button(Rect rect, const std::string& text) {
    Record(GUIRecord::Kind::Button, rect, text);
    // Each match removes one entry: with "OK" queued twice, the first two Button calls for "OK" in
    // the pass return true and a third returns false.
    auto& presses = State().presses;
    auto it = std::find(presses.begin(), presses.end(), text);
    if (it == presses.end()) return false;
    presses.erase(it);
    return true;
}

Vector2 GUI::BeginScrollView(Rect rect, Vector2 position, Rect) {
    Record(GUIRecord::Kind::ScrollView, rect, "");
    return position;
}

Rect GUI::Window(int32_t id, Rect rect, const std::function<void(int32_t)>& content, const std::string& title) {
    Record(GUIRecord::Kind::Window, rect, title, false, id);
    if (content) content(id);
    return rect;
}

const std::vector<GUIRecord>& GUI::LastPass() { return State().last; }

void GUI::PressButton(const std::string& text) { State().pendingPresses.push_back(text); }

void GUI::AddDrawer(Component* owner, std::function<void()> draw) {
    if (owner && draw) State().drawers.push_back({Ref<Component>(owner), std::move(draw)});
}

void GUI::RunPass() {
    GUIState& s = State();
    s.drawers.erase(std::remove_if(s.drawers.begin(), s.drawers.end(), [](const GUIState::Drawer& d) { return !d.owner; }),
                    s.drawers.end());
    BeginPass();
    // A drawer may add drawers: those run from the next pass on.
    const std::vector<GUIState::Drawer> drawers = s.drawers;
    // Walking a copy also keeps the running function alive when AddDrawer makes the list
    // reallocate.
    for (const GUIState::Drawer& d : drawers) {
        // Checked per drawer, since an earlier one in this pass may have disabled or destroyed
        // this owner.
        Component* owner = d.owner.get();
        if (owner && !owner->IsDestroyed() && owner->isActiveAndEnabled()) d.draw();
    }
    EndPass();
}

void GUI::BeginPass() {
    GUIState& s = State();
    s.current.clear();
    s.presses = std::move(s.pendingPresses);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    s.pendingPresses.clear();
    s.color = {1, 1, 1, 1};
    s.background = {1, 1, 1, 1};
}

void GUI::EndPass() {
    GUIState& s = State();
    s.last = std::move(s.current);
    s.current.clear();
    s.presses.clear();  // a press nobody answered is not kept
}

void GUI::DrawLine(Vector3 from, Vector3 to, Color color) { State().lines.push_back({from, to, color}); }
const std::vector<DebugLine>& GUI::DebugLines() { return State().lines; }
void GUI::ClearDebugLines() { State().lines.clear(); }

void GUI::Reset() { State() = GUIState{}; }

}  // namespace engine
