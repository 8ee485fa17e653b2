#pragma once
// The scripts' effect facade (Lua "EffectExtend"): records from the effect manager's pool,
// effects played for roles, magic weapons and plain nodes, changes to live effects, through
// EffectMgr (made on first use), and effect objects loaded through the pools by model row. Static, no state; main
// thread. Also binds the record type "EffectData" (its 29 fields under their own names, and
// IsDispose) and the value type "Color".
//
// The callbacks are Lua functions, kept by the effect and released with it; an error inside one
// is logged and the effect goes on. Roles are looked up in the dynamic registry; a missing
// caster or target is simply none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <lua.hpp>

#include "platform/lua/FunctionRef.h"

class EffectData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectExtend {
public:
    // An empty record from the manager's pool.
    static std::shared_ptr<EffectData> GetEffectData();
    // The effect of the record for the two roles (either may be missing), not a cut-scene one.
    static void CreateSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId, float x,
                                  float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                  const std::optional<LuaBind::FunctionRef>& onBegin);
    // The same as a cut-scene effect.
    static void CreateCGSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId,
                                    float x, float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                    const std::optional<LuaBind::FunctionRef>& onBegin);
    // The effect on the model of the caster's magic weapon; nothing (no callback either)
    // without a role, a magic weapon or its model. onBegin is not used.
    static void CreateMWSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, float x, float y,
                                    float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                    const std::optional<LuaBind::FunctionRef>& onBegin);
    // The effect bound to any node.
    static void CreateTransEffect(const std::shared_ptr<EffectData>& data, engine::Transform* transform, float x,
                                  float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete);
    // Disposes the live effect of the id; an id that is not live does nothing.
    static void RemoveEffect(int32_t fxid);
    // Colour, rotation (Euler degrees), position and scale of a live effect; others ignored.
    static void ChangeEffectColor(int32_t fxid, float r, float g, float b, float a);
    static void ChangeEffectRotate(int32_t fxid, float x, float y, float z);
    static void ChangeEffectTrans(int32_t fxid, float x, float y, float z, float sx, float sy, float sz);
    static int32_t GetShowEffectCount();
    // An effect object through the pools by its model row (the id lower-cased):
    // handler(path, ok, object) as the pool answers. Without a row the handler gets
    // (lower-cased id, false, nil) at once.
    static void LoadEffect(const std::string& id, const LuaBind::FunctionRef& handler, bool isBuildIn, int32_t ptype,
                           int32_t userInterval, int32_t initCount);
    // The object goes back to its pool.
    static void ReleaseEffect(engine::GameObject* object);

    static void Bind(lua_State* L);
};
