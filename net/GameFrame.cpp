#include "net/GameFrame.h"

#include <cstring>

#include "net/SocketConst.h"

namespace VelaNet {

VelaUtils::ByteArray GameFrame::Build(int32_t protocol, int64_t playerId, int32_t checkValue, const uint8_t* body,
                                      int32_t bodyLength) {
    VelaUtils::ByteArray frame;
    frame.WriteShort(SocketConst::HEAD_FLAG);
    frame.WriteInt(bodyLength + SocketConst::HEAD_LEN);
    frame.WriteShort(ProtocolBits(protocol));
    frame.WriteLong(playerId);
    frame.WriteInt(checkValue);
    if (bodyLength > 0) frame.WriteBytes(body, static_cast<size_t>(bodyLength));
    frame.SetPosition(0);
    return frame;
}

std::optional<GameFrameHeader> GameFrame::ReadHeader(const uint8_t* data, size_t size) {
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
