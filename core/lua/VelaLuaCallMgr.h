#pragma once
// The static entry through which the system calls up into Lua: each overload forwards to the
// one registered sink (IVelaLua) and does nothing while none is registered; nothing is queued
// for later. The sink is held for the length of a call, so a handler that releases the bridge
// while it runs ends its own call safely. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/lua/IVelaLua.h"

class VelaLuaCallMgr {
public:
    using Variant = engine::Variant;

    // Keeps the sink only when none is registered: the first registration wins until Release.
    static void Register(std::shared_ptr<IVelaLua> sink);
    // Forgets the sink.
    static void Release();
    static bool HasSink();

    static void call(LuaCallCmd id);
    static void call(LuaCallCmd id, const Variant& arg);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                     const Variant& a5);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                     const Variant& a5, const Variant& a6);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                     const Variant& a5, const Variant& a6, const Variant& a7);
    static void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                     const Variant& a5, const Variant& a6, const Variant& a7, const Variant& a8);

    static void callTransform(LuaCallCmd id, engine::Transform* transform);
    static void callLong(LuaCallCmd id, int64_t value);
    static void callInt(LuaCallCmd id, int32_t value);
    static void callLongBool(LuaCallCmd id, int64_t a, bool b);
    static void callIntBool(LuaCallCmd id, int32_t a, bool b);
    static void callIntFloat(LuaCallCmd id, int32_t a, float b);
    static void callFloatString(LuaCallCmd id, float a, const std::string& b);
    static void callLongInt(LuaCallCmd id, int64_t a, int32_t b);
    static void callLongLong(LuaCallCmd id, int64_t a, int64_t b);
    static void callFloatFloat(LuaCallCmd id, float a, float b);
    static void callSixFloat(LuaCallCmd id, int64_t roleId, float x1, float y1, float z1, float x2, float y2, float z2);
    static void callThreeFloat(LuaCallCmd id, int64_t roleId, float x, float y, float z);

    static void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message);

    // The Lua host's full garbage collection, for services below the host (the scene load
    // chain runs one after a map change). The host registers it at start-up; a later
    // registration replaces it, an empty one removes it. LuaGC does nothing without one.
    static void RegisterLuaGC(std::function<void()> fullCollection);
    static void LuaGC();
};
