-- The demo's ground warning: before the monster strikes, a trap warning (a circular area that
-- follows the monster) shows on the ground under it and fills as the scripts report the
-- strike's elapsed time; when the strike lands the warning is removed. Meanwhile a line effect
-- joins the hero to the monster.

local warn = {}

local TrapId = 501
local LineEffect = 3
local StrikeSeconds = 2.0

local function lineRecord()
    local data = EffectExtend.GetEffectData()
    data.uniqueID = LineEffect
    data.id = 6003
    data.etype = 4  -- a line effect
    data.bindtype = 0
    data.bundle = "fx_line"
    data.duration = StrikeSeconds
    data.moveSpeed = 2
    data.poolType = 2
    data.poolCount = 1
    data.poolUserInterval = 1
    return data
end

local function strike(heroId, targetId)
    -- A circle of radius 3 under the monster, for the player (in eye): it follows the monster.
    EntityExtend.DoTrapWarn(TrapId, 0, 0, 0, 0, false, 3, 3, StrikeSeconds, 0, true, targetId, true)
    print(string.format("demo: trap warning %d created under role %d", TrapId, targetId))
    EffectExtend.CreateSkillEffect(lineRecord(), heroId, targetId, 0, 0, 0,
        function(id) print(string.format("demo: effect %d (line) ended", id)) end,
        function(id) print(string.format("demo: effect %d (line) joins role %d to role %d", id, heroId, targetId)) end)
    local elapsed = 0
    local updates = 0
    LuaExtend.SetCountDownbyStep(StrikeSeconds, 0.5, function()
        print(string.format("demo: trap warning %d removed, role %d strikes", TrapId, targetId))
        EntityExtend.RemoveTrapWarn(TrapId)
    end, function()
        elapsed = elapsed + 0.5
        updates = updates + 1
        EntityExtend.UpdateTrapWarn(TrapId, elapsed)
        if updates == 1 then
            print(string.format("demo: trap warning %d updated to %.1f s", TrapId, elapsed))
        end
    end)
end

-- Called with the hero's id once it is created; the monster (targetId) comes a frame or more
-- later, so the warning starts a moment after.
function warn.Start(heroId, targetId)
    LuaExtend.SetCountDown(1.0, function() strike(heroId, targetId) end)
end

return warn
