/*
 * Makes the scene load chain's types known by name: four components go to the engine's component
 * registry, five data records to the type registry passed in.
 */
#include "platform/engine/scene/ComponentRegistry.h"
#include "world/scene/SceneAreaListener.h"
#include "world/scene/SceneDataRecords.h"
#include "world/scene/SceneTransitionWidget.h"
#include "world/scene/SceneTriggerWidget.h"
#include "world/scene/WalkerHelper.h"

void RegisterSceneLoadTypes(VelaUtils::TypeRegistry& registry) {
    engine::ComponentRegistry::Register<SceneAreaListener>("SceneAreaListener");
    engine::ComponentRegistry::Register<SceneTriggerWidget>("SceneTriggerWidget");
    engine::ComponentRegistry::Register<WalkerHelper>("WalkerHelper");
    engine::ComponentRegistry::Register<SceneTransitionWidget>("SceneTransitionWidget");

    // Records go in from the inside out: the node before the item holding it, the item before its
    // root.
    registry.Register<AirWallNodeData>();
    registry.Register<AirWallItemData>();
    registry.Register<AirWallRootData>();
    registry.Register<SceneAreaTrigerConfig>();
    registry.Register<SceneAreaConfig>();
}
