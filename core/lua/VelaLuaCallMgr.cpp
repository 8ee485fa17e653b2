/*
 * Passes calls from the system up to one Lua sink held in a file-level shared pointer. The call
 * overloads, the typed variants and Dispatch go through Forward, which runs a small lambda on the
 * sink before the entry returns. The garbage-collection hook is a separate slot that Register and
 * Release leave alone.
 */
#include "core/lua/VelaLuaCallMgr.h"

namespace {

std::shared_ptr<IVelaLua> gLua;
std::function<void()> gLuaGC;

// Runs f on the sink, holding it for the call; nothing without one.
template <class F>
inline void Forward(F&& f) {
    // With gLua as the only other owner, the share count is 2 during f; a Release inside f lowers
    // it to 1, and the sink is destroyed when this local goes.
    if (std::shared_ptr<IVelaLua> sink = gLua) f(*sink);
}

}  // namespace

using Variant = engine::Variant;

void VelaLuaCallMgr::Register(std::shared_ptr<IVelaLua> sink) {
    // To change sinks, call Release first: with A registered, Register(B) leaves A in place. A
    // null sink leaves the slot empty, so a later registration still takes effect.
    if (!gLua) gLua = std::move(sink);
}

void VelaLuaCallMgr::Release() { gLua.reset(); }

bool VelaLuaCallMgr::HasSink() { return gLua != nullptr; }

void VelaLuaCallMgr::RegisterLuaGC(std::function<void()> fullCollection) { gLuaGC = std::move(fullCollection); }

// Needs no sink, as it reads only gLuaGC.
void VelaLuaCallMgr::LuaGC() {
    // A copy: the collection may register anew while it runs.
    if (std::function<void()> collect = gLuaGC) collect();
}

void VelaLuaCallMgr::call(LuaCallCmd id) {
    // Capturing by reference is sound because Forward runs the lambda at once and does not store
    // it.
    Forward([&](IVelaLua& s) { s.call(id); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& arg) {
    Forward([&](IVelaLua& s) { s.call(id, arg); });
}
// The number of boxed arguments picks the sink's virtual function; a sink that does not override
// that count drops the call.
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3, a4); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                          const Variant& a5) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3, a4, a5); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                          const Variant& a5, const Variant& a6) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3, a4, a5, a6); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                          const Variant& a5, const Variant& a6, const Variant& a7) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3, a4, a5, a6, a7); });
}
void VelaLuaCallMgr::call(LuaCallCmd id, const Variant& a1, const Variant& a2, const Variant& a3, const Variant& a4,
                          const Variant& a5, const Variant& a6, const Variant& a7, const Variant& a8) {
    Forward([&](IVelaLua& s) { s.call(id, a1, a2, a3, a4, a5, a6, a7, a8); });
}

void VelaLuaCallMgr::callTransform(LuaCallCmd id, engine::Transform* transform) {
    Forward([&](IVelaLua& s) { s.callTransform(id, transform); });
}
// The distinct name fixes the width: an int32_t passed here widens to int64_t instead of selecting
// another overload.
void VelaLuaCallMgr::callLong(LuaCallCmd id, int64_t value) {
    Forward([&](IVelaLua& s) { s.callLong(id, value); });
}
void VelaLuaCallMgr::callInt(LuaCallCmd id, int32_t value) {
    Forward([&](IVelaLua& s) { s.callInt(id, value); });
}
void VelaLuaCallMgr::callLongBool(LuaCallCmd id, int64_t a, bool b) {
    Forward([&](IVelaLua& s) { s.callLongBool(id, a, b); });
}
void VelaLuaCallMgr::callIntBool(LuaCallCmd id, int32_t a, bool b) {
    Forward([&](IVelaLua& s) { s.callIntBool(id, a, b); });
}
void VelaLuaCallMgr::callIntFloat(LuaCallCmd id, int32_t a, float b) {
    Forward([&](IVelaLua& s) { s.callIntFloat(id, a, b); });
}
void VelaLuaCallMgr::callFloatString(LuaCallCmd id, float a, const std::string& b) {
    Forward([&](IVelaLua& s) { s.callFloatString(id, a, b); });
}
void VelaLuaCallMgr::callLongInt(LuaCallCmd id, int64_t a, int32_t b) {
    Forward([&](IVelaLua& s) { s.callLongInt(id, a, b); });
}
void VelaLuaCallMgr::callLongLong(LuaCallCmd id, int64_t a, int64_t b) {
    Forward([&](IVelaLua& s) { s.callLongLong(id, a, b); });
}
void VelaLuaCallMgr::callFloatFloat(LuaCallCmd id, float a, float b) {
    Forward([&](IVelaLua& s) { s.callFloatFloat(id, a, b); });
}
// For ReqMoveMsg the first point is the current position and the second the last one. All six are
// floats, so swapped points would still compile.
void VelaLuaCallMgr::callSixFloat(LuaCallCmd id, int64_t roleId, float x1, float y1, float z1, float x2, float y2,
                                  float z2) {
    Forward([&](IVelaLua& s) { s.callSixFloat(id, roleId, x1, y1, z1, x2, y2, z2); });
}
void VelaLuaCallMgr::callThreeFloat(LuaCallCmd id, int64_t roleId, float x, float y, float z) {
    Forward([&](IVelaLua& s) { s.callThreeFloat(id, roleId, x, y, z); });
}

// The message is passed by non-const reference, so the sink may move the caller's read position;
// without a sink it stays where it was.
void VelaLuaCallMgr::Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) {
    Forward([&](IVelaLua& s) { s.Dispatch(eventName, protocol, message); });
}
