#pragma once
// The sink behind VelaLuaCallMgr: whoever carries the system's upcalls into Lua. Each
// operation takes the command id first. Main thread.
#include <cstdint>
#include <string>

#include "core/ByteArray.h"
#include "core/LuaCallCmd.h"
#include "platform/engine/Variant.h"

class IVelaLua {
public:
    virtual ~IVelaLua() = default;
    virtual void call(LuaCallCmd id) = 0;
    // One boxed argument after the id.
    virtual void call(LuaCallCmd id, const engine::Variant& arg) = 0;
    // A server message: the event name, the protocol number and the message, positioned at
    // the first byte to hand on (the sink reads from there to the end).
    virtual void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) = 0;
};
