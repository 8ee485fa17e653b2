-- The map "m1", loaded first from its scene bundle ("scenemap/m1/m1") through the scene load
-- chain: the client reports the load's progress (command 21 onLoadSceneProcess), reads the
-- map's data files (trigger areas "data/scenearea/m1.txt", air walls "data/airwall/m1.txt",
-- the navigation map "data/map/m1.txt", occlusion boxes "data/occlus/m1.txt") and reports
-- completion (command 10 OnLoadSceneComplete). The main player is then made south of the
-- map's wall and sent on the installed navigation map into the trigger area; the client
-- reports it entering (command 16 OnEnterSceneArea). Then the demo's own map is loaded.
local scene = {}

local playerId = 10009
local start = Vector3.New(21, 0, 6)
local areaPoint = Vector3.New(25, 0, 6)
local state = "idle"          -- idle, loading, walking, done
local nextMap = nil
local progressReports = 0
scene.summary = "not loaded"

local function onPlayerCreated(id)
    print(string.format("demo: main player %d created on map m1", id))
    EntityExtend.Kick(id, start.x, start.y, start.z)
    -- The main camera follows the main player (it is kept across map loads).
    require("camera").FollowPlayer(id)
    state = "walking"
    print(string.format("demo: main player %d walks into the area at (%g, %g)", id, areaPoint.x, areaPoint.z))
    EntityExtend.NavigateToByTrgger(id, areaPoint.x, areaPoint.y, areaPoint.z, -1)
end

local function createPlayer()
    local player = EntityExtend.GetRoleData()
    player.ID = playerId
    player.Name = "demo player"
    player.type = 5
    player.SkinId = 1001
    player.MoveSpeed = 8
    EntityExtend.create(player, onPlayerCreated)
end

-- Loads "m1"; then(…) runs once the main player has entered the map's trigger area.
function scene.Start(andThen)
    nextMap = andThen
    state = "loading"
    print("demo: loading map m1")
    LuaExtend.LoadSceneByName("m1")
    -- The demo goes on to its own map even if the walk does not end.
    LuaExtend.SetCountDown(4, function()
        if state == "done" then return end
        print("demo: map m1 walk not finished in 4 s (" .. state .. "); going on")
        state = "done"
        if nextMap then nextMap() end
    end)
end

-- Commands 21, 10 and 16; true when the command was the map's.
function scene.OnCommand(id, ...)
    if id == 21 and state == "loading" then
        local progress, text = ...
        progressReports = progressReports + 1
        print(string.format("demo: map m1 progress %.2f %s", progress, tostring(text)))
        return true
    elseif id == 10 and state == "loading" then
        print(string.format("demo: map m1 loaded after %d progress reports", progressReports))
        scene.summary = "loaded"
        createPlayer()
        return true
    elseif id == 16 and state == "walking" then
        local tag, entered = ...
        print(string.format("demo: main player in area %d of map m1: %s", tag, tostring(entered)))
        if entered then
            state = "done"
            scene.summary = "loaded, area " .. tostring(tag) .. " entered"
            if nextMap then nextMap() end
        end
        return true
    end
    return false
end

return scene
