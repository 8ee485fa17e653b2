/*
 * Keeps weak references to trap warnings in one function-local map, which the methods share
 * through pool(). remove and update find their warning through Get, which drops a dead entry on
 * the way; the create template in the header calls Get and validArguments before store.
 */
#include "presentation/skill/WarnTrapMgr.h"

#include <cmath>

std::map<int32_t, engine::Ref<TrapWarning>>& WarnTrapMgr::pool() {
    static std::map<int32_t, engine::Ref<TrapWarning>> warnings;
    return warnings;
}

TrapWarning* WarnTrapMgr::Get(int32_t trapId) {
    auto& p = pool();
    auto at = p.find(trapId);
    if (at == p.end()) return nullptr;
    if (!at->second.IsLive()) {
        p.erase(at);
        return nullptr;
    }
    return at->second.get();
}

bool WarnTrapMgr::validArguments(int32_t trapId, float length, float width, float time, float runTime) {
    // The first bad value in this order is the one named; further ones go unreported.
    const char* bad = !std::isfinite(length) ? "length"
                      : !std::isfinite(width) ? "width"
                      : !std::isfinite(time)  ? "time"
                      : !std::isfinite(runTime) ? "runTime"
                                                : nullptr;
    if (!bad) return true;
    engine::Debug::LogError("WarnTrapMgr: warning " + std::to_string(trapId) + " refused: its " + bad +
                            " is not a finite number");
    return false;
}

void WarnTrapMgr::store(int32_t trapId, TrapWarning* warning) { pool()[trapId] = engine::Ref<TrapWarning>(warning); }

void WarnTrapMgr::remove(int32_t trapId) {
    TrapWarning* w = Get(trapId);
    if (!w) return;
    // The entry goes first, so the id is free for create at once. Erasing it leaves the object
    // alone, since the reference is weak.
    pool().erase(trapId);
    engine::Object::Destroy(w->gameObject());
}

void WarnTrapMgr::update(int32_t trapId, float time) {
    TrapWarning* w = Get(trapId);
    if (!w) return;
    if (!std::isfinite(time)) {
        engine::Debug::LogError("WarnTrapMgr: update of warning " + std::to_string(trapId) +
                                " refused: its time is not a finite number");
        return;
    }
    w->update(time);
}

void WarnTrapMgr::clear() {
    // Walks the map itself: remove would erase entries under the running loop. Dead references
    // give null and are skipped.
    for (auto& [id, ref] : pool())
        if (TrapWarning* w = ref.get()) engine::Object::Destroy(w->gameObject());
    pool().clear();
}
