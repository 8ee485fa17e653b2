#pragma once
// Cuts a TCP byte stream into whole frames by the total length in each frame's header.
//
// The splitter owns one receive buffer of fixed capacity, allocated at construction. The
// reader writes into the free room after the held bytes (FreeSpace/FreeRoom, then Commit),
// or copies in with Feed; SplitPackets then hands every whole frame, in stream order, to the
// caller as a new array and moves the unfinished rest to the start of the buffer.
//
// A frame's total length (int32 little-endian at bytes 2-5 of its 20-byte header) must lie in
// [HEAD_LEN, capacity]: a shorter frame would make no progress and a longer one could never
// fit. Such a header stops the split with BadLength; the stream cannot be resynchronised, so
// the owner drops the connection. One thread at a time (the socket's receive thread).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "net/SocketConst.h"

namespace VelaNet {

class PacketSplitter {
public:
    enum class Status {
        Ok,         // every whole frame was handed on; a partial frame (if any) is held
        BadLength,  // the frame at the front declares a length outside [HEAD_LEN, capacity]
    };

    // [Limit: capacity >= HEAD_LEN]
    explicit PacketSplitter(int32_t capacity = SocketConst::MAX_BUFFER_SIZE);

    int32_t Capacity() const { return capacity_; }
    // Bytes held at the start of the buffer, not yet cut into frames.
    int32_t Held() const { return held_; }
    // Where the next read may write, and how many bytes fit there.
    uint8_t* FreeSpace() { return buffer_.get() + held_; }
    int32_t FreeRoom() const { return capacity_ - held_; }
    // Records that n bytes were written at FreeSpace(). [Limit: 0 <= n <= FreeRoom()]
    void Commit(int32_t n);
    // Copies up to FreeRoom() bytes in; returns how many were taken.
    int32_t Feed(const uint8_t* data, int32_t size);
    // Drops the held bytes.
    void Reset() { held_ = 0; badLength_ = 0; }
    // The held bytes (for tests and diagnostics).
    const uint8_t* HeldBytes() const { return buffer_.get(); }
    // The total length of the last header that failed with BadLength.
    int32_t BadLength() const { return badLength_; }

    // Calls onPacket(std::vector<uint8_t>&&) once per whole frame in stream order; a partial
    // frame stays held. On BadLength the offending header is left at the start of the buffer.
    template <class OnPacket>
    Status SplitPackets(OnPacket&& onPacket);

    // The total length at bytes 2-5 of a 20-byte header. The magic is not checked.
    static int32_t getPackageLen(const uint8_t* header) {
        int32_t len;
        std::memcpy(&len, header + 2, sizeof len);  // little-endian hosts only (as the byte buffer)
        return len;
    }

private:
    void compact(int32_t offset);

    std::unique_ptr<uint8_t[]> buffer_;
    int32_t capacity_;
    int32_t held_ = 0;
    int32_t badLength_ = 0;
};

template <class OnPacket>
PacketSplitter::Status PacketSplitter::SplitPackets(OnPacket&& onPacket) {
    const uint8_t* base = buffer_.get();
    int32_t offset = 0;
    Status status = Status::Ok;
    while (held_ - offset >= SocketConst::HEAD_LEN) {
        const int32_t len = getPackageLen(base + offset);
        if (len < SocketConst::HEAD_LEN || len > capacity_) {
            badLength_ = len;
            status = Status::BadLength;
            break;
        }
        if (held_ - offset < len) break;  // the rest of this frame comes with later reads
        onPacket(std::vector<uint8_t>(base + offset, base + offset + len));
        offset += len;
    }
    compact(offset);
    return status;
}

}  // namespace VelaNet
