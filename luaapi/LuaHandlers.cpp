// The kept wrappers are one list searched from the front: scripts register a few dozen
// handlers, and a lookup happens only when a handler is added or removed, never per call.
#include "luaapi/LuaHandlers.h"

#include <algorithm>

std::vector<LuaHandlers::Entry>& LuaHandlers::entries() {
    static std::vector<Entry> list;  // main thread
    return list;
}

void LuaHandlers::prune() {
    std::erase_if(entries(), [](const Entry& e) { return !e.fn.IsAlive(); });
}

void LuaHandlers::Forget(lua_State* L) {
    std::erase_if(entries(), [L](const Entry& e) { return !e.fn.IsAlive() || e.fn.State() == L; });
}

size_t LuaHandlers::KeptCount() {
    prune();
    return entries().size();
}
