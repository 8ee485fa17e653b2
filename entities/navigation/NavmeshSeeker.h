#pragma once
// Finds a walking path over a navigation mesh: a uniform grid finds the triangles under the
// start and the end, a best-first search over the triangle graph (open list ordered by the
// distance of each triangle's centre to the end) finds a chain of triangles, and a string
// puller turns the chain into corner points.
//
// Not thread-safe: one search at a time. The path-finding service holds its handler lock
// around SetData and every Seek.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "entities/navigation/NavmeshTriangle.h"
#include "entities/navigation/NavmeshWayPoint.h"
#include "entities/navigation/SeekerStatuCode.h"
#include "platform/engine/math/Bounds.h"

// Cell key -> positions of the triangles to test for a point of that cell, in test order.
using NavmeshGrid = std::unordered_map<int32_t, std::vector<int32_t>>;

class NavmeshSeeker {
public:
    // Installs a mesh (position in the list = triangle id), its grid, its bounds (x, y = xMin,
    // yMin; width, height) in the horizontal plane and the grid's cell size. Neighbour ids and
    // grid entries that name no triangle are logged and dropped; the rest installs.
    void SetData(std::vector<NavmeshTriangle> triangles, NavmeshGrid grids, engine::Rect rect, int32_t step);

    // The whole search from start to end (world points). Sides shorter than offset are not
    // crossed. path receives the corner points, start first and end last; it is empty unless
    // the result is Success.
    [[nodiscard]] SeekerStatuCode Seek(engine::Vector3 start, engine::Vector3 end, int32_t offset,
                                       std::vector<engine::Vector3>& path);
    // The triangle search alone: triangleIds receives the chain from the end triangle back to
    // the start triangle (filled also for NotFoundPath, from the last triangle visited).
    [[nodiscard]] SeekerStatuCode Seek(engine::Vector3 start, engine::Vector3 end, int32_t offset,
                                       std::vector<int32_t>& triangleIds);

    // The triangle that holds the point (a 3D point uses its x, z), or nullptr.
    const NavmeshTriangle* GetTriangle(engine::Vector2 point) const;
    const NavmeshTriangle* GetTriangle(engine::Vector3 point) const { return GetTriangle(NavmeshMath::ToPlane(point)); }

    const std::vector<NavmeshTriangle>& meshTriangles() const { return meshTriangles_; }
    int32_t gridX() const { return gridX_; }
    int32_t gridZ() const { return gridZ_; }

private:
    void beginSearch();
    bool isTimeout();
    SeekerStatuCode searchTriangles(engine::Vector2 start, engine::Vector2 end, int32_t offset,
                                    std::vector<int32_t>& chain);
    SeekerStatuCode buildWayPoints(std::vector<int32_t>& chain, engine::Vector3 start, engine::Vector3 end,
                                   std::vector<engine::Vector3>& path);
    bool nextWayPoint(const NavmeshWayPoint& from, const std::vector<int32_t>& chain, engine::Vector2 end2,
                      engine::Vector3 end3, NavmeshWayPoint& next) const;
    engine::Vector3 cornerOf(const NavmeshWayPoint& w) const;
    void markReached(NavmeshTriangle& t);

    std::vector<NavmeshTriangle> meshTriangles_;
    NavmeshGrid grids_;
    engine::Rect rect_;
    int32_t step_ = 0;
    int32_t gridX_ = 0;
    int32_t gridZ_ = 0;

    // Triangles whose marks the last search changed; the next search resets only these.
    std::vector<int32_t> touched_;
    std::vector<int32_t> open_;    // sorted by HValue, largest first
    std::vector<int32_t> closed_;
    // Stall guard: a search takes at most stepLimit_ steps (loop passes of the search, the
    // chain walk and the string puller together); past that it ends with TimeOut.
    int64_t steps_ = 0;
    int64_t stepLimit_ = 0;
};
