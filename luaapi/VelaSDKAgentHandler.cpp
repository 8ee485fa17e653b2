/*
 * Turns the agent's result callbacks into Lua calls and answers its queries for configuration
 * text, channel and device id. Both callbacks share CallLua and differ only in the leading id,
 * which tells the script success from failure.
 */
#include "luaapi/VelaSDKAgentHandler.h"

#include <memory>

#include "core/base/Guard.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "luaapi/LuaCallMgr.h"
#include "platform/engine/Resources.h"

namespace {
void CallLua(int32_t id, int32_t action, int32_t code, const std::string& result) {
    // A copy, so a handler that registers another one while it runs keeps its own slot alive.
    const LuaBind::FunctionRef handle = LuaCallMgr::luaHandle;
    if (handle.IsAlive()) handle.Call(id, action, code, result);
}
}  // namespace

void VelaSDKAgentHandler::onCallSucceed(int32_t action, int32_t code, const std::string& result) {
    CallLua(kSucceed, action, code, result);
}

void VelaSDKAgentHandler::onCallFail(int32_t action, int32_t code, const std::string& result) {
    CallLua(kFail, action, code, result);
}

std::string VelaSDKAgentHandler::getSDKCfg() {
    // Declared outside the lambda, so the early return for a missing asset still leaves an empty
    // string to return.
    std::string text;
    Guard::Run("VelaSDKAgentHandler getSDKCfg error=", [&] {
        std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load(AppSetting::InternalSDKCfg());
        if (!asset) return;
        text = asset->text();
        // text holds its own characters by now, so the result outlives the asset.
        engine::Resources::UnloadAsset(asset);
    });
    return text;
}

std::string VelaSDKAgentHandler::getDefaultChannel() { return PlatformSetting::Channel(); }

std::string VelaSDKAgentHandler::getDefaultDeviceID() { return PlatformSetting::DeviceId(); }
