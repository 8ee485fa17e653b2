/*
 * Counts frames in Update to work out a frame rate and, in OnGUI, draws it together with lines
 * picked out of the event system's text description. CreateInstance builds the component and calls
 * init, which looks up the event system once; OnGUI reads that reference on each pass. The picking
 * is done by regular expressions over rich-text labels, so it depends on the exact wording of that
 * description.
 */
#include "core/debug/UIMonitor.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "platform/engine/Application.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace Ext::Monitor::UI {

namespace {

std::string WithoutLineBreaks(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// Every match of the pattern in its CRLF form, or in its LF form when the CRLF form matches nowhere.
std::vector<std::string> Lines(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    for (const char* end : {"\\r\\n", "\\n"}) {
        // The head goes into the expression unescaped, so a character special to regular
        // expressions would act as one. A last line with no line break after it does not match.
        const std::regex pattern(head + ".*?" + end, std::regex::icase);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            out.push_back(WithoutLineBreaks(it->str()));
        if (!out.empty()) break;
    }
    return out;
}

}  // namespace

void UIMonitor::CreateInstance() {
    if (_mInstance) return;
    engine::GameObject* object = engine::GameObject::Create("_UIMonitor");
    if (!object) return;
    UIMonitor* monitor = object->AddComponent<UIMonitor>();
    _mInstance = monitor;
    monitor->init();
    engine::DontDestroyOnLoad(object);
}

void UIMonitor::init() {
    // A reference already found is kept. If the search fails the reference stays empty, and a
    // later call searches again.
    if (_eventSys) return;
    if (engine::GameObject* found = engine::GameObject::Find("_App/EventSystem"))
        _eventSys = found->GetComponent<engine::EventSystem>();
}

void UIMonitor::Start() {
    m_LastUpdateShowTime = engine::Time::realtimeSinceStartup();
    m_FrameUpdate = 0;
}

void UIMonitor::Update() {
    ++m_FrameUpdate;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - m_LastUpdateShowTime;
    // The division below is never by zero, because elapsed is at least 0.5 here. For example, 45
    // frames in 0.75 s give 60.
    if (elapsed >= m_UpdateShowDeltaTime) {
        m_FPS = static_cast<float>(m_FrameUpdate) / elapsed;
        // The counter and the start time are reset together, so the next period counts just its
        // own frames.
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
}

std::string UIMonitor::_MatchSelect(const std::string& description) {
    std::string out;
    const std::vector<std::string> selected = Lines(description, "<b>Selected:</b>");
    if (!selected.empty()) {
        tmp = selected.front();
        out += tmp + "\n";
    }
    const std::vector<std::string> enter = Lines(description, "<b>pointerEnter</b>: ");
    const std::vector<std::string> press = Lines(description, "<b>pointerPress</b>: ");
    const std::vector<std::string> last = Lines(description, "<b>lastPointerPress</b>: ");
    const std::vector<std::string> drag = Lines(description, "<b>pointerDrag</b>: ");
    // The pointer block needs all four lines: with sizes 2, 1, 1 and 0 the count is 0 and no block
    // is written.
    const size_t count = std::min({enter.size(), press.size(), last.size(), drag.size()});
    if (count >= 1) out += "Pointer:0\n" + enter[0] + "\n" + press[0] + "\n" + last[0] + "\n" + drag[0] + "\n\n";
    return out;
}

void UIMonitor::Awake() {
    engine::GUI::AddDrawer(this, [this] { OnGUI(); });
}

void UIMonitor::OnGUI() {
    // Half the 300-unit box is 150, so on a screen 1920 wide the box runs from 810 to 1110.
    const float left = static_cast<float>(engine::Screen::width() / 2 - 150);
    engine::GUI::Box({left, 0, 300, 150}, "EventSystem");
    engine::EventSystem* events = _eventSys.get();
    // The box is already drawn here, so without an event system it appears empty, with no frame
    // rate either.
    if (!events) return;
    engine::GUI::SetColor({0, 1, 0, 1});
    engine::GUI::Label({left, 20, 300, 150}, _MatchSelect(events->ToString()));
    // Rounded down: 59.9 shows as 59.
    engine::GUI::Label({left, 0, 100, 100}, "FPS: " + std::to_string(static_cast<int64_t>(std::floor(m_FPS))));
}

}  // namespace Ext::Monitor::UI
