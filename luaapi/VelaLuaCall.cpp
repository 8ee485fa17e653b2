/*
 * Forwards typed C++ calls to the one Lua handler the scripts registered, and hands raw network
 * messages to the network facade. The call overloads and the named forms differ just in argument
 * count and types; they all end in Up, which checks the handler and makes the call. Dispatch takes
 * another path: it copies the unread bytes out of the message, packs them with the protocol number
 * and passes both to AppNet, without touching the Lua handler.
 */
#include "luaapi/VelaLuaCall.h"

#include "luaapi/LuaCallMgr.h"
#include "net/AppNet.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Transform.h"

namespace {

// Calls the registered handler with the id and the arguments; dropped without a live one.
template <class... A>
inline void Up(LuaCallCmd id, const A&... args) {
    // Looked up on every call, so a handler registered later is used from the next call on.
    const LuaBind::FunctionRef& handle = LuaCallMgr::luaHandle;
    // The enum is cast so that Lua gets a plain number: callLongBool(id, 7, true) arrives as the
    // id's number, 7, true.
    if (handle.IsAlive()) handle.Call(static_cast<int32_t>(id), args...);
}

}  // namespace

void VelaLuaCall::call(LuaCallCmd id) { Up(id); }
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1) { Up(id, a1); }
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2) { Up(id, a1, a2); }
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3) { Up(id, a1, a2, a3); }
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4) {
    Up(id, a1, a2, a3, a4);
}
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                       const Variant& a5) {
    Up(id, a1, a2, a3, a4, a5);
}
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                       const Variant& a5, const Variant& a6) {
    Up(id, a1, a2, a3, a4, a5, a6);
}
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                       const Variant& a5, const Variant& a6, const Variant& a7) {
    Up(id, a1, a2, a3, a4, a5, a6, a7);
}
void VelaLuaCall::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                       const Variant& a5, const Variant& a6, const Variant& a7, const Variant& a8) {
    Up(id, a1, a2, a3, a4, a5, a6, a7, a8);
}

// The named forms let Up deduce the exact C++ type, so no Variant is built and an int64_t is not
// narrowed on the way.
void VelaLuaCall::callTransform(LuaCallCmd id, engine::Transform* transform) { Up(id, transform); }
void VelaLuaCall::callLong(LuaCallCmd id, int64_t value) { Up(id, value); }
void VelaLuaCall::callInt(LuaCallCmd id, int32_t value) { Up(id, value); }
void VelaLuaCall::callLongBool(LuaCallCmd id, int64_t a, bool b) { Up(id, a, b); }
void VelaLuaCall::callIntBool(LuaCallCmd id, int32_t a, bool b) { Up(id, a, b); }
void VelaLuaCall::callIntFloat(LuaCallCmd id, int32_t a, float b) { Up(id, a, b); }
void VelaLuaCall::callFloatString(LuaCallCmd id, float a, const std::string& b) { Up(id, a, b); }
void VelaLuaCall::callLongInt(LuaCallCmd id, int64_t a, int32_t b) { Up(id, a, b); }
void VelaLuaCall::callLongLong(LuaCallCmd id, int64_t a, int64_t b) { Up(id, a, b); }
void VelaLuaCall::callFloatFloat(LuaCallCmd id, float a, float b) { Up(id, a, b); }
void VelaLuaCall::callSixFloat(LuaCallCmd id, int64_t roleId, float x1, float y1, float z1, float x2, float y2,
                               float z2) {
    Up(id, roleId, x1, y1, z1, x2, y2, z2);
}
void VelaLuaCall::callThreeFloat(LuaCallCmd id, int64_t roleId, float x, float y, float z) { Up(id, roleId, x, y, z); }

void VelaLuaCall::Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) {
    std::vector<uint8_t> bytes;
    const int32_t position = message.Position();
    // Position equal to capacity is valid and means an empty body. With capacity 10, position 4
    // yields 6 bytes and 10 yields none; -1 or 11 is logged, and the event still goes out with
    // empty bytes.
    if (position < 0 || position > message.Capacity()) {
        engine::Debug::LogError("message of protocol " + std::to_string(protocol) + ": position " +
                                std::to_string(position) + " outside its " + std::to_string(message.Capacity()) +
                                " bytes; handed on empty");
    } else {
        bytes = message.ReadBytes(message.BytesAvailable());
    }
    // Runs on both branches and before the facade check, so the message counts as consumed even
    // when its position was bad or the event is dropped.
    message.SetPosition(message.Capacity());
    VelaEvent::EventData args;
    // Values above 32767 wrap: 40000 reaches listeners as -25536, while the log texts here show
    // 40000.
    args.emplace_back(static_cast<int32_t>(static_cast<int16_t>(protocol)));
    args.emplace_back(std::move(bytes));
    AppNet* net = AppNet::Instance();
    if (!net) {
        // One flag for all events and protocols, never reset: only the first dropped message is
        // logged.
        static bool warned = false;  // main thread
        if (!warned) {
            warned = true;
            engine::Debug::LogError("message of protocol " + std::to_string(protocol) + " for '" + eventName +
                                    "' dropped: the network facade (AppNet) does not exist");
        }
        return;
    }
    net->Dispatch(eventName, std::move(args));
}
