#pragma once
// Routines started and stopped by name on one component: a component keeps one of these and
// starts its frame tasks through it. Starting a name that is still running starts a second
// run beside the first (both are stopped by name). On an inactive object nothing starts and
// the engine logs why (Component::StartRoutine). Main thread.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Component;

class NamedRoutines {
public:
    // Starts routine on owner under name. Returns whether it started.
    bool Start(Component* owner, const std::string& name, Routine routine);
    // Stops every run of name. Returns whether one was running.
    bool Stop(const std::string& name);
    bool IsRunning(const std::string& name) const;
    void StopAll();

private:
    std::unordered_map<std::string, std::vector<RoutineHandle>> runs_;
};

}  // namespace engine
