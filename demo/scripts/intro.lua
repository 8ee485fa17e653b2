-- The demo's intro panel: a prefab of the UI bundle "prefabs/ui/intro" whose "IntroVideo"
-- object plays the short clip "video/intro.video" of the package's streaming assets in a
-- VelaVideoPlayer, drawn into the control's render texture. The player's events are logged as
-- "demo: intro video ..."; at the clip's end the control is disposed and the panel goes back to
-- its pool.

local intro = {}

local function onPanel(url, ok, panel)
    if not ok or panel == nil then
        print("demo: the intro panel did not load (" .. tostring(url) .. ")")
        return
    end
    local video = VelaUI.VelaVideoPlayer.Create(GameObject.Find("IntroVideo"))
    video.renderMode = 2 -- into the control's render texture
    video.source = 1 -- a location
    video.playOnAwake = false
    video:addErroeEeceived(function(player, message) LuaExtend.LogError("demo: intro video error " .. message) end)
    video:addPrepareCompleted(function(player)
        print(string.format("demo: intro video prepare completed (%d frames at %d fps)", player.frameCount,
            math.floor(player.frameRate)))
    end)
    video:addStarted(function(player) print("demo: intro video started") end)
    video:addLoopPointReached(function(player)
        print(string.format("demo: intro video loop point reached at %.1f s", player.time))
        player:Dispose()
        AppPoolExtend.Destroy(panel)
    end)
    video.url = "video/intro.video"
    video:Play()
end

function intro.Open()
    AppPoolExtend.Load("prefabs/ui/intro", onPanel, false, 2, 2)
end

return intro
