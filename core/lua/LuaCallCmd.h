#pragma once
// The command ids that the system passes to the Lua handler registered by the scripts,
// 1 to 33 in this order. The argument shape sent with each is noted beside it.
#include <cstdint>

enum class LuaCallCmd : int32_t {
    ReqMoveMsg = 1,            // role id, current x, y, z, last point x, y, z
    ReqSnycMsg,                // role id, x, y, z
    ReqStopMsg,                // role id, x, y, z
    ReqOnAttack,               // role id, second int64
    ReqOnAttackComplete,       // role id, second int64
    ReqOnDeathComplete,        // role id
    onPlayerTouchPoint,        // two int64 ids
    onPlayerTouchPointExit,    // two int64 ids
    NavigateReached,           // none
    OnLoadSceneComplete,       // none
    ReqPing,                   // none (heartbeat)
    MonsterPositionSyncMsg,    // role id, x, y, z
    onEntityEnterField,        // two int64 ids
    onEntityLeaveField,        // two int64 ids
    onMoveReached,             // role id, bool
    OnEnterSceneArea,          // area id, entered
    onReloadRoleComplete,      // role id, bool
    onBtnClick,                // the clicked control's transform
    UpLoadErrorLogMsg,         // declared only; never sent
    onEntityDestroyComplete,   // role id, int
    onLoadSceneProcess,        // progress, text
    onPartLoadComplete,        // role id, part flag
    onBreakAttack,             // two int64
    onIdle,                    // role id
    onOutLine,                 // one object: a boxed bool (the server went silent)
    OnPlayerTouchCover,        // two int64 ids
    OnPlayerTouchCoverExit,    // two int64 ids
    onCloseGame,               // none
    stateVoidePlay,            // int
    onCameraFade,              // int (1 fade in), duration
    OnDodgeState,              // one object: a boxed int64 role id
    OnStopRunAudio,            // none
    CheckShouldShowExitWin,    // none (Escape went down)
};
static_assert(static_cast<int32_t>(LuaCallCmd::CheckShouldShowExitWin) == 33);
