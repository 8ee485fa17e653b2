/*
 * Ties the string "PoolObj" to its class in the engine's component registry.
 */
#include "resources/pools/PoolComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "resources/pools/PoolObj.h"

void RegisterPoolComponents() { engine::ComponentRegistry::Register<VelaBundle::PoolObj>("PoolObj"); }
