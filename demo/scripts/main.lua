-- The demo's main script: the client runs it once the Lua host starts. It registers the one
-- handler through which the client calls the scripts, logs every command it receives and plays
-- the main road.

local names = {
    "ReqMoveMsg", "ReqSnycMsg", "ReqStopMsg", "ReqOnAttack", "ReqOnAttackComplete",
    "ReqOnDeathComplete", "onPlayerTouchPoint", "onPlayerTouchPointExit", "NavigateReached",
    "OnLoadSceneComplete", "ReqPing", "MonsterPositionSyncMsg", "onEntityEnterField",
    "onEntityLeaveField", "onMoveReached", "OnEnterSceneArea", "onReloadRoleComplete",
    "onBtnClick", "UpLoadErrorLogMsg", "onEntityDestroyComplete", "onLoadSceneProcess",
    "onPartLoadComplete", "onBreakAttack", "onIdle", "onOutLine", "OnPlayerTouchCover",
    "OnPlayerTouchCoverExit", "onCloseGame", "stateVoidePlay", "onCameraFade", "OnDodgeState",
    "OnStopRunAudio", "CheckShouldShowExitWin",
}

-- SDK: the SDK facade's share, answered by the agent the build runs with (the debug agent on
-- the demo's platforms, which reports success at once). SDK results reach the handler as id
-- 1000 (success) or 1001 (failure) with the action group, the code and the result text.
sdkSummary = {channel = "", deviceId = "", share = "none"}

local function onSdkResult(id, action, code, result)
    sdkSummary.share = string.format("%d,%d,%d,'%s'", id, action, code, tostring(result))
    print(string.format("demo: sdk result %d %d %d '%s'", id, action, code, tostring(result)))
end

local function demoSdkShare()
    sdkSummary.channel = SDKExtend.GetChannelId()
    sdkSummary.deviceId = SDKExtend.GetDeviceID()
    SDKExtend.Share('{"title":"demo"}')
    print(string.format("demo summary: sdk channel=%s deviceId=%s share=%s",
        sdkSummary.channel, sdkSummary.deviceId, sdkSummary.share))
end

-- The stages' summary lines at quit, from what the scripts print (stages.lua); first, so it
-- sees every line.
local stages = require("stages")
-- The main road (log in, messages, heartbeat, store, summary): road.lua.
local road = require("road")
-- The fight (a target, the hero's attack and its effects): fight.lua.
local fight = require("fight")
-- The walk on the demo map: walk.lua.
local walk = require("walk")
-- The bag screen: a limit scroll and a recycling list, flung by the runner (bag.lua).
local bag = require("bag")
-- The main player, steered by the joystick and a trigger point's button (player.lua).
local player = require("player")
-- Role parts: a mounted player and a player on foot (parts.lua).
local parts = require("parts")
-- The map m1 from its scene bundle, and the main player's walk into its trigger area (scene.lua).
local sceneMap = require("scene")
-- The monster's ground warning and the line joining the hero to it: warn.lua.
local warn = require("warn")
-- The main player's attack on the target through the entity facade (drive.lua).
local drive = require("drive")
-- The hero's skill, effect and sound calls against the monster (skillfx.lua).
local skillfx = require("skillfx")
-- A GPU-animated patrol NPC on the demo map (patrol.lua).
local patrol = require("patrol")
-- A story cut-scene played by two cut-scene actors (story.lua).
local story = require("story")

-- The commands the main road answers.
local function onRoadCommand(id, ...)
    if (id == 10 or id == 16 or id == 21) and sceneMap.OnCommand(id, ...) then return end
    if id == 11 then road.OnPing()
    elseif id == 25 then road.OnOutLine()
    elseif id == 24 then walk.OnIdle(...)
    elseif id == 3 then player.OnStop(...)
    elseif id == 9 then player.OnNavigateReached()
    elseif id == 22 then parts.OnPartLoad(...)
    elseif id == 15 then
        fight.OnMoveReached(...)
        patrol.OnMoveReached(...)
    elseif id == 28 then
        road.PrintSummary()
        print("demo summary: walker " .. walk.summary)
        print("demo summary: main player " .. player.summary)
        print("demo summary: camera " .. walk.CameraSummary())
        bag.PrintSummary()
        stages.PrintSummary()
    end
end

local function onCommand(id, ...)
    if id == 1000 or id == 1001 then
        onSdkResult(id, ...)
        return
    end
    local args = {}
    for i = 1, select("#", ...) do
        args[i] = tostring((select(i, ...)))
    end
    print(string.format("demo: command %d %s(%s)", id, names[id] or "?", table.concat(args, ", ")))
    onRoadCommand(id, ...)
end

LuaCallMgr.RegisterHandle(onCommand)
print("demo main.lua loaded: handler registered")
-- The file the launcher's second patch (or the full resource archive) installed below the
-- data root: the game reads what the update brought.
local patchNote = LuaExtend.LoadFile("res/patch_note.txt")
if patchNote ~= nil and patchNote ~= "" then
    print("demo: patch note " .. string.gsub(patchNote, "%s+$", ""))
else
    print("demo: no patch note (the resources are the packaged ones)")
end
demoSdkShare()
-- The standard login. The debug agent does nothing with it; with the SDK tag "u8sdk" on
-- Android the platform SDK answers on a later frame, and its login result reaches the handler
-- as 1000, 1 (USER), 1 (login) and the SDK's JSON text.
SDKExtend.Login("")

road.Start()

-- Damage numbers (floatnum.lua): one floats over the hero when it lands.
local floatnum = require("floatnum")
-- The settings panel (settings.lua), driven by the runner's scripted taps and typing; the chat
-- panel (chat.lua): a broken chat line with a link, and a send button under an overlay that
-- lets taps through; the page view and its grid (pages.lua), dragged by the runner.
local settings = require("settings")
local chat = require("chat")
local pages = require("pages")
-- Name checks, a screenshot and the profiler (utils.lua), once the map's camera is there.
local utils = require("utils")
-- The intro panel (intro.lua) plays a short clip in a video player.
local intro = require("intro")
-- Camera shake, fades, the scan wave and the walker's projected shadow (camfx.lua).
local camfx = require("camfx")

-- A role described by a pooled record: registered and queued, it becomes an entity on a
-- later frame (at most one a frame) and its creation callback reports its id. The hero is the
-- main player (role type 5) of the login reply's player id (10001 when no server is played).
local heroCreated = false
local function createHero(playerId)
    if heroCreated then return end
    heroCreated = true
    local hero = EntityExtend.GetRoleData()
    hero.ID = playerId
    hero.Name = "demo hero"
    hero.type = 5
    hero.MoveSpeed = 6
    hero.SkinId = 1001
    EntityExtend.create(hero, function(id)
        print(string.format("demo: role %d created (%s, model %d)", id, hero.Name, hero.Model.ID))
        player.Created(id)
        require("character").Open(hero.SkinId)  -- the character screen (character.lua)
        -- Its billboard shows the record's name above its head, in the scripts' colour.
        EntityExtend.SetPartColor(id, 1, "255,220,120,255")
        -- The new role jumps through the tween facade: down at 90 %, landed 0.1 s after the end.
        -- It lands in the map's storm zone, whose trigger changes the fog and the sky.
        local jump = TweenLua.RoleJumpTo(id, Vector3.New(3, 0, 2), 3, 1.0, false,
            function(rid)
                print(string.format("demo: role %d landed", rid))
                floatnum.Show(rid, 128)
                drive.Start(rid)
            end,
            function(rid) print(string.format("demo: role %d jumps down", rid)) end)
        print(string.format("demo: role %d jump started: %s", id, tostring(TweenLua.IsPlaying(jump))))
        fight.Start(id)
        warn.Start(id, 10002)
        skillfx.Start(id, 10002)
    end)
end

-- The demo's map (bundles/scenemap/demo_map/demo_map/demo_map.scene, loaded from its bundle): a lightning sky, a storm zone that changes the fog,
-- ambient light and sky when the hero walks in, and a title with a gradient and an outline.
-- The hero and the panels are made once the map is there, so the load does not sweep them away.
local panelsOpen = false
local function openPanels()
    if panelsOpen then return end
    panelsOpen = true
    settings.Open()
    chat.Open()
    pages.Open()
    intro.Open()
    bag.Open()
end

function OnLevelWasLoaded(scene)
    print("demo: scene loaded " .. tostring(scene))
    if scene == "demo_map" then
        road.WhenLoggedIn(10001, createHero)
        parts.Start()
        openPanels()
        walk.OnSceneLoaded(scene)
        patrol.OnSceneLoaded(scene)
        story.OnSceneLoaded(scene)
        utils.Run()
    end
end

-- The map m1 first (scene.lua); once its main player is in its trigger area, the demo's map.
sceneMap.Start(function() LuaExtend.LoadSceneByName("demo_map") end)

function OnApplicationQuit()
    print("demo: quit")
end
