#pragma once
// Base of typed outgoing messages (see BaseCode).
#include <optional>
#include <string>

#include "core/io/ByteArray.h"
#include "platform/engine/Log.h"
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
    // Overwrites the first int16 with the buffer's length minus 2 (its low 16 bits). A buffer
    // shorter than the length field itself is left as it is and false returned (logged).
    static bool send(VelaUtils::ByteArray& buffer) {
        if (buffer.Capacity() < 2) {
            engine::Debug::LogError("encoded message of " + std::to_string(buffer.Capacity()) +
                                    " bytes is shorter than its 2-byte length field");
            return false;
        }
        buffer.SetPosition(0);
        buffer.WriteShort(static_cast<int16_t>(static_cast<uint16_t>(buffer.Capacity() - 2)));
        return true;
    }
};

}  // namespace VelaNet
