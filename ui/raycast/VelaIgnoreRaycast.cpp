/*
 * Creates script handles on the plug-in that GetIgnoreRaycast returns for an object, and registers
 * them with Lua.
 */
#include "ui/raycast/VelaIgnoreRaycast.h"

#include "platform/lua/ClassBuilder.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI::Raycast {

std::shared_ptr<VelaIgnoreRaycast> VelaIgnoreRaycast::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    auto handle = std::make_shared<VelaIgnoreRaycast>();
    // A null plug-in still yields a handle, so a null result from Get means that obj itself was
    // null.
    handle->Hold(UIPluginFactory::GetIgnoreRaycast(obj));
    return handle;
}

void VelaIgnoreRaycast::Bind(lua_State* L) {
    LuaBind::ClassBuilder<VelaIgnoreRaycast>(L, "VelaUI.Raycast.VelaIgnoreRaycast")
        .Static("Get", [](engine::GameObject* obj) { return Get(obj); })
        .Method("Release", [](VelaIgnoreRaycast& self) { self.Release(); });
}

}  // namespace VelaUI::Raycast
