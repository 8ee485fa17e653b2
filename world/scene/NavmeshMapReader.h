#pragma once
// The navigation map file of a map ("data/map/<map id>.txt"): reading and checking it, and
// writing it for the tools and tests that produce one.
//
// Layout (little-endian): int32 step, float32 xMax, yMax, xMin, yMin (bounds in the x/z
// plane); int32 triangle count, then per triangle int32 id, 3 x (x, y, z) float32 corners and
// 3 x int32 neighbour ids (-1 = border); int32 cell count, then per cell int32 key, int32
// entry count and that many int32 triangle positions; optionally (only when bytes remain) an
// int32 waypoint count, then per waypoint int32 id, x, y, z float32, int32 link count and the
// linked ids. Pure and thread-safe.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "entities/navigation/NavmeshSeeker.h"
#include "entities/navigation/NavmeshTriangle.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"

// One waypoint as stored (its height is snapped to the ground when the map is installed).
struct NavmeshMapWaypoint {
    int32_t id = 0;
    engine::Vector3 pos;
    std::vector<int32_t> links;
};

// The whole content of one file, checked.
struct NavmeshMapData {
    int32_t step = 1;
    float xMax = 0, yMax = 0, xMin = 0, yMin = 0;
    std::vector<NavmeshTriangle> triangles;  // id = position
    NavmeshGrid grid;
    std::vector<NavmeshMapWaypoint> waypoints;  // empty when the file has none

    engine::Rect Bounds() const { return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin); }
};

class NavmeshMapReader {
public:
    // Largest grid (columns x rows) a file may describe.
    static constexpr int64_t kMaxGridCells = int64_t{1} << 28;

    // Reads and checks a whole file. Every count is checked against the bytes left before
    // anything is allocated; triangle ids must equal their positions, neighbours must name a
    // triangle or be -1, grid entries must name a triangle, cell keys and waypoint ids must be
    // unique, links must name a waypoint of the file, numbers must be finite, the step
    // positive and the bounds ordered. On the first fault: nullopt, and error (when given)
    // says which value was wrong and where. Nothing after the waypoints may follow.
    static std::optional<NavmeshMapData> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);

    // The file bytes of data (the triangles' Points3D and NeighdorIDs are written).
    static std::vector<uint8_t> Write(const NavmeshMapData& data);

    // The cell of a point of the x/z plane under the file's rule (column + row x columns);
    // -1 when the point lies outside the bounds' grid.
    static int32_t CellKey(const NavmeshMapData& data, engine::Vector2 point);
    // Columns of the grid: (int)(width / step + 1).
    static int32_t GridX(const NavmeshMapData& data);
    static int32_t GridZ(const NavmeshMapData& data);
    // Fills data.grid from the triangles' boxes (every cell a triangle's box touches lists it).
    static void BuildGrid(NavmeshMapData& data);
};
