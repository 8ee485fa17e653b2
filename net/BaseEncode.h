#pragma once
// Base of typed outgoing messages (see BaseCode).
#include <optional>

#include "core/io/ByteArray.h"
#include "net/BaseCode.h"

namespace VelaNet {

class IEncode {
public:
    virtual ~IEncode() = default;
    // The message's frame, or nothing when the message has nothing to send.
    virtual std::optional<VelaUtils::ByteArray> Encode() = 0;
};

class BaseEncode : public BaseCode, public IEncode {
public:
    using BaseCode::BaseCode;
    std::optional<VelaUtils::ByteArray> Encode() override { return std::nullopt; }

protected:
    // A new buffer holding int16 0 (the length, written by send) and int16 protocol.
    VelaUtils::ByteArray createBuff() const {
        VelaUtils::ByteArray buffer;
        buffer.WriteShort(0);
        buffer.WriteShort(protocol_);
        return buffer;
    }
    // Overwrites the first int16 with the buffer's length minus 2 (its low 16 bits).
    static void send(VelaUtils::ByteArray& buffer) {
        buffer.SetPosition(0);
        buffer.WriteShort(static_cast<int16_t>(static_cast<uint16_t>(buffer.Capacity() - 2)));
    }
};

}  // namespace VelaNet
