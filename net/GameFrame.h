#pragma once
// The game message frame: a 20-byte little-endian header and the body.
//
//   offset 0  int16  magic (SocketConst::HEAD_FLAG)
//   offset 2  int32  total length (body length + 20)
//   offset 6  int16  protocol number
//   offset 8  int64  player id (-1 until known)
//   offset 16 int32  check value (0 while the player id is 0 or less)
//   offset 20        body
//
// Written by the network facade and by the game server alike.
#include <cstdint>
#include <optional>

#include "core/io/ByteArray.h"

namespace VelaNet {

struct GameFrameHeader {
    int16_t magic = 0;
    int32_t totalLength = 0;
    int16_t protocol = 0;
    int64_t playerId = 0;
    int32_t checkValue = 0;
};

class GameFrame {
public:
    static constexpr int32_t kProtocolOffset = 6;
    static constexpr int32_t kPlayerIdOffset = 8;
    static constexpr int32_t kCheckOffset = 16;

    // The protocol number as written: its low 16 bits, read as a signed 16-bit value.
    static int16_t ProtocolBits(int32_t protocol) { return static_cast<int16_t>(static_cast<uint16_t>(protocol & 0xFFFF)); }

    // A whole frame (header and body) at position 0. [Limit: bodyLength <= INT32_MAX - 20]
    static VelaUtils::ByteArray Build(int32_t protocol, int64_t playerId, int32_t checkValue, const uint8_t* body,
                                      int32_t bodyLength);
    // The header of a frame, or nothing when fewer than 20 bytes are given.
    static std::optional<GameFrameHeader> ReadHeader(const uint8_t* data, size_t size);
};

}  // namespace VelaNet
