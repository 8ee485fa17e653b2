#pragma once
// A script's handle on the CustomRaycast plug-in of an object (see RaycastHandle). Main thread.
#include <memory>

#include "resources/maps/ICustomRaycast.h"
#include "ui/raycast/RaycastHandle.h"

namespace engine {
class GameObject;
}

namespace VelaUI::Raycast {

class VelaCustomRaycast : public RaycastHandle<VelaCommon::UI::Interface::ICustomRaycast> {
public:
    // A handle on the factory's plug-in for obj; it holds nothing without a factory. Null
    // for a null object.
    static std::shared_ptr<VelaCustomRaycast> Get(engine::GameObject* obj);

};

}  // namespace VelaUI::Raycast
