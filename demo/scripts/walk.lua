-- The walk on the demo map: once the scene "demo_map" is loaded, the client installs its
-- navigation map ("data/map/demo.txt", made by nox-navmap from demo/maps/demo.mesh: a 32 x 32 field with a
-- wall across its middle), creates a walker (role type 30, a scenery walker that fades out at the end
-- of its way), places it south of the wall and asks it to go to
-- a point north of it. The walker finds its path round the west end of the wall on the
-- path-finding thread, walks it leg by leg in the run state, and the idle state it comes back
-- to reports the arrival (command 24 onIdle).
local walk = {}

local walkerId = 10003
local start = Vector3.New(8, 0, 3)
local goal = Vector3.New(10, 0, 27)
local moving = false
walk.summary = "not started"

local function onCreated(id)
    print(string.format("demo: walker %d created", id))
    -- Far from anywhere at creation: the server's stop position places it at once.
    MoveHelper.StopMove(id, start)
    moving = true
    walk.summary = "walking"
    print(string.format("demo: walker %d goes from (%g, %g) to (%g, %g)", id, start.x, start.z, goal.x, goal.z))
    MoveHelper.InitMove(id, goal)
end

function walk.OnSceneLoaded(scene)
    if scene ~= "demo_map" then return end
    local installed = SceneNavmeshDataHelper.Parse("demo")
    print("demo: navigation map demo installed: " .. tostring(installed))
    local walker = DataCachePoolMgr.GetCacheRoleData()
    walker.ID = walkerId
    walker.Name = "demo walker"
    walker.type = 30
    walker.SkinId = 1001
    walker.MoveSpeed = 8
    walker:ChangModel(walker.SkinId)
    EntityMgr.Roles:AddData(walker.ID, walker)
    EntityMgr.addRoleFactory(walker, onCreated)
end

-- Command 24 (onIdle): the walker is back at rest.
function walk.OnIdle(id)
    if id ~= walkerId or not moving then return end
    moving = false
    walk.summary = "arrived"
    print(string.format("demo: walker %d arrived", id))
end

return walk
