/*
 * Starts, stops and queries a component's routines by name, keeping the engine's handles per name
 * in runs_. A name can have several runs at once: Start adds one without stopping the others, and
 * Stop ends them together. Handles of ended routines can linger, so the engine is asked whether
 * one still runs.
 */
#include "platform/engine/NamedRoutines.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"

namespace engine {

namespace {
bool Running(RoutineHandle h) {
    Engine* e = Engine::Current();
    return e && e->routines().IsRunning(h);
}
}  // namespace

bool NamedRoutines::Start(Component* owner, const std::string& name, Routine routine) {
    if (!owner) return false;
    RoutineHandle h = owner->StartRoutine(std::move(routine));
    // Looked up only after StartRoutine, since the routine may already have run up to its first
    // wait and changed runs_ itself.
    auto& runs = runs_[name];
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](RoutineHandle r) { return !Running(r); }), runs.end());
    // A routine that ended before its first wait is not recorded.
    if (h && Running(h)) runs.push_back(h);
    // True also for a routine that has already ended.
    return static_cast<bool>(h);
}

bool NamedRoutines::Stop(const std::string& name) {
    auto it = runs_.find(name);
    if (it == runs_.end()) return false;
    bool any = false;
    Engine* e = Engine::Current();
    for (RoutineHandle h : it->second)
        if (e && e->routines().Stop(h)) any = true;
    runs_.erase(it);
    return any;
}

bool NamedRoutines::IsRunning(const std::string& name) const {
    auto it = runs_.find(name);
    if (it == runs_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](RoutineHandle h) { return Running(h); });
}

void NamedRoutines::StopAll() {
    Engine* e = Engine::Current();
    for (auto& [name, runs] : runs_)
        for (RoutineHandle h : runs)
            if (e) e->routines().Stop(h);
    runs_.clear();
}

}  // namespace engine
