#pragma once
// Registers the scene-authoring markers by type name ("AirWallRoot", "AirWallNode",
// "AirWallItem", "SceneAreaItem", "AStarWayPoint", "SpawnPoint", "SpawnRoot", "NavGizmos") so
// scene and prefab descriptions can carry them, and the scene description records with the
// type registry, in declared order. Called once at start-up by app/AppTypes; calling it again
// is harmless.
namespace VelaUtils {
class TypeRegistry;
}

void RegisterSceneAuthoringTypes(VelaUtils::TypeRegistry& registry);
