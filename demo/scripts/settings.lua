-- The demo's settings panel: a prefab of the UI bundle "prefabs/ui/settings" with a sound
-- toggle, a volume slider with a "louder" button, a name field and an apply button, and
-- labels localised by VelaLocalize (the text authored on a label is its key). The runner's
-- scripted input (demo/runner-input.json) taps the controls and types a name; every change is
-- logged as "demo: settings ...", and the apply button prints the panel's summary.

local settings = {}

local ui = {}
local labels = {"SettingsTitle", "SoundLabel", "VolumeLabel", "NameLabel", "ApplyLabel"}

local function find(name)
    local go = GameObject.Find(name)
    if go == nil then LuaExtend.LogError("demo: settings panel has no " .. name) end
    return go
end

local function labelTexts()
    local parts = {}
    for _, name in ipairs(labels) do
        parts[#parts + 1] = name .. "=" .. VelaUI.VelaText.Create(find(name)).text
    end
    return table.concat(parts, " ")
end

local function onApply()
    print(string.format("demo summary: settings sound=%s volume=%d name='%s'",
        ui.sound.isOn and "on" or "off", ui.volume.Value, ui.name:getText()))
    -- Applied once: the button goes dark and takes no more taps.
    ui.apply:tryBtnEnable(false)
end

local function onPanel(url, ok, panel)
    if not ok or panel == nil then
        print("demo: the settings panel did not load (" .. tostring(url) .. ")")
        return
    end
    ui.sound = VelaUI.VelaToggle.Create(find("SettingsSound"))
    ui.sound:addValueChanged(function(on) print("demo: settings sound " .. (on and "on" or "off")) end)

    ui.volume = VelaUI.VelaSlider.Create(find("SettingsVolume"))
    ui.volume:setMax(100)
    ui.volume:setMin(0)
    ui.volume.Value = 50
    ui.volume:addValueChanged(function(v) print(string.format("demo: settings volume %d", v)) end)
    local louder = find("SettingsLouder")
    VelaUI.VelaButton.Create(louder)
    VelaUI.EventListener.Get(louder).onClick = function() ui.volume.Value = ui.volume.Value + 10 end

    ui.name = VelaUI.VelaInputText.Create(find("SettingsName"))
    ui.name.characterLimit = 12
    -- Spaces become underscores; the field's limit counts UTF-16 units.
    ui.name:setValidateInput(function(text, pos, code)
        if code == 32 then return "_" end
        return code
    end)
    ui.name:addEndEdit(function(text) print("demo: settings name end edit '" .. text .. "'") end)

    local apply = find("SettingsApply")
    ui.apply = VelaUI.VelaButton.Create(apply)
    VelaUI.EventListener.Get(apply).onClick = onApply

    -- The labels localise at their start, in the frame after the panel arrives.
    LuaExtend.SetCountDown(0.2, function() print("demo: settings labels " .. labelTexts()) end)
    print("demo: settings panel open")
end

function settings.Open()
    AppPoolExtend.Load("prefabs/ui/settings", onPanel, false, 2, 2)
end

return settings
