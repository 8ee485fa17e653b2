-- The walk on the demo map: once the scene "demo_map" is loaded, the client installs its
-- navigation map ("data/map/demo_map.txt", named as the scene whose paths it answers, made by nox-navmap from demo/maps/demo.mesh: a 32 x 32 field with a
-- wall across its middle), creates a walker (role type 30, a scenery walker that fades out at the end
-- of its way), places it south of the wall and asks it to go to
-- a point north of it. The walker finds its path round the west end of the wall on the
-- path-finding thread, walks it leg by leg in the run state, and the idle state it comes back
-- to reports the arrival (command 24 onIdle).
--
-- The main camera (camera.lua) follows the walker, turned to its yaw; a swipe of
-- the runner's input turns it, and the occlusion box of "data/occlus/demo.txt" (in front of the
-- "Pillar" of the map, between the camera and the walker's start) fades while it stands between
-- them. The walk's summary reports what the camera did.
local walk = {}

local walkerId = 10003
local start = Vector3.New(8, 0, 3)
local goal = Vector3.New(10, 0, 27)
local moving = false
walk.summary = "not started"
local camera = {following = false, fadedSeen = 0, yawAtStart = 0}

-- Samples the camera every 0.2 s while the walker walks.
local function watchCamera()
    camera.fadedSeen = math.max(camera.fadedSeen, OcclusionBoxHelper.FadedCount())
    if moving then LuaExtend.SetCountDown(0.2, watchCamera) end
end

function walk.CameraSummary()
    return string.format("follows walker %s, %.1f from it, turned by %.0f degrees, faded boxes seen %d",
        tostring(camera.following), PlayerCamera.DistanceTo(walkerId), PlayerCamera.Yaw() - camera.yawAtStart,
        camera.fadedSeen)
end

local function onCreated(id)
    print(string.format("demo: walker %d created", id))
    -- Far from anywhere at creation: the server's stop position places it at once.
    EntityExtend.StopMove(id, start.x, start.y, start.z)
    moving = true
    walk.summary = "walking"
    camera.following = require("camera").FollowRole(id)
    camera.yawAtStart = PlayerCamera.Yaw()
    print("demo: the camera follows walker " .. id .. ": " .. tostring(camera.following))
    watchCamera()
    print(string.format("demo: walker %d goes from (%g, %g) to (%g, %g)", id, start.x, start.z, goal.x, goal.z))
    EntityExtend.InitMove(id, goal.x, goal.y, goal.z)
end

function walk.OnSceneLoaded(scene)
    if scene ~= "demo_map" then return end
    local installed = SceneNavmeshDataHelper.Parse("demo_map")
    print("demo: navigation map demo installed: " .. tostring(installed))
    OcclusionBoxHelper.Parse("demo")
    local walker = EntityExtend.GetRoleData()
    walker.ID = walkerId
    walker.Name = "demo walker"
    walker.type = 30
    walker.SkinId = 1001
    walker.MoveSpeed = 8
    EntityExtend.create(walker, onCreated)
end

-- Command 24 (onIdle): the walker is back at rest.
function walk.OnIdle(id)
    if id ~= walkerId or not moving then return end
    moving = false
    walk.summary = "arrived"
    print(string.format("demo: walker %d arrived", id))
end

return walk
