// The receive buffer is one block of `capacity` bytes. Bytes [0, held) are stream bytes not
// yet cut into frames; reads append after them. A split walks whole frames from offset 0,
// copying each once into its own array, and then moves whatever is left (a partial header or
// a partial frame) to the start. Since a frame's length is at most the capacity, a partial
// frame always leaves free room for the read that completes it: the buffer can never be full
// while a valid frame is pending, so the reader never spins on a full buffer. A header whose
// length is out of range is reported instead of being waited for.
#include "net/PacketSplitter.h"

#include <cassert>

namespace VelaNet {

PacketSplitter::PacketSplitter(int32_t capacity)
    : buffer_(new uint8_t[static_cast<size_t>(capacity < SocketConst::HEAD_LEN ? SocketConst::HEAD_LEN : capacity)]),
      capacity_(capacity < SocketConst::HEAD_LEN ? SocketConst::HEAD_LEN : capacity) {}

void PacketSplitter::Commit(int32_t n) {
    assert(n >= 0 && n <= FreeRoom());
    held_ += n;
}

int32_t PacketSplitter::Feed(const uint8_t* data, int32_t size) {
    if (size <= 0) return 0;
    const int32_t n = size < FreeRoom() ? size : FreeRoom();
    std::memcpy(FreeSpace(), data, static_cast<size_t>(n));
    held_ += n;
    return n;
}

void PacketSplitter::compact(int32_t offset) {
    if (offset == 0) return;
    held_ -= offset;
    if (held_ > 0) std::memmove(buffer_.get(), buffer_.get() + offset, static_cast<size_t>(held_));
}

}  // namespace VelaNet
