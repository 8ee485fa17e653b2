#pragma once
// Installs a map's navigation data: reads "data/map/<map id>.txt" (NavmeshMapReader), raises
// an invisible wall along every border side of the mesh (merged into one mesh with one
// collider on "BlockWallMask", the layer movement and cameras test against), snaps the
// waypoints to the ground and hands triangles, grid, bounds and waypoints to the path-finding
// service. Static; main thread.
#include <cstdint>
#include <string>

#include "platform/engine/scene/Object.h"

namespace engine {
class MeshCollider;
}

class SceneNavmeshDataHelper {
public:
    // Half the height of the border wall.
    static constexpr int32_t WallHeight = 600;

    // Called when the map's scene has loaded. True when navigation data was installed. A map
    // id that is not one file-name component ("..", "/" or "\\" in it, or empty), a missing
    // or unreadable file, and a file the reader refuses install nothing (the previous data
    // stays) and build no wall; a waypoint without ground under it stops the parse after the
    // walls are built, with nothing installed. Every refusal is logged.
    static bool Parse(const std::string& mapid);

    // Switches the merged wall's collider on or off; nothing without one.
    static void EnanbleColliderWall(bool enable);
    // The merged wall's collider of the last parse, or null.
    static engine::MeshCollider* ColliderWall() { return colliderWall_.get(); }

    // The relative path of a map's file: "data/map/" + mapid + ".txt", lower-cased on Android
    // and iOS.
    static std::string RelativePath(const std::string& mapid);
    // Whether mapid is a single file-name component.
    static bool IsMapName(const std::string& mapid);

private:
    static inline engine::Ref<engine::MeshCollider> colliderWall_;
};
