#pragma once
// One named action of a profiled task: its stopwatch, first and total duration (ms), number of
// starts, the action to return to when it ends, the child open under it and its children in
// the order they were first started under it. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VelaAnalyze {

class AnalyzeAction {
public:
    explicit AnalyzeAction(const std::string& name) : ActionName(name.empty() ? "None" : name) {}

    // Restarts the stopwatch and counts the call.
    void Begin();
    // Stops the stopwatch and adds its time; a finish of an action that is not running is
    // ignored. Clears the parent's open child when it is this action.
    void Finish();
    // Adds a child once (first-start order) and makes it the open child.
    void AddChild(AnalyzeAction* child);

    std::string ActionName;
    double FirstUseTime = 0;  // ms; 0 until a non-zero duration is measured
    double TotalTime = 0;     // ms
    int32_t CallNum = 0;
    AnalyzeAction* HeadAction = nullptr;
    AnalyzeAction* CurChildAction = nullptr;
    std::vector<AnalyzeAction*> FinishTask;
    bool running = false;

private:
    int64_t beginMs_ = 0;
};

}  // namespace VelaAnalyze
