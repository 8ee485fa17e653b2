// End to end: the client's facade against the built demo game server as a real peer. The
// server checks every identified frame's check value, so an answer proves the constants agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DemoServerProcess.h"
#include "NetFixture.h"
#include "demo/protocol/DemoProtocol.h"

using namespace nettest;

namespace {

class DemoServerThreads : public NetTest {
protected:
    void TearDown() override {
        NetTest::TearDown();
        std::error_code ec;
        if (!configPath.empty()) std::filesystem::remove(configPath, ec);
    }
    // A configuration file with constants other than the defaults.
    std::string WriteConfig() {
        configPath = (root / "netframe.json").string();
        std::ofstream(configPath) << R"({"checkMultiplier": 48271, "checkIncrement": 11, "checkModulus": 2147483629})";
        return configPath;
    }
    void Login(AppNet* net, const std::string& account) {
        VelaUtils::ByteArray body;
        body.WriteUTF(account);
        net->SendLuaMsg(NoxDemo::kLoginRequest, body.Buffer());
    }
    static std::vector<uint8_t> Body(const RecordingSink::Message& m) { return {m.bytes.begin() + 4, m.bytes.end()}; }

    std::string configPath;
};

}  // namespace

TEST_F(DemoServerThreads, LoginGivesThePlayerIdAndEchoesComeBackWithCheckedFrames) {
    auto config = VelaNet::FrameCheckConfig::Load(WriteConfig());
    ASSERT_TRUE(config);
    const std::string record = (root / "record.json").string();
    DemoServerProcess server(DemoServerPath(), {"--config", configPath, "--record", record});
    ASSERT_TRUE(server.ok());
    AppNet* net = AppNet::Instance();
    net->SetCheckConfig(*config);
    net->Connect("127.0.0.1", server.port(), Record());
    ASSERT_EQ(results, (std::vector<std::string>{VelaNet::SocketError::OK}));

    Login(net, "hero");
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 1; }));
    EXPECT_EQ(sink->messages[0].protocol, NoxDemo::kLoginReply);
    EXPECT_EQ(net->PlayerID(), NoxDemo::kFirstPlayerId);
    VelaUtils::ByteArray reply(Body(sink->messages[0]));
    EXPECT_EQ(reply.ReadLong(), NoxDemo::kFirstPlayerId);

    // Identified from here on: every frame carries a check value the server verifies.
    for (uint8_t i = 1; i <= 3; ++i) net->SendLuaMsg(NoxDemo::kEchoRequest, std::vector<uint8_t>(i * 10u, i));
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 4; }));
    for (uint8_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(sink->messages[i].protocol, NoxDemo::kEchoReply);
        EXPECT_EQ(Body(sink->messages[i]), std::vector<uint8_t>(i * 10u, i));
    }
    // The heartbeat's ping comes back with its count.
    net->SendLuaMsg(NoxDemo::kPingRequest, {7, 0, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 5; }));
    EXPECT_EQ(sink->messages[4].protocol, NoxDemo::kPingReply);
    EXPECT_EQ(Body(sink->messages[4]), (std::vector<uint8_t>{7, 0, 0, 0}));
    AppNet::Disconnect();
    Frames(2);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(server.Stop(), 0);
    // The server's own record of the connection.
    std::ifstream in(record);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"connections":1,"logins":["hero"],"playerIds":[10001],"received":{"1001":1,"1003":3,"1005":1},)"
                    R"("echoes":3,"pings":1,"dropped":0,"ignored":0})"
                    "\n");
}

TEST_F(DemoServerThreads, MismatchedCheckConstantsAreIgnoredByTheServer) {
    const std::string record = (root / "record.json").string();
    DemoServerProcess server(DemoServerPath(), {"--config", WriteConfig(), "--record", record});
    ASSERT_TRUE(server.ok());
    AppNet* net = AppNet::Instance();  // the client keeps the defaults
    net->Connect("127.0.0.1", server.port(), Record());
    Login(net, "hero");  // unchecked: the id is not known yet
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 1; }));
    net->SendLuaMsg(NoxDemo::kEchoRequest, {1, 2, 3});
    FramesUntil([&] { return sink->messages.size() == 2; }, 100);
    EXPECT_EQ(sink->messages.size(), 1u);
    EXPECT_EQ(server.Stop(), 0);
    std::ifstream in(record);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"("received":{"1001":1},"echoes":0,"pings":0,"dropped":0,"ignored":1})"), std::string::npos) << text;
}

TEST_F(DemoServerThreads, ServerMessagesReachLuaListenersOnTheFacadeThroughTheEventQueue) {
    // A sink doing what the Lua bridge does with a message: dispatch it on the facade.
    struct BridgeSink : RecordingSink {
        void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) override {
            std::vector<uint8_t> rest = message.ReadBytes(message.BytesAvailable());
            AppNet::Instance()->Dispatch(eventName, VelaEvent::EventData{static_cast<int16_t>(protocol), std::move(rest)});
        }
    };
    VelaLuaCallMgr::Release();
    VelaLuaCallMgr::Register(std::make_shared<BridgeSink>());
    VelaEvent::VelaEventTrigger::Initilize();
    std::vector<std::pair<int16_t, size_t>> heard;
    AppNet* net = AppNet::Instance();
    net->AddListener(AppNet::kLuaProtocol, TriggerEventHandler([&](const VelaEvent::TriggerEventArgs& a) {
                         heard.emplace_back(*a.GetData<int16_t>(0), a.GetData<std::vector<uint8_t>>(1)->size());
                     }));
    DemoServerProcess server(DemoServerPath());
    ASSERT_TRUE(server.ok());
    net->Connect("127.0.0.1", server.port(), Record());
    net->SendLuaMsg(NoxDemo::kEchoRequest, {5, 6, 7});
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], (std::pair<int16_t, size_t>{NoxDemo::kEchoReply, 7}));
}

TEST_F(DemoServerThreads, ServerStopsByItselfAfterItsTimeAndOnSignal) {
    DemoServerProcess timed(DemoServerPath(), {"--seconds", "1"});
    ASSERT_TRUE(timed.ok());
    EXPECT_EQ(timed.WaitExit(std::chrono::seconds(5)), 0);
    DemoServerProcess signalled(DemoServerPath());
    ASSERT_TRUE(signalled.ok());
    EXPECT_EQ(signalled.Stop(), 0);  // SIGTERM: a clean exit
}

TEST_F(DemoServerThreads, ServerClosesAConnectionThatSendsAnImpossibleFrameLength) {
    DemoServerProcess server(DemoServerPath());
    ASSERT_TRUE(server.ok());
    AppNet* net = AppNet::Instance();
    net->Connect("127.0.0.1", server.port(), Record());
    // A header declaring 19 bytes, sent raw through the socket.
    net->socket().SendMessage(RawFrame(19, 20));
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.back(), VelaNet::SocketError::Disconnect);
}
