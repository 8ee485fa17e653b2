#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavLogCapture.h"
#include "NavTestMeshes.h"
#include "entities/navigation/NavmeshSeeker.h"

using engine::Vector2;
using engine::Vector3;
using navtest::CellMesh;

namespace {

struct Found {
    SeekerStatuCode code;
    std::vector<Vector3> path;
};

Found SeekOn(NavmeshSeeker& seeker, Vector3 start, Vector3 end, int32_t offset = 0) {
    Found f;
    f.code = seeker.Seek(start, end, offset, f.path);
    return f;
}

NavmeshSeeker Installed(const navtest::NavTestMesh& mesh) {
    NavmeshSeeker seeker;
    mesh.Install(seeker);
    return seeker;
}

// An L of cells: (0,0) (1,0) (2,0) then up (2,1) (2,2). Heights rise with x and z.
navtest::NavTestMesh LMesh() {
    return CellMesh(3, 3, 1, [](int c, int r) { return r > 0 && c < 2; }, 1,
                    [](float x, float z) { return x * 0.5f + z * 0.25f; });
}

}  // namespace

TEST(NavmeshSeeker, NoTrianglesIsNoMeshData) {
    NavmeshSeeker seeker;
    EXPECT_EQ(SeekOn(seeker, {0, 0, 0}, {1, 0, 1}).code, SeekerStatuCode::NoMeshData);
}

TEST(NavmeshSeeker, SameTriangleGivesStartAndEnd) {
    NavmeshSeeker seeker = Installed(CellMesh(1, 1, 4, nullptr, 2));
    const Vector3 start(0.5f, 1, 3), end(1.5f, 2, 3.2f);  // both in the upper-left triangle
    ASSERT_EQ(seeker.GetTriangle(start), seeker.GetTriangle(end));
    const Found f = SeekOn(seeker, start, end);
    EXPECT_EQ(f.code, SeekerStatuCode::Success);
    EXPECT_EQ(f.path, (std::vector<Vector3>{start, end}));
}

TEST(NavmeshSeeker, PointsOutsideTheMeshOrTheGrid) {
    navtest::NavTestMesh mesh = CellMesh(2, 2, 1, [](int c, int r) { return c == 1 && r == 1; });
    NavmeshSeeker seeker = Installed(mesh);
    // (1.5, 1.5) lies in the left-out cell: its grid cell exists (the neighbours' boxes reach
    // it) but no triangle holds the point. (0.5, 9) maps to a cell that is not in the grid.
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}).code, SeekerStatuCode::NoStartTriOrEndTri);
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 9}, {0.5f, 0, 0.5f}).code, SeekerStatuCode::NoStartTriOrEndTri);
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}).code, SeekerStatuCode::Success);
}

// Points left of or below the bounds, or past the last column, have no cell: the offset is
// not mirrored and a column past the last does not wrap into the next row. The grid here
// lists every triangle in every cell, so any cell would find the triangle under the point.
TEST(NavmeshSeeker, PointsOutsideTheBoundsHaveNoCell) {
    navtest::NavTestMesh mesh = CellMesh(5, 2, 1, nullptr);  // x 0..5, z 0..2
    NavmeshGrid everywhere;
    const int32_t gridX = static_cast<int32_t>(2 / 1 + 1);
    for (int32_t key = 0; key < 20; ++key)
        for (size_t t = 0; t < mesh.triangles.size(); ++t) everywhere[key].push_back(static_cast<int32_t>(t));
    NavmeshSeeker seeker;
    // Declared bounds x 1..3, z 0..2: three columns (x 1..4) of three rows.
    seeker.SetData(mesh.triangles, everywhere, engine::Rect(1, 0, 2, 2), 1);
    ASSERT_EQ(seeker.gridX(), gridX);
    EXPECT_NE(seeker.GetTriangle(engine::Vector2(1.5f, 0.5f)), nullptr);
    EXPECT_EQ(seeker.GetTriangle(engine::Vector2(0.5f, 0.5f)), nullptr);  // left of the bounds
    EXPECT_NE(seeker.GetTriangle(engine::Vector2(3.5f, 0.5f)), nullptr);  // the last column
    EXPECT_EQ(seeker.GetTriangle(engine::Vector2(4.5f, 0.5f)), nullptr);  // past it: no wrap
    EXPECT_EQ(seeker.GetTriangle(engine::Vector2(1.5f, -0.5f)), nullptr);
}

TEST(NavmeshSeeker, PointOnASharedSideBelongsToTheFirstTriangleOfItsCell) {
    navtest::NavTestMesh mesh = CellMesh(1, 1, 1, nullptr);
    NavmeshSeeker seeker = Installed(mesh);
    const Vector2 onDiagonal(0.5f, 0.5f);
    ASSERT_TRUE(mesh.triangles[0].IsPointIn(onDiagonal) && mesh.triangles[1].IsPointIn(onDiagonal));
    EXPECT_EQ(seeker.GetTriangle(onDiagonal)->ID, mesh.grid.at(0).front());
    std::reverse(mesh.grid[0].begin(), mesh.grid[0].end());
    seeker = Installed(mesh);
    EXPECT_EQ(seeker.GetTriangle(onDiagonal)->ID, mesh.grid.at(0).front());
}

TEST(NavmeshSeeker, StraightCorridorGivesTwoPoints) {
    NavmeshSeeker seeker = Installed(CellMesh(6, 1, 1, nullptr));
    const Vector3 start(0.5f, 0, 0.5f), end(5.5f, 0, 0.5f);
    const Found f = SeekOn(seeker, start, end);
    EXPECT_EQ(f.code, SeekerStatuCode::Success);
    EXPECT_EQ(f.path, (std::vector<Vector3>{start, end}));
}

TEST(NavmeshSeeker, LCorridorGivesOneCornerWithItsHeight) {
    NavmeshSeeker seeker = Installed(LMesh());
    const Vector3 start(0.5f, 0, 0.5f), end(2.5f, 0, 2.5f);
    const Found f = SeekOn(seeker, start, end);
    ASSERT_EQ(f.code, SeekerStatuCode::Success);
    // The inner corner of the bend is the mesh corner (2, 1) at height 2 * 0.5 + 1 * 0.25.
    EXPECT_EQ(f.path, (std::vector<Vector3>{start, Vector3(2, 1.25f, 1), end}));
    // And back the other way.
    const Found back = SeekOn(seeker, end, start);
    EXPECT_EQ(back.path, (std::vector<Vector3>{end, Vector3(2, 1.25f, 1), start}));
}

TEST(NavmeshSeeker, SplitMeshIsNotFound) {
    NavmeshSeeker seeker = Installed(CellMesh(3, 1, 1, [](int c, int) { return c == 1; }));
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}).code, SeekerStatuCode::NotFoundPath);
}

TEST(NavmeshSeeker, NeighbourWithoutASharedSideIsNotCrossed) {
    navtest::NavTestMesh mesh = CellMesh(3, 1, 1, [](int c, int) { return c == 1; });
    // Link the two separate cells' facing triangles anyway.
    int32_t left = -1, right = -1;
    for (const auto& t : mesh.triangles) (t.Center.x < 1 ? left : right) = t.ID;
    mesh.triangles[left].SetNeighbor(0, right);
    mesh.triangles[right].SetNeighbor(0, left);
    NavmeshSeeker seeker = Installed(mesh);
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}).code, SeekerStatuCode::NotFoundPath);
}

TEST(NavmeshSeeker, SidesShorterThanTheOffsetAreNotCrossed) {
    NavmeshSeeker seeker = Installed(CellMesh(4, 1, 1, nullptr));
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, 1).code, SeekerStatuCode::Success);
    EXPECT_EQ(SeekOn(seeker, {0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, 2).code, SeekerStatuCode::NotFoundPath);
}

TEST(NavmeshSeeker, BadNeighbourIdIsLoggedAndTreatedAsAWall) {
    navtest::NavTestMesh mesh = CellMesh(3, 1, 1, nullptr);
    const int32_t bad = 1000;
    for (auto& t : mesh.triangles)
        for (int k = 0; k < 3; ++k)
            if (t.NeighdorIDs[k] == -1) {
                t.SetNeighbor(k, bad);  // every wall names a triangle the mesh does not hold
                break;
            }
    navtest::LogCapture log(engine::LogType::Warning);
    NavmeshSeeker seeker = Installed(mesh);
    const std::vector<std::string>& warnings = log.messages;
    EXPECT_EQ(warnings.size(), mesh.triangles.size());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("names triangle 1000"), std::string::npos) << warnings[0];
    for (const auto& t : seeker.meshTriangles())
        for (int32_t n : t.NeighdorIDs) EXPECT_NE(n, bad);
    const Found f = SeekOn(seeker, {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f});
    EXPECT_EQ(f.code, SeekerStatuCode::Success);
    EXPECT_EQ(f.path.size(), 2u);
}

TEST(NavmeshSeeker, TriangleChainRunsFromEndToStart) {
    navtest::NavTestMesh mesh = CellMesh(3, 1, 1, nullptr);
    NavmeshSeeker seeker = Installed(mesh);
    std::vector<int32_t> chain;
    ASSERT_EQ(seeker.Seek(Vector3(0.2f, 0, 0.8f), Vector3(2.8f, 0, 0.2f), 0, chain), SeekerStatuCode::Success);
    EXPECT_EQ(chain.front(), seeker.GetTriangle(Vector3(2.8f, 0, 0.2f))->ID);
    EXPECT_EQ(chain.back(), seeker.GetTriangle(Vector3(0.2f, 0, 0.8f))->ID);
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        EXPECT_NE(seeker.meshTriangles()[chain[i]].GetWallIndex(chain[i + 1]), -1);
}

// A long winding corridor: every corner is a mesh corner, consecutive path points see each
// other inside the corridor, and a search gives the same answer whatever ran before it.
TEST(NavmeshSeeker, WindingCorridorAndRepeatedSearches) {
    const navtest::NavTestMesh mesh = navtest::SnakeCorridor(12, 9, 1);
    NavmeshSeeker seeker = Installed(mesh);
    const Vector3 start(0.5f, 0, 0.5f), end(0.5f, 0, 8.5f);
    const Found f = SeekOn(seeker, start, end);
    ASSERT_EQ(f.code, SeekerStatuCode::Success);
    // Two corners at each of the first three turns; the end lies past the last bend's
    // second corner, so that turn needs one.
    EXPECT_EQ(f.path.size(), 2u + 7u);
    for (size_t i = 1; i + 1 < f.path.size(); ++i) {
        const Vector3 p = f.path[i];
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.z, std::round(p.z));
    }
    for (size_t i = 0; i + 1 < f.path.size(); ++i) {
        const Vector3 a = f.path[i], b = f.path[i + 1];
        for (int k = 1; k < 16; ++k) {
            const Vector3 q = Vector3::Lerp(a, b, k / 16.0f);
            // Nudge off the mesh's own sides so the lookup is not decided by a tie.
            EXPECT_NE(seeker.GetTriangle(Vector2(q.x + 1e-3f, q.z + 1e-3f)) != nullptr ||
                          seeker.GetTriangle(Vector2(q.x - 1e-3f, q.z - 1e-3f)) != nullptr,
                      false)
                << "segment " << i << " leaves the corridor at " << q.ToString();
        }
    }
    EXPECT_EQ(SeekOn(seeker, {3.5f, 0, 2.5f}, {11.5f, 0, 6.5f}).code, SeekerStatuCode::Success);
    EXPECT_EQ(SeekOn(seeker, start, end).path, f.path);
    NavmeshSeeker fresh = Installed(mesh);
    EXPECT_EQ(SeekOn(fresh, {3.5f, 0, 2.5f}, {11.5f, 0, 6.5f}).path,
              SeekOn(seeker, {3.5f, 0, 2.5f}, {11.5f, 0, 6.5f}).path);
}

// Two triangles on the same side of the side they share: a mesh folded onto itself. The
// triangle search finds the chain, but the end lies behind the shared side as seen from the
// start, so the string puller turns between the side's two corners without advancing until
// the step budget ends the search.
TEST(NavmeshSeeker, FoldedMeshRunsOutOfStepsInTheStringPuller) {
    navtest::MeshBuilder b;
    const int32_t a = b.AddVertex({1, 0, 2}), c = b.AddVertex({3, 0, 2});
    b.AddTriangle(a, c, b.AddVertex({0, 0, 0}));
    b.AddTriangle(a, c, b.AddVertex({4, 0, 0}));
    NavmeshSeeker seeker = Installed(b.Build(1));
    const Vector3 start(0.5f, 0, 0.5f), end(3.5f, 0, 0.5f);
    ASSERT_EQ(seeker.GetTriangle(start)->ID, 0);
    ASSERT_EQ(seeker.GetTriangle(end)->ID, 1);

    std::vector<int32_t> chain;
    ASSERT_EQ(seeker.Seek(start, end, 0, chain), SeekerStatuCode::Success);
    EXPECT_EQ(chain, (std::vector<int32_t>{1, 0}));
    const Found f = SeekOn(seeker, start, end);
    EXPECT_EQ(f.code, SeekerStatuCode::TimeOut);
    EXPECT_TRUE(f.path.empty());
    // The budget is per search: the next one on the same seeker is unaffected.
    EXPECT_EQ(SeekOn(seeker, start, {0.6f, 0, 0.6f}).code, SeekerStatuCode::Success);
}
