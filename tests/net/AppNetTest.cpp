// The network facade against a real loopback peer: outgoing frames byte by byte, the player
// id learned from received frames, the message handed to Lua, delivery per frame, and the
// heartbeat on the simulated clock.
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "net/GameFrame.h"
#include "net/SocketThread.h"
#include "net/TrafficLog.h"

using namespace nettest;
using VelaNet::SocketError;

namespace {

// A server frame with the given protocol, player id and body (check value 0x04030201).
std::vector<uint8_t> ServerFrame(int32_t protocol, int64_t playerId, std::vector<uint8_t> body = {}) {
    // The check value is chosen so that its little-endian bytes read 01 02 03 04, which makes it
    // easy to recognise in the bytes handed to Lua. Without a body the frame is 20 bytes long.
    return VelaNet::GameFrame::Build(protocol, playerId, 0x04030201, body.data(), static_cast<int32_t>(body.size())).Buffer();
}

class AppNetThreads : public NetTest {
protected:
    // Connected, with the player id learned from one server frame.
    void ConnectIdentified(LoopbackPeer& peer, int64_t id = 77) {
        // The id must be positive, because 0 is not accepted as an id and the wait below would run
        // out. The id is picked up while frames run, not when the bytes arrive. Clearing the
        // messages lets a test count its own from zero; sink->calls is left as it is.
        ConnectTo(peer);
        ASSERT_TRUE(peer.Write(ServerFrame(5, id)));
        ASSERT_TRUE(FramesUntil([&] { return AppNet::Instance()->PlayerID() == id; }));
        sink->messages.clear();
    }
};

}  // namespace

TEST_F(AppNetThreads, FrameBeforeThePlayerIdIsKnownCarriesMinusOneAndNoCheckValue) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    AppNet* net = AppNet::Instance();
    net->SendLuaMsg(1001, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Two leading bytes, then the length 0x1E = 30, which covers the whole frame. Next come
    // protocol 1001 as E9 03, the player id -1 as eight FF bytes, a check value of 0 in four
    // bytes, and the ten body bytes. The header is thus 2 + 4 + 2 + 8 + 4 = 20 bytes, and its
    // numbers are little-endian.
    const std::vector<uint8_t> expected = {0xAB, 0x71, 0x1E, 0, 0, 0, 0xE9, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0,    0,    0, 0, 1, 2,    3,    4,    5,    6,    7,    8,    9,    10};
    EXPECT_EQ(peer.Read(30), expected);
    EXPECT_EQ(net->CheckIndex(), 1);  // the counter does not move
}

TEST_F(AppNetThreads, KnownPlayerIdGivesCheckValuesFromConsecutiveCountersUntilTheNextConnectionResult) {
    // With these settings the check value is ((counter + protocol + body length) * 3 + 7) % 1000.
    // The first frame gives (1 + 1001 + 10) * 3 + 7 = 3043, so 43, and the second one, with
    // counter 2, gives 3046, so 46.
    AppNet::Instance()->SetCheckConfig({3, 7, 1000});
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    net->SendLuaMsg(1001, std::vector<uint8_t>(10, 0));
    net->SendLuaMsg(1001, std::vector<uint8_t>(10, 0));
    net->SendLuaMsg(40000, {9, 9, 9});  // counter 3, protocol as -25536: (3 - 25536 + 3) * 3 + 7 = -76583
    // The sizes are the 20-byte header plus bodies of 10, 10 and 3 bytes. The declarators are
    // evaluated from left to right, so a, b and c follow the order of sending.
    auto a = peer.Read(30), b = peer.Read(30), c = peer.Read(23);
    auto header = [](const std::vector<uint8_t>& f) { return *VelaNet::GameFrame::ReadHeader(f.data(), f.size()); };
    EXPECT_EQ(header(a).playerId, 77);
    EXPECT_EQ(header(a).checkValue, 43);
    EXPECT_EQ(header(b).checkValue, 46);
    EXPECT_EQ(header(c).protocol, -25536);
    // The remainder takes the sign of the dividend in C++: -76583 % 1000 is -583, not 417. The sum
    // also uses the protocol after it has wrapped to 16 bits.
    EXPECT_EQ(header(c).checkValue, -583);
    EXPECT_EQ(net->CheckIndex(), 4);
    // Any connection result restarts the counter (here a second connect: "already connected").
    EXPECT_NO_THROW(net->Connect("127.0.0.1", peer.port(), Record()));
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::OK, SocketError::Conntect}));  // reported once
    EXPECT_EQ(net->CheckIndex(), 1);
}

TEST_F(AppNetThreads, PlayerIdIsLearnedFromTheFirstPositiveFrameAndLuaGetsCheckValueAndBody) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    AppNet* net = AppNet::Instance();
    // An id of 0 replaces the initial -1 but does not count as learned, so the 77 in the next
    // frame is still accepted. Once a positive id is there, the 99 after it is ignored.
    ASSERT_TRUE(peer.Write(ServerFrame(100, 0, {7, 8, 9})));
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 1; }));
    EXPECT_EQ(net->PlayerID(), 0);  // 0 is not an id
    ASSERT_TRUE(peer.Write(ServerFrame(101, 77)));
    ASSERT_TRUE(peer.Write(ServerFrame(102, 99)));
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 3; }));
    EXPECT_EQ(net->PlayerID(), 77);  // later frames do not change it

    const auto& m = sink->messages[0];
    EXPECT_EQ(m.eventName, "Lua_Protocol");
    EXPECT_EQ(m.protocol, 100);
    EXPECT_EQ(m.bytes, (std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 7, 8, 9}));  // check value, then the body
    EXPECT_EQ(sink->messages[2].protocol, 102);
    // A frame without a body still hands Lua the four bytes of the check value.
    EXPECT_EQ(sink->messages[2].bytes.size(), 4u);
}

TEST_F(AppNetThreads, HundredTwentyPacketsAreDeliveredFiftyPerFrame) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    std::vector<uint8_t> burst;
    // The loop index serves as the protocol number, so the order of delivery can be checked at the
    // end.
    for (int i = 0; i < 120; ++i) {
        auto f = ServerFrame(i, 0);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer.Write(burst));
    // The whole burst has to be queued before the first frame runs. Otherwise the counts per frame
    // would depend on how fast the bytes arrive.
    ASSERT_TRUE(WaitUntil([] { return AppNet::Instance()->socket().RecvQueueCount() == 120; }));
    std::vector<size_t> perFrame;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        perFrame.push_back(sink->messages.size());
    }
    // The counts are cumulative: 50, another 50, the remaining 20, and nothing in the fourth
    // frame.
    EXPECT_EQ(perFrame, (std::vector<size_t>{50, 100, 120, 120}));
    for (int i = 0; i < 120; ++i) EXPECT_EQ(sink->messages[static_cast<size_t>(i)].protocol, i);
}

// ClientSocket itself keeps packets handed to it while disconnected and sends them after the next
// connect. The facade therefore has to drop the message before it reaches the queue, which the
// count of 0 shows.
TEST_F(AppNetThreads, SendWithoutAConnectionIsDroppedSilently) {
    AppNet* net = AppNet::Instance();
    net->SendLuaMsg(1, {1, 2, 3});
    EXPECT_EQ(net->socket().SendQueueCount(), 0u);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(AppNetThreads, OversizedBodyIsRefusedBeforeTheCounterMoves) {
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    // With the 20-byte header this frame is exactly MAX_BUFFER_SIZE long, one byte more than a
    // single send pass takes.
    net->SendLuaMsg(3, std::vector<uint8_t>(VelaNet::SocketConst::MAX_BUFFER_SIZE - 20, 0));
    EXPECT_EQ(net->CheckIndex(), 1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "bytes for protocol 3 exceeds"));
    net->SendLuaMsg(3, {});
    auto f = peer.Read(20);
    ASSERT_EQ(f.size(), 20u);
    // The next frame must still use counter 1, with protocol 3 and body length 0. Had the refused
    // message used up a counter value, the server would see a gap in the sequence.
    EXPECT_EQ(VelaNet::GameFrame::ReadHeader(f.data(), 20)->checkValue, AppNet::Instance()->checkConfig().Compute(1, 3, 0));
}

TEST_F(AppNetThreads, HeartbeatPingsEveryFifthSecondOnlyOnceThePlayerIdIsKnown) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    // The simulated clock runs at 30 frames per second, so frame counts here are seconds times 30.
    Frames(30 * 11);  // 11 s with no id: nothing at all
    EXPECT_TRUE(sink->calls.empty());
    ASSERT_TRUE(peer.Write(ServerFrame(5, 77)));
    ASSERT_TRUE(FramesUntil([] { return AppNet::Instance()->PlayerID() == 77; }));
    // Decisions come every five seconds, so a six-second limit reaches the next one wherever the
    // timer stands when the id arrives.
    ASSERT_TRUE(FramesUntil([&] { return !sink->calls.empty(); }, 30 * 6));  // the first decision with an id
    // The extra half second keeps the end of the wait away from a decision: those 5, 10 and 15 s
    // later fall inside it and the one at 20 s does not, which makes four calls with the first.
    Frames(30 * 15 + 15);  // 15.5 s more: three more decisions
    ASSERT_EQ(sink->calls.size(), 4u);
    for (size_t i = 0; i < sink->calls.size(); ++i) {
        EXPECT_EQ(sink->calls[i].id, LuaCallCmd::ReqPing);
        EXPECT_FALSE(sink->calls[i].arg);
        if (i > 0) {
            // Calls happen on whole frames of 1/30 s, so the distance can differ slightly from
            // five seconds.
            EXPECT_NEAR(sink->calls[i].time - sink->calls[i - 1].time, 5.0, 0.1);
        }
    }
}

TEST_F(AppNetThreads, SilenceOverFifteenSecondsWhileLoggedInRaisesOutLineUntilResumeOrAPacket) {
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    net->SetLoginGameFlag(true);
    const float heard = net->HeartbreakTimestamp();
    // Silence is judged at the five-second decisions, so the alarm comes at the first one more
    // than 15 s after the last packet, not at 15 s sharp. The limit of 25 s leaves room for that.
    ASSERT_TRUE(FramesUntil([&] { return Count(LuaCallCmd::onOutLine) == 1; }, 30 * 25));
    // Every decision up to the alarm is checked against the same threshold: a ping while the
    // silence is 15 s or less, onOutLine with the argument true beyond that.
    for (const auto& c : sink->calls) {
        const bool silent = c.time - heard > 15.0f;
        EXPECT_EQ(c.id, silent ? LuaCallCmd::onOutLine : LuaCallCmd::ReqPing) << c.time - heard;
        if (silent) {
            ASSERT_TRUE(c.arg);
            EXPECT_EQ(c.arg->kind(), engine::Variant::Kind::Bool);
            EXPECT_TRUE(c.arg->AsBool());
        }
    }
    // Paused: the silence does not count. Resumed: the timestamp is fresh, so the next
    // decision pings.
    AppNet::OnAppPause();
    sink->calls.clear();
    // Five seconds and two frames hold one decision. The last packet is still more than 15 s old
    // here, so a ping instead of onOutLine shows that the pause suspends the alarm.
    Frames(30 * 5 + 2);
    EXPECT_EQ(Count(LuaCallCmd::onOutLine), 0);
    EXPECT_EQ(Count(LuaCallCmd::ReqPing), 1);
    AppNet::OnAppResume();
    // Without the fresh timestamp the first decision after resuming would count the time spent
    // paused as silence and raise onOutLine at once.
    EXPECT_FLOAT_EQ(net->HeartbreakTimestamp(), engine::Time::realtimeSinceStartup());
    sink->calls.clear();
    Frames(30 * 5 + 2);
    EXPECT_EQ(Count(LuaCallCmd::ReqPing), 1);
    EXPECT_EQ(Count(LuaCallCmd::onOutLine), 0);
    // A received packet refreshes it as well.
    ASSERT_TRUE(peer.Write(ServerFrame(6, 77)));
    ASSERT_TRUE(FramesUntil([&] { return sink->messages.size() == 1; }));
    // The wait ends on the frame that delivered the packet, so the timestamp equals the current
    // time.
    EXPECT_FLOAT_EQ(net->HeartbreakTimestamp(), engine::Time::realtimeSinceStartup());
}

TEST_F(AppNetThreads, LostConnectionIsReportedOnceAndEndsTheHeartbeat) {
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    peer.CloseClient();
    // A SyncTimer of -1 means that no heartbeat is scheduled.
    ASSERT_TRUE(FramesUntil([&] { return net->SyncTimer() == -1; }, 30 * 3));
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::OK, SocketError::Disconnect}));
    EXPECT_FALSE(net->socket().HasSocket());
    EXPECT_EQ(net->PlayerID(), -1);
    // Six seconds are longer than one heartbeat period, so a timer left running would show up as a
    // ping or a second report.
    Frames(30 * 6);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(sink->calls.empty());
}

TEST_F(AppNetThreads, HeartbeatTickThatFindsTheSocketLostDisconnectsAndReports) {
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    peer.CloseClient();
    // This waits for the receive thread without running frames. A frame could let the facade take
    // the loss from the socket first, and the heartbeat's own check would go untested.
    ASSERT_TRUE(WaitUntil([&] { return !net->socket().Connected(); }));
    // Take the socket's own report first, so the loss is the heartbeat's to find.
    ASSERT_EQ(net->socket().RecvError(), std::optional<std::string>(SocketError::Disconnect));
    // The socket's single report is already used up, so only the heartbeat's look at the
    // connection can end things now. The callback must still get Disconnect, exactly as with a
    // loss reported by the socket.
    ASSERT_TRUE(FramesUntil([&] { return net->SyncTimer() == -1; }, 30 * 3));
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::OK, SocketError::Disconnect}));
    EXPECT_FALSE(net->socket().HasSocket());
    EXPECT_EQ(engine::GameObject::Find(VelaNet::SocketThread::Tag), nullptr);
}

TEST_F(AppNetThreads, RequestedDisconnectResetsTheFacadeAndLogsNoError) {
    LoopbackPeer& peer = Peer();
    ConnectIdentified(peer);
    AppNet* net = AppNet::Instance();
    net->SetLoginGameFlag(true);
    net->SendLuaMsg(1, {});
    // The frame is read before disconnecting because Disconnect discards packets that are still
    // queued.
    ASSERT_EQ(peer.Read(20).size(), 20u);
    AppNet::Disconnect();
    EXPECT_TRUE(peer.WaitClosed());
    EXPECT_EQ(net->PlayerID(), -1);
    EXPECT_FALSE(net->IsLoginGame());
    EXPECT_EQ(net->SyncTimer(), -1);
    // One frame went out with counter 1, which leaves the counter at 2.
    EXPECT_EQ(net->CheckIndex(), 2);  // kept until the next connection result
    EXPECT_EQ(VelaNet::GameSocket::Instance(), nullptr);
    Frames(30 * 6);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_TRUE(sink->calls.empty());
    // The one result is the OK from connecting. A disconnect that was asked for is not reported to
    // the callback, unlike a lost connection.
    EXPECT_EQ(results.size(), 1u);
}

// Ordinary traffic goes to the log at Log level, and only while the switch is on; none of it
// is an error.
TEST_F(AppNetThreads, TrafficIsLoggedAtLogLevelOnlyWhileTheSwitchIsOn) {
    // The switch is static and would carry over into later tests. The destructor turns it off even
    // when a failing ASSERT leaves the test early.
    struct Reset {
        ~Reset() { VelaNet::TrafficLog::SetEnabled(false); }
    } reset;
    // The round with the switch on comes first, so the second round also shows that traffic
    // logging can be turned off again.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        VelaNet::TrafficLog::SetEnabled(on);
        log.clear();
        sink->calls.clear();
        // The Disconnect at the end of the first round set the player id back to -1, so
        // ConnectIdentified really waits for the new server frame in the second round.
        LoopbackPeer& peer = Peer();
        ConnectIdentified(peer);  // one 20-byte frame from the server
        AppNet* net = AppNet::Instance();
        net->SendLuaMsg(9, {1, 2, 3});
        ASSERT_EQ(peer.Read(23).size(), 23u);
        // The entry about the ping exists only after a heartbeat decision, so the connection has
        // to stay up until one has been made.
        ASSERT_TRUE(FramesUntil([&] { return Count(LuaCallCmd::ReqPing) == 1; }, 30 * 6));
        AppNet::Disconnect();  // joins the socket's threads: their entries are all written
        Frames(1);
        const std::vector<std::string> expected = {
            "[net] tcp connect 127.0.0.1:" + std::to_string(peer.port()) + ": SocketError_OK",
            "[net] tcp received frame of 20 bytes",
            "[net] tcp sent frame of 23 bytes",
            "[net] heartbeat: ping",
        };
        // The same list serves both rounds: each text must be present when the switch is on and
        // absent when it is off.
        for (const std::string& text : expected) EXPECT_EQ(HasLog(engine::LogType::Log, text), on) << text;
        int traffic = 0;
        // rfind with position 0 matches only at the start of the message, so this counts the
        // entries that begin with the prefix. In the off round it also catches traffic entries not
        // named in the list above.
        for (const auto& e : log) traffic += e.message.rfind("[net] ", 0) == 0;
        if (!on) {
            EXPECT_EQ(traffic, 0);
        }
        EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    }
}

TEST_F(NetTest, PauseAndResumeActOnTheirObjectAndTheStaticFormsForwardToTheInstance) {
    AppNet* net = AppNet::Instance();
    net->onAppPause();
    EXPECT_TRUE(net->IsAppPause());
    // A second passes while paused, so the timestamp set by resuming can be told from an older
    // one.
    Frames(30);
    net->onAppResume();
    EXPECT_FALSE(net->IsAppPause());
    EXPECT_FLOAT_EQ(net->HeartbreakTimestamp(), engine::Time::realtimeSinceStartup());

    {
        AppNet other;  // not the instance: its forms change it alone, the static ones do not reach it
        other.onAppPause();
        EXPECT_TRUE(other.IsAppPause());
        EXPECT_FALSE(net->IsAppPause());
        // The static form reaches the registered instance, and the separate object keeps the state
        // it was given by its own call.
        AppNet::OnAppPause();
        EXPECT_TRUE(net->IsAppPause());
        AppNet::OnAppResume();
        EXPECT_FALSE(net->IsAppPause());
        EXPECT_TRUE(other.IsAppPause());
    }
    AppNet::Release();
    AppNet::OnAppPause();  // without an instance: nothing
    AppNet::OnAppResume();
    EXPECT_EQ(AppNet::Instance(), nullptr);
}

TEST_F(NetTest, UpcallsWithoutASinkAreDroppedAndTheFirstSinkStays) {
    auto other = std::make_shared<RecordingSink>();
    VelaLuaCallMgr::Register(other);  // ignored: one is registered
    VelaLuaCallMgr::call(LuaCallCmd::ReqPing);
    EXPECT_EQ(sink->calls.size(), 1u);
    EXPECT_TRUE(other->calls.empty());
    VelaLuaCallMgr::Release();
    VelaLuaCallMgr::call(LuaCallCmd::CheckShouldShowExitWin);  // no sink: dropped
    VelaUtils::ByteArray message(std::vector<uint8_t>{1, 2});
    VelaLuaCallMgr::Dispatch("Lua_Protocol", 1, message);
    VelaLuaCallMgr::Register(other);
    VelaLuaCallMgr::call(LuaCallCmd::onOutLine, engine::Variant(true));
    // The first sink still has its single call from before the release, so neither the dropped
    // calls nor the later one reached it.
    EXPECT_EQ(sink->calls.size(), 1u);
    ASSERT_EQ(other->calls.size(), 1u);
    // The numbers matter as much as the names, because a Lua handler receives the command as a
    // plain integer.
    EXPECT_EQ(static_cast<int32_t>(other->calls[0].id), 25);
    EXPECT_EQ(static_cast<int32_t>(LuaCallCmd::ReqPing), 11);
    EXPECT_EQ(static_cast<int32_t>(LuaCallCmd::onCloseGame), 28);
}

TEST_F(NetTest, AppEventDispatcherDeliversThroughTheEventQueue) {
    std::vector<std::string> got;
    // The event trigger is set up before the dispatcher, whose listeners are served from its
    // queue. The dispatcher has no instance until its own Initilize runs.
    VelaEvent::VelaEventTrigger::Initilize();
    EXPECT_EQ(AppEventDispatcher::Instance(), nullptr);
    AppEventDispatcher::Initilize();
    AppEventDispatcher* d = AppEventDispatcher::Instance();
    AppEventDispatcher::Initilize();  // keeps the first
    EXPECT_EQ(AppEventDispatcher::Instance(), d);
    d->AddListener("Loading_onProgress", TriggerEventHandler([&](const VelaEvent::TriggerEventArgs& a) {
                       // A missing or differently typed first value would show up as -1, so the
                       // expected 0 proves that the int32_t arrived.
                       got.push_back(a.EventName() + ":" + std::to_string(a.GetData<int32_t>(0).value_or(-1)));
                   }));
    d->Dispatch("Loading_onProgress", VelaEvent::EventData{int32_t{0}, std::string()});
    EXPECT_TRUE(got.empty());  // never inside the dispatch
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"Loading_onProgress:0"}));
    AppEventDispatcher::Release();
    EXPECT_EQ(AppEventDispatcher::Instance(), nullptr);
    // Releasing is not final: a new Initilize creates a usable dispatcher with a non-zero id.
    AppEventDispatcher::Initilize();
    EXPECT_NE(AppEventDispatcher::Instance()->UniqueID(), 0);
}

TEST_F(AppNetThreads, TypedMessagePathFramesWithTheLengthOfTheRest) {
    struct Hello : VelaNet::BaseEncode {
        Hello() : BaseEncode(0x0102) {}
        std::optional<VelaUtils::ByteArray> Encode() override {
            VelaUtils::ByteArray b = createBuff();
            b.WriteBytes(std::vector<uint8_t>{9, 8, 7});
            return b;
        }
    };
    // This type does not override Encode, so it exercises the base class's result, which holds no
    // message.
    struct Nothing : VelaNet::BaseEncode {
        Nothing() : BaseEncode(1) {}
    };
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    Hello hello;
    Nothing nothing;
    AppNet::Instance()->socket().SendMsg(nothing);  // encodes to nothing: nothing is sent
    AppNet::Instance()->socket().SendMsg(hello);
    // The length 05 00 counts what follows it, two id bytes and three body bytes, but not itself;
    // GameFrame's length covers its whole frame. The id 0x0102 goes out low byte first. Since the
    // empty message was sent before this one, any byte from it would shift the result.
    EXPECT_EQ(peer.Read(7), (std::vector<uint8_t>{0x05, 0x00, 0x02, 0x01, 9, 8, 7}));
    AppNet::Instance()->SendMsg(hello);  // the facade's typed path does nothing
    EXPECT_EQ(AppNet::Instance()->socket().SendQueueCount(), 0u);
}
