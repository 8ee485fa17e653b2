// The built demo game server as a process, driven through raw loopback sockets: its frame
// count stays in step with a client's across a rejected frame, it stops on every signal, its
// connection limit and idle time-out, and its command line.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <thread>

#include "DemoServerProcess.h"
#include "core/io/ByteArray.h"
#include "demo/protocol/DemoProtocol.h"
#include "net/FrameCheckConfig.h"
#include "net/GameFrame.h"
#include "net/SocketConst.h"

using namespace nettest;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<uint8_t>;

// A blocking TCP client on 127.0.0.1 that sends whole frames and reads them back with bounded
// waits; what the demo server sees from a game client, byte for byte.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool ok() const { return fd_ >= 0; }

    bool Send(const Bytes& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // The next whole frame, or nothing when none came within the bound or the server closed.
    std::optional<Bytes> ReadFrame(std::chrono::milliseconds bound = 5000ms) {
        std::optional<Bytes> frame;
        noxtest::PollUntil([&] { return (frame = takeFrame()).has_value() || closed_; }, [&] { readSome(); }, bound,
                           0ms);
        return frame;
    }

    // Whether the server closed the connection within the bound (bytes before the end are
    // dropped).
    bool ClosedByServer(std::chrono::milliseconds bound) {
        noxtest::PollUntil([&] { return closed_; }, [&] { readSome(); }, bound, 0ms);
        return closed_;
    }

private:
    void readSome() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0) return;
        uint8_t buf[4096];
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) closed_ = true;
        else input_.insert(input_.end(), buf, buf + n);
    }
    std::optional<Bytes> takeFrame() {
        auto header = VelaNet::GameFrame::ReadHeader(input_.data(), input_.size());
        if (!header || input_.size() < static_cast<size_t>(header->totalLength)) return std::nullopt;
        Bytes frame(input_.begin(), input_.begin() + header->totalLength);
        input_.erase(input_.begin(), input_.begin() + header->totalLength);
        return frame;
    }

    int fd_ = -1;
    bool closed_ = false;
    Bytes input_;
};

Bytes Frame(int32_t protocol, int64_t playerId, int32_t check, const Bytes& body) {
    return VelaNet::GameFrame::Build(protocol, playerId, check, body.data(), static_cast<int32_t>(body.size())).Data();
}

VelaNet::GameFrameHeader Header(const Bytes& frame) { return *VelaNet::GameFrame::ReadHeader(frame.data(), frame.size()); }
Bytes Body(const Bytes& frame) { return {frame.begin() + VelaNet::SocketConst::HEAD_LEN, frame.end()}; }

// Logs in as the client does before its id is known (id -1, no check value); the given id.
int64_t Login(RawClient& client) {
    VelaUtils::ByteArray body;
    body.WriteUTF("hero");
    if (!client.Send(Frame(NoxDemo::kLoginRequest, -1, 0, body.Data()))) return 0;
    auto reply = client.ReadFrame();
    if (!reply || Header(*reply).protocol != NoxDemo::kLoginReply) return 0;
    return Header(*reply).playerId;
}

// An echo answered proves the server still takes the client's frames.
bool Echoes(RawClient& client, int64_t playerId, int32_t counter, const Bytes& body) {
    const VelaNet::FrameCheckConfig config;  // the server's defaults
    const int32_t check = config.Compute(counter, VelaNet::GameFrame::ProtocolBits(NoxDemo::kEchoRequest),
                                         static_cast<int32_t>(body.size()));
    if (!client.Send(Frame(NoxDemo::kEchoRequest, playerId, check, body))) return false;
    auto reply = client.ReadFrame();
    return reply && Header(*reply).protocol == NoxDemo::kEchoReply && Body(*reply) == body;
}

}  // namespace

TEST(DemoServerProcessThreads, AFrameTheServerRejectsStillCountsSoTheNextGoodFrameIsAccepted) {
    DemoServerProcess server(DemoServerPath());
    ASSERT_TRUE(server.ok());
    const VelaNet::FrameCheckConfig config;
    const Bytes body = {1, 2, 3};
    // The client's first checked frame (counter 1), spoilt one way or of a protocol the server
    // does not know; the client counted it as sent, so its next frame carries counter 2.
    struct Case {
        const char* name;
        std::function<Bytes(int64_t playerId)> frame;
    };
    auto echoFrame = [&](int64_t id) {
        return Frame(NoxDemo::kEchoRequest, id,
                     config.Compute(1, VelaNet::GameFrame::ProtocolBits(NoxDemo::kEchoRequest), 3), body);
    };
    const std::vector<Case> cases = {
        {"bad magic",
         [&](int64_t id) {
             Bytes f = echoFrame(id);
             f[0] ^= 0x5A;
             return f;
         }},
        {"wrong check value",
         [&](int64_t id) {
             Bytes f = echoFrame(id);
             f[VelaNet::GameFrame::kCheckOffset] ^= 1;
             return f;
         }},
        {"unknown protocol",
         [&](int64_t id) { return Frame(4242, id, config.Compute(1, VelaNet::GameFrame::ProtocolBits(4242), 3), body); }},
    };
    for (const Case& c : cases) {
        RawClient client(server.port());
        ASSERT_TRUE(client.ok()) << c.name;
        const int64_t id = Login(client);
        ASSERT_GT(id, 0) << c.name;
        ASSERT_TRUE(client.Send(c.frame(id))) << c.name;
        EXPECT_TRUE(Echoes(client, id, 2, {4, 5, 6, 7})) << c.name;
        EXPECT_TRUE(Echoes(client, id, 3, {8})) << c.name;
    }
    EXPECT_EQ(server.Stop(), 0);
}

TEST(DemoServerProcessThreads, EverySignalStopsTheServerPromptlyWithItsNormalExitCode) {
    // Sent as soon as the server has said it listens, as a test's tear-down does.
    for (int i = 0; i < 200; ++i) {
        DemoServerProcess server(DemoServerPath());
        ASSERT_TRUE(server.ok()) << "start " << i;
        const int signal = i % 4 == 3 ? SIGINT : SIGTERM;
        ASSERT_EQ(server.Stop(signal), 0) << "start " << i << ", signal " << signal;
    }
}

TEST(DemoServerProcessThreads, AnIdleConnectionTimesOutAndFreesItsPlaceUnderTheLimit) {
    DemoServerProcess server(DemoServerPath(), {"--max-connections", "1", "--idle-seconds", "1"});
    ASSERT_TRUE(server.ok());
    RawClient idle(server.port());
    ASSERT_TRUE(idle.ok());
    ASSERT_GT(Login(idle), 0);  // in, and then silent
    // The one place is taken: a second client is closed at once.
    RawClient refused(server.port());
    ASSERT_TRUE(refused.ok());
    EXPECT_TRUE(refused.ClosedByServer(5000ms));
    // The silent one is closed after its idle second, and the place is free again.
    EXPECT_TRUE(idle.ClosedByServer(10000ms));
    RawClient next(server.port());
    ASSERT_TRUE(next.ok());
    const int64_t id = Login(next);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Echoes(next, id, 1, {9, 9}));
    EXPECT_EQ(server.Stop(), 0);
}

TEST(DemoServerProcessThreads, AConnectionThatKeepsSendingIsNotTimedOut) {
    DemoServerProcess server(DemoServerPath(), {"--idle-seconds", "1"});
    ASSERT_TRUE(server.ok());
    RawClient client(server.port());
    ASSERT_TRUE(client.ok());
    const int64_t id = Login(client);
    ASSERT_GT(id, 0);
    // A frame every 100 ms for three idle time-outs' worth: each is answered.
    for (int32_t counter = 1; counter <= 30; ++counter) {
        ASSERT_TRUE(Echoes(client, id, counter, {static_cast<uint8_t>(counter)})) << "frame " << counter;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(server.Stop(), 0);
}

TEST(DemoServerProcessThreads, CloseOnceAfterEndsTheFirstConnectionAfterItsAnswerAndTheAccountComesBackAsItself) {
    const std::filesystem::path record =
        std::filesystem::temp_directory_path() / ("nox-demo-close-once-" + std::to_string(::getpid()) + ".json");
    DemoServerProcess server(DemoServerPath(), {"--close-once-after", "2", "--record", record.string()});
    ASSERT_TRUE(server.ok());
    // Frame 1 the login, frame 2 an echo: answered, then the connection is closed.
    RawClient first(server.port());
    ASSERT_TRUE(first.ok());
    const int64_t id = Login(first);
    ASSERT_EQ(id, NoxDemo::kFirstPlayerId);
    EXPECT_TRUE(Echoes(first, id, 1, {1}));
    EXPECT_TRUE(first.ClosedByServer(5000ms));
    // The same account on a new connection: its id again, and served past the second frame.
    RawClient second(server.port());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(Login(second), id);
    for (int32_t counter = 1; counter <= 3; ++counter)
        EXPECT_TRUE(Echoes(second, id, counter, {static_cast<uint8_t>(counter)})) << counter;
    EXPECT_FALSE(second.ClosedByServer(300ms));
    EXPECT_EQ(server.Stop(), 0);
    std::stringstream text;
    text << std::ifstream(record).rdbuf();
    EXPECT_EQ(text.str(), R"({"connections":2,"logins":["hero","hero"],"playerIds":[10001,10001],)"
                          R"("received":{"1001":2,"1003":4},"echoes":4,"pings":0,"dropped":1,"ignored":0})"
                          "\n");
    std::filesystem::remove(record);
}

TEST(DemoServerOptions, HelpShowsEveryOptionOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        auto r = DemoServerProcess::RunToEnd(DemoServerPath(), {help});
        EXPECT_EQ(r.code, 0) << help;
        EXPECT_EQ(r.err, "") << help;
        EXPECT_EQ(r.out.find("usage: nox-demo-server"), 0u) << r.out;
        for (const char* option :
             {"--port N", "--seconds S", "--config FILE", "--max-connections N", "--idle-seconds S", "--record FILE",
              "--close-once-after N", "--help"})
            EXPECT_NE(r.out.find(option), std::string::npos) << option << "\n" << r.out;
    }
}

TEST(DemoServerOptions, ABadOptionOrValueIsNamedBeforeTheUsageWithExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const std::vector<Case> cases = {
        {{"--port", "abc"}, "--port needs a number in 0..65535, not \"abc\""},
        {{"--port", "70000"}, "--port needs a number in 0..65535"},
        {{"--port"}, "--port needs a value"},
        {{"--seconds", "0"}, "--seconds needs a number in 1..86400, not \"0\""},
        {{"--seconds", ""}, "--seconds needs a number in 1..86400"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--config"}, "--config needs a value"},
        {{"--config", "/nonexistent/netframe.json"},
         "--config: cannot read frame check configuration \"/nonexistent/netframe.json\""},
        {{"--max-connections", "0"}, "--max-connections needs a number in 1..1000, not \"0\""},
        {{"--max-connections", "1001"}, "--max-connections needs a number in 1..1000"},
        {{"--max-connections"}, "--max-connections needs a value"},
        {{"--idle-seconds", "-5"}, "--idle-seconds needs a number in 1..86400, not \"-5\""},
        {{"--idle-seconds", "1.5"}, "--idle-seconds needs a number in 1..86400"},
        {{"--idle-seconds"}, "--idle-seconds needs a value"},
        {{"--close-once-after", "0"}, "--close-once-after needs a number in 1..1000000, not \"0\""},
        {{"--bogus"}, "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        auto r = DemoServerProcess::RunToEnd(DemoServerPath(), c.args);
        EXPECT_EQ(r.code, 2) << c.args[0];
        const size_t said = r.err.find("nox-demo-server: " + c.said), usage = r.err.find("usage: nox-demo-server");
        EXPECT_NE(said, std::string::npos) << c.args[0] << ": " << r.err;
        EXPECT_NE(usage, std::string::npos) << c.args[0];
        EXPECT_LT(said, usage) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
    }
}
