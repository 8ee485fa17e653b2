-- A short story cut-scene on the demo map, played by two cut-scene actors (role type 14): the
-- first gets the weapon model on its "weapon_point", walks to a mark, jumps down the road,
-- turns toward the second and dissolves. Each step starts from the last one's completion, and
-- each completion is counted, so a callback that came twice would show.
-- Then the camera's part, once the other demo scenes have had the player camera: camera path 1
-- (data/camerapath/1.xml) is preloaded, the cut-scene camera takes over, flies the path to its
-- end, and the story's end gives the player camera and the hero's ground shadow back.
local player = require("player")
local story = {}

local leadId, partnerId = 10040, 10041
local calls = {}
story.summary = "not started"
-- Seconds from the dissolve to the camera's part: the camera effects scene (camfx.lua) has the
-- player camera and the shadow until then.
story.cameraDelay = 6

local function once(name, nextStep)
    return function()
        calls[name] = (calls[name] or 0) + 1
        print(string.format("demo: story %s done (%d)", name, calls[name]))
        if calls[name] == 1 and nextStep then nextStep() end
    end
end

local cutSceneCamera = "__CGCamera"

local function ended()
    print(string.format("demo: story ended: player camera renders %s, cut-scene camera left %s, shadow follows %s (hero %s)",
        tostring(PlayerCamera.IsRendering()), tostring(GameObject.Find(cutSceneCamera) ~= nil),
        CameraEffects.ShadowTarget(), tostring(player.Id())))
    story.summary = "ended"
end

local function flyPath()
    StoryCGExtend.CGCameraActive(true)
    print(string.format("demo: story camera on: cut-scene camera %s, player camera renders %s",
        tostring(GameObject.Find(cutSceneCamera) ~= nil), tostring(PlayerCamera.IsRendering())))
    StoryCGExtend.PlayCameraPath(1, 1, once("camera path", function()
        StoryCGExtend.StoryCGEnd()
        -- The removed camera goes at the end of the frame, the shadow draws from its next one.
        LuaExtend.SetCountDown(0.5, ended)
    end))
end

local function preloadPath()
    StoryCGExtend.PreloadRes({}, {1}, once("preload", flyPath))
end

local function dissolve()
    StoryCGExtend.EntityDissolveEffect(leadId, 0.5, 1, 1, 1, 1, 1)
    story.summary = "dissolved"
    print(string.format("demo: story actor %d dissolves", leadId))
    LuaExtend.SetCountDown(story.cameraDelay, preloadPath)
end

local function turn()
    StoryCGExtend.EntityLookAtActor(leadId, partnerId)
    print(string.format("demo: story actor %d turns toward %d", leadId, partnerId))
    LuaExtend.SetCountDown(0.5, dissolve)
end

local function jump()
    StoryCGExtend.EntityMoveTo(leadId, 2, 14, 0, 10, 0.8, once("jump", turn))
end

local function walk()
    StoryCGExtend.ActorMoveTo(leadId, "run", 12, 0, 10, 4, once("walk", jump))
end

local function bind()
    StoryCGExtend.ActorBindModel(leadId, 5001, "weapon_point", once("bind", walk))
end

local function actor(id, x, onCreated)
    local data = EntityExtend.GetRoleData()
    data.ID = id
    data.Name = "story actor"
    data.type = 14
    data.SkinId = 1001
    EntityExtend.create(data, function(made)
        StoryCGExtend.Kick(made, x, 0, 10)
        onCreated(made)
    end)
end

function story.OnSceneLoaded(scene)
    if scene ~= "demo_map" then return end
    story.summary = "started"
    actor(partnerId, 18, function() end)
    actor(leadId, 10, function(id)
        print(string.format("demo: story actor %d created", id))
        bind()
    end)
end

return story
