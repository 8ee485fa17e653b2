-- A crowd NPC of the demo map animated on the GPU: a GPU patrol NPC (role type 69) whose model
-- ("npc_gpu") carries a GPU animation player and its asset (clips "idle" and "walk", two bodies,
-- two colour sets). The client gives it a GPU animator with a random body and colour set; it
-- idles, walks its route in the run state (the animator cross-fades into "walk") and idles again
-- at each point (back to "idle"). Each arrival is reported by command 15 (onMoveReached).
local patrol = {}

local npcId = 10007
local route = {Vector3.New(20, 0, 5), Vector3.New(26, 0, 5), Vector3.New(20, 0, 5)}
local leg = 0
patrol.summary = "not started"

local function nextLeg(id)
    leg = leg + 1
    local point = route[leg + 1]
    if not point then
        patrol.summary = "route done"
        print(string.format("demo: gpu npc %d walked its route", id))
        return
    end
    EntityExtend.InitMove(id, point.x, point.y, point.z)
    print(string.format("demo: gpu npc %d walks to (%g, %g), in its run state: %s", id, point.x, point.z,
        tostring(EntityExtend.IsInState(id, 1))))
end

local function onCreated(id)
    EntityExtend.StopMove(id, route[1].x, route[1].y, route[1].z)
    print(string.format("demo: gpu npc %d created, in its idle state: %s", id, tostring(EntityExtend.IsInState(id, 0))))
    patrol.summary = "walking"
    LuaExtend.SetCountDown(1.0, function() nextLeg(id) end)
end

function patrol.OnSceneLoaded(scene)
    if scene ~= "demo_map" then return end
    local npc = EntityExtend.GetRoleData()
    npc.ID = npcId
    npc.Name = "demo gpu npc"
    npc.type = 69
    npc.SkinId = 6001
    npc.MoveSpeed = 4
    EntityExtend.create(npc, onCreated)
end

-- Command 15: the NPC reached a point of its route; it idles a moment, then walks on.
function patrol.OnMoveReached(id, success)
    if id ~= npcId then return end
    print(string.format("demo: gpu npc %d reached its point: %s", id, tostring(success)))
    LuaExtend.SetCountDown(0.5, function() nextLeg(id) end)
end

return patrol
