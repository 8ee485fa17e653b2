/*
 * Static functions append to one shared line buffer, and the component's GUI callback turns that
 * buffer into labels. Log only formats its items and passes the text to LogString, the single
 * place that enforces the size limit. CreateInstance makes the component, whose Awake registers
 * the callback; until then lines gather without being drawn.
 */
#include "core/debug/DebugTool.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GUI.h"
#include "platform/engine/scene/GameObject.h"

void DebugTool::CreateInstance() {
    if (mInstance_) return;
    engine::GameObject* object = engine::GameObject::Create("Debug");
    // Nothing is stored on this path, so a later call tries again.
    if (!object) return;
    mInstance_ = object->AddComponent<DebugTool>();
    engine::DontDestroyOnLoad(object);
}

void DebugTool::LogString(const std::string& text) {
    // The test runs before the append: at 20 lines nothing goes and the list grows to 21; at 21
    // one goes and the new line restores 21.
    if (mLines_.size() > 20) mLines_.erase(mLines_.begin());
    mLines_.push_back(text);
}

void DebugTool::Log(const std::vector<engine::Variant>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ", ";
        line += items[i].IsNil() ? std::string("null") : items[i].AsText();
    }
    LogString(line);
}

void DebugTool::Clear() { mLines_.clear(); }

void DebugTool::SetDebug(bool print) { mIsPrint_ = print; }

void DebugTool::hideAndShow() { mIsPrint_ = !mIsPrint_; }

void DebugTool::SetDebugRaycast(bool value) {
    if (!engine::Engine::Current()) return;
    mRayDebug_ = value;
    // Passing false leaves an existing tool in place.
    if (value) CreateInstance();
}

void DebugTool::DrawBounds(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min();
    const engine::Vector3 hi = bounds.max();
    const float z = bounds.center.z;
    engine::GUI::DrawLine({lo.x, lo.y, z}, {hi.x, lo.y, z});  // bottom
    engine::GUI::DrawLine({lo.x, lo.y, z}, {lo.x, hi.y, z});  // left
    engine::GUI::DrawLine({hi.x, lo.y, z}, {hi.x, hi.y, z});  // right
    engine::GUI::DrawLine({lo.x, hi.y, z}, {hi.x, hi.y, z});  // top
}

// mInstance_ is left alone, so a live component goes on drawing.
void DebugTool::ResetState() {
    mLines_.clear();
    mIsPrint_ = true;
    mRayDebug_ = false;
}

void DebugTool::Awake() {
    engine::GUI::AddDrawer(this, [this] { OnGUI(); });
}

void DebugTool::OnGUI() {
    if (!mIsPrint_) return;
    engine::GUI::SetColor({0, 1, 0, 1});
    for (const std::string& line : mLines_) engine::GUI::Label(line);
}
