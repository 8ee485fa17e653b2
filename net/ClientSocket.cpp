// Layout of the connection:
//
//   main thread            send thread                    receive thread
//   SendMessage --> [sendQueue_] --> sendBuffer_ --> send()
//   Recv <------------------------------------- [revCache_] <-- splitter_ <-- recv()
//   RecvError <---------------------------------- [errorCache_] (lost connection, bad frame)
//
// Each queue has its own lock and no two locks are held at once; the send and read calls run
// outside every lock. The received queue is bounded by bytes and by frames (ReceiveLimits):
// the receive thread queues each frame as the splitter cuts it and, when the next frame does
// not fit, waits on recvRoom_ until the main thread's Recv has drained the queue to half of
// both bounds (the hysteresis keeps it from waking for every frame taken). While it waits it
// does not read, so the system's buffers fill and the server's sends slow down. Disconnect
// and destruction set stopThreads_ and notify recvRoom_ before they join.
//
// The descriptor is handed to both threads by value when they start and is closed by the
// main thread only after it has joined them, so a worker never sees a closed or reused
// descriptor. Disconnect sets stopThreads_, shuts the socket down (which ends a blocking read
// or send) and joins. The receive thread never calls the connect callback: what it has to say
// goes through the error queue to the main thread's Tick.
//
// Each read gives a ReadResult: bytes, or the status that says why there were none (ended,
// failed with its errno, interrupted); the loop returns a ReceiveEnd that names why it ended,
// and only then is the loss reported. A stream that the server ended or a failed read counts
// as a lost connection (the socket reports itself not connected, Disconnect is queued once)
// and the loop ends instead of reading again and again. A frame whose total length lies
// outside [HEAD_LEN, MAX_BUFFER_SIZE] can never be delivered; it is a protocol error, handled
// the same way after the socket is shut down so that the server sees the drop. A requested
// disconnect ends the loop without a word. A read error, a bad frame or an exception on the
// receive thread also asks for the log to be flushed, so the error goes up at once instead of
// waiting for the back end's next upload; the main thread does that when it takes the loss
// (RecvError), since the log back end is the main thread's.
#include "net/ClientSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/log/LogUtils.h"
#include "net/TrafficLog.h"
#include "platform/engine/Log.h"

namespace VelaNet {

namespace {

constexpr int kConnectTimeoutMs = 2000;
constexpr auto kSendInterval = std::chrono::milliseconds(10);
constexpr int32_t kMaxSendPass = SocketConst::MAX_BUFFER_SIZE - 1;

std::string ErrnoText(int err) { return std::strerror(err); }

// Writes all of data; false when the socket failed (peer gone, shut down).
bool SendAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Waits for a non-blocking connect. Returns 1 finished, 0 timed out, -1 poll failed.
int WaitConnect(int fd, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) left = std::chrono::milliseconds(0);
        pollfd p{fd, POLLOUT, 0};
        int rc = ::poll(&p, 1, static_cast<int>(left.count()));
        if (rc > 0) return 1;
        if (rc == 0) return 0;
        if (errno != EINTR) return -1;
    }
}

// The outcome of one read from the stream: bytes, or why there were none. No byte count
// stands for a state.
struct ReadResult {
    enum class Status {
        Data,         // bytes > 0 were read
        Interrupted,  // a signal came first; read again
        Ended,        // the stream ended (an orderly close or our own shutdown)
        Failed,       // error holds the reason
    };
    Status status = Status::Failed;
    size_t bytes = 0;
    int error = 0;
};

ReadResult ReadSome(int fd, uint8_t* into, size_t room) {
    const ssize_t n = ::recv(fd, into, room, 0);
    if (n > 0) return {ReadResult::Status::Data, static_cast<size_t>(n), 0};
    if (n == 0) return {ReadResult::Status::Ended, 0, 0};
    const int err = errno;
    if (err == EINTR) return {ReadResult::Status::Interrupted, 0, 0};
    return {ReadResult::Status::Failed, 0, err};
}

}  // namespace

ClientSocket::ClientSocket(IReceive* receiver)
    : receive_(receiver), sendBuffer_(new uint8_t[SocketConst::MAX_BUFFER_SIZE]()), splitter_(SocketConst::MAX_BUFFER_SIZE) {}

ClientSocket::~ClientSocket() {
    std::lock_guard lock(socketLocker_);
    closeSocket();
}

void ClientSocket::Connect(const std::string& ip, int32_t port, SocketConnected onConnect) {
    std::lock_guard lock(socketLocker_);
    if (Connected()) {
        // The live connection keeps its address and callback; only this request is answered.
        engine::Debug::LogError("tcp connect to " + ip + ":" + std::to_string(port) + " refused: a connection is up");
        TrafficLog::Write([&] { return "tcp connect " + ip + ":" + std::to_string(port) + ": " + SocketError::Conntect; });
        code_ = SocketError::Conntect;
        if (onConnect) onConnect(ip, port, SocketError::Conntect);
        return;
    }
    ip_ = ip;
    port_ = port;
    onConnect_ = std::move(onConnect);
    if (fd_ >= 0) closeSocket();  // the old connection was lost: end its threads first

    std::string result, error;
    connectLocked(ip, port, result, error);
    if (result == SocketError::Unknow) {
        engine::Debug::LogError("tcp connect to " + ip + ":" + std::to_string(port) + " failed: " + error);
    } else if (result == SocketError::OK) {
        startThreads();
    }
    TrafficLog::Write([&] { return "tcp connect " + ip + ":" + std::to_string(port) + ": " + result; });
    onContected(result);
}

void ClientSocket::connectLocked(const std::string& ip, int32_t port, std::string& result, std::string& error) {
    if (port < 1 || port > 65535) {
        result = SocketError::Unknow;
        error = "port " + std::to_string(port) + " outside 1..65535";
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(ip.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (rc != 0 || !found) {
        result = SocketError::Unknow;
        error = "cannot resolve \"" + ip + "\": " + ::gai_strerror(rc);
        return;
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> guard(found, ::freeaddrinfo);
    // The first address decides the family: IPv6 when it is IPv6, else IPv4.
    const int family = found->ai_family == AF_INET6 ? AF_INET6 : AF_INET;
    int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        result = SocketError::Unknow;
        error = "socket: " + ErrnoText(errno);
        return;
    }
    int rcvbuf = SocketConst::MAX_BUFFER_SIZE, one = 1;
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf) != 0 ||
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0 || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        result = SocketError::Unknow;
        error = "socket set-up: " + ErrnoText(errno);
        ::close(fd);
        return;
    }

    int connectError = 0;
    if (::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            connectError = errno;
        } else {
            const int waited = WaitConnect(fd, kConnectTimeoutMs);
            if (waited == 0) {
                ::close(fd);
                result = SocketError::TimeOut;
                return;
            }
            socklen_t len = sizeof connectError;
            if (waited < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &connectError, &len) != 0)
                connectError = errno ? errno : EIO;
        }
    }
    if (connectError != 0) {  // the attempt ended without a connection: refused, unreachable
        ::close(fd);
        result = SocketError::UnServer;
        return;
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // the threads use blocking calls
    fd_ = fd;
    family_ = family;
    result = SocketError::OK;
}

void ClientSocket::startThreads() {
    {
        std::lock_guard lock(errorLocker_);
        errorCache_.clear();  // results of an earlier connection say nothing about this one
    }
    splitter_.Reset();
    receivedBytes_.store(0, std::memory_order_release);
    stopThreads_.store(false, std::memory_order_release);
    connected_.store(true, std::memory_order_release);
    const int fd = fd_;
    sendThread_ = std::thread([this, fd] { sendLoop(fd); });
    receiveThread_ = std::thread([this, fd] { receiveLoop(fd); });
}

void ClientSocket::closeSocket() {
    stopThreads_.store(true, std::memory_order_release);
    {
        // Taking the lock orders the flag before a receive thread's next check, so the
        // notification cannot fall between its check and its wait.
        std::lock_guard lock(recvQueueLocker_);
    }
    recvRoom_.notify_all();  // a receive thread waiting for room ends
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    if (sendThread_.joinable()) sendThread_.join();
    if (receiveThread_.joinable()) receiveThread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    family_ = 0;
    connected_.store(false, std::memory_order_release);
    splitter_.Reset();
}

void ClientSocket::onContected(const std::string& code) {
    if (!onConnect_) return;
    code_ = code;
    // Copy: the callback may connect again and replace onConnect_.
    SocketConnected callback = onConnect_;
    callback(ip_, port_, code);
}

bool ClientSocket::SendMessage(std::vector<uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(kMaxSendPass)) {
        engine::Debug::LogError("packet of " + std::to_string(bytes.size()) + " bytes exceeds one send pass of " +
                                std::to_string(kMaxSendPass) + " bytes; dropped");
        return false;
    }
    std::lock_guard lock(sendQueueLocker_);
    sendQueue_.push_back(std::move(bytes));
    return true;
}

std::optional<std::vector<uint8_t>> ClientSocket::Recv() {
    std::vector<uint8_t> packet;
    bool wake = false;
    {
        std::lock_guard lock(recvQueueLocker_);
        if (revCache_.empty()) return std::nullopt;
        packet = std::move(revCache_.front());
        revCache_.pop_front();
        revBytes_ -= packet.size();
        wake = recvWaiting_ && drainedToHalf();
    }
    if (wake) recvRoom_.notify_one();
    return packet;
}

void ClientSocket::SetReceiveLimits(ReceiveLimits limits) {
    constexpr size_t kMinBytes = static_cast<size_t>(SocketConst::MAX_BUFFER_SIZE);
    if (limits.maxBytes < kMinBytes) {
        engine::Debug::LogWarning("receive queue bound of " + std::to_string(limits.maxBytes) +
                                  " bytes raised to the largest frame, " + std::to_string(kMinBytes) + " bytes");
        limits.maxBytes = kMinBytes;
    }
    if (limits.maxFrames < 1) {
        engine::Debug::LogWarning("receive queue bound of 0 frames raised to 1 frame");
        limits.maxFrames = 1;
    }
    {
        std::lock_guard lock(recvQueueLocker_);
        limits_ = limits;
    }
    recvRoom_.notify_all();
}

ClientSocket::ReceiveLimits ClientSocket::receiveLimits() const {
    std::lock_guard lock(recvQueueLocker_);
    return limits_;
}

bool ClientSocket::roomFor(size_t frameBytes) const {
    return revCache_.size() < limits_.maxFrames && revBytes_ + frameBytes <= limits_.maxBytes;
}

bool ClientSocket::drainedToHalf() const {
    return revCache_.size() <= limits_.maxFrames / 2 && revBytes_ <= limits_.maxBytes / 2;
}

bool ClientSocket::queueFrame(std::vector<uint8_t>&& frame) {
    std::unique_lock lock(recvQueueLocker_);
    auto stopping = [this] { return stopThreads_.load(std::memory_order_acquire); };
    if (!roomFor(frame.size())) {
        // Full: read nothing more until the main thread has taken half of it (or a stop).
        TrafficLog::Write([&] {
            return "tcp receive queue full (" + std::to_string(revCache_.size()) + " frames, " +
                   std::to_string(revBytes_) + " bytes): reading waits for the main thread";
        });
        recvWaiting_ = true;
        recvRoom_.wait(lock, [&] { return stopping() || (drainedToHalf() && roomFor(frame.size())); });
        recvWaiting_ = false;
    }
    if (stopping()) return false;  // Disconnect empties the queue anyway
    revBytes_ += frame.size();
    revCache_.push_back(std::move(frame));
    return true;
}

std::optional<std::string> ClientSocket::RecvError() {
    Loss loss;
    {
        std::lock_guard lock(errorLocker_);
        if (errorCache_.empty()) return std::nullopt;
        loss = std::move(errorCache_.front());
        errorCache_.pop_front();
    }
    if (loss.flushLog) {
        // The receive thread logged the error before it queued the loss, so handing its queued
        // entries on now puts the error among the back end's pending ones before the flush.
        engine::Debug::DeliverPending();
        VelaUtils::LogUtils::Flush();
    }
    return std::move(loss.code);
}

void ClientSocket::Disconnect() {
    std::lock_guard lock(socketLocker_);
    closeSocket();
    code_.clear();
    {
        std::lock_guard q(sendQueueLocker_);
        sendQueue_.clear();
    }
    {
        std::lock_guard q(recvQueueLocker_);
        revCache_.clear();
        revBytes_ = 0;
    }
    {
        std::lock_guard q(errorLocker_);
        errorCache_.clear();
    }
}

size_t ClientSocket::SendQueueCount() const {
    std::lock_guard lock(sendQueueLocker_);
    return sendQueue_.size();
}

size_t ClientSocket::RecvQueueCount() const {
    std::lock_guard lock(recvQueueLocker_);
    return revCache_.size();
}

size_t ClientSocket::RecvQueueBytes() const {
    std::lock_guard lock(recvQueueLocker_);
    return revBytes_;
}

void ClientSocket::sendLoop(int fd) {
    while (asynSendSwitch_.load(std::memory_order_acquire) && !stopThreads_.load(std::memory_order_acquire)) {
        sendPass(fd);
        std::this_thread::sleep_for(kSendInterval);
    }
}

void ClientSocket::sendPass(int fd) {
    if (!connected_.load(std::memory_order_acquire)) return;
    int32_t offset = 0;
    const bool traced = TrafficLog::Enabled();
    std::vector<size_t> sizes;  // of the joined packets, for the traffic log
    {
        std::lock_guard lock(sendQueueLocker_);
        while (offset <= kMaxSendPass && !sendQueue_.empty()) {
            const std::vector<uint8_t>& packet = sendQueue_.front();
            if (offset + static_cast<int64_t>(packet.size()) > kMaxSendPass) break;
            if (!packet.empty()) std::memcpy(sendBuffer_.get() + offset, packet.data(), packet.size());
            offset += static_cast<int32_t>(packet.size());
            if (traced) sizes.push_back(packet.size());
            sendQueue_.pop_front();
        }
    }
    if (offset == 0) return;
    // A failed send loses the joined packets; the receive side notices the broken connection.
    if (SendAll(fd, sendBuffer_.get(), static_cast<size_t>(offset))) {
        for (size_t size : sizes) TrafficLog::Write([&] { return "tcp sent frame of " + std::to_string(size) + " bytes"; });
    }
    std::memset(sendBuffer_.get(), 0, static_cast<size_t>(offset));
}

void ClientSocket::markLost(bool flushLog) {
    if (!connected_.exchange(false, std::memory_order_acq_rel)) return;
    std::lock_guard lock(errorLocker_);
    errorCache_.push_back(Loss{SocketError::Disconnect, flushLog});
}

void ClientSocket::receiveLoop(int fd) {
    ReceiveEnd end = ReceiveEnd::Stopped;
    try {
        end = receiveUntilEnd(fd);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("receive thread error: ") + e.what());
        end = ReceiveEnd::Failed;
    }
    switch (end) {
        case ReceiveEnd::Stopped:  // a requested disconnect: nothing to say
            return;
        case ReceiveEnd::ClosedByServer:
            engine::Debug::LogError("tcp stream ended by the server (receive bytes 0)");
            markLost();
            return;
        case ReceiveEnd::ReadFailed:  // logged with its reason where it failed
            markLost(true);
            return;
        case ReceiveEnd::BadFrame:
        case ReceiveEnd::Failed:
            ::shutdown(fd, SHUT_RDWR);  // the server sees the drop
            markLost(true);
            return;
    }
}

ClientSocket::ReceiveEnd ClientSocket::receiveUntilEnd(int fd) {
    auto stopping = [this] {
        return !connected_.load(std::memory_order_acquire) || stopThreads_.load(std::memory_order_acquire);
    };
    for (;;) {
        if (stopping()) return ReceiveEnd::Stopped;
        // The splitter never holds a full buffer (a held frame is shorter than the buffer).
        assert(splitter_.FreeRoom() > 0);
        const ReadResult read = ReadSome(fd, splitter_.FreeSpace(), static_cast<size_t>(splitter_.FreeRoom()));
        switch (read.status) {
            case ReadResult::Status::Interrupted:
                continue;
            case ReadResult::Status::Ended:  // our own shutdown, or the server closed the stream
                return stopThreads_.load(std::memory_order_acquire) ? ReceiveEnd::Stopped : ReceiveEnd::ClosedByServer;
            case ReadResult::Status::Failed:
                if (stopThreads_.load(std::memory_order_acquire)) return ReceiveEnd::Stopped;
                if (read.error == EBADF || read.error == ENOTCONN) engine::Debug::LogError("tcp close");
                else engine::Debug::LogError("tcp read error: " + ErrnoText(read.error));
                return ReceiveEnd::ReadFailed;
            case ReadResult::Status::Data:
                break;
        }
        splitter_.Commit(static_cast<int32_t>(read.bytes));
        // Each frame goes into the queue as it is cut, waiting there while the queue is full,
        // so the frames of one read are never gathered anywhere outside the bounded queue.
        const PacketSplitter::Status status = splitter_.SplitPackets([&](std::vector<uint8_t>&& packet) {
            TrafficLog::Write([&] { return "tcp received frame of " + std::to_string(packet.size()) + " bytes"; });
            if (receive_) queueFrame(std::move(packet));
        });
        receivedBytes_.fetch_add(read.bytes, std::memory_order_acq_rel);
        if (status == PacketSplitter::Status::BadLength) {
            const int32_t len = splitter_.BadLength();
            engine::Debug::LogError("packet length " + std::to_string(len) +
                                    (len < SocketConst::HEAD_LEN
                                         ? " below header size " + std::to_string(SocketConst::HEAD_LEN)
                                         : " above receive buffer " + std::to_string(SocketConst::MAX_BUFFER_SIZE)) +
                                    "; connection dropped");
            return ReceiveEnd::BadFrame;
        }
    }
}

}  // namespace VelaNet
