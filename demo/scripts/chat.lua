-- The demo's chat panel: a prefab of the UI bundle "prefabs/ui/chat". A chat line with a link
-- and a face code is broken to the panel's width by VelaRichText and shown with its link
-- clickable; a see-through overlay marked to ignore raycasts lies over the send button, so a
-- tap on the overlay reaches the button. The runner's scripted input (demo/runner-input.json)
-- taps the link and the overlay.

local chat = {}

local kLineWidth = 300
local kFaceSize = 24
local kLine = "<a href=guild_7>加入公会</a>欢迎来到新手村[微笑]今晚八点一起去打副本吧"

local function find(name)
    local go = GameObject.Find(name)
    if go == nil then LuaExtend.LogError("demo: chat panel has no " .. name) end
    return go
end

local function onPanel(url, ok, panel)
    if not ok or panel == nil then
        print("demo: the chat panel did not load (" .. tostring(url) .. ")")
        return
    end
    local line = VelaUI.VelaRichText.create(find("ChatLine"))
    local broken = line:InsertTextReturnFlag(kFaceSize, kLineWidth, kLine)
    line.text = broken
    print(string.format("demo: chat line broken to %d px: %s", kLineWidth, (broken:gsub("\n", " | "))))
    line:registerLinkHandle(function(name) print("demo: chat link " .. name) end)
    -- The scripts' own wrapping of a reply by the same font: the emoticon is never split.
    local reply = AppUIExtend.insertTextReturnFlag(AppUIExtend.GetComponent(find("ChatLine"), "Text"), kFaceSize, 60,
        "好的[微笑]八点见")
    print(string.format("demo: chat reply wrapped to 60 px: %s", (reply:gsub("\n", " | "))))

    local send = find("ChatSend")
    VelaUI.VelaButton.Create(send)
    VelaUI.EventListener.Get(send).onClick = function() print("demo: chat send tapped through the overlay") end
    VelaUI.Raycast.VelaIgnoreRaycast.Get(find("ChatOverlay"))
    print("demo: chat panel open")
end

function chat.Open()
    AppPoolExtend.Load("prefabs/ui/chat", onPanel, false, 2, 2)
end

return chat
