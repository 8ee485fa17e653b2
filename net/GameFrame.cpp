/*
 * Writes and reads the fixed header of a game frame by copying each field at its byte offset.
 * Build and ReadHeader must keep the same offsets and widths, or the two ends disagree. memcpy is
 * used because the bytes need not be aligned for the field types.
 */
#include "net/GameFrame.h"

#include <cstring>
#include <vector>

#include "net/SocketConst.h"

namespace VelaNet {

VelaUtils::ByteArray GameFrame::Build(int32_t protocol, int64_t playerId, int32_t checkValue, const uint8_t* body,
                                      int32_t bodyLength) {
    // A null body gives a header-only frame whatever length was passed, so the total written below
    // always matches the bytes allocated.
    if (bodyLength < 0 || !body) bodyLength = 0;
    // One allocation: the header fields copied in place (little-endian, as the byte buffer
    // writes them), then the body.
    std::vector<uint8_t> frame(static_cast<size_t>(SocketConst::HEAD_LEN) + static_cast<size_t>(bodyLength));
    const int16_t magic = SocketConst::HEAD_FLAG;
    const int32_t total = bodyLength + SocketConst::HEAD_LEN;
    // Protocol 40000 is written as -25536.
    const int16_t wire = ProtocolBits(protocol);
    std::memcpy(frame.data(), &magic, 2);
    std::memcpy(frame.data() + 2, &total, 4);
    std::memcpy(frame.data() + kProtocolOffset, &wire, 2);
    std::memcpy(frame.data() + kPlayerIdOffset, &playerId, 8);
    std::memcpy(frame.data() + kCheckOffset, &checkValue, 4);
    if (bodyLength > 0) std::memcpy(frame.data() + SocketConst::HEAD_LEN, body, static_cast<size_t>(bodyLength));
    return VelaUtils::ByteArray(std::move(frame));
}

std::optional<GameFrameHeader> GameFrame::ReadHeader(const uint8_t* data, size_t size) {
    // The size check comes before any copy; magic and totalLength are returned as read, for the
    // caller to compare.
    if (!data || size < static_cast<size_t>(SocketConst::HEAD_LEN)) return std::nullopt;
    GameFrameHeader h;
    std::memcpy(&h.magic, data, 2);
    std::memcpy(&h.totalLength, data + 2, 4);
    std::memcpy(&h.protocol, data + kProtocolOffset, 2);
    std::memcpy(&h.playerId, data + kPlayerIdOffset, 8);
    std::memcpy(&h.checkValue, data + kCheckOffset, 4);
    return h;
}

}  // namespace VelaNet
