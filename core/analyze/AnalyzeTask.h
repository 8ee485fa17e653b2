#pragma once
// One profiled task (a tag): its actions by name, the root action and the innermost open nested
// action. Starting an action opens it under the innermost open one; Stop ends the innermost.
// The CSV form: a header line, then one row per action, depth first from the root, each level
// of nesting one more space before the name; the name field is quoted ("" inside), the numbers
// in the general format with up to 15 significant digits. An action that is its own ancestor
// (a name started again while open above) is written once, at its first place. Main thread.
#include <map>
#include <memory>
#include <string>

#include "core/analyze/AnalyzeAction.h"

namespace VelaAnalyze {

class AnalyzeTask {
public:
    explicit AnalyzeTask(const std::string& tag) : TaskName(tag.empty() ? "None" : tag) {}

    void Start(const std::string& actionName);
    // Ends the innermost open action; nothing when nothing is open.
    void Stop();
    // Forgets the root and the open action; the actions and their totals stay in the map.
    void Reset();
    // The CSV text, lines ended by "\n"; empty without a root.
    std::string ToCsv() const;

    std::string TaskName;
    std::map<std::string, std::unique_ptr<AnalyzeAction>> ActionMap;
    AnalyzeAction* curTask = nullptr;
    AnalyzeAction* subTask = nullptr;
};

}  // namespace VelaAnalyze
