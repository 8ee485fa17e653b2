-- The run's stages in a few summary lines at quit: the maps, the hero, the fight, the panels, the
-- character screen and the story's cut-scene.
-- The facts are taken from the lines the other scripts print as they go (print is wrapped
-- once, here), so no script has to report to this one and each keeps its own log line.
local stages = {}

local maps, navigation = {}, "no"
local hero, roles, partArrivals = "none", 0, 0
local hitState, blood, bullet = "no hit", "untouched", "not fired"
local effectsOn, effectsEnded, warningShown, warningRemoved = 0, 0, false, false
local panels = {}
local modelShown, modelTurned, modelClosed = false, false, false
local storyFlown, storyEnded, handedBack = false, false, false

local rules = {
    {"^demo: scene loaded (%S+)$", function(name) table.insert(maps, name) end},
    {"^demo: navigation map (%S+) installed: (%a+)$", function(name, ok) navigation = name .. " " .. ok end},
    {"^demo: main player (%d+) created from the login reply", function(id) hero = id end},
    {"^demo: role %d+ created", function() roles = roles + 1 end},
    {"^demo: command 22 ", function() partArrivals = partArrivals + 1 end},
    {"^demo: role %d+ hit by role %d+, in its hit state: (%a+)", function(s) hitState = s end},
    {"^demo: role %d+ blood bar at ([%d.]+)", function(v) blood = v end},
    {"^demo: bullet %d+ reached role %d+: (%a+)", function(s) bullet = s end},
    {"^demo: effect %d+ %(%a+%) ended", function() effectsEnded = effectsEnded + 1 end},
    {"^demo: effect %d+ %(%a+%) [oj]", function() effectsOn = effectsOn + 1 end},  -- "on role", "joins"
    {"^demo: trap warning %d+ created", function() warningShown = true end},
    {"^demo: trap warning %d+ removed", function() warningRemoved = true end},
    {"^demo: (%a+) panel open", function(name) table.insert(panels, name) end},
    {"^demo: (bag) open", function(name) table.insert(panels, name) end},
    {"^demo: character model loaded, the image shows", function() modelShown = true end},
    {"^demo: character model turned by the drag", function() modelTurned = true end},
    {"^demo: character screen closed", function() modelClosed = true end},
    {"^demo: story camera path done", function() storyFlown = true end},
    {"^demo: story ended:", function() storyEnded = true end},
    {"^demo: main camera fade done", function() handedBack = true end},
}

local plainPrint = print
print = function(...)
    plainPrint(...)
    local line = tostring((...))
    if line:sub(1, 6) ~= "demo: " then return end
    for _, rule in ipairs(rules) do
        local found = {line:match(rule[1])}
        if #found > 0 then
            rule[2]((table.unpack or unpack)(found))
            return
        end
    end
end

-- Lua command 28 (onCloseGame).
function stages.PrintSummary()
    local lines = {
        string.format("maps %s loaded, navigation map %s", #maps > 0 and table.concat(maps, ", ") or "none",
                      navigation),
        string.format("hero %s from the login reply, roles created %d, parts arrived %d", hero, roles,
                      partArrivals),
        string.format("fight hit state %s, blood bar %s, bullet reached %s, effects %d played %d ended, "
                      .. "ground warning shown %s removed %s", hitState, blood, bullet, effectsOn, effectsEnded,
                      tostring(warningShown), tostring(warningRemoved)),
        "panels opened " .. (#panels > 0 and table.concat(panels, ", ") or "none"),
        string.format("character screen model shown %s, turned %s, given back %s", tostring(modelShown),
                      tostring(modelTurned), tostring(modelClosed)),
        string.format("cut-scene camera path flown %s, story ended %s, main camera handed back %s", tostring(storyFlown),
                      tostring(storyEnded), tostring(handedBack)),
    }
    for _, line in ipairs(lines) do plainPrint("demo summary: " .. line) end
end

return stages
