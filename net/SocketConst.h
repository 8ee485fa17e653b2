#pragma once
// Sizes and numbers of the game connection's stream layer.
#include <cstdint>

namespace VelaNet {

struct SocketConst {
    // Bytes of the send buffer, the receive buffer and the system's receive buffer. A frame's
    // total length must lie in [HEAD_LEN, MAX_BUFFER_SIZE]; one send pass carries at most
    // MAX_BUFFER_SIZE - 1 bytes.
    static constexpr int32_t MAX_BUFFER_SIZE = 3276700;
    // Bytes of a frame header; the splitter needs at least this many held bytes.
    static constexpr int16_t HEAD_LEN = 20;
    // Packets handed to the receiver per frame.
    static constexpr uint16_t MAX_PACKETS_PER_FRAME = 50;
    // Magic number at the start of every frame (written on send, not checked on receipt).
    static constexpr int16_t HEAD_FLAG = 29099;
};

}  // namespace VelaNet
