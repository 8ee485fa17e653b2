-- Damage numbers: a number object from the UI bundle "prefabs/ui/floatnum" floats up and
-- fades through TweenLua.NormalFloatAni (scale up, an arc, a fall away, the fade), then goes
-- back to its pool. The demo shows one over its hero when the hero lands.

local floatnum = {}

function floatnum.Show(roleId, amount)
    AppPoolExtend.Load("prefabs/ui/floatnum", function(url, ok, panel)
        if not ok or panel == nil then
            print("demo: the damage number did not load (" .. tostring(url) .. ")")
            return
        end
        local number = panel.transform:Find("DamageNumber")
        VelaUI.VelaText.Create(number.gameObject).text = tostring(amount)
        local started = TweenLua.NormalFloatAni(number, Vector3.New(40, 80, 0), 0.7, 1.5, function()
            print(string.format("demo: damage number %d over role %d done", amount, roleId))
            AppPoolExtend.Destroy(panel)
        end)
        print(string.format("demo: damage number %d floats over role %d: %s", amount, roleId,
            tostring(TweenLua.IsPlaying(started))))
    end, false, 2, 2)
end

return floatnum
