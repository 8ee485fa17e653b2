-- Role parts on the demo map: a player rides its mount with its weapon and wing, a
-- second player stands on foot with its weapon in hand. Each part's arrival reaches the
-- handler as command 22 (role id, part flag); once a role's parts are all in, where each part
-- hangs is logged.

local parts = {}

local riderId = 10005
local footmanId = 10006
local flagNames = {[2] = "magic weapon", [3] = "mount", [4] = "weapon", [5] = "wing", [7] = "guard"}
-- The parts each role waits for, by flag.
local expected = {[riderId] = {3, 4, 5, 2}, [footmanId] = {4}}
local arrived = {[riderId] = {}, [footmanId] = {}}

-- The first node named `name` under `t` (depth first), or nil.
local function find(t, name)
    if t == nil then return nil end
    if t.name == name then return t end
    for i = 0, t.childCount - 1 do
        local found = find(t:GetChild(i), name)
        if found ~= nil then return found end
    end
    return nil
end

-- The name of the first child of `point` whose name starts with `prefix`, or "nothing".
local function holds(point, prefix)
    if point == nil then return "no point" end
    for i = 0, point.childCount - 1 do
        local child = point:GetChild(i)
        if string.sub(child.name, 1, #prefix) == prefix then return child.name end
    end
    return "nothing"
end

local function report(id)
    local role = GameObject.Find(tostring(id))
    if role == nil then
        print(string.format("demo: parts of role %d: the role is gone", id))
        return
    end
    local root = role.transform
    if id == riderId then
        local saddle = find(root, "saddle")
        print(string.format("demo: parts rider %d: saddle holds %s, weapon2 holds %s, hest holds %s",
            id, holds(saddle, "role_1003"), holds(find(root, "weapon2"), "weapon_5001"),
            holds(find(root, "hest"), "wing_5101")))
    else
        print(string.format("demo: parts footman %d: weapon holds %s, weapon2 holds %s",
            id, holds(find(root, "weapon"), "weapon_5001"), holds(find(root, "weapon2"), "weapon_5001")))
    end
end

-- Command 22: notes the part and reports the role once all its parts are in.
function parts.OnPartLoad(id, flag)
    local seen = arrived[id]
    if seen == nil then return end
    seen[flag] = true
    print(string.format("demo: role %d part loaded: %s", id, flagNames[flag] or tostring(flag)))
    for _, wanted in ipairs(expected[id]) do
        if not seen[wanted] then return end
    end
    expected[id] = {}
    report(id)
end

local function record(id, name, roleType, at)
    local r = EntityExtend.GetRoleData()
    r.ID = id
    r.Name = name
    r.type = roleType
    r.SkinId = 1003
    r.WeaponId = 5001
    r.MoveSpeed = 3
    return r
end

local started = false
function parts.Start()
    if started then return end
    started = true
    local rider = record(riderId, "demo rider", 1)
    rider.WingId = 5101
    rider.MountId = 5201
    rider.MagicWeaponId = 5301
    EntityExtend.create(rider, function(id)
        print(string.format("demo: player %d created riding, with weapon, wing, mount and companion", id))
    end)
    local footman = record(footmanId, "demo footman", 1)
    EntityExtend.create(footman, function(id)
        print(string.format("demo: player %d created on foot with a weapon", id))
    end)
end

return parts
