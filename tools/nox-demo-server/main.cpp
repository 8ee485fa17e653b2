// nox-demo-server: a small game server for the demo and the tests, on loopback only.
//
// Usage: nox-demo-server [--port N] [--seconds S] [--config FILE] [--max-connections N]
//                        [--idle-seconds S] [--record FILE] [--close-once-after N]
//   --port N       TCP port on 127.0.0.1 (0..65535); 0 (the default) lets the system pick
//                  one. The chosen port is printed as the first line of standard output:
//                  "nox-demo-server listening on 127.0.0.1:<port>".
//   --seconds S    stop by itself after S seconds (1..86400, default 600).
//   --config FILE  JSON with the frame check constants ("checkMultiplier",
//                  "checkIncrement", "checkModulus"); the client must use the same ones.
//                  Without it the built-in defaults apply (the client's defaults too).
//   --max-connections N  clients at once (1..1000, default 64); one more is closed at once.
//   --idle-seconds S     a client that sends nothing for S seconds is closed (1..86400,
//                  default 60), so silent connections cannot keep others out.
//   --record FILE  keep a JSON record of what the server received in FILE, rewritten after
//                  every change: {"connections", "logins" (account names), "playerIds",
//                  "received" (frames per protocol), "echoes", "pings", "dropped"
//                  (connections closed by --close-once-after), "ignored"}.
//   --close-once-after N  close the first connection that has sent N frames (1..1000000), once,
//                  after the replies to them have gone out: a lost connection for the client
//                  to recover from. Later connections are served normally.
//   --help         print this usage on standard output.
// A bad option or value is named on standard error before the usage (exit code 2). It also
// stops on SIGINT or SIGTERM (exit code 0). Diagnostics go to standard error.
//
// It speaks the game message frame: every frame has the 20-byte header; frames whose header
// carries a positive player id must carry the check value computed with the shared
// constants from a per-connection counter that starts at 1 (mismatches are logged and the
// frame is ignored). Every such frame moves the counter, also one that is ignored (bad magic,
// wrong check value), as the client moves its counter for every frame it sends, so that one
// bad frame does not put the two out of step. A login (DemoProtocol.h) gets a new player id
// in the reply's header (an account that logs in again, on a new connection, gets its id
// back); an echo request is answered with its body unchanged. A frame length
// outside [20, 3276700] closes the connection.
//
// One thread: a poll loop over the listener, the clients and a signalfd for SIGINT and
// SIGTERM (blocked, so they are read there rather than handled asynchronously: a signal can
// never slip between a flag test and the wait), waking at least every 100 ms to check the
// deadline and the idle time-outs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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

constexpr size_t kMaxPendingOutput = 64u << 20;  // a client that reads nothing is dropped

struct Options {
    int port = 0;
    int seconds = 600;
    std::string configPath;
    int maxConnections = 64;
    int idleSeconds = 60;
    std::string recordPath;
    int closeOnceAfter = 0;  // 0: never
};

void Usage(FILE* out) {
    std::fprintf(out, "usage: nox-demo-server [--port N] [--seconds S] [--config FILE] [--max-connections N]\n"
                      "                       [--idle-seconds S] [--record FILE] [--close-once-after N]\n"
                      "  --port N             port on 127.0.0.1, 0 = pick one and print it (default 0)\n"
                      "  --seconds S          stop after S seconds, 1..86400 (default 600)\n"
                      "  --config FILE        JSON with checkMultiplier, checkIncrement, checkModulus\n"
                      "  --max-connections N  clients at once, 1..1000 (default 64)\n"
                      "  --idle-seconds S     close a client silent for S seconds, 1..86400 (default 60)\n"
                      "  --record FILE        keep a JSON record of what was received in FILE\n"
                      "  --close-once-after N close the first connection that sent N frames, once\n"
                      "  --help, -h           print this usage\n");
}

// A bad command line: the reason, then the usage, on standard error; exit code 2.
int Refuse(const std::string& reason) {
    std::fprintf(stderr, "nox-demo-server: %s\n", reason.c_str());
    Usage(stderr);
    return 2;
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
    struct Bounded {
        const char* name;
        long lo, hi;
        int* into;
    };
    const Bounded numbers[] = {
        {"--port", 0, 65535, &o.port},
        {"--seconds", 1, 86400, &o.seconds},
        {"--max-connections", 1, 1000, &o.maxConnections},
        {"--idle-seconds", 1, 86400, &o.idleSeconds},
        {"--close-once-after", 1, 1000000, &o.closeOnceAfter},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 1;
        }
        const Bounded* number = nullptr;
        for (const Bounded& n : numbers)
            if (a == n.name) number = &n;
        if (!number && a != "--config" && a != "--record") return Refuse("unknown option \"" + a + "\"");
        if (i + 1 >= argc) return Refuse(a + " needs a value");
        const char* v = argv[++i];
        if (!number) {
            (a == "--config" ? o.configPath : o.recordPath) = v;
        } else if (!ParseInt(v, number->lo, number->hi, *number->into)) {
            return Refuse(a + " needs a number in " + std::to_string(number->lo) + ".." + std::to_string(number->hi) +
                          ", not \"" + v + "\"");
        }
    }
    return 0;
}

// What the server received, for whoever checks a run (the end-to-end test, the demo script).
class Record {
public:
    explicit Record(std::string path) : path_(std::move(path)) {}

    void Connected() { ++connections_; save(); }
    void Login(const std::string& account, int64_t playerId) {
        logins_.push_back(account);
        playerIds_.push_back(playerId);
        save();
    }
    void Received(int32_t protocol) { ++received_[protocol]; }
    void Echo() { ++echoes_; save(); }
    void Ping() { ++pings_; save(); }
    void Ignored() { ++ignored_; save(); }
    void Dropped() { ++dropped_; save(); }

private:
    static std::string Quoted(const std::string& text) {
        std::string out = "\"";
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
            else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else out += static_cast<char>(c);
        }
        return out + "\"";
    }
    // Written beside the file and renamed over it, so a reader never sees half a record.
    void save() const {
        if (path_.empty()) return;
        std::string json = "{\"connections\":" + std::to_string(connections_) + ",\"logins\":[";
        for (size_t i = 0; i < logins_.size(); ++i) json += (i ? "," : "") + Quoted(logins_[i]);
        json += "],\"playerIds\":[";
        for (size_t i = 0; i < playerIds_.size(); ++i) json += (i ? "," : "") + std::to_string(playerIds_[i]);
        json += "],\"received\":{";
        bool first = true;
        for (const auto& [protocol, count] : received_) {
            json += (first ? "\"" : ",\"") + std::to_string(protocol) + "\":" + std::to_string(count);
            first = false;
        }
        json += "},\"echoes\":" + std::to_string(echoes_) + ",\"pings\":" + std::to_string(pings_) +
                ",\"dropped\":" + std::to_string(dropped_) + ",\"ignored\":" + std::to_string(ignored_) + "}\n";
        const std::string tmp = path_ + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << json;
            if (!out) {
                std::fprintf(stderr, "record %s not written\n", tmp.c_str());
                return;
            }
        }
        if (std::rename(tmp.c_str(), path_.c_str()) != 0) std::perror("record rename");
    }

    std::string path_;
    int connections_ = 0;
    std::vector<std::string> logins_;
    std::vector<int64_t> playerIds_;
    std::map<int32_t, int> received_;
    int echoes_ = 0, pings_ = 0, dropped_ = 0, ignored_ = 0;
};

struct Client {
    int fd = -1;
    int number = 0;
    VelaNet::PacketSplitter splitter{VelaNet::SocketConst::MAX_BUFFER_SIZE};
    std::vector<uint8_t> output;  // bytes not yet written
    int64_t playerId = 0;         // 0 until login
    int32_t recvCounter = 1;      // check-value counter of the client's frames
    int32_t sendCounter = 1;      // and of ours
    bool closing = false;
    int framesHeard = 0;           // whole frames received
    bool dropAfterOutput = false;  // closed on purpose once its output has gone out
    std::chrono::steady_clock::time_point lastHeard;  // when its last bytes came in
};

class DemoServer {
public:
    DemoServer(const VelaNet::FrameCheckConfig& config, const Options& options)
        : config_(config),
          maxClients_(static_cast<size_t>(options.maxConnections)),
          idle_(std::chrono::seconds(options.idleSeconds)),
          record_(options.recordPath),
          closeOnceAfter_(options.closeOnceAfter) {}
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

    // Serves until the deadline or until signalFd (a signalfd) has a signal to read.
    void Run(std::chrono::steady_clock::time_point deadline, int signalFd) {
        constexpr size_t kFirstClient = 2;  // fds: the signals, the listener, then the clients
        std::vector<pollfd> fds;
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) return;
            fds.clear();
            fds.push_back({signalFd, POLLIN, 0});
            fds.push_back({listenFd_, POLLIN, 0});
            for (auto& c : clients_)
                fds.push_back({c->fd, static_cast<short>(POLLIN | (c->output.empty() ? 0 : POLLOUT)), 0});
            int n = ::poll(fds.data(), fds.size(), 100);
            if (n < 0 && errno != EINTR) {
                std::perror("poll");
                return;
            }
            if (n > 0 && (fds[0].revents & POLLIN)) {
                signalfd_siginfo info{};
                if (::read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
                    std::fprintf(stderr, "signal %u received; stopping\n", info.ssi_signo);
                return;
            }
            if (n > 0) {
                if (fds[1].revents & POLLIN) acceptAll();
                for (size_t i = kFirstClient; i < fds.size(); ++i) {
                    Client& c = *clients_[i - kFirstClient];
                    if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
                    if (!c.closing && !c.output.empty()) writeTo(c);
                    if (!c.closing && c.dropAfterOutput && c.output.empty()) {
                        std::fprintf(stderr, "client %d: closing the connection on purpose (--close-once-after)\n",
                                     c.number);
                        c.closing = true;
                        record_.Dropped();
                    }
                }
            }
            closeIdle();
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

    // Clients that sent nothing for the idle time are closed, so that they cannot hold the
    // places under the connection limit.
    void closeIdle() {
        const auto now = std::chrono::steady_clock::now();
        for (auto& c : clients_) {
            if (c->closing || now - c->lastHeard < idle_) continue;
            std::fprintf(stderr, "client %d sent nothing for %lld s; closing\n", c->number,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(idle_).count()));
            c->closing = true;
        }
    }

    void acceptAll() {
        for (;;) {
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return;
            if (clients_.size() >= maxClients_) {
                std::fprintf(stderr, "client refused: %zu clients already\n", maxClients_);
                ::close(fd);
                continue;
            }
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto c = std::make_unique<Client>();
            c->fd = fd;
            c->number = ++clientCount_;
            c->lastHeard = std::chrono::steady_clock::now();
            std::fprintf(stderr, "client %d connected\n", c->number);
            clients_.push_back(std::move(c));
            record_.Connected();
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
            c.lastHeard = std::chrono::steady_clock::now();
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
        if (c.closing || c.dropAfterOutput) return;
        if (closeOnceAfter_ > 0 && ++c.framesHeard == closeOnceAfter_) {
            c.dropAfterOutput = true;  // this frame is still answered
            closeOnceAfter_ = 0;
        }
        const VelaNet::GameFrameHeader h = *VelaNet::GameFrame::ReadHeader(frame.data(), frame.size());
        const int32_t bodyLength = h.totalLength - VelaNet::SocketConst::HEAD_LEN;
        // Counted before anything can reject it: the client counted it when it sent it.
        int32_t expected = 0;
        if (h.playerId > 0) {
            expected = config_.Compute(c.recvCounter, h.protocol, bodyLength);
            c.recvCounter = static_cast<int32_t>(static_cast<uint32_t>(c.recvCounter) + 1u);
        }
        if (h.magic != VelaNet::SocketConst::HEAD_FLAG) {
            std::fprintf(stderr, "client %d: bad magic %d; frame ignored\n", c.number, h.magic);
            record_.Ignored();
            return;
        }
        if (h.checkValue != expected) {
            std::fprintf(stderr, "client %d: check value %d, expected %d (protocol %d); frame ignored\n", c.number,
                         h.checkValue, expected, h.protocol);
            record_.Ignored();
            return;
        }
        record_.Received(h.protocol);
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
                if (c.playerId <= 0) {
                    auto known = accounts_.find(account);
                    c.playerId = known != accounts_.end() ? known->second : nextPlayerId_++;
                    accounts_.emplace(account, c.playerId);
                }
                std::fprintf(stderr, "client %d: login \"%s\" as player %lld\n", c.number, account.c_str(),
                             static_cast<long long>(c.playerId));
                VelaUtils::ByteArray reply;
                reply.WriteLong(c.playerId);
                send(c, NoxDemo::kLoginReply, reply.Data());
                record_.Login(account, c.playerId);
                break;
            }
            case NoxDemo::kEchoRequest:
                send(c, NoxDemo::kEchoReply, body);
                record_.Echo();
                break;
            case NoxDemo::kPingRequest:
                send(c, NoxDemo::kPingReply, body);
                record_.Ping();
                break;
            default:
                std::fprintf(stderr, "client %d: unknown protocol %d ignored\n", c.number, h.protocol);
                record_.Ignored();
                break;
        }
    }

    VelaNet::FrameCheckConfig config_;
    int listenFd_ = -1;
    int port_ = 0;
    size_t maxClients_;
    std::chrono::steady_clock::duration idle_;
    int clientCount_ = 0;
    int64_t nextPlayerId_ = NoxDemo::kFirstPlayerId;
    std::map<std::string, int64_t> accounts_;  // the player id each account was given
    Record record_;
    int closeOnceAfter_;  // 0 once the one close has been decided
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
        if (!loaded) return Refuse("--config: " + error);
        config = *loaded;
    }
    // SIGINT and SIGTERM are blocked and read from a signalfd in the poll loop, from before
    // the port is announced: one sent at any moment after that is seen.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    if (::sigprocmask(SIG_BLOCK, &stops, nullptr) != 0) {
        std::perror("sigprocmask");
        return 1;
    }
    const int signalFd = ::signalfd(-1, &stops, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd < 0) {
        std::perror("signalfd");
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);

    int code = 0;
    {
        DemoServer server(config, options);
        if (server.Listen(options.port)) {
            std::printf("nox-demo-server listening on 127.0.0.1:%d\n", server.port());
            std::fflush(stdout);
            server.Run(std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds), signalFd);
            std::fprintf(stderr, "nox-demo-server stopped\n");
        } else {
            code = 1;
        }
    }
    ::close(signalFd);
    return code;
}
