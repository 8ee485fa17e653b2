/*
 * Turns error log messages into a queue of entries that the player dismisses one by one or all
 * together. LogCallback sorts messages by type and Push merges repeats; on each GUI pass OnGUI
 * opens the window and DrawWindow shows the front entry. The queue is static, so it is shared by
 * all instances, while the window position and scroll offset belong to each component.
 */
#include "core/debug/TraceFrame.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/debug/DebugTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Time.h"

namespace {

// The local date and time in the "en" culture's default form: "M/d/yyyy h:mm:ss AM".
std::string LocalNow() {
    const std::time_t seconds = static_cast<std::time_t>(engine::Time::WallClockMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The 24-hour value is folded to 12 hours: 0 becomes 12 (AM), 12 stays 12 (PM) and 15 becomes
    // 3 (PM).
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return buffer;
}

}  // namespace

void TraceFrame::Awake() {
    engine::GUI::AddDrawer(this, [this] { OnGUI(); });
    initialTime_ = engine::Time::WallClockMilliseconds();
    timer_ = 0.0f;
    (void)rockonTime_;
}

// A repeat raises the count of the waiting entry, which keeps its place in the queue.
void TraceFrame::Push(std::string text) {
    for (Entry& e : stack_)
        if (e.text == text) {
            ++e.count;
            return;
        }
    if (stack_.size() >= kMaxEntries) stack_.erase(stack_.begin());
    stack_.push_back({std::move(text), 1});
}

void TraceFrame::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            // Without the window the text starts with the local time, so the same error logged in
            // two different seconds makes two entries instead of one count.
            if (windowSwitch) Push(condition + "\n" + stackTrace);
            else Push(LocalNow() + "\t" + condition + "\n" + stackTrace + "\n");
            break;
        case engine::LogType::Log: DebugTool::Log({engine::Variant(condition)}); break;
        default: break;
    }
}

void TraceFrame::OnGUI() {
    if (!windowSwitch || stack_.empty()) return;
    engine::GUI::SetBackgroundColor({1, 0, 0, 1});
    // The returned rectangle is stored and passed in again on the next pass, so a moved window
    // keeps its place.
    windowRect = engine::GUI::Window(0, windowRect, [this](int32_t id) { DrawWindow(id); }, "错误");
}

void TraceFrame::DrawWindow(int32_t) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float top = static_cast<float>(Window_Title_Height);
    scrollPosition_ = engine::GUI::BeginScrollView({15, top, Window_Width - 30.0f, 340}, scrollPosition_,
                                                   {15, top, Window_Width - 30.0f, screenHeight});
    // front() needs a waiting entry; OnGUI returns early when there is none. The reference is not
    // used after the buttons below, which erase from the same vector.
    const Entry& shown = stack_.front();
    const std::string text = shown.count > 1 ? shown.text + "\n(x" + std::to_string(shown.count) + ")" : shown.text;
    engine::GUI::TextArea({15, top, Window_Width - 40.0f, screenHeight}, text);
    engine::GUI::EndScrollView();
    // With top at 20 the scroll view ends at 360 and the buttons span 364 to 394, inside the
    // window's initial height of 400.
    const float buttonY = top + 344;
    if (engine::GUI::Button({Window_Width - 110.0f, buttonY, 100, 30}, "继续")) {
        if (!stack_.empty()) stack_.erase(stack_.begin());
    }
    if (engine::GUI::Button({Window_Width - 220.0f, buttonY, 100, 30}, "全部取消")) stack_.clear();
}
