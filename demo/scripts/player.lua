-- The demo's main player: the hero, created from the login reply (role type 5, the player id
-- the server gave). Two controls on the map's control canvas steer it:
--   "Joystick": dragging it is the on-screen joystick. The drag's begin touches the stick
--   (ControlStart) and holds it in the drag's direction (ControlActivate), each drag step
--   only turns it (ControlChangeDir: the next sample takes the new direction), and the drag's
--   end releases it (ControlDeActivate): the player runs to the ground a few units ahead
--   along the stick, turned by the camera's yaw, for as long as the stick is held.
--   "GoButton": tapping it clicks a point of the map: the player finds its way there on the
--   navigation map (NavigateToByTrgger with a negative angle: a plain navigation that leaves
--   the camera as it is); the end of the way comes back as command 9 (NavigateReached).
-- The runner's scripted input (demo/runner-input.json) drags the stick and taps the button.
local player = {}

local ClickedPoint = Vector3.New(9, 0, 5)  -- east of the hero, south of the map's wall
local id = nil
local walking = false
-- Where the player last stopped, as its stop report (command 3) gave it: the hero lands from
-- its jump at (3, 2).
local stop = {x = 3, z = 2}
player.summary = "not created"

local function where()
    return string.format("(%.1f, %.1f)", stop.x, stop.z)
end

local function stickDir(e)
    local dx, dy = e.x - e.pressX, e.y - e.pressY
    local length = math.sqrt(dx * dx + dy * dy)
    if length < 1 then return 0, 1 end
    return dx / length, dy / length
end

local function bindControls()
    local stick = GameObject.Find("Joystick")
    local go = GameObject.Find("GoButton")
    if stick == nil or go == nil then
        print("demo: main player controls missing")
        return
    end
    local drag = VelaUI.DragEventListener.Get(stick)
    local from = nil
    drag.onBeginDrag = function(e)
        from = where()
        EntityExtend.ControlStart()
        EntityExtend.ControlActivate(stickDir(e))
        print(string.format("demo: main player %d joystick held, running: %s", id,
            tostring(EntityExtend.IsInState(id, 1))))
    end
    drag.onDrag = function(e) EntityExtend.ControlChangeDir(stickDir(e)) end
    drag.onEndDrag = function()
        -- The release stops the run and reports the stop (command 3) before it returns.
        EntityExtend.ControlDeActivate()
        player.summary = string.format("joystick walk from %s to %s", from, where())
        print(string.format("demo: main player %d joystick released: walked from %s to %s, idle: %s", id, from,
            where(), tostring(EntityExtend.IsInState(id, 0))))
    end
    VelaUI.EventListener.Get(go).onClick = function()
        walking = true
        print(string.format("demo: main player %d goes from %s to the clicked point (%g, %g)", id, where(),
            ClickedPoint.x, ClickedPoint.z))
        EntityExtend.NavigateToByTrgger(id, ClickedPoint.x, ClickedPoint.y, ClickedPoint.z, -1)
    end
end

-- The main player's role id; nil until the hero is made.
function player.Id()
    return id
end

-- The hero's creation callback: it is the main player now.
function player.Created(roleId)
    id = roleId
    player.summary = "created"
    print(string.format("demo: main player %d created from the login reply", id))
    bindControls()
end

-- Command 3 (ReqStopMsg): a role stopped there.
function player.OnStop(roleId, x, _, z)
    if roleId ~= id then return end
    stop.x, stop.z = x, z
end

-- Command 9: the main player's navigation ended (its stop was reported just before).
function player.OnNavigateReached()
    if not walking then return end
    walking = false
    player.summary = player.summary .. string.format(", clicked point reached at %s", where())
    print(string.format("demo: main player %d reached the clicked point at %s", id, where()))
end

return player
