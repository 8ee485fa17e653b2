#pragma once
// The scripts' effect facade (Lua "EffectExtend"): records from the effect manager's pool and
// effects played for roles, through EffectMgr (made on first use). Static, no state; main
// thread. Also binds the record type "EffectData" (its 29 fields under their own names, and
// IsDispose) and the value type "Color".
//
// The callbacks are Lua functions, kept by the effect and released with it; an error inside one
// is logged and the effect goes on. Roles are looked up in the dynamic registry; a missing
// caster or target is simply none.
#include <cstdint>
#include <memory>
#include <optional>

#include <lua.hpp>

#include "platform/lua/FunctionRef.h"

class EffectData;

class EffectExtend {
public:
    // An empty record from the manager's pool.
    static std::shared_ptr<EffectData> GetEffectData();
    // The effect of the record for the two roles (either may be missing), not a cut-scene one.
    static void CreateSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId, float x,
                                  float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                  const std::optional<LuaBind::FunctionRef>& onBegin);
    // Disposes the live effect of the id; an id that is not live does nothing.
    static void RemoveEffect(int32_t fxid);

    static void Bind(lua_State* L);
};
