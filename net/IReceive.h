#pragma once
// The receiver of whole packets from the game socket. Called on the main thread.
#include "core/io/ByteArray.h"

namespace VelaNet {

class IReceive {
public:
    virtual ~IReceive() = default;
    // buffer holds one whole packet (header included) at position 0; the receiver may move
    // the position and read it, and must not keep a reference after returning.
    virtual void ReceiveMsg(VelaUtils::ByteArray& buffer) = 0;
};

}  // namespace VelaNet
