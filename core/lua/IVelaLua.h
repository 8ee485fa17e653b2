#pragma once
// The sink behind VelaLuaCallMgr: whoever carries the system's upcalls into Lua. Each
// operation takes the command id first; the argument shapes are those of LuaCallCmd's table.
// A sink that does not carry a shape drops it (the defaults below do nothing). Main thread.
#include <cstdint>
#include <string>

#include "core/io/ByteArray.h"
#include "core/lua/LuaCallCmd.h"
#include "platform/engine/Variant.h"

namespace engine {
class Transform;
}

class IVelaLua {
public:
    using Variant = engine::Variant;

    virtual ~IVelaLua() = default;
    virtual void call(LuaCallCmd id) = 0;
    // One boxed argument after the id.
    virtual void call(LuaCallCmd id, const Variant& arg) = 0;
    // Two to eight boxed arguments after the id.
    virtual void call(LuaCallCmd, const Variant&, const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&, const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&, const Variant&, const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&) {}
    virtual void call(LuaCallCmd, const Variant&, const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) {}

    // The clicked control's transform (null reaches Lua as nil).
    virtual void callTransform(LuaCallCmd, engine::Transform*) {}
    virtual void callLong(LuaCallCmd, int64_t) {}
    virtual void callInt(LuaCallCmd, int32_t) {}
    virtual void callLongBool(LuaCallCmd, int64_t, bool) {}
    virtual void callIntBool(LuaCallCmd, int32_t, bool) {}
    virtual void callIntFloat(LuaCallCmd, int32_t, float) {}
    virtual void callFloatString(LuaCallCmd, float, const std::string&) {}
    virtual void callLongInt(LuaCallCmd, int64_t, int32_t) {}
    virtual void callLongLong(LuaCallCmd, int64_t, int64_t) {}
    virtual void callFloatFloat(LuaCallCmd, float, float) {}
    // Role id, then two points (x, y, z each).
    virtual void callSixFloat(LuaCallCmd, int64_t, float, float, float, float, float, float) {}
    // Role id, then one point.
    virtual void callThreeFloat(LuaCallCmd, int64_t, float, float, float) {}

    // A server message: the event name, the protocol number and the message, positioned at
    // the first byte to hand on (the sink reads from there to the end).
    virtual void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) = 0;
};
