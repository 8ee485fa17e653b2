/*
 * Fills two registries at start-up: the component registry, which ties a name in a description to
 * a marker class, and the type registry passed in, which learns the scene records.
 */
#include "world/scene/SceneAuthoringTypes.h"

#include "core/data/TypeRegistry.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "world/scene/AStarWayPoint.h"
#include "world/scene/AirWallItem.h"
#include "world/scene/AirWallNode.h"
#include "world/scene/AirWallRoot.h"
#include "world/scene/MapHelper.h"
#include "world/scene/NavGizmos.h"
#include "world/scene/SceneAreaItem.h"
#include "world/scene/SceneDataModel.h"
#include "world/scene/SpawnPoint.h"
#include "world/scene/SpawnRoot.h"

void RegisterSceneAuthoringTypes(VelaUtils::TypeRegistry& registry) {
    // The strings are the names that scene and prefab descriptions use, so renaming one breaks the
    // descriptions that carry it, even if the class keeps its name.
    engine::ComponentRegistry::Register<AirWallRoot>("AirWallRoot");
    engine::ComponentRegistry::Register<AirWallNode>("AirWallNode");
    engine::ComponentRegistry::Register<AirWallItem>("AirWallItem");
    engine::ComponentRegistry::Register<SceneAreaItem>("SceneAreaItem");
    engine::ComponentRegistry::Register<AStarWayPoint>("AStarWayPoint");
    engine::ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    engine::ComponentRegistry::Register<SpawnRoot>("SpawnRoot");
    engine::ComponentRegistry::Register<NavGizmos>("NavGizmos");

    // Types used as members come before the records that hold them: MapTriggerType before
    // MapTrigger, and the six records SceneConfig is made of before SceneConfig itself.
    registry.Register<SScene::MapTriggerType>();
    registry.Register<SScene::EnvironmentConfig>();
    registry.Register<SScene::LightMapInfo>();
    registry.Register<SScene::SceneObjData>();
    registry.Register<SScene::SceneObjPrefabData>();
    registry.Register<SScene::MapNavData>();
    registry.Register<SScene::MapTransObjData>();
    registry.Register<SScene::MapTrigger>();
    registry.Register<SScene::SceneConfig>();
    registry.Register<SScene::SceneDataModel>();
    // The only record here from outside SScene.
    registry.Register<MapUtils::MapEffectData>();
}
