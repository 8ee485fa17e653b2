#include "core/analyze/AnalyzeAction.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace VelaAnalyze {

void AnalyzeAction::Begin() {
    beginMs_ = engine::Time::WallClockMilliseconds();
    running = true;
    ++CallNum;
}

void AnalyzeAction::Finish() {
    if (!running) return;
    running = false;
    const double elapsed = static_cast<double>(engine::Time::WallClockMilliseconds() - beginMs_);
    if (FirstUseTime == 0) FirstUseTime = elapsed;
    TotalTime += elapsed;
    if (HeadAction && HeadAction->CurChildAction == this) HeadAction->CurChildAction = nullptr;
}

void AnalyzeAction::AddChild(AnalyzeAction* child) {
    if (std::find(FinishTask.begin(), FinishTask.end(), child) == FinishTask.end()) FinishTask.push_back(child);
    CurChildAction = child;
}

}  // namespace VelaAnalyze
