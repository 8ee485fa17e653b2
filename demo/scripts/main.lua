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

-- A role described by a pooled record: registered and queued, it becomes an entity on a
-- later frame (at most one a frame) and its creation callback reports its id.
local hero = DataCachePoolMgr.GetCacheRoleData()
hero.ID = 10001
hero.Name = "demo hero"
hero.type = 6
hero.SkinId = 1001
hero:ChangModel(hero.SkinId)
EntityMgr.Roles:AddData(hero.ID, hero)
EntityMgr.addRoleFactory(hero, function(id)
    local record = EntityMgr.Roles:GetData(id)
    print(string.format("demo: role %d created (%s, model %d)", id, record.Name, record.Model.ID))
end)
