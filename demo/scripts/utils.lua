-- The scripts' small utilities on the demo map: a role name checked as a player would type it,
-- a screenshot of the main camera (its path logged), and the whole check timed with the
-- profiler, whose CSV file lands under "NoxAnalyze/".

local utils = {}

function utils.Run()
    AppAnalyze.Start("demo_utils", "names and screenshot")
    for _, name in ipairs({"勇者_01", "demo hero"}) do
        print(string.format("demo: role name '%s' legal=%s", name, tostring(LuaExtend.CheckStrIsLegal(name))))
    end
    local ok, path = pcall(LuaExtend.CapruerScreen)
    if ok then
        print("demo: screenshot " .. path)
    else
        print("demo: screenshot failed: " .. tostring(path))
    end
    AppAnalyze.Stop("demo_utils")
    AppAnalyze.Flush("demo_utils")
    print("demo: timed the utilities with AppAnalyze")
end

return utils
