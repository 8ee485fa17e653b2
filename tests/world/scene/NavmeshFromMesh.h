#pragma once
// A navigation map file's data from a test mesh (and optional waypoints), for tests that write
// navigation files.
#include <utility>
#include <vector>

#include "entities/navigation/NavTestMeshes.h"
#include "world/scene/NavmeshMapReader.h"

namespace navtest {

inline NavmeshMapData FromMesh(const NavTestMesh& mesh, std::vector<NavmeshMapWaypoint> waypoints = {}) {
    NavmeshMapData data;
    data.step = mesh.step;
    data.xMin = mesh.rect.xMin(), data.xMax = mesh.rect.xMax();
    data.yMin = mesh.rect.yMin(), data.yMax = mesh.rect.yMax();
    data.triangles = mesh.triangles;
    data.grid = mesh.grid;
    data.waypoints = std::move(waypoints);
    return data;
}

}  // namespace navtest
