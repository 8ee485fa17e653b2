#pragma once
// The upcall sink that carries the system's calls into Lua: every call overload calls the
// handler the scripts registered (LuaCallMgr::luaHandle) with the command id followed by the
// arguments in order (integers and floats as Lua numbers, int64 exact as a Lua integer, bool
// as a boolean, text as a string, a transform or boxed object as that object). Without a
// live handler the call is dropped. A Lua error in the handler is logged with its traceback
// (the binding's protected call) and the caller goes on. Main thread.
#include "core/lua/IVelaLua.h"

class VelaLuaCall : public IVelaLua {
public:
    void call(LuaCallCmd id) override;
    void call(LuaCallCmd id, const Variant& a1) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
              const Variant& a5) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
              const Variant& a5, const Variant& a6) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
              const Variant& a5, const Variant& a6, const Variant& a7) override;
    void call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
              const Variant& a5, const Variant& a6, const Variant& a7, const Variant& a8) override;

    void callTransform(LuaCallCmd id, engine::Transform* transform) override;
    void callLong(LuaCallCmd id, int64_t value) override;
    void callInt(LuaCallCmd id, int32_t value) override;
    void callLongBool(LuaCallCmd id, int64_t a, bool b) override;
    void callIntBool(LuaCallCmd id, int32_t a, bool b) override;
    void callIntFloat(LuaCallCmd id, int32_t a, float b) override;
    void callFloatString(LuaCallCmd id, float a, const std::string& b) override;
    void callLongInt(LuaCallCmd id, int64_t a, int32_t b) override;
    void callLongLong(LuaCallCmd id, int64_t a, int64_t b) override;
    void callFloatFloat(LuaCallCmd id, float a, float b) override;
    void callSixFloat(LuaCallCmd id, int64_t roleId, float x1, float y1, float z1, float x2, float y2,
                      float z2) override;
    void callThreeFloat(LuaCallCmd id, int64_t roleId, float x, float y, float z) override;

    // Dispatches eventName on the network facade (AppNet::Instance) with two arguments: the
    // protocol cut to int16_t (an integer) and the bytes of message from its position to its
    // end (a bytes value, a LuaBind.ByteArray on the Lua side; the position moves to the end). It reaches the
    // listeners through the main-thread event queue, on a later frame. Without the facade the
    // message is dropped (logged once).
    void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) override;
};
