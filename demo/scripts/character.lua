-- The demo's character screen: a prefab of the UI bundle "prefabs/ui/character" whose
-- "CharacterModel" shows the main player's model in a VelaModelView. The view borrows a model
-- camera and shows its texture once the body ("prefabs/role/role_ui_<skin>") has loaded; the
-- runner's scripted drag (demo/runner-input.json) turns the model, and the screen closes half
-- a second later: the view gives the camera back and the body and its weapon go back to their
-- pools. The log shows each step as "demo: character ...", with the counts the runner reports.

local character = {}

local view, panel, poll = nil, nil, nil
local bodyPath, weaponPath = nil, "prefabs/parts/weapon_staff"

local function yawText(go)
    local yaw = RunnerReport.ModelViewYaw(go)
    return yaw and string.format("%.1f", yaw) or "none"
end

local function close(go)
    if panel == nil then return end
    if poll ~= nil then LuaExtend.Remove(poll) end
    VelaUI.VelaModelView.Destory(go)
    AppPoolExtend.Destroy(panel)
    panel = nil
    print(string.format("demo: character screen closed: cameras %s, body %s, weapon %s",
        RunnerReport.ModelCameras(), RunnerReport.PoolCounts(bodyPath), RunnerReport.PoolCounts(weaponPath)))
end

local function onPanel(url, ok, p, skinId)
    if not ok or p == nil then
        print("demo: the character screen did not load (" .. tostring(url) .. ")")
        return
    end
    panel = p
    local go = GameObject.Find("CharacterModel")
    view = VelaUI.VelaModelView.Create(go)
    bodyPath = string.format("prefabs/role/role_ui_%d", skinId)
    -- Asked for before the body is there: kept and replayed when it arrives.
    view:setRotate(0, 180, 0)
    view:setWeaponPart(weaponPath, 2)
    view.ResId = bodyPath
    print(string.format("demo: character screen open (%s), shown: %s, cameras %s", bodyPath,
        tostring(RunnerReport.ModelViewShown(go)), RunnerReport.ModelCameras()))
    local shown, turned, lastYaw = false, false, nil
    poll = LuaExtend.SetEveryMillSecond(function()
        if not shown and RunnerReport.ModelViewShown(go) then
            shown = true
            lastYaw = yawText(go)
            print("demo: character model loaded, the image shows the camera texture, yaw " .. lastYaw)
        elseif shown and not turned and yawText(go) ~= lastYaw then
            -- The drag's steps come a frame apart: the yaw once they are all in.
            turned = true
            LuaExtend.SetCountDown(0.5, function()
                print("demo: character model turned by the drag, yaw " .. yawText(go))
                close(go)
            end)
        end
    end, 100)
    -- Closed without a drag too, once the run is nearly over.
    LuaExtend.SetCountDown(20.0, function() close(go) end)
end

-- Opens the screen on the main player's model (its skin id names the UI body).
function character.Open(skinId)
    AppPoolExtend.Load("prefabs/ui/character", function(url, ok, p) onPanel(url, ok, p, skinId) end, false, 2, 2)
end

return character
