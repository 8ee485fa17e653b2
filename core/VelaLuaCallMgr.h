#pragma once
// The static entry through which the system calls up into Lua: each overload forwards to the
// one registered sink (IVelaLua) and does nothing while none is registered; nothing is queued
// for later. Main thread.
#include <memory>
#include <string>

#include "core/IVelaLua.h"

class VelaLuaCallMgr {
public:
    // Keeps the sink only when none is registered: the first registration wins until Release.
    static void Register(std::shared_ptr<IVelaLua> sink);
    // Forgets the sink.
    static void Release();
    static bool HasSink();

    static void call(LuaCallCmd id);
    static void call(LuaCallCmd id, const engine::Variant& arg);
    static void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message);
};
