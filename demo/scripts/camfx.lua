-- Camera effects on the demo map: once the player camera follows the walker, the walker gets
-- the projected role shadow (with the frame-rate check), the camera shakes, fades out and in
-- (each fade reaches the handler as command 30 onCameraFade), and the scan wave spreads from
-- the focal point and runs back. The shadow is checked to cover the ground under the walker
-- while it walks; the summary line tells what was seen.
local camfx = {}

local walkerId = 10003
local seen = {shadow = false, covered = 0, checks = 0, shook = false, fades = 0, scanMax = -1, scanClosed = false}

local function summary()
    -- "under the walker" once the shadow covered it in most of the checks (the first check
    -- may come before the shadow's first frame).
    local under = seen.covered * 2 > seen.checks and "under the walker" or "not under the walker"
    print(string.format("demo summary: camera effects shadow %s %s (%d/%d), shook %s, fades %d, scan wave over 100 %s, closed %s",
        tostring(seen.shadow), under, seen.covered, seen.checks, tostring(seen.shook), seen.fades,
        tostring(seen.scanMax > 100), tostring(seen.scanClosed)))
end

local function watch()
    seen.checks = seen.checks + 1
    if CameraEffects.ShadowCovers(walkerId) then seen.covered = seen.covered + 1 end
    if CameraEffects.IsShaking() then seen.shook = true end
    seen.scanMax = math.max(seen.scanMax, CameraEffects.ScanDistance())
    if seen.checks < 40 then LuaExtend.SetCountDown(0.2, watch) end
end

local function closeScan()
    CameraEffects.CloseScanner(true)
    print("demo: scan closing")
    LuaExtend.SetCountDown(2.0, function()
        seen.scanClosed = CameraEffects.ScanDistance() < 0
        summary()
    end)
end

local function play()
    seen.shadow = CameraEffects.CreateShadow(walkerId)
    print("demo: shadow follows walker " .. walkerId .. ": " .. tostring(seen.shadow))
    watch()
    CameraEffects.ShakeAny(0.6, 0.15, 4)
    CameraEffects.FadeOut(0.4, function()
        seen.fades = seen.fades + 1
        print("demo: camera faded out")
        CameraEffects.FadeIn(0.4, function()
            seen.fades = seen.fades + 1
            print("demo: camera faded in")
            CameraEffects.OpenScanner(0.45, 0.62, 0.62, 1, 0.03, true)
            print("demo: scan opened")
            LuaExtend.SetCountDown(2.5, closeScan)
        end)
    end)
end

-- Waits for the camera to follow the walker (it does once the walker is made on the map).
local waits = 0
local function waitForWalker()
    waits = waits + 1
    if PlayerCamera.DistanceTo(walkerId) >= 0 then
        play()
    elseif waits < 100 then
        LuaExtend.SetCountDown(0.2, waitForWalker)
    end
end
waitForWalker()

return camfx
