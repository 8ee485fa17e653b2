-- What the main road does when the game connection is lost: it says so, waits a second and
-- connects again, up to three times for the run; the road then logs in again on the new
-- connection. A connection attempt that fails waits and tries again within the same budget.
local reconnect = {}

local kDelay = 1.0
local kMaxTries = 3

local losses, tries, back = 0, 0, 0

-- A connection result other than success: lost (the connection was up) or failed (an attempt
-- after a loss). connectAgain starts the next attempt; nothing once the tries are spent.
function reconnect.OnConnectFailed(code, wasConnected, connectAgain)
    if wasConnected then
        losses = losses + 1
        print(string.format("demo: the game connection was lost (%s)", code))
    elseif tries == 0 then
        return  -- the first connection of the run failed: the road is not played
    end
    if tries >= kMaxTries then
        print("demo: no more reconnection attempts")
        return
    end
    tries = tries + 1
    print(string.format("demo: reconnecting in %.0f s (attempt %d of %d)", kDelay, tries, kMaxTries))
    LuaExtend.SetCountDown(kDelay, connectAgain)
end

-- A connection result of success after a loss.
function reconnect.OnConnected()
    if tries == 0 then return false end
    back = back + 1
    print(string.format("demo: reconnected after %d attempt(s)", tries))
    tries = 0
    return true
end

function reconnect.Summary()
    return string.format("connection lost %d, reconnected %d", losses, back)
end

return reconnect
