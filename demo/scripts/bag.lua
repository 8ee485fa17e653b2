-- The demo's bag screen: a prefab of the UI bundle "prefabs/ui/bag" with two lists over the
-- bag's 100 entries. On the left a limit scroll (VelaUI.LimitScrollControl on
-- "BagLimitContent") of 7 views; on the right a recycling list through the loop-grid plug-in
-- (VelaUI.VelaLoopVScrollRect on "BagList", its content and cell template named by the
-- prefab). The runner flings each list upwards (demo/runner-input.json); every view that is
-- bound to an entry is logged with its 1-based view number and entry, as
-- "demo: bag limit view 1 shows entry 8", and the first entry from 20 on, which only the
-- lists' own inertia reaches after the fling, as "demo: bag limit reached entry 20".

local bag = {entries = 100}

local reached = {limit = 0, list = 0}

local function setText(item, text)
    if item ~= nil then VelaUI.VelaText.Create(item).text = text end
end

local function shown(which, view, entry, item)
    setText(item, "entry " .. entry)
    print(string.format("demo: bag %s view %d shows entry %d", which, view, entry))
    if entry > reached[which] then
        if entry >= 20 and reached[which] < 20 then
            print(string.format("demo: bag %s reached entry %d", which, entry))
        end
        reached[which] = entry
    end
end

local function openLimit()
    local limit = VelaUI.LimitScrollControl.Create(GameObject.Find("BagLimitContent"))
    local made = 0
    limit:Initilize(GameObject.Find("BagLimitItem"), 7, bag.entries,
        function(item)
            made = made + 1
            print(string.format("demo: bag limit view %d made (%s)", made, item.name))
        end,
        function(slot, index, item) shown("limit", slot, index, item) end)
    limit:refresh()
    bag.limit = limit
end

local function openList()
    local list = VelaUI.VelaLoopVScrollRect.Create(GameObject.Find("BagList"))
    if list == nil then
        print("demo: the bag list has no loop scroll plug-in")
        return
    end
    -- The plug-in names a cell by its instance id; the demo numbers the cells as they are made.
    local views, cells, made = {}, {}, 0
    list:Initilize(
        function(item, id)
            made = made + 1
            views[id], cells[id] = made, item
            print(string.format("demo: bag list view %d made (%s)", made, item.name))
        end,
        function(id, index) shown("list", views[id] or 0, index + 1, cells[id]) end)
    list:UpdateItemCount(bag.entries)
    list:Fill(0)
    bag.list = list
    bag.listViews = function() return made end
end

local function onPanel(url, ok, panel)
    if not ok or panel == nil then
        print("demo: the bag did not load (" .. tostring(url) .. ")")
        return
    end
    openLimit()
    openList()
    print("demo: bag open")
end

function bag.Open()
    AppPoolExtend.Load("prefabs/ui/bag", onPanel, false, 2, 2)
end

function bag.PrintSummary()
    print(string.format("demo summary: bag limit up to entry %d, list up to entry %d over %d views",
        reached.limit, reached.list, bag.listViews and bag.listViews() or 0))
end

return bag
