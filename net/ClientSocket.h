#pragma once
// The one TCP connection to the game server, with a send thread and a receive thread.
//
// Threads: Connect, Disconnect, SendMessage, Recv, RecvError and the accessors are called on
// the main thread (SendMessage and Recv are safe from any thread). The send thread joins
// queued packets into one send every 10 ms; the receive thread reads into the packet
// splitter and queues whole packets, within the queue's bounds (ReceiveLimits). They share
// three queues with the main thread, each under its own lock; results raised on the
// receive thread (a lost connection, a bad frame) wait in the error queue until the main
// thread takes them. The threads live from a successful Connect to the next Disconnect (or
// the next Connect after a lost connection): they are stopped by a flag and a shutdown of the
// socket and joined, and the descriptor is closed only after both have ended.
//
// Logging: ordinary traffic (each connection result, each frame sent and received, a full
// receive queue) goes to the traffic log (TrafficLog, off unless switched on); failures are
// errors.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/IReceive.h"
#include "net/PacketSplitter.h"
#include "net/SocketConst.h"
#include "net/SocketError.h"

namespace VelaNet {

// Connection result callback: (ip text, port, result code of SocketError).
using SocketConnected = std::function<void(const std::string& ip, int32_t port, const std::string& code)>;

class ClientSocket {
public:
    // Bounds of the received-frame queue, a setting of each socket (SetReceiveLimits). When the
    // next frame would take the queue past either bound, the receive thread stops reading until
    // the main thread has drained the queue to half of both; no frame is dropped, and a server
    // that sends faster than the main thread takes is slowed by the connection's own flow
    // control instead of growing the queue.
    struct ReceiveLimits {
        size_t maxBytes = kDefaultMaxQueuedBytes;    // frame bytes; at least MAX_BUFFER_SIZE (one largest frame)
        size_t maxFrames = kDefaultMaxQueuedFrames;  // frames; at least 1
    };
    static constexpr size_t kDefaultMaxQueuedBytes = size_t{8} * 1024 * 1024;
    static constexpr size_t kDefaultMaxQueuedFrames = 4096;

    // receiver: whole packets are queued only while one is set (it is not called here; the
    // owner hands packets to it). Both buffers are allocated here.
    explicit ClientSocket(IReceive* receiver = nullptr);
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;
    // Stops and joins the threads and closes the socket.
    virtual ~ClientSocket();

    // Connects to ip (host name or address text) and port with a 2000 ms bound. Every result
    // is reported once, through onContected (so onConnect), and nothing is thrown: OK,
    // UnServer (refused), TimeOut, Conntect (a connection is up; it stays up) or Unknow (bad
    // port, name resolution or socket set-up failed). Conntect and Unknow are also logged as
    // errors with the reason. A lost old socket is closed and its threads joined first. Main
    // thread; onConnect runs inside this call.
    void Connect(const std::string& ip, int32_t port, SocketConnected onConnect);
    // With a callback set: stores code as the last result and calls the callback with
    // (ip, port, code). Without one: nothing.
    virtual void onContected(const std::string& code);
    // Queues a packet for the send thread; never blocks on the network. A packet longer than
    // one send pass (MAX_BUFFER_SIZE - 1 bytes) is refused with a logged error; an empty one is
    // queued and sends nothing.
    // Returns whether it was queued. Any thread.
    bool SendMessage(std::vector<uint8_t> bytes);
    // The oldest whole received packet, or nothing; wakes a receive thread waiting for room
    // once the queue is down to half its bounds. Any thread.
    std::optional<std::vector<uint8_t>> Recv();
    // Sets the received-frame queue's bounds; a bound below its minimum is raised to it with a
    // logged warning. A receive thread waiting for room checks the new bounds at once. Any
    // thread.
    void SetReceiveLimits(ReceiveLimits limits);
    ReceiveLimits receiveLimits() const;
    // The oldest result code raised on the receive thread, or nothing. When the connection
    // ended with a read error, a bad frame or an error on the receive thread, the entries
    // that thread logged are handed to the log's listeners and the log back end is flushed
    // (LogUtils::Flush), so the error is sent at once. Main thread.
    std::optional<std::string> RecvError();
    // Stops the threads, closes the socket, empties the result code and every queue. The
    // ending receive thread logs nothing about a requested disconnect. Main thread.
    virtual void Disconnect();

    // A socket exists and is connected (false once the receive thread saw the stream end).
    bool Connected() const { return fd_ >= 0 && connected_.load(std::memory_order_acquire); }
    // A socket exists (connected or lost but not yet dropped by Disconnect).
    bool HasSocket() const { return fd_ >= 0; }
    const std::string& IP() const { return ip_; }
    int32_t Port() const { return port_; }
    const std::string& code() const { return code_; }
    // Ends the send loop after its current pass (the switch stays off for later connections).
    void Release() { asynSendSwitch_.store(false, std::memory_order_release); }

    // Queue lengths (tests, diagnostics). Any thread.
    size_t SendQueueCount() const;
    size_t RecvQueueCount() const;
    // Bytes of the frames in the received queue.
    size_t RecvQueueBytes() const;
    // Bytes read from the stream since the last Connect, counted once they have been cut into
    // frames and the frames queued (tests, diagnostics). Any thread.
    uint64_t ReceivedBytes() const { return receivedBytes_.load(std::memory_order_acquire); }
    // Address family of the current socket (AF_INET, AF_INET6), 0 without one.
    int AddressFamily() const { return family_; }

protected:
    IReceive* receiver() const { return receive_; }
    void setReceiver(IReceive* receiver) { receive_ = receiver; }

private:
    // Result of one attempt, reported after the lock is left.
    void connectLocked(const std::string& ip, int32_t port, std::string& result, std::string& error);
    void startThreads();
    // Stops and joins both threads, then closes the descriptor. Main thread.
    void closeSocket();
    void sendLoop(int fd);
    void sendPass(int fd);
    // Why the receive loop ended.
    enum class ReceiveEnd {
        Stopped,         // a requested disconnect
        ClosedByServer,  // the stream ended without a request
        ReadFailed,      // a read failed (logged with its reason)
        BadFrame,        // a frame length outside [HEAD_LEN, MAX_BUFFER_SIZE] (logged)
        Failed,          // an exception on the receive thread (logged)
    };
    void receiveLoop(int fd);
    // Reads, splits and queues until the connection ends; says why. Receive thread.
    ReceiveEnd receiveUntilEnd(int fd);
    // Queues one frame, first waiting while it does not fit the bounds. False (the frame
    // dropped) only when the threads are being stopped. Receive thread.
    bool queueFrame(std::vector<uint8_t>&& frame);
    // Under recvQueueLocker_: the frame fits; the queue is down to half its bounds.
    bool roomFor(size_t frameBytes) const;
    bool drainedToHalf() const;
    // Receive thread: the connection is gone; queues Disconnect once while it counted as up,
    // marked to flush the log when it ended with an error.
    void markLost(bool flushLog = false);

    std::string ip_;
    int32_t port_ = 0;
    SocketConnected onConnect_;
    std::string code_;
    IReceive* receive_ = nullptr;

    std::recursive_mutex socketLocker_;  // Connect and Disconnect bodies (callbacks may re-enter)
    int fd_ = -1;                        // written on the main thread while no worker runs
    int family_ = 0;
    std::atomic<bool> connected_{false};        // set by Connect, cleared by the receive thread
    std::atomic<bool> stopThreads_{false};      // a requested disconnect: both loops end
    std::atomic<bool> asynSendSwitch_{true};    // the send loop runs while set
    std::atomic<uint64_t> receivedBytes_{0};    // written by the receive thread, reset by startThreads
    std::thread sendThread_, receiveThread_;

    mutable std::mutex sendQueueLocker_;  // guards sendQueue_
    std::deque<std::vector<uint8_t>> sendQueue_;
    mutable std::mutex recvQueueLocker_;  // guards revCache_, revBytes_, limits_, recvWaiting_
    std::deque<std::vector<uint8_t>> revCache_;
    size_t revBytes_ = 0;                 // bytes of the frames in revCache_
    ReceiveLimits limits_;
    bool recvWaiting_ = false;            // the receive thread waits on recvRoom_
    std::condition_variable recvRoom_;    // signalled when the queue has drained, and on stop
    // A loss raised on the receive thread, for the main thread.
    struct Loss {
        std::string code;
        bool flushLog = false;  // it ended with a logged error: flush the log when it is taken
    };
    mutable std::mutex errorLocker_;  // guards errorCache_
    std::deque<Loss> errorCache_;

    std::unique_ptr<uint8_t[]> sendBuffer_;  // send thread only
    PacketSplitter splitter_;                // receive thread only (reset by the main thread after a join)
};

}  // namespace VelaNet
