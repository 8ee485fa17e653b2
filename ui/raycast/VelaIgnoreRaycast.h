#pragma once
// A script's handle on the IgnoreRaycast plug-in of an object (see RaycastHandle). Main thread.
#include <memory>

#include "resources/maps/IIgnoreRaycast.h"
#include "ui/raycast/RaycastHandle.h"

struct lua_State;

namespace engine {
class GameObject;
}

namespace VelaUI::Raycast {

class VelaIgnoreRaycast : public RaycastHandle<VelaCommon::UI::Interface::IIgnoreRaycast> {
public:
    // A handle on the factory's plug-in for obj; it holds nothing without a factory. Null
    // for a null object.
    static std::shared_ptr<VelaIgnoreRaycast> Get(engine::GameObject* obj);

    // Releases a given plug-in; nothing for null.
    static void Release(VelaCommon::UI::Interface::IIgnoreRaycast* raycast) {
        if (raycast) raycast->Release();
    }
    using RaycastHandle::Release;
    // Registers "VelaUI.Raycast.VelaIgnoreRaycast" (Get, Release).
    static void Bind(lua_State* L);
};

}  // namespace VelaUI::Raycast
