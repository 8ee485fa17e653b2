/*
 * Creates script handles on the plug-in that UIPluginFactory supplies for an object, and registers
 * Get and Release with Lua.
 */
#include "ui/raycast/VelaCanDragAndClick.h"

#include "platform/lua/ClassBuilder.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI::Raycast {

std::shared_ptr<VelaCanDragAndClick> VelaCanDragAndClick::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    auto handle = std::make_shared<VelaCanDragAndClick>();
    // Hold accepts null, so callers still get a handle when there is no plug-in, and Release on it
    // does nothing.
    handle->Hold(UIPluginFactory::GetCanDragAndClick(obj));
    return handle;
}

void VelaCanDragAndClick::Bind(lua_State* L) {
    LuaBind::ClassBuilder<VelaCanDragAndClick>(L, "VelaUI.Raycast.VelaCanDragAndClick")
        .Static("Get", [](engine::GameObject* obj) { return Get(obj); })
        .Method("Release", [](VelaCanDragAndClick& self) { self.Release(); });
}

}  // namespace VelaUI::Raycast
