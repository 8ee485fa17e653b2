/*
 * Binds three component classes to the type names the registry knows them by; changing a string
 * breaks descriptions that use it.
 */
#include "resources/maps/MapComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"
#include "resources/maps/VelaOutLine.h"

void RegisterMapComponents() {
    engine::ComponentRegistry::Register<AltasMap>("AltasMap");
    engine::ComponentRegistry::Register<ShaderMap>("ShaderMap");
    engine::ComponentRegistry::Register<VelaOutLine>("VelaOutLine");
}
