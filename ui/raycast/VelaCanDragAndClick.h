#pragma once
// A script's handle on the CanDragAndClick plug-in of an object (see RaycastHandle). Main thread.
#include <memory>

#include "resources/maps/ICanDragAndClick.h"
#include "ui/raycast/RaycastHandle.h"

struct lua_State;

namespace engine {
class GameObject;
}

namespace VelaUI::Raycast {

class VelaCanDragAndClick : public RaycastHandle<VelaCommon::UI::Interface::ICanDragAndClick> {
public:
    // A handle on the factory's plug-in for obj; it holds nothing without a factory. Null
    // for a null object.
    static std::shared_ptr<VelaCanDragAndClick> Get(engine::GameObject* obj);

    // Registers "VelaUI.Raycast.VelaCanDragAndClick" (Get, Release).
    static void Bind(lua_State* L);
};

}  // namespace VelaUI::Raycast
