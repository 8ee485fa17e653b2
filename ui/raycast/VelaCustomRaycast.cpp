/*
 * Creates the raycast handle that VelaModelView takes for its drag child in init and gives up in
 * release.
 */
#include "ui/raycast/VelaCustomRaycast.h"

#include "platform/engine/scene/GameObject.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI::Raycast {

std::shared_ptr<VelaCustomRaycast> VelaCustomRaycast::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    auto handle = std::make_shared<VelaCustomRaycast>();
    handle->Hold(UIPluginFactory::GetCustomRaycast(obj));
    return handle;
}

}  // namespace VelaUI::Raycast
