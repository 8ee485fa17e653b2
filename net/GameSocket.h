#pragma once
// The game connection used by the network facade: one shared instance, with per-frame
// delivery of at most MAX_PACKETS_PER_FRAME packets to its receiver (driven by SocketThread).
// Main thread.
//
// A single instance: created by initilize, released by Release (Disconnect releases it too).
// It is held shared, because the facade keeps its own reference and the per-frame handle
// reaches it weakly: Instance gives the raw pointer of the class-wide slot, Shared the shared
// one. Whoever still holds the object after a release keeps using it.
#include <memory>

#include "net/BaseEncode.h"
#include "net/ClientSocket.h"

namespace VelaNet {

class GameSocket : public ClientSocket, public std::enable_shared_from_this<GameSocket> {
public:
    // The instance, created on the first call with receiver; later calls return it unchanged.
    static std::shared_ptr<GameSocket> initilize(IReceive* receiver);
    // The instance in the class-wide slot, or null before initilize and after Release.
    static GameSocket* Instance() { return instance_.get(); }
    static std::shared_ptr<GameSocket> Shared() { return instance_; }
    // Disconnects the instance in the slot, which empties it; nothing without one.
    static void Release();

    // The base report, then SocketThread.initilize with Tick as its handle.
    void onContected(const std::string& code) override;
    // Per frame: up to MAX_PACKETS_PER_FRAME received packets to the receiver, each as a byte
    // buffer at position 0; then one queued result code, if any, through onContected.
    void Tick();
    // Queues the buffer's whole content. Returns whether it was queued.
    bool SendByteArray(const VelaUtils::ByteArray& buffer);
    // The typed path: the encoder's frame with the length of its rest (its size minus 2, low
    // 16 bits) written over its first two bytes. Returns whether it was queued: an encoder
    // that gives nothing sends nothing; a frame shorter than the 2-byte length field is
    // refused with a logged error.
    bool SendMsg(IEncode& encoder);
    // Releases SocketThread, empties the class-wide slot, then the base Disconnect.
    void Disconnect() override;

    explicit GameSocket(IReceive* receiver) : ClientSocket(receiver) {}

private:
    static std::shared_ptr<GameSocket> instance_;  // main thread
};

}  // namespace VelaNet
