#pragma once
// A real TCP peer on loopback for the socket tests: listens on 127.0.0.1 (or ::1) on a port
// the system picks, accepts one client and reads and writes raw bytes with bounded waits.
// Driven from the test's thread; the client's own threads run against it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "core/io/ByteArray.h"
#include "net/GameFrame.h"
#include "support/Poll.h"

namespace nettest {

using namespace std::chrono_literals;

// Polls pred every millisecond until it holds or the deadline passes.
inline bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 3000ms) {
    return noxtest::PollUntil(pred, {}, timeout);
}

class LoopbackPeer {
public:
    explicit LoopbackPeer(int family = AF_INET, int backlog = 8) {
        listenFd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listenFd_ < 0) return;
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_storage ss{};
        socklen_t len;
        if (family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            len = sizeof(sockaddr_in6);
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            len = sizeof(sockaddr_in);
        }
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(listenFd_, backlog) != 0) {
            ::close(listenFd_);
            listenFd_ = -1;
            return;
        }
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&ss), &len);
        port_ = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                                         : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
    }
    ~LoopbackPeer() {
        CloseClient();
        if (listenFd_ >= 0) ::close(listenFd_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    bool ok() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    int listenFd() const { return listenFd_; }

    bool Accept(std::chrono::milliseconds timeout = 3000ms) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
        clientFd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        return clientFd_ >= 0;
    }
    void CloseClient() {
        if (clientFd_ >= 0) ::close(clientFd_);
        clientFd_ = -1;
    }
    // Aborts the accepted connection: the close sends a reset instead of an orderly end.
    void ResetClient() {
        if (clientFd_ < 0) return;
        linger abort{1, 0};
        ::setsockopt(clientFd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        CloseClient();
    }
    // Ends both directions of the accepted connection without closing it, so that a write
    // under way on another thread returns.
    void ShutdownClient() {
        if (clientFd_ >= 0) ::shutdown(clientFd_, SHUT_RDWR);
    }
    bool Write(const std::vector<uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }
    bool Write(const uint8_t* data, size_t size) {
        while (size > 0) {
            ssize_t n = ::send(clientFd_, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    // Reads exactly n bytes; fewer when the stream ends or the time runs out.
    std::vector<uint8_t> Read(size_t n, std::chrono::milliseconds timeout = 3000ms) {
        std::vector<uint8_t> out;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        uint8_t chunk[65536];
        while (out.size() < n) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{clientFd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            ssize_t got = ::recv(clientFd_, chunk, std::min(sizeof chunk, n - out.size()), 0);
            if (got <= 0) break;
            out.insert(out.end(), chunk, chunk + got);
        }
        return out;
    }
    // True once the client's side of the stream has ended (read gives 0 or an error).
    bool WaitClosed(std::chrono::milliseconds timeout = 3000ms) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        uint8_t chunk[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{clientFd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            if (::recv(clientFd_, chunk, sizeof chunk, 0) <= 0) return true;
        }
    }

private:
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
};

// A loopback listener (backlog 0) that never accepts and whose accept queue is filled by
// connections of its own, so that the system leaves every further handshake to it unanswered:
// a connect attempt to port() neither succeeds nor is refused until its time-out. ok() is false
// when this system completes every handshake anyway (then there is nothing to time out).
class UnansweringListener {
public:
    UnansweringListener() : peer_(AF_INET, 0) {
        if (!peer_.ok()) return;
        for (int i = 0; i < 16 && !full_; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) return;
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(peer_.port()));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers_.push_back(fd);
            pollfd p{fd, POLLOUT, 0};
            full_ = ::poll(&p, 1, 200) == 0;  // this one got no answer: the queue is full
        }
    }
    ~UnansweringListener() {
        for (int fd : fillers_) ::close(fd);
    }
    UnansweringListener(const UnansweringListener&) = delete;
    UnansweringListener& operator=(const UnansweringListener&) = delete;

    bool ok() const { return full_; }
    int port() const { return peer_.port(); }

private:
    LoopbackPeer peer_;
    std::vector<int> fillers_;
    bool full_ = false;
};

// A frame with the given total length field and `size` bytes in all (header included), the
// body filled with a pattern that starts at seed.
inline std::vector<uint8_t> RawFrame(int32_t totalLengthField, size_t size, uint8_t seed = 0) {
    std::vector<uint8_t> out(size < 20 ? 20 : size);
    const int16_t magic = 29099;
    std::memcpy(out.data(), &magic, 2);
    std::memcpy(out.data() + 2, &totalLengthField, 4);
    for (size_t i = 20; i < out.size(); ++i) out[i] = static_cast<uint8_t>(seed + i);
    out.resize(size);
    return out;
}
// A well-formed frame of `size` bytes.
inline std::vector<uint8_t> Frame(size_t size, uint8_t seed = 0) { return RawFrame(static_cast<int32_t>(size), size, seed); }

// A port with nobody listening on it (bound, then closed).
inline int ClosedPort() {
    LoopbackPeer peer;
    return peer.port();
}

}  // namespace nettest
