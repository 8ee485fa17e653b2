// The kept wrappers are one list searched from the front: scripts register a few dozen
// handlers, and a lookup happens only when a handler is added or removed, never per call.
// Pending wrappers are a second list, pruned on each new request: an entry whose requests are
// all answered or withdrawn goes then, never from inside its own call.
#include "luaapi/LuaHandlers.h"

#include <algorithm>

std::vector<LuaHandlers::Entry>& LuaHandlers::entries() {
    static std::vector<Entry> list;  // main thread
    return list;
}

void LuaHandlers::prune() {
    std::erase_if(entries(), [](const Entry& e) { return !e.fn.IsAlive(); });
}

std::vector<LuaHandlers::PendingEntry>& LuaHandlers::pending() {
    static std::vector<PendingEntry> list;  // main thread
    return list;
}

void LuaHandlers::prunePending() {
    std::erase_if(pending(), [](const PendingEntry& e) { return *e.waiting <= 0 || !e.fn.IsAlive(); });
}

void LuaHandlers::Forget(lua_State* L) {
    std::erase_if(entries(), [L](const Entry& e) { return !e.fn.IsAlive() || e.fn.State() == L; });
    std::erase_if(pending(), [L](const PendingEntry& e) { return !e.fn.IsAlive() || e.fn.State() == L; });
}

size_t LuaHandlers::KeptCount() {
    prune();
    return entries().size();
}

size_t LuaHandlers::PendingCount() {
    prunePending();
    size_t n = 0;
    for (const PendingEntry& e : pending()) n += static_cast<size_t>(*e.waiting);
    return n;
}
