#include "core/analyze/AnalyzeTask.h"

#include <cstdio>
#include <set>

namespace VelaAnalyze {

namespace {

std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void WriteRows(const AnalyzeAction* action, const std::string& prefix, std::set<const AnalyzeAction*>& written,
               std::string& out) {
    if (!written.insert(action).second) return;  // already written higher up: no endless recursion
    const double average = action->CallNum > 0 ? action->TotalTime / action->CallNum : 0.0;
    out += Quoted(prefix + action->ActionName) + "," + Number(action->FirstUseTime) + "," + Number(average) + "," +
           Number(action->TotalTime) + "," + std::to_string(action->CallNum) + "\n";
    for (const AnalyzeAction* child : action->FinishTask) WriteRows(child, prefix + " ", written, out);
}

}  // namespace

void AnalyzeTask::Start(const std::string& actionName) {
    const std::string key = actionName.empty() ? "None" : actionName;
    std::unique_ptr<AnalyzeAction>& slot = ActionMap[key];
    if (!slot) slot = std::make_unique<AnalyzeAction>(key);
    AnalyzeAction* action = slot.get();
    if (!curTask) {
        curTask = action;
        action->HeadAction = nullptr;
        action->Begin();
        return;
    }
    action->HeadAction = subTask;
    action->Begin();
    AnalyzeAction* parent = subTask ? subTask : curTask;
    parent->AddChild(action);
    subTask = action;
}

void AnalyzeTask::Stop() {
    if (!subTask) {
        if (curTask) curTask->Finish();  // a root that is not running ignores it
        return;
    }
    AnalyzeAction* ending = subTask;
    if (AnalyzeAction* child = ending->CurChildAction; child && child != ending) child->Finish();
    else ending->Finish();
    subTask = ending->HeadAction;
}

void AnalyzeTask::Reset() {
    curTask = nullptr;
    subTask = nullptr;
}

std::string AnalyzeTask::ToCsv() const {
    if (!curTask) return "";
    std::string out = "FuncName,FirstUse(ms),AverageUse(ms),TotalUse(ms),Calls\n";
    std::set<const AnalyzeAction*> written;
    WriteRows(curTask, "", written, out);
    return out;
}

}  // namespace VelaAnalyze
