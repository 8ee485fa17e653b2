// The network facade through Lua against a loopback peer: connect with its callback, a body
// built with VelaUtils.ByteArray framed and sent, server messages and the scripts' own net
// events delivered from the event queue (never inside the call), the login flag, and the
// calls that do nothing without the network object.
#include "luaapi/VelaLuaCall.h"
#include "net/GameFrame.h"
#include "net/LoopbackPeer.h"
#include "support/GameSideFixture.h"
#include "support/LoopbackHttpServer.h"

namespace noxtest {
namespace {

class AppNetExtendThreads : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        InitSettings();
        VelaLuaCallMgr::Register(std::make_shared<VelaLuaCall>());  // server messages reach Lua through it
    }
    void Run(const std::string& code) { ASSERT_TRUE(LuaBind::LuaState::From(L())->DoString(code)) << code; }
    // Runs one frame at a time until the condition holds, 300 frames have passed or a minute is
    // over. The condition is asked once more at the end, so reaching a limit gives false unless it
    // holds by then.
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 300) {
        int frames = 0;
        PollUntil([&] { return frames >= maxFrames || pred(); },
                  [&] {
                      Frames(1);
                      ++frames;
                  },
                  std::chrono::minutes(1));
        return pred();
    }
};

// Handlers append to global tables, so a test can wait for an entry and then read it. A received
// body starts with an integer that must be read before the text. send covers both kinds of body, a
// ByteArray and a plain Lua string.
constexpr const char* kNetScript = R"(
    results = {}
    heard = {}
    function onProtocol(e)
        local body = VelaUtils.ByteArray.New(e:GetData(1))
        body:ReadInt()  -- the check value
        heard[#heard + 1] = e:GetData(0) .. ":" .. body:ReadUTFString()
    end
    AppNetExtend.AddNetListener("Lua_Protocol", onProtocol)
    function connect(port)
        AppNetExtend.Connect("127.0.0.1", port, function(ip, p, code) results[#results + 1] = ip .. ":" .. p .. ":" .. code end)
    end
    function send()
        local b = VelaUtils.ByteArray.New()
        b:WriteUTF("ada")
        b:WriteLong(9007199254740993)
        AppNetExtend.SendLuaMsg(1001, b)
        AppNetExtend.SendLuaMsg(1003, "raw")
    end
)";

TEST_F(AppNetExtendThreads, ConnectSendAndReceiveGoThroughTheNetworkObject) {
    AppNet::initilize();
    StartLua(kNetScript);
    nettest::LoopbackPeer peer;
    ASSERT_TRUE(peer.ok());
    Run("connect(" + std::to_string(peer.port()) + ")");
    ASSERT_TRUE(peer.Accept());
    // The peer has accepted, but the callback runs only while frames are processed, so its result
    // is waited for.
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#results") == 1; }));
    EXPECT_EQ(Eval<std::string>("results[1]"),
              "127.0.0.1:" + std::to_string(peer.port()) + ":" + VelaNet::SocketError::OK);
    EXPECT_EQ(Eval<bool>("AppNetExtend.IsConnect"), true);

    Run("send()");
    // The header takes 20 bytes, the length before the text 4, "ada" 3 and the long 8, which makes
    // 35; the body therefore starts at offset 20.
    std::vector<uint8_t> frame = peer.Read(20 + 4 + 3 + 8);
    ASSERT_EQ(frame.size(), 35u);
    auto header = *VelaNet::GameFrame::ReadHeader(frame.data(), frame.size());
    EXPECT_EQ(header.protocol, 1001);
    VelaUtils::ByteArray body(std::vector<uint8_t>(frame.begin() + 20, frame.end()));
    EXPECT_EQ(body.ReadUTFString(), "ada");
    EXPECT_EQ(body.ReadLong(), 9007199254740993);  // 2^53 + 1, exact
    // The plain string goes out as it is, without a length in front: 20 header bytes and the 3 of
    // "raw".
    EXPECT_EQ(peer.Read(23).size(), 23u);

    VelaUtils::ByteArray reply;
    reply.WriteUTF("hello");
    ASSERT_TRUE(peer.Write(VelaNet::GameFrame::Build(1004, 10001, 0, reply.Data().data(), reply.Capacity()).Buffer()));
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#heard") == 1; })) << [&] {
        std::string all;
        for (const auto& e : log) all += e.message + "\n";
        return all;
    }();
    EXPECT_EQ(Eval<std::string>("heard[1]"), "1004:hello");

    // The scripts' heartbeat answer counts as a packet heard now.
    Frames(45);
    const float before = AppNet::Instance()->HeartbreakTimestamp();
    Run("LuaExtend.SetHeartTime()");
    EXPECT_GT(AppNet::Instance()->HeartbreakTimestamp(), before + 1.0f);

    Run("AppNetExtend.SetLoginGameFlag(true)");
    EXPECT_TRUE(AppNet::Instance()->IsLoginGame());
    Run("AppNetExtend.Disconnect()");
    // Disconnecting takes effect within the call, with no frame in between, and clears the login
    // flag set above.
    EXPECT_EQ(Eval<bool>("AppNetExtend.IsConnect"), false);
    EXPECT_FALSE(AppNet::Instance()->IsLoginGame());
}

TEST_F(AppNetExtendThreads, NetEventsAreDeferredToTheQueueAndRemovedByTheFunctionGiven) {
    AppNet::initilize();
    StartLua(R"(
        n = 0
        function h(e) n = n + e:GetData(0) end
        AppNetExtend.AddNetListener("hp", h)
        AppNetExtend.DispatchNetEvent("hp", {5})
        inCall = n
    )");
    // inCall was copied right after the dispatch, so 0 shows that the handler had not run inside
    // it; the frames that follow deliver the event and add 5.
    EXPECT_EQ(Eval<int>("inCall"), 0);
    Frames(2);
    EXPECT_EQ(Eval<int>("n"), 5);
    // Removal works by the function itself, so the script must pass the same h it added. The
    // dispatch afterwards leaves n at 5.
    Run("AppNetExtend.RemoveNetListener('hp', h); AppNetExtend.DispatchNetEvent('hp', {5})");
    Frames(2);
    EXPECT_EQ(Eval<int>("n"), 5);
    // Adds the handler again first, so that there is something for the removal of all listeners to
    // take away; the last check shows that the event's entry goes too.
    Run("AppNetExtend.AddNetListener('hp', h); AppNetExtend.RemoveAllNetListener('hp'); "
        "AppNetExtend.DispatchNetEvent('hp', {5})");
    Frames(2);
    EXPECT_EQ(Eval<int>("n"), 5);
    EXPECT_FALSE(AppNet::Instance()->Trigger().HasEntry("hp"));
}

TEST_F(AppNetExtendThreads, WithoutTheNetworkObjectCallsDoNothingAndConnectSaysSo) {
    StartLua(kNetScript);
    // AppNet::initilize is left out on purpose. The connect callback runs within the call, with
    // "no network" in place of a code, so no frames are needed before reading it.
    Run("connect(1); send(); AppNetExtend.SetLoginGameFlag(true); AppNetExtend.Disconnect()");
    EXPECT_EQ(Eval<std::string>("results[1]"), "127.0.0.1:1:no network");
    EXPECT_EQ(Eval<bool>("AppNetExtend.IsConnect"), false);
    // Wrong argument types raise before anything is done.
    EXPECT_EQ(Eval<bool>("pcall(AppNetExtend.SendLuaMsg, 'x', 'body')"), false);
    // The number does not fit in 32 bits, so it is refused as an argument and not cut down to
    // another protocol.
    EXPECT_EQ(Eval<bool>("pcall(AppNetExtend.SendLuaMsg, 70000000000, 'body')"), false);
}

TEST_F(AppNetExtendThreads, HttpPosReqPostsWithoutABodyAndAnswersOnTheMainThread) {
    VelaNet::HttpClientMgr::Initilize();
    LoopbackHttpServer http;
    // Starts as "unset" so that the empty text at the end proves the handler ran and received an
    // empty body.
    std::string method, body = "unset";
    http.server().Post("/report", [&](const httplib::Request& req, httplib::Response& res) {
        method = req.method;
        body = req.body;
        res.set_content("  done  ", "text/plain");
    });
    http.Start();
    StartLua("answers = {}");
    Run("AppNetExtend.HttpPosReq('http://127.0.0.1:" + std::to_string(http.port()) +
        "/report', function(ok, code, text) answers[#answers + 1] = tostring(ok) .. ':' .. code .. ':' .. text end)");
    // The handler fills method and body before it replies, so they are read only after the answer
    // has reached Lua.
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#answers") == 1; }));
    // The spaces around the reply are trimmed before the callback gets the text.
    EXPECT_EQ(Eval<std::string>("answers[1]"), "true:100003:done");
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(body, "");
}

}  // namespace
}  // namespace noxtest
