-- The main camera through the entity facade: made as the camera creator makes it (once; it is
-- kept across map loads and set up again on every call), following the main player on the
-- map m1 and the walker on the demo map, and, once the demo map's story has played, handed
-- back from the cut-scene with the main camera's fade (which leaves the camera off, so the
-- game switches it on again).
local camera = {}

-- Seconds after the demo map is loaded: past the story's last step and the camera effects'
-- fades, which the hand-back's own fade would otherwise replace.
local handBackAfter = 6

-- Whether the role's billboard point is in front of the camera (its screen point's depth).
local function inView(id)
    return EntityExtend.WorldToScreenPointByBillBoardPos(id).z > 0
end

-- The camera follows the main player id; whether it is in view then.
function camera.FollowPlayer(id)
    EntityExtend.CreateMianCamera()
    EntityExtend.CreateFollowCamera(id)
    local seen = inView(id)
    print(string.format("demo: main camera follows main player %d (mode %d): in view %s", id,
        EntityExtend.GetHandlerType(), tostring(seen)))
    return seen
end

-- The camera follows another role, turned to the role's own yaw; whether it is in view then.
function camera.FollowRole(id)
    EntityExtend.CreateMianCamera()
    EntityExtend.CreateFollowCameraForOther(id)
    return inView(id)
end

local function handBack()
    print("demo: main camera handed back from the story")
    StoryCGExtend.FadeMainCamera(function()
        print("demo: main camera fade done; switched on again")
        StoryCGExtend.EnableMainCamera(true)
    end)
end

function camera.OnSceneLoaded(scene)
    if scene ~= "demo_map" then return end
    LuaExtend.SetCountDown(handBackAfter, handBack)
end

return camera
