// Navigation map installation.
//
// The file is read and checked whole before anything is built (NavmeshMapReader), so a
// truncated or hostile file leaves the scene and the installed data as they were. Then one
// quad of 2 x WallHeight per border side goes on a child of "AirWall"; the children are merged
// into "AirWall"'s own mesh (the pieces are destroyed) and a mesh collider is made from it.
// Waypoints are snapped to the ground last: a waypoint over a hole stops the parse with the
// walls already standing, and nothing reaches the path-finding service.
#include "world/scene/SceneNavmeshDataHelper.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "core/config/AppPath.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/text/PathText.h"
#include "entities/navigation/AStarNode.h"
#include "entities/navigation/NaviHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/FileProxy.h"
#include "world/scene/MergeMeshsWidget.h"
#include "world/scene/NavmeshMapReader.h"
#include "world/scene/SceneMapFile.h"

namespace {

// Sets the object itself whether active or not, then goes down through its active children. An
// inactive child is skipped with everything below it, even active objects there.
void setLayerOfActive(engine::GameObject* object, int32_t layer) {
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children())
        if (child->gameObject()->activeSelf()) setLayerOfActive(child->gameObject(), layer);
}

// Builds one upright quad over the side from s to e, reaching WallHeight above and below it: a
// side at y = 10 spans from -590 to 610. The piece only carries a mesh; the collider is made later
// from the merged one.
void addWallPiece(engine::Transform* parent, engine::Vector3 s, engine::Vector3 e) {
    const engine::Vector3 h(0, static_cast<float>(SceneNavmeshDataHelper::WallHeight), 0);
    auto mesh = std::make_shared<engine::Mesh>("newMesh");
    mesh->SetVertices({s + h, e + h, s - h, e - h});
    // Corners 0 and 1 are the top of s and e, 2 and 3 their bottom. The two triangles share the
    // diagonal 1-2 and wind the same way, so their normals agree; changing the order of one would
    // turn half the quad round.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    mesh->RecalculateNormals();
    engine::GameObject* piece = engine::GameObject::Create("newMesh");
    // With false the piece keeps its local placement, so the side's points are used as coordinates
    // local to the parent.
    piece->transform()->SetParent(parent, false);
    piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
}

}  // namespace

bool SceneNavmeshDataHelper::IsMapName(const std::string& mapid) { return SceneMapFile::IsMapName(mapid); }

std::string SceneNavmeshDataHelper::RelativePath(const std::string& mapid) {
    return SceneMapFile::RelativePath(SceneMapFile::kNavigation, mapid);
}

bool SceneNavmeshDataHelper::Parse(const std::string& mapid) {
    const std::optional<SceneMapFile::Paths> paths = SceneMapFile::PathsOf(SceneMapFile::kNavigation, mapid);
    if (!paths) {
        engine::Debug::LogError("SceneNavmeshDataHelper: map id \"" + mapid +
                                "\" is not a single file name; no navigation data is read");
        return false;
    }
    // Done before the file is looked for, so the scene's own wall gets its layer even on a map
    // without navigation data.
    if (engine::GameObject* wall = engine::GameObject::Find("Collider/wall")) {
        const int32_t layer = LayerHelper::BlockWallMask();
        if (layer < 0)
            engine::Debug::LogError("SceneNavmeshDataHelper: the layer BlockWallMask does not exist; Collider/wall keeps its layer");
        else
            setLayerOfActive(wall, layer);
    }

    const std::string& relative = paths->relative;
    if (!SceneMapFile::Exists(*paths)) {
        engine::Debug::Log("SceneNavmeshDataHelper: map \"" + mapid + "\" has no navigation data (" + relative + ")");
        return false;
    }
    std::optional<std::vector<uint8_t>> bytes = SceneMapFile::LoadBytes(*paths);
    if (!bytes) {
        engine::Debug::LogError("SceneNavmeshDataHelper: " + relative + " could not be read; no navigation data installed");
        return false;
    }
    std::string error;
    std::optional<NavmeshMapData> data = NavmeshMapReader::Read(*bytes, &error);
    if (!data) {
        engine::Debug::LogError("SceneNavmeshDataHelper: " + relative + " refused: " + error +
                                "; no navigation data installed");
        return false;
    }

    engine::GameObject::Create("BlockRoot");
    engine::GameObject* airWall = engine::GameObject::Create("AirWall");
    for (const NavmeshTriangle& t : data->triangles)
        for (int32_t i = 0; i < 3; ++i)
            if (t.NeighdorIDs[i] == -1) addWallPiece(airWall->transform(), t.Points3D[i], t.Points3D[(i + 1) % 3]);
    // Cleared here so that a mesh without border sides leaves ColliderWall null instead of
    // pointing at an earlier map's wall. The returns above come before this and keep the earlier
    // reference.
    colliderWall_.Reset();
    // Without border sides there is nothing to merge; "AirWall" then stays as an empty object with
    // no collider.
    if (airWall->transform()->childCount() > 0) {
        auto* merger = airWall->AddComponent<MergeMeshsWidget>();
        // Must come before the collider is set up, which takes the mesh this call produces.
        merger->Merge(true);
        auto* collider = airWall->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(merger->MergedMesh());
        colliderWall_ = collider;
        airWall->SetLayer(LayerHelper::BlockWallMask());
        airWall->SetName("AirWall");
    }

    std::vector<AStarNode> nodes;
    nodes.reserve(data->waypoints.size());
    for (const NavmeshMapWaypoint& w : data->waypoints) {
        // The waypoint's own height is replaced by that of the ground found for it. An invalid
        // vector is how GetGround reports that there is none, and it must not get into a node.
        const engine::Vector3 ground = GameUtil::GetGround(w.pos);
        if (MathHelper::IsInvalid(ground)) {
            engine::Debug::LogError("路点配置有错误 - 位置：" + w.pos.ToString() + " mapid = " + mapid);
            // One bad waypoint gives up the whole set. colliderWall_ already refers to the new
            // wall by now, while NaviHandler still holds the data it had before.
            return false;
        }
        nodes.emplace_back(w.id, ground, w.links);
    }
    // Computed ahead of the call because the call moves the triangles and the grid out of data.
    // C++ leaves the order of argument evaluation open, so Bounds() written among the arguments
    // could run after those moves.
    const engine::Rect bounds = data->Bounds();
    NaviHandler::UpdateData(mapid, std::move(data->triangles), std::move(nodes), std::move(data->grid), bounds,
                            data->step);
    return true;
}

// The setting is not remembered: the next parse that raises a wall makes a new collider, which an
// earlier call does not affect.
void SceneNavmeshDataHelper::EnanbleColliderWall(bool enable) {
    if (engine::MeshCollider* c = colliderWall_.get()) c->SetEnabled(enable);
}
