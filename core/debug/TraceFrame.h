#pragma once
// The error window: collects engine errors and exceptions from the log back end's listener list
// (LogCallback) and shows the first waiting one in a red window titled "错误" with the buttons
// "继续" (drop the shown entry) and "全部取消" (drop all, which closes the window). An info
// message goes to the debug lines (DebugTool); warnings and asserts go nowhere.
//
// The waiting entries are static and bounded: the latest 200 are kept, and an entry equal to
// one already waiting is counted on it instead of being stored again (the window shows the
// count). Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"

class TraceFrame : public engine::Component {
public:
    static constexpr int32_t Window_Width = 550;
    static constexpr int32_t Window_Height = 400;
    static constexpr int32_t Window_Title_Height = 20;
    static constexpr size_t kMaxEntries = 200;

    struct Entry {
        std::string text;
        int32_t count = 1;
    };

    static inline bool windowSwitch = true;

    void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    static const std::vector<Entry>& stack() { return stack_; }
    static void ClearStack() { stack_.clear(); }

    void Awake() override;
    // The GUI pass (registered with the engine GUI on Awake).
    void OnGUI();

    engine::Rect windowRect{0, 0, static_cast<float>(Window_Width), static_cast<float>(Window_Height)};

private:
    static void Push(std::string text);
    void DrawWindow(int32_t id);

    static inline std::vector<Entry> stack_;
    engine::Vector2 scrollPosition_;
    int64_t initialTime_ = 0;
    float rockonTime_ = 10.0f;
    float timer_ = 0.0f;
};
