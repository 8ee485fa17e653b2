#pragma once
// The scripts' entity facade (Lua "EntityExtend"), its ground-warning and trail members: the
// mesh-drawn warning on a role (DoWarn), the trap warnings by trap id (DoTrapWarn,
// DoTrapWarnSimple, RemoveTrapWarn, ClearTrapWarn, UpdateTrapWarn) and a role's afterimage
// trail (CreateGhostShadow, ResetGhostShadow, RemoveGhostShadow). Bind re-opens the facade.
//
// Roles are looked up in the dynamic registry (an EntityRole for DoWarn, a Role for the trail);
// a missing role does nothing. Lengths, widths and times that are not finite numbers are
// refused with a logged error. Static, no state; main thread.
#include <cstdint>

struct lua_State;

class EntityExtendWarnings {
public:
    // For a sector, length carries the angle (degrees) and width the radius.
    static void DoWarn(int64_t id, bool isRe, float length, float width, float time);
    static void DoTrapWarn(int32_t trapId, float x, float y, float z, float angleY, bool isRe, float length,
                           float width, float time, float runTime, bool showWave, int64_t roleId, bool isInEye);
    static void DoTrapWarnSimple(int32_t trapId, float x, float y, float z, float angleY, bool isRe, float length,
                                 float width, float time, float runTime, bool showWave, int64_t roleId);
    static void RemoveTrapWarn(int32_t trapId);
    static void ClearTrapWarn();
    static void UpdateTrapWarn(int32_t trapId, float time);

    // The role's trail: renderers collected and switched on; collected again later; off.
    static void CreateGhostShadow(int64_t id);
    static void ResetGhostShadow(int64_t id);
    static void RemoveGhostShadow(int64_t id);

    static void Bind(lua_State* L);
};
