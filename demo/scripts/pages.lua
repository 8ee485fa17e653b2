-- The demo's page view: a prefab of the UI bundle "prefabs/ui/pages" with a pager of 3 views
-- over 10 pages (PageScrollControl on "PageContent") and a grid whose rows fold and unfold
-- (VelaGridLayoutGroup on "RowGrid"). The runner's scripted drag (demo/runner-input.json)
-- pulls the pages left; the pager snaps to the next page and the page bar is logged as
-- "demo: pages ShowPageBar ...".

local pages = {}

local function onPanel(url, ok, panel)
    if not ok or panel == nil then
        print("demo: the page view did not load (" .. tostring(url) .. ")")
        return
    end
    local content = GameObject.Find("PageContent")
    local pager = VelaUI.PageScrollControl.Create(content)
    pager:Initilize(GameObject.Find("PageItem"), 3,
        function(item, slot) print(string.format("demo: pages view %d made (%s)", slot, item.name)) end,
        function(slot, page) print(string.format("demo: pages view %d shows page %d", slot, page)) end,
        function(count, page) print(string.format("demo: pages ShowPageBar %d %d", count, page)) end)
    pager:refresh(10, 1)
    pages.pager = pager

    -- The grid folds its rows now and unfolds them a second later (each on the next update).
    local rows = VelaUI.VelaGridLayoutGroup.Create(GameObject.Find("RowGrid"))
    rows:setMin(1)
    print("demo: pages grid rows folded")
    LuaExtend.SetCountDown(1.0, function()
        rows:setMax(1)
        print("demo: pages grid rows unfolded")
    end)
end

function pages.Open()
    AppPoolExtend.Load("prefabs/ui/pages", onPanel, false, 2, 2)
end

return pages
