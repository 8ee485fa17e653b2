-- The main player: made through the entity facade once the hero exists, it turns to the
-- demo's target monster and attacks it (its attack record taken by its skill attack state),
-- then it is steered with the
-- on-screen joystick (start, a push to the east held for half a second, release) from open
-- ground north of the storm zone; the scripts report whether its run started and how far it
-- went along the ground.

local drive = {}

local PlayerId = 10005
local TargetId = 10002

local function attack(id)
    EntityExtend.LookAtPos(id, 9, 0, 2)
    local cast = DataCachePoolMgr.GetCacheAttackData()
    cast.Launther = id
    cast.skillGUID = 7
    cast.isNormal = true
    cast.animator = 1
    print(string.format("demo: main player %d attacks role %d: record taken %s, attacking %s", id, TargetId,
        tostring(EntityExtend.Attack(cast)), tostring(EntityExtend.IsInState(id, 7))))
end

local function steer(id)
    local from = EntityExtend.GetEntityPos(id)
    EntityExtend.ControlStart()
    EntityExtend.ControlActivate(1, 0)
    local running = EntityExtend.IsInState(id, 1)
    LuaExtend.SetCountDown(0.5, function()
        EntityExtend.ControlDeActivate()
        local to = EntityExtend.GetEntityPos(id)
        print(string.format("demo: main player %d driven by the joystick: run started %s, moved %.1f along the ground",
            id, tostring(running), math.sqrt((to.x - from.x) ^ 2 + (to.z - from.z) ^ 2)))
    end)
end

function drive.Start()
    local me = EntityExtend.GetRoleData()
    me.ID = PlayerId
    me.Name = "demo player"
    me.type = 5  -- the main player
    me.SkinId = 1002
    me.MoveSpeed = 6
    EntityExtend.create(me, function(id)
        print(string.format("demo: main player %d created", id))
        EntityExtend.Kick(id, 3, 0, 6)
        attack(id)
        LuaExtend.SetCountDown(2.0, function() steer(id) end)
    end)
end

return drive
