-- The demo's main script: the client runs it once the Lua host starts. It registers the one
-- handler through which the client calls the scripts, and logs every command it receives.

local names = {
    "ReqMoveMsg", "ReqSnycMsg", "ReqStopMsg", "ReqOnAttack", "ReqOnAttackComplete",
    "ReqOnDeathComplete", "onPlayerTouchPoint", "onPlayerTouchPointExit", "NavigateReached",
    "OnLoadSceneComplete", "ReqPing", "MonsterPositionSyncMsg", "onEntityEnterField",
    "onEntityLeaveField", "onMoveReached", "OnEnterSceneArea", "onReloadRoleComplete",
    "onBtnClick", "UpLoadErrorLogMsg", "onEntityDestroyComplete", "onLoadSceneProcess",
    "onPartLoadComplete", "onBreakAttack", "onIdle", "onOutLine", "OnPlayerTouchCover",
    "OnPlayerTouchCoverExit", "onCloseGame", "stateVoidePlay", "onCameraFade", "OnDodgeState",
    "OnStopRunAudio", "CheckShouldShowExitWin",
}

local function onCommand(id, ...)
    local args = {}
    for i = 1, select("#", ...) do
        args[i] = tostring((select(i, ...)))
    end
    print(string.format("demo: command %d %s(%s)", id, names[id] or "?", table.concat(args, ", ")))
end

LuaCallMgr.RegisterHandle(onCommand)
print("demo main.lua loaded: handler registered")

function OnLevelWasLoaded(scene)
    print("demo: scene loaded " .. tostring(scene))
end

function OnApplicationQuit()
    print("demo: quit")
end
