// nox-demo-server: a small game server for the demo and the tests, on loopback only.
//
// Usage: nox-demo-server [--port N] [--seconds S] [--config FILE]
//   --port N       TCP port on 127.0.0.1 (0..65535); 0 (the default) lets the system pick
//                  one. The chosen port is printed as the first line of standard output:
//                  "nox-demo-server listening on 127.0.0.1:<port>".
//   --seconds S    stop by itself after S seconds (1..86400, default 600).
//   --config FILE  JSON with the frame check constants ("checkMultiplier",
//                  "checkIncrement", "checkModulus"); the client must use the same ones.
//                  Without it the built-in defaults apply (the client's defaults too).
//   --help         print this usage.
// It also stops on SIGINT or SIGTERM. Diagnostics go to standard error.
//
// It speaks the game message frame: every frame has the 20-byte header; frames whose header
// carries a positive player id must carry the check value computed with the shared
// constants from a per-connection counter that starts at 1 (mismatches are logged and the
// frame is ignored). A login (DemoProtocol.h) gets a new player id in the reply's header; an
// echo request is answered with its body unchanged. A frame length outside
// [20, 3276700] closes the connection.
//
// One thread: a poll loop over the listener and the clients, waking at least every 100 ms to
// check the deadline and the stop flag.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/io/ByteArray.h"
#include "demo/protocol/DemoProtocol.h"
#include "net/FrameCheckConfig.h"
#include "net/GameFrame.h"
#include "net/PacketSplitter.h"
#include "net/SocketConst.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

constexpr size_t kMaxClients = 64;
constexpr size_t kMaxPendingOutput = 64u << 20;  // a client that reads nothing is dropped

struct Options {
    int port = 0;
    int seconds = 600;
    std::string configPath;
};

void Usage(FILE* out) {
    std::fprintf(out, "usage: nox-demo-server [--port N] [--seconds S] [--config FILE]\n"
                      "  --port N       port on 127.0.0.1, 0 = pick one and print it (default 0)\n"
                      "  --seconds S    stop after S seconds, 1..86400 (default 600)\n"
                      "  --config FILE  JSON with checkMultiplier, checkIncrement, checkModulus\n");
}

bool ParseInt(const char* text, long lo, long hi, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || end == text || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// 0: parsed; 1: help shown; 2: bad arguments.
int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 1;
        } else if (a == "--port") {
            const char* v = value();
            if (!v || !ParseInt(v, 0, 65535, o.port)) {
                std::fprintf(stderr, "--port needs a number in 0..65535\n");
                return 2;
            }
        } else if (a == "--seconds") {
            const char* v = value();
            if (!v || !ParseInt(v, 1, 86400, o.seconds)) {
                std::fprintf(stderr, "--seconds needs a number in 1..86400\n");
                return 2;
            }
        } else if (a == "--config") {
            const char* v = value();
            if (!v) {
                std::fprintf(stderr, "--config needs a file\n");
                return 2;
            }
            o.configPath = v;
        } else {
            std::fprintf(stderr, "unknown option \"%s\"\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }
    return 0;
}

struct Client {
    int fd = -1;
    int number = 0;
    VelaNet::PacketSplitter splitter{VelaNet::SocketConst::MAX_BUFFER_SIZE};
    std::vector<uint8_t> output;  // bytes not yet written
    int64_t playerId = 0;         // 0 until login
    int32_t recvCounter = 1;      // check-value counter of the client's frames
    int32_t sendCounter = 1;      // and of ours
    bool closing = false;
};

class DemoServer {
public:
    explicit DemoServer(const VelaNet::FrameCheckConfig& config) : config_(config) {}
    ~DemoServer() {
        for (auto& c : clients_) ::close(c->fd);
        if (listenFd_ >= 0) ::close(listenFd_);
    }

    bool Listen(int port) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listenFd_ < 0) return fail("socket");
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return fail("bind");
        if (::listen(listenFd_, 16) != 0) return fail("listen");
        socklen_t len = sizeof a;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        return true;
    }
    int port() const { return port_; }

    void Run(std::chrono::steady_clock::time_point deadline) {
        std::vector<pollfd> fds;
        while (!gStop && std::chrono::steady_clock::now() < deadline) {
            fds.clear();
            fds.push_back({listenFd_, POLLIN, 0});
            for (auto& c : clients_)
                fds.push_back({c->fd, static_cast<short>(POLLIN | (c->output.empty() ? 0 : POLLOUT)), 0});
            int n = ::poll(fds.data(), fds.size(), 100);
            if (n < 0 && errno != EINTR) {
                std::perror("poll");
                return;
            }
            if (n <= 0) continue;
            if (fds[0].revents & POLLIN) acceptAll();
            for (size_t i = 1; i < fds.size(); ++i) {
                Client& c = *clients_[i - 1];
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
                if (!c.closing && !c.output.empty()) writeTo(c);
            }
            std::erase_if(clients_, [](const std::unique_ptr<Client>& c) {
                if (!c->closing) return false;
                std::fprintf(stderr, "client %d closed\n", c->number);
                ::close(c->fd);
                return true;
            });
        }
    }

private:
    bool fail(const char* what) {
        std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
        return false;
    }

    void acceptAll() {
        for (;;) {
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return;
            if (clients_.size() >= kMaxClients) {
                std::fprintf(stderr, "client refused: %zu clients already\n", kMaxClients);
                ::close(fd);
                continue;
            }
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto c = std::make_unique<Client>();
            c->fd = fd;
            c->number = ++clientCount_;
            std::fprintf(stderr, "client %d connected\n", c->number);
            clients_.push_back(std::move(c));
        }
    }

    void readFrom(Client& c) {
        for (;;) {
            if (c.splitter.FreeRoom() == 0) break;  // cannot happen: a held frame is shorter than the buffer
            ssize_t n = ::recv(c.fd, c.splitter.FreeSpace(), static_cast<size_t>(c.splitter.FreeRoom()), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                c.closing = true;
                return;
            }
            if (n < 0) return;
            c.splitter.Commit(static_cast<int32_t>(n));
            auto status = c.splitter.SplitPackets([&](std::vector<uint8_t>&& frame) { handle(c, frame); });
            if (status == VelaNet::PacketSplitter::Status::BadLength) {
                std::fprintf(stderr, "client %d: frame length %d outside [20, %d]; closing\n", c.number,
                             c.splitter.BadLength(), VelaNet::SocketConst::MAX_BUFFER_SIZE);
                c.closing = true;
                return;
            }
        }
    }

    void writeTo(Client& c) {
        while (!c.output.empty()) {
            ssize_t n = ::send(c.fd, c.output.data(), c.output.size(), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                c.closing = true;
                return;
            }
            c.output.erase(c.output.begin(), c.output.begin() + n);
        }
    }

    void send(Client& c, int32_t protocol, const std::vector<uint8_t>& body) {
        int32_t check = 0;
        if (c.playerId > 0) {
            check = config_.Compute(c.sendCounter, VelaNet::GameFrame::ProtocolBits(protocol), static_cast<int32_t>(body.size()));
            c.sendCounter = static_cast<int32_t>(static_cast<uint32_t>(c.sendCounter) + 1u);
        }
        VelaUtils::ByteArray frame =
            VelaNet::GameFrame::Build(protocol, c.playerId, check, body.data(), static_cast<int32_t>(body.size()));
        const auto& bytes = frame.Data();
        if (c.output.size() + bytes.size() > kMaxPendingOutput) {
            std::fprintf(stderr, "client %d reads nothing; closing\n", c.number);
            c.closing = true;
            return;
        }
        c.output.insert(c.output.end(), bytes.begin(), bytes.end());
    }

    void handle(Client& c, const std::vector<uint8_t>& frame) {
        if (c.closing) return;
        const VelaNet::GameFrameHeader h = *VelaNet::GameFrame::ReadHeader(frame.data(), frame.size());
        const int32_t bodyLength = h.totalLength - VelaNet::SocketConst::HEAD_LEN;
        if (h.magic != VelaNet::SocketConst::HEAD_FLAG) {
            std::fprintf(stderr, "client %d: bad magic %d; frame ignored\n", c.number, h.magic);
            return;
        }
        int32_t expected = 0;
        if (h.playerId > 0) {
            expected = config_.Compute(c.recvCounter, h.protocol, bodyLength);
            c.recvCounter = static_cast<int32_t>(static_cast<uint32_t>(c.recvCounter) + 1u);
        }
        if (h.checkValue != expected) {
            std::fprintf(stderr, "client %d: check value %d, expected %d (protocol %d); frame ignored\n", c.number,
                         h.checkValue, expected, h.protocol);
            return;
        }
        std::vector<uint8_t> body(frame.begin() + VelaNet::SocketConst::HEAD_LEN, frame.end());
        switch (h.protocol) {
            case NoxDemo::kLoginRequest: {
                VelaUtils::ByteArray in(body);
                std::string account;
                try {
                    account = in.ReadUTFString();
                } catch (const std::exception& e) {
                    // A login without a readable account name still logs in, as an empty one.
                    std::fprintf(stderr, "client %d: login account not read (%s); taken as empty\n", c.number,
                                 e.what());
                }
                if (c.playerId <= 0) c.playerId = nextPlayerId_++;
                std::fprintf(stderr, "client %d: login \"%s\" as player %lld\n", c.number, account.c_str(),
                             static_cast<long long>(c.playerId));
                VelaUtils::ByteArray reply;
                reply.WriteLong(c.playerId);
                send(c, NoxDemo::kLoginReply, reply.Data());
                break;
            }
            case NoxDemo::kEchoRequest: send(c, NoxDemo::kEchoReply, body); break;
            default: std::fprintf(stderr, "client %d: unknown protocol %d ignored\n", c.number, h.protocol); break;
        }
    }

    VelaNet::FrameCheckConfig config_;
    int listenFd_ = -1;
    int port_ = 0;
    int clientCount_ = 0;
    int64_t nextPlayerId_ = NoxDemo::kFirstPlayerId;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int rc = ParseOptions(argc, argv, options); rc != 0) return rc == 1 ? 0 : 2;
    VelaNet::FrameCheckConfig config;
    if (!options.configPath.empty()) {
        std::string error;
        auto loaded = VelaNet::FrameCheckConfig::Load(options.configPath, &error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        config = *loaded;
    }
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    DemoServer server(config);
    if (!server.Listen(options.port)) return 1;
    std::printf("nox-demo-server listening on 127.0.0.1:%d\n", server.port());
    std::fflush(stdout);
    server.Run(std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds));
    std::fprintf(stderr, "nox-demo-server stopped\n");
    return 0;
}
