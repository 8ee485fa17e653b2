#include "core/VelaLuaCallMgr.h"

namespace {
std::shared_ptr<IVelaLua> gLua;
}  // namespace

void VelaLuaCallMgr::Register(std::shared_ptr<IVelaLua> sink) {
    if (!gLua) gLua = std::move(sink);
}

void VelaLuaCallMgr::Release() { gLua.reset(); }

bool VelaLuaCallMgr::HasSink() { return gLua != nullptr; }

void VelaLuaCallMgr::call(LuaCallCmd id) {
    if (auto sink = gLua) sink->call(id);
}

void VelaLuaCallMgr::call(LuaCallCmd id, const engine::Variant& arg) {
    if (auto sink = gLua) sink->call(id, arg);
}

void VelaLuaCallMgr::Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) {
    if (auto sink = gLua) sink->Dispatch(eventName, protocol, message);
}
