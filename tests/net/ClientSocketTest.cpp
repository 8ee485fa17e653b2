// The game socket against a real loopback peer: connection results, the stream cut into
// packets by the receive thread, the send thread's passes, and the threads' ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "LoopbackPeer.h"
#include "core/log/LogUtils.h"
#include "net/ClientSocket.h"
#include "support/EngineFixture.h"
#include "support/Poll.h"

using namespace VelaNet;
using namespace nettest;

namespace {

struct NullReceiver : IReceive {
    void ReceiveMsg(VelaUtils::ByteArray&) override {}
};

// A log back end that only counts what is asked of it: how often it was flushed, and how many
// error entries the engine's log had handed to its listeners by then.
struct FlushCountingLog : VelaCommon::Log::Interface::ILog {
    using LogListener = VelaCommon::Log::Interface::LogListener;
    using LogItems = VelaCommon::Log::Interface::LogItems;
    explicit FlushCountingLog(const std::vector<engine::LogEntry>& seen) : seen_(seen) {}
    void RegisterLogListener(const LogListener&) override {}
    void RemoveLogListener(const LogListener&) override {}
    void Log(const LogItems&) override {}
    void LogWarnning(const LogItems&) override {}
    void LogError(const LogItems&) override {}
    void Flush() override {
        int errors = 0;
        for (const auto& e : seen_) errors += e.type == engine::LogType::Error;
        errorsSeenAtFlush.push_back(errors);
    }
    void Dispose() override {}
    std::vector<int> errorsSeenAtFlush;  // one entry per flush

private:
    const std::vector<engine::LogEntry>& seen_;
};

class SocketThreads : public noxtest::EngineTest {
protected:
    void TearDown() override {
        VelaUtils::LogUtils::Register(nullptr);
        socket.reset();  // joins the threads before the peers go away
        peers.clear();
        engine::Debug::DeliverPending();  // this test's worker entries stay with this test
        EngineTest::TearDown();
    }

    // A peer that lives until the socket has been closed.
    LoopbackPeer& Peer(int family = AF_INET, int backlog = 8) {
        peers.push_back(std::make_unique<LoopbackPeer>(family, backlog));
        return *peers.back();
    }

    // Connects to the peer and waits for it to accept.
    void ConnectTo(LoopbackPeer& peer, const std::string& ip = "127.0.0.1") {
        ASSERT_TRUE(peer.ok());
        socket->Connect(ip, peer.port(), Record());
        ASSERT_EQ(results.back(), SocketError::OK);
        ASSERT_TRUE(peer.Accept());
    }
    SocketConnected Record() {
        return [this](const std::string&, int32_t, const std::string& code) { results.push_back(code); };
    }
    std::vector<std::vector<uint8_t>> TakeAll() {
        std::vector<std::vector<uint8_t>> out;
        while (auto p = socket->Recv()) out.push_back(std::move(*p));
        return out;
    }
    int ErrorsContaining(const std::string& text) {
        int n = 0;
        for (const auto& e : log) n += e.type == engine::LogType::Error && e.message.find(text) != std::string::npos;
        return n;
    }

    NullReceiver receiver;
    std::vector<std::unique_ptr<LoopbackPeer>> peers;
    std::unique_ptr<ClientSocket> socket = std::make_unique<ClientSocket>(&receiver);
    std::vector<std::string> results;
};

}  // namespace

TEST_F(SocketThreads, CoalescedPacketsAreQueuedInOrder) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    const auto a = Frame(30, 1), b = Frame(40, 2), c = Frame(25, 3);
    std::vector<uint8_t> all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    ASSERT_TRUE(peer.Write(all));  // one write: they arrive in one read or fewer
    ASSERT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() == 3; }));
    EXPECT_EQ(TakeAll(), (std::vector<std::vector<uint8_t>>{a, b, c}));
}

TEST_F(SocketThreads, PacketSplitAcrossReadsIsQueuedOnceAfterTheLastPart) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    const auto f = Frame(400, 5);
    ASSERT_TRUE(peer.Write(f.data(), 10));  // a partial header
    // The socket counts bytes once they have been through the splitter: nothing queued then
    // means nothing was cut from them.
    ASSERT_TRUE(WaitUntil([&] { return socket->ReceivedBytes() == 10; }));
    EXPECT_EQ(socket->RecvQueueCount(), 0u);
    ASSERT_TRUE(peer.Write(f.data() + 10, 200));  // header complete, body partial
    ASSERT_TRUE(WaitUntil([&] { return socket->ReceivedBytes() == 210; }));
    EXPECT_EQ(socket->RecvQueueCount(), 0u);
    ASSERT_TRUE(peer.Write(f.data() + 210, f.size() - 210));
    ASSERT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() == 1; }));
    EXPECT_EQ(TakeAll(), (std::vector<std::vector<uint8_t>>{f}));
    EXPECT_TRUE(socket->Connected());
}

TEST_F(SocketThreads, FrameLengthOutsideLimitsDropsTheConnectionWithoutHanging) {
    for (int32_t length : {0, 19, SocketConst::MAX_BUFFER_SIZE + 1}) {
        SCOPED_TRACE(length);
        LoopbackPeer& peer = Peer();
        socket = std::make_unique<ClientSocket>(&receiver);
        ConnectTo(peer);
        const auto good = Frame(32, 1);
        ASSERT_TRUE(peer.Write(good));
        ASSERT_TRUE(peer.Write(RawFrame(length, 20)));
        // The client shuts the stream: the peer sees it end, and the loss waits in the error queue.
        EXPECT_TRUE(peer.WaitClosed());
        ASSERT_TRUE(WaitUntil([&] { return !socket->Connected(); }));
        EXPECT_EQ(socket->RecvError(), std::optional<std::string>(SocketError::Disconnect));
        EXPECT_EQ(socket->RecvError(), std::nullopt);  // reported once
        EXPECT_EQ(TakeAll(), (std::vector<std::vector<uint8_t>>{good}));
        Frames(1);  // hands the worker's log entries to the listener
        EXPECT_EQ(ErrorsContaining("packet length " + std::to_string(length)), 1);
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);  // the bad frame is the one error
        socket->Disconnect();
        log.clear();
    }
}

TEST_F(SocketThreads, RefusedPortReportsUnServerAndLeavesNoSocket) {
    const int port = ClosedPort();
    socket->Connect("127.0.0.1", port, Record());
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::UnServer}));
    EXPECT_FALSE(socket->HasSocket());
    EXPECT_EQ(socket->code(), SocketError::UnServer);
    EXPECT_EQ(socket->IP(), "127.0.0.1");
    EXPECT_EQ(socket->Port(), port);
}

TEST_F(SocketThreads, SecondConnectReportsConntectOnceAndKeepsTheConnection) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    // A refused request to another address answers its own callback only; the live
    // connection keeps its address.
    std::vector<std::string> refused;
    EXPECT_NO_THROW(socket->Connect("127.0.0.2", peer.port() + 1, [&](const std::string& ip, int32_t port, const std::string& code) {
        refused.push_back(ip + ":" + std::to_string(port) + " " + code);
    }));
    EXPECT_EQ(refused, (std::vector<std::string>{"127.0.0.2:" + std::to_string(peer.port() + 1) + " " + SocketError::Conntect}));
    EXPECT_EQ(socket->IP(), "127.0.0.1");
    EXPECT_EQ(socket->Port(), peer.port());
    EXPECT_NO_THROW(socket->Connect("127.0.0.1", peer.port(), Record()));
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::OK, SocketError::Conntect}));
    EXPECT_EQ(ErrorsContaining("a connection is up"), 2);
    EXPECT_TRUE(socket->Connected());
    // Still carrying data both ways.
    ASSERT_TRUE(socket->SendMessage(Frame(24, 3)));
    EXPECT_EQ(peer.Read(24), Frame(24, 3));
    ASSERT_TRUE(peer.Write(Frame(21)));
    EXPECT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() == 1; }));
}

TEST_F(SocketThreads, FailedConnectReportsOnceThroughTheCallbackAndThrowsNothing) {
    struct Case {
        std::string host;
        int32_t port;
        const char* code;
        std::string reason;  // the logged error's reason; empty: nothing is logged
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", ClosedPort(), SocketError::UnServer, ""},  // refused: the callback says it all
        {"127.0.0.1", 0, SocketError::Unknow, "port 0 outside 1..65535"},
        {"127.0.0.1", 70000, SocketError::Unknow, "port 70000 outside 1..65535"},
        {"a..b", 80, SocketError::Unknow, "cannot resolve \"a..b\""},
        {"host name with spaces", 80, SocketError::Unknow, "cannot resolve \"host name with spaces\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
        results.clear();
        log.clear();
        EXPECT_NO_THROW(socket->Connect(c.host, c.port, Record()));
        EXPECT_EQ(results, (std::vector<std::string>{c.code}));
        EXPECT_EQ(socket->code(), c.code);
        EXPECT_FALSE(socket->HasSocket());
        if (c.reason.empty()) {
            EXPECT_EQ(CountLog(engine::LogType::Error), 0);
        } else {
            EXPECT_EQ(CountLog(engine::LogType::Error), 1);
            EXPECT_EQ(ErrorsContaining("tcp connect to " + c.host + ":" + std::to_string(c.port) + " failed: " + c.reason), 1);
        }
    }
}

TEST_F(SocketThreads, UnansweredConnectTimesOutThroughTheCallback) {
    // A listener with a full accept queue drops further handshakes: the attempt never finishes.
    UnansweringListener listener;
    if (!listener.ok()) GTEST_SKIP() << "this system completes every handshake";
    const auto start = std::chrono::steady_clock::now();
    socket->Connect("127.0.0.1", listener.port(), Record());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(results, (std::vector<std::string>{SocketError::TimeOut}));
    EXPECT_EQ(socket->code(), SocketError::TimeOut);
    EXPECT_FALSE(socket->HasSocket());
    EXPECT_GE(waited, 1900ms);
}

TEST_F(SocketThreads, PacketsQueuedWhileDisconnectedGoOutAfterConnectAndDisconnectDropsThem) {
    ASSERT_TRUE(socket->SendMessage(Frame(22, 1)));
    ASSERT_TRUE(socket->SendMessage(Frame(23, 2)));
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    std::vector<uint8_t> expected = Frame(22, 1);
    auto second = Frame(23, 2);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(peer.Read(expected.size()), expected);

    socket->Disconnect();
    ASSERT_TRUE(socket->SendMessage(Frame(24, 3)));
    socket->Disconnect();  // nothing connected: the queue is still emptied
    EXPECT_EQ(socket->SendQueueCount(), 0u);
    EXPECT_EQ(socket->code(), "");
}

TEST_F(SocketThreads, LargeQueueGoesOutIntactInSeveralPasses) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    // Three 1.5 MB packets: two never fit one pass together.
    std::vector<uint8_t> expected;
    for (uint8_t seed : {1, 2, 3}) {
        auto f = Frame(1'500'000, seed);
        expected.insert(expected.end(), f.begin(), f.end());
        ASSERT_TRUE(socket->SendMessage(std::move(f)));
    }
    EXPECT_EQ(peer.Read(expected.size(), 10000ms), expected);
}

TEST_F(SocketThreads, PacketLargerThanOneSendPassIsDroppedAndTheQueueMovesOn) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    EXPECT_FALSE(socket->SendMessage(std::vector<uint8_t>(SocketConst::MAX_BUFFER_SIZE, 0)));
    EXPECT_EQ(ErrorsContaining("exceeds one send pass of 3276699 bytes"), 1);
    EXPECT_TRUE(socket->SendMessage(std::vector<uint8_t>(SocketConst::MAX_BUFFER_SIZE - 1, 7)));  // fits exactly
    ASSERT_TRUE(socket->SendMessage(Frame(26, 4)));
    auto got = peer.Read(SocketConst::MAX_BUFFER_SIZE - 1 + 26, 10000ms);
    ASSERT_EQ(got.size(), static_cast<size_t>(SocketConst::MAX_BUFFER_SIZE - 1 + 26));
    EXPECT_EQ(std::vector<uint8_t>(got.end() - 26, got.end()), Frame(26, 4));
}

TEST_F(SocketThreads, RequestedDisconnectLogsNoErrorButALostConnectionDoes) {
    {
        LoopbackPeer& peer = Peer();
        ConnectTo(peer);
        socket->Disconnect();
        EXPECT_TRUE(peer.WaitClosed());
        EXPECT_FALSE(socket->HasSocket());
        Frames(1);
        EXPECT_EQ(CountLog(engine::LogType::Error), 0);
        EXPECT_EQ(socket->RecvError(), std::nullopt);
    }
    {
        LoopbackPeer& peer = Peer();
        ConnectTo(peer);
        peer.CloseClient();  // the server goes away
        ASSERT_TRUE(WaitUntil([&] { return !socket->Connected(); }));
        EXPECT_TRUE(socket->HasSocket());  // kept until Disconnect
        EXPECT_EQ(socket->RecvError(), std::optional<std::string>(SocketError::Disconnect));
        // The receive thread logs the loss just after reporting it: wait for the entry.
        ASSERT_TRUE(WaitUntil([&] {
            engine::Debug::DeliverPending();
            return ErrorsContaining("receive bytes 0") > 0;
        }));
        Frames(1);
        EXPECT_EQ(ErrorsContaining("receive bytes 0"), 1);
    }
}

TEST_F(SocketThreads, ConnectionResetByThePeerIsOneReadErrorAndOneLoss) {
    LoopbackPeer& peer = Peer();
    ConnectTo(peer);
    const auto f = Frame(28, 6);
    ASSERT_TRUE(peer.Write(f));
    ASSERT_TRUE(WaitUntil([&] { return socket->ReceivedBytes() == f.size(); }));
    peer.ResetClient();  // the server aborts: the client's next read fails
    ASSERT_TRUE(WaitUntil([&] { return !socket->Connected(); }));
    EXPECT_EQ(TakeAll(), (std::vector<std::vector<uint8_t>>{f}));
    EXPECT_EQ(socket->RecvError(), std::optional<std::string>(SocketError::Disconnect));
    EXPECT_EQ(socket->RecvError(), std::nullopt);
    socket->Disconnect();  // joins the receive thread: its entries are all written
    Frames(1);
    EXPECT_EQ(ErrorsContaining("tcp read error: " + std::string(std::strerror(ECONNRESET))), 1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
}

// A read error or a bad frame sends the pending log entries up at once: when the main thread
// takes the loss, the worker's error entry goes to the log's listeners and then the back end
// is flushed. An orderly close by the server flushes nothing.
TEST_F(SocketThreads, ReadErrorAndBadFrameFlushTheLogWhenTheLossIsTaken) {
    struct Case {
        const char* name;
        std::function<void(LoopbackPeer&)> end;
        bool flushes;
    };
    const std::vector<Case> cases = {
        {"reset", [](LoopbackPeer& p) { p.ResetClient(); }, true},
        {"bad frame", [](LoopbackPeer& p) { ASSERT_TRUE(p.Write(RawFrame(7, 20))); }, true},
        {"orderly close", [](LoopbackPeer& p) { p.CloseClient(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlushCountingLog backEnd(log);
        VelaUtils::LogUtils::Register(&backEnd);
        LoopbackPeer& peer = Peer();
        socket = std::make_unique<ClientSocket>(&receiver);
        ConnectTo(peer);
        c.end(peer);
        ASSERT_TRUE(WaitUntil([&] { return !socket->Connected(); }));
        EXPECT_TRUE(backEnd.errorsSeenAtFlush.empty());  // nothing before the main thread takes the loss
        EXPECT_EQ(socket->RecvError(), std::optional<std::string>(SocketError::Disconnect));
        if (c.flushes) {
            // Flushed once, with the worker's error already among the entries.
            EXPECT_EQ(backEnd.errorsSeenAtFlush, std::vector<int>{1});
        } else {
            EXPECT_TRUE(backEnd.errorsSeenAtFlush.empty());
        }
        socket->Disconnect();
        VelaUtils::LogUtils::Register(nullptr);
        Frames(1);
        log.clear();
    }
}

TEST_F(SocketThreads, ConnectAfterALostConnectionStartsFreshThreads) {
    LoopbackPeer& first = Peer();
    ConnectTo(first);
    first.CloseClient();
    ASSERT_TRUE(WaitUntil([&] { return !socket->Connected(); }));
    LoopbackPeer& second = Peer();
    ConnectTo(second);
    EXPECT_EQ(socket->RecvError(), std::nullopt);  // the old loss is not this connection's
    ASSERT_TRUE(socket->SendMessage(Frame(20)));
    EXPECT_EQ(second.Read(20), Frame(20));
    ASSERT_TRUE(second.Write(Frame(33, 8)));
    ASSERT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() == 1; }));
}

namespace {

// A frame of `size` bytes whose body starts with its sequence number.
std::vector<uint8_t> NumberedFrame(size_t size, uint32_t seq) {
    std::vector<uint8_t> f = Frame(size, static_cast<uint8_t>(seq));
    std::memcpy(f.data() + 20, &seq, sizeof seq);
    return f;
}

// Writes `count` numbered frames to the peer's client from its own thread, as fast as the
// connection takes them; done is set once every write has returned. Ending it shuts the
// peer's side down, so a write still waiting on a client that takes nothing returns.
class Flood {
public:
    Flood(LoopbackPeer& peer, size_t frameSize, uint32_t count)
        : peer_(peer), thread_([this, frameSize, count] {
              for (uint32_t seq = 0; seq < count; ++seq)
                  if (!peer_.Write(NumberedFrame(frameSize, seq))) break;  // the client went away
              done.store(true);
          }) {}
    ~Flood() {
        peer_.ShutdownClient();
        thread_.join();
    }
    std::atomic<bool> done{false};

private:
    LoopbackPeer& peer_;
    std::thread thread_;
};

}  // namespace

TEST_F(SocketThreads, FloodingServerIsHeldToTheQueueBoundsAndLosesNoFrame) {
    struct Case {
        const char* name;
        ClientSocket::ReceiveLimits limits;
        size_t frameSize;
        uint32_t count;
        bool outrunsTheBuffers;  // more than the queue, the splitter and both system buffers hold
    };
    const std::vector<Case> cases = {
        {"frame bound", {SocketConst::MAX_BUFFER_SIZE, 64}, 40, 20000, false},
        {"byte bound", {SocketConst::MAX_BUFFER_SIZE, 4096}, 200'000, 240, true},  // 48 MB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPeer& peer = Peer();
        socket = std::make_unique<ClientSocket>(&receiver);
        socket->SetReceiveLimits(c.limits);
        ConnectTo(peer);
        Flood flood(peer, c.frameSize, c.count);
        auto full = [&] {
            return socket->RecvQueueCount() >= c.limits.maxFrames ||
                   socket->RecvQueueBytes() + c.frameSize > c.limits.maxBytes;
        };
        ASSERT_TRUE(WaitUntil(full, 30000ms));
        // Nothing is taken yet: the server has to wait for the main thread.
        if (c.outrunsTheBuffers) {
            EXPECT_FALSE(flood.done.load());
        }

        // Drain slowly (a few frames per millisecond), checking the bounds and the order.
        uint32_t next = 0;
        size_t peakFrames = 0, peakBytes = 0;
        bool inOrder = true;
        ASSERT_TRUE(noxtest::PollUntil([&] { return next == c.count || !inOrder; },
                                       [&] {
                                           peakFrames = std::max(peakFrames, socket->RecvQueueCount());
                                           peakBytes = std::max(peakBytes, socket->RecvQueueBytes());
                                           for (int i = 0; i < 16; ++i) {
                                               std::optional<std::vector<uint8_t>> f = socket->Recv();
                                               if (!f) break;
                                               inOrder = inOrder && *f == NumberedFrame(c.frameSize, next);
                                               ++next;
                                           }
                                       },
                                       60000ms));
        EXPECT_TRUE(inOrder) << "frame " << next;
        EXPECT_EQ(next, c.count);
        EXPECT_LE(peakFrames, c.limits.maxFrames);
        EXPECT_LE(peakBytes, c.limits.maxBytes);
        EXPECT_TRUE(WaitUntil([&] { return flood.done.load(); }));
        EXPECT_EQ(socket->Recv(), std::nullopt);  // none extra
        EXPECT_EQ(socket->RecvQueueBytes(), 0u);
        EXPECT_TRUE(socket->Connected());
        socket->Disconnect();
    }
}

TEST_F(SocketThreads, DisconnectAndDestructionWakeAReceiveThreadWaitingForRoom) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "disconnect");
        LoopbackPeer& peer = Peer();
        socket = std::make_unique<ClientSocket>(&receiver);
        socket->SetReceiveLimits({SocketConst::MAX_BUFFER_SIZE, 8});
        ConnectTo(peer);
        Flood flood(peer, 64, 100000);
        ASSERT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() >= 8; }));
        EXPECT_EQ(socket->RecvQueueCount(), 8u);
        // The receive thread is waiting for room (or about to): both ends must join it.
        if (destroy) {
            socket.reset();
        } else {
            socket->Disconnect();
            EXPECT_EQ(socket->RecvQueueCount(), 0u);
            EXPECT_EQ(socket->RecvQueueBytes(), 0u);
        }
    }
    socket = std::make_unique<ClientSocket>(&receiver);
}

TEST_F(SocketThreads, ReceiveLimitsHaveSoundDefaultsAndMinimums) {
    EXPECT_EQ(socket->receiveLimits().maxBytes, 8u * 1024 * 1024);
    EXPECT_EQ(socket->receiveLimits().maxFrames, 4096u);
    socket->SetReceiveLimits({1, 0});  // below the largest frame and below one frame
    EXPECT_EQ(socket->receiveLimits().maxBytes, static_cast<size_t>(SocketConst::MAX_BUFFER_SIZE));
    EXPECT_EQ(socket->receiveLimits().maxFrames, 1u);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 2);  // each raise is logged with its limit
}

TEST_F(SocketThreads, FirstResolvedIpv6AddressGetsAnIpv6Socket) {
    LoopbackPeer& peer = Peer(AF_INET6);
    if (!peer.ok()) GTEST_SKIP() << "no IPv6 loopback here";
    ConnectTo(peer, "::1");
    EXPECT_EQ(socket->AddressFamily(), AF_INET6);
    ASSERT_TRUE(peer.Write(Frame(40, 2)));
    EXPECT_TRUE(WaitUntil([&] { return socket->RecvQueueCount() == 1; }));
}
