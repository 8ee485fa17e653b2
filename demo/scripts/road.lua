-- The demo's main road: connect to the demo game server named in the user configuration file
-- "demo_server.json" ({"ip": ..., "port": ..., "account": ...}), log in, learn the player id,
-- exchange a few framed messages built and read with VelaUtils.ByteArray, answer the
-- heartbeat, keep a run counter in the device store (read back on the next run), and print a
-- summary when the client quits. The protocol numbers are the demo server's
-- (demo/protocol/DemoProtocol.h).

local road = {}
-- A lost connection: reported, then connected again as reconnect.lua decides.
local reconnect = require("reconnect")

local LoginRequest, LoginReply = 1001, 1002
local EchoRequest, EchoReply = 1003, 1004
local PingRequest, PingReply = 1005, 1006
local kEchoes = 3

local state = {
    configured = false, connected = false, up = false, code = "", playerId = -1,
    sent = 0, received = 0, echoes = 0, badEchoes = 0, heartbeats = 0, pongs = 0,
    runs = 0, lastRuns = "", onLogin = {}, logins = 0,
}

local function send(protocol, buffer)
    AppNetExtend.SendLuaMsg(protocol, buffer)
    state.sent = state.sent + 1
end

-- Echo n carries its number, a text and the player id; the reply must bring them back.
local function sendEcho(n)
    local b = VelaUtils.ByteArray.New()
    b:WriteInt(n)
    b:WriteUTF("hello #" .. n)
    b:WriteLong(state.playerId)
    send(EchoRequest, b)
end

local function onEcho(body)
    local n, text, id = body:ReadInt(), body:ReadUTFString(), body:ReadLong()
    if text == "hello #" .. n and id == state.playerId then
        state.echoes = state.echoes + 1
    else
        state.badEchoes = state.badEchoes + 1
        LuaExtend.LogError("demo: echo " .. n .. " came back changed: " .. text)
    end
end

local function onLogin(body)
    state.playerId = body:ReadLong()
    state.logins = state.logins + 1
    AppNetExtend.SetLoginGameFlag(true)
    LuaExtend.setInfo(tostring(state.playerId))
    print("demo: logged in as player " .. state.playerId)
    -- A login again after a lost connection: the run's work is under way already.
    if state.logins > 1 then return end
    for _, waiting in ipairs(state.onLogin) do waiting(state.playerId) end
    state.onLogin = {}
    -- The per-account store, under the player id.
    local mid = tostring(state.playerId)
    LuaExtend.SetUserSocialityConfig(mid, "lastRun", tostring(state.runs))
    LuaExtend.SaveUserSocialityConfig(mid)
    -- The echoes go out one every half second, on the timer service.
    local n = 0
    local function next()
        if n < kEchoes then
            n = n + 1
            sendEcho(n)
        end
    end
    -- Whatever the ticks did not send goes out at the end.
    LuaExtend.SetCountDownbyStep(kEchoes * 0.5, 0.5, function()
        while n < kEchoes do next() end
    end, next)
end

-- Every server message: the protocol number and the bytes from the check value on.
local function onProtocol(e)
    local protocol = e:GetData(0)
    local body = VelaUtils.ByteArray.New(e:GetData(1))
    body:ReadInt()  -- the check value
    state.received = state.received + 1
    if protocol == LoginReply then
        onLogin(body)
    elseif protocol == EchoReply then
        onEcho(body)
    elseif protocol == PingReply then
        state.pongs = state.pongs + 1
        LuaExtend.SetHeartTime()
    else
        print("demo: protocol " .. tostring(protocol) .. " not handled")
    end
end

local onConnect
local function connect()
    AppNetExtend.Connect(road.ip, road.port, onConnect)
end

onConnect = function(ip, port, code)
    local wasUp = state.up
    state.up = code == "SocketError_OK"
    print(string.format("demo: connect %s:%d %s", ip, port, code))
    if not state.up then
        -- The summary keeps the first failure's code; once connected, the run stays "connected".
        if not state.connected then state.code = code end
        reconnect.OnConnectFailed(code, wasUp, connect)
        return
    end
    state.connected = true
    reconnect.OnConnected()
    local b = VelaUtils.ByteArray.New()
    b:WriteUTF(road.account)
    send(LoginRequest, b)
end

-- The device store's run counter: what the last run left, then this run's.
local function countRun()
    state.lastRuns = LuaExtend.GetUserConfigByKey("demoRuns")
    state.runs = (tonumber(state.lastRuns) or 0) + 1
    LuaExtend.SetUserConfig("demoRuns", tostring(state.runs))
    LuaExtend.SaveUserConfig()
end

function road.Start()
    countRun()
    local text = LuaExtend.LoadAppCfgFile("demo_server.json")
    local cfg = text ~= "" and LuaExtend.ParseStrToJson(text) or nil
    if not cfg or not cfg:Has("port") then
        print("demo: no demo server configured (demo_server.json); the road is not played")
        return
    end
    state.configured = true
    road.ip = cfg:Has("ip") and cfg:Get("ip"):ToString() or "127.0.0.1"
    road.port = cfg:Get("port"):ToInt()
    road.account = cfg:Has("account") and cfg:Get("account"):ToString() or "demo"
    AppNetExtend.AddNetListener("Lua_Protocol", onProtocol)
    connect()
end

-- Calls fn with the player id of the login reply: at once when logged in already, or when the
-- road is not played (no server configured), with the given default id; else on the reply.
function road.WhenLoggedIn(defaultId, fn)
    if not state.configured then fn(defaultId)
    elseif state.playerId > 0 then fn(state.playerId)
    else table.insert(state.onLogin, fn) end
end

-- Lua command 11 (ReqPing): the heartbeat, answered by the server.
function road.OnPing()
    if not state.up then return end
    state.heartbeats = state.heartbeats + 1
    local b = VelaUtils.ByteArray.New()
    b:WriteInt(state.heartbeats)
    send(PingRequest, b)
end

-- Lua command 25 (onOutLine): the server went silent.
function road.OnOutLine()
    print("demo: the server went silent")
end

-- Lua command 28 (onCloseGame): the summary.
function road.PrintSummary()
    if not state.configured then return end
    local lines = {
        "connected " .. (state.connected and "yes" or ("no (" .. state.code .. ")")),
        "player id " .. tostring(state.playerId),
        string.format("messages sent %d, received %d (echoes %d of %d back intact)", state.sent, state.received,
                      state.echoes, kEchoes),
        string.format("heartbeats %d, answered %d", state.heartbeats, state.pongs),
        string.format("logins %d, %s", state.logins, reconnect.Summary()),
        string.format("stored value demoRuns=%s (last run left %s)", LuaExtend.GetUserConfigByKey("demoRuns"),
                      state.lastRuns == "" and "nothing" or state.lastRuns),
    }
    for _, line in ipairs(lines) do print("demo summary: " .. line) end
    AppNetExtend.Disconnect()
end

return road
