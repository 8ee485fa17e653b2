// The navigation map file: reading and checking it, the border wall, the waypoints snapped to
// the ground, and what reaches the path-finding service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/config/AppPath.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MeshHelper.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/NavTestMeshes.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "world/scene/MergeMeshsWidget.h"
#include "NavmeshFromMesh.h"
#include "world/scene/NavmeshMapReader.h"
#include "world/scene/SceneNavmeshDataHelper.h"

using engine::Vector3;

namespace {

using navtest::FromMesh;

// A 4 x 1 strip of cells with two waypoints at its ends.
NavmeshMapData Strip(bool withWaypoints) {
    // Each entry is an id, a position and the ids it links to, so 1 and 2 link to each other. The
    // one link each makes a waypoint 24 bytes in the file, which the offsets in the hostile-value
    // test rely on.
    std::vector<NavmeshMapWaypoint> w;
    if (withWaypoints) w = {{1, {0.5f, 0, 0.5f}, {2}}, {2, {3.5f, 0, 0.5f}, {1}}};
    // Four cells of two triangles each give 8 triangles, with ids 0 to 7.
    return FromMesh(navtest::CellMesh(4, 1, 1, nullptr), std::move(w));
}

// Overwrites four bytes in place, in the machine's byte order, and leaves the length alone.
// Nothing checks the range: at + 4 must not pass the end of b.
void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

}  // namespace

TEST(NavmeshMapReader, WrittenFileReadsBackWhole) {
    const NavmeshMapData data = Strip(true);
    std::string error;
    auto back = NavmeshMapReader::Read(NavmeshMapReader::Write(data), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->step, 1);
    EXPECT_EQ(back->Bounds(), data.Bounds());
    ASSERT_EQ(back->triangles.size(), data.triangles.size());
    for (size_t i = 0; i < data.triangles.size(); ++i) {
        EXPECT_EQ(back->triangles[i].NeighdorIDs, data.triangles[i].NeighdorIDs);
        EXPECT_EQ(back->triangles[i].Points3D, data.triangles[i].Points3D);
    }
    EXPECT_EQ(back->grid, data.grid);
    ASSERT_EQ(back->waypoints.size(), 2u);
    // Index 1 holds waypoint 2, whose single link is to waypoint 1, so both order and links
    // survive.
    EXPECT_EQ(back->waypoints[1].links, std::vector<int32_t>{1});
}

// Every cut of a file is refused except the one right after the grid (a file without
// waypoints) and the whole file.
TEST(NavmeshMapReader, EveryTruncationIsRefusedButTheEndOfTheGrid) {
    const std::vector<uint8_t> whole = NavmeshMapReader::Write(Strip(true));
    // Without waypoints the writer stops after the grid and adds no zero count, so this size is
    // the offset where the waypoint section starts in the whole file.
    const size_t gridEnd = NavmeshMapReader::Write(Strip(false)).size();
    for (size_t n = 0; n < whole.size(); ++n) {
        std::string error;
        // The span shows the reader only the first n bytes, with no copy made.
        auto data = NavmeshMapReader::Read(std::span(whole.data(), n), &error);
        if (n == gridEnd) {
            ASSERT_TRUE(data) << error;
            EXPECT_TRUE(data->waypoints.empty());
        } else {
            EXPECT_FALSE(data) << "cut at " << n;
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(NavmeshMapReader, HostileValuesAreRefusedNamingTheValue) {
    const std::vector<uint8_t> good = NavmeshMapReader::Write(Strip(true));
    // The header is 24 bytes: the step at 0, the four bounds from 4 to 19 and the triangle count
    // at 20.
    const size_t tri0 = 24;                       // first triangle's id
    // A triangle is 4 bytes of id, 36 for three points of three floats and 12 for three
    // neighbours, 52 in all. The first neighbour is therefore at 24 + 40 = 64.
    const size_t neighbour0 = tri0 + 4 + 36;      // its first neighbour
    // 24 + 416 = 440. After the cell count comes the first cell's key at +4, its entry count at +8
    // and its first entry at +12.
    const size_t grid = 24 + 8 * 52;              // grid count
    // From here: the waypoint count, then at +4 the first id, at +8 its position, at +20 its link
    // count and at +24 its link. The second waypoint's id follows at +28. A change to Strip or to
    // the format moves these offsets.
    const size_t waypoints = NavmeshMapReader::Write(Strip(false)).size();
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
        const char* message;
    } cases[] = {
        {"step 0", 0, 0, "grid step 0"},
        {"huge triangle count", 20, 0x7fffffff, "triangle count 2147483647"},
        {"negative triangle count", 20, -1, "triangle count -1"},
        {"id not its position", tri0, 5, "has id 5"},
        {"neighbour past the mesh", neighbour0, 8, "names neighbour 8"},
        {"neighbour below -1", neighbour0, -2, "names neighbour -2"},
        {"huge cell count", grid, 1 << 30, "grid cell count"},
        {"huge entry count", grid + 8, 1 << 30, "entry count"},
        {"grid entry past the mesh", grid + 12, 99, "lists triangle 99"},
        {"huge waypoint count", waypoints, 1 << 30, "waypoint count"},
        {"repeated waypoint id", waypoints + 4 + 24, 1, "waypoint id 1 is repeated"},
        {"link to nothing", waypoints + 4 + 20, 7, "links to waypoint 7"},
        {"huge link count", waypoints + 4 + 16, 1 << 30, "link count"},
    };
    // With 8 triangles, neighbour 8 is the first id past the end; -1 marks a border side, so -2 is
    // the first bad value below it.
    for (const Case& c : cases) {
        // A fresh copy per case leaves exactly one wrong value in the file.
        std::vector<uint8_t> bad = good;
        PutInt(bad, c.at, c.value);
        std::string error;
        EXPECT_FALSE(NavmeshMapReader::Read(bad, &error)) << c.what;
        // The message must name the value, or a refusal for some unrelated reason would pass as
        // well.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }

    // NaN makes every ordered comparison false, so a check that only asks whether a minimum
    // exceeds its maximum would let it through.
    std::vector<uint8_t> nan = good;
    const float notANumber = NAN;
    std::memcpy(nan.data() + 4, &notANumber, 4);
    EXPECT_FALSE(NavmeshMapReader::Read(nan));
    std::vector<uint8_t> trailing = good;
    // One byte after the last link is enough: the data must end exactly where the file does.
    trailing.push_back(0);
    EXPECT_FALSE(NavmeshMapReader::Read(trailing));

    // A repeated cell key: write the same cell twice.
    NavmeshMapData twice = Strip(false);
    std::vector<uint8_t> bytes = NavmeshMapReader::Write(twice);
    const int32_t cells = static_cast<int32_t>(twice.grid.size());
    // The count has to grow with the added cell, or the new bytes would be refused as trailing
    // data before the key is compared.
    PutInt(bytes, grid, cells + 1);
    const int32_t key = twice.grid.begin()->first;
    // Eight bytes are one more cell, a key and an entry count of zero. Appending works because a
    // file without waypoints ends with the grid. The key is then filled in over the first four of
    // them.
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    PutInt(bytes, bytes.size() - 8, key);
    std::string error;
    EXPECT_FALSE(NavmeshMapReader::Read(bytes, &error));
    EXPECT_NE(error.find("is repeated"), std::string::npos) << error;
}

TEST(NavmeshMapReader, CellKeyHasNoCellOutsideTheBounds) {
    NavmeshMapData data = Strip(false);  // 4 x 1 over x 0..4, z 0..1, step 1: 5 x 2 cells
    // Keys run along x first, then by rows of 5. At x = 5.5 the column would be 5, which is also
    // the key of column 0 in row 1, and truncating -0.5 gives 0. Both axes therefore need a range
    // check before the key is formed.
    EXPECT_EQ(NavmeshMapReader::CellKey(data, {0.5f, 0.5f}), 0);
    EXPECT_EQ(NavmeshMapReader::CellKey(data, {3.5f, 0.5f}), 3);
    EXPECT_EQ(NavmeshMapReader::CellKey(data, {-0.5f, 0.5f}), -1);  // not mirrored into cell 0
    EXPECT_EQ(NavmeshMapReader::CellKey(data, {5.5f, 0.5f}), -1);   // does not wrap into row 1
    EXPECT_EQ(NavmeshMapReader::CellKey(data, {0.5f, -0.5f}), -1);
}

// Parse reads its file from below the script path and hands the map to NaviHandler, so both are
// set up before each test and undone in reverse order. Tests write a map with WriteMap, parse it
// by name, then look at the scene objects and at the service's current map id.
class NavmeshMapParseTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppPath::ScriptPath = (root / "scripts").string();
        NaviHandler::initilize(NaviRequest::ThreadMode::Manual);
    }
    void TearDown() override {
        NaviHandler::Release();
        // The path is static and would otherwise carry over into later tests, pointing into this
        // test's folder.
        AppPath::ScriptPath.clear();
        EngineTest::TearDown();
    }
    // The name is given without folder or extension, just as Parse takes it. Binary mode keeps
    // bytes that look like line ends unchanged, and the temporary stream closes the file before
    // the function returns.
    void WriteMap(const std::string& name, const std::vector<uint8_t>& bytes) {
        auto dir = root / "scripts" / "data" / "map";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".txt"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Walkable ground (both ground layers) over x, z in -10..10 at height 0.
    void AddGround() {
        for (int32_t layer : {LayerHelper::GroundMask(), LayerHelper::Ground()}) {
            auto* g = engine::GameObject::Create("ground");
            g->SetLayer(layer);
            // The box is 0.1 thick and centred at -0.05, so its top face lies at -0.05 + 0.05 = 0.
            g->AddComponent<engine::BoxCollider>()->SetSize({20, 0.1f, 20});
            g->transform()->SetPosition({0, -0.05f, 0});
        }
    }
    // Gives 0 when the wall object, its mesh filter or the mesh is absent, so an empty wall and no
    // wall look the same here. Each raised side adds 4 vertices.
    size_t WallVertices() {
        auto* wall = engine::GameObject::Find("AirWall");
        if (!wall) return 0;
        auto* filter = wall->GetComponent<engine::MeshFilter>();
        return filter && filter->sharedMesh() ? filter->sharedMesh()->vertexCount() : 0;
    }
};

TEST_F(NavmeshMapParseTest, WallsRiseOnlyOnBorderSides) {
    // One triangle alone: three border sides, three quads.
    navtest::MeshBuilder lone;
    lone.AddTriangle(lone.AddVertex({0, 0, 0}), lone.AddVertex({4, 0, 0}), lone.AddVertex({0, 0, 4}));
    WriteMap("lone", NavmeshMapReader::Write(FromMesh(lone.Build(1))));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("lone"));
    // 3 sides x 4 vertices.
    EXPECT_EQ(WallVertices(), 12u);
    auto* wall = engine::GameObject::Find("AirWall");
    EXPECT_EQ(wall->layer(), LayerHelper::BlockWallMask());
    ASSERT_NE(SceneNavmeshDataHelper::ColliderWall(), nullptr);
    // Two triangles per quad: 3 x 2 x 3 = 18 indices.
    EXPECT_EQ(SceneNavmeshDataHelper::ColliderWall()->sharedMesh()->triangles().size(), 18u);
    EXPECT_NE(engine::GameObject::Find("BlockRoot"), nullptr);
    EXPECT_EQ(NaviHandler::Current()->currentMapid(), "lone");

    // A triangle with three neighbours raises none: a centre triangle ringed by three others
    // gives the six outer sides only.
    engine::Object::DestroyImmediate(wall);
    navtest::MeshBuilder ring;
    const int32_t a = ring.AddVertex({0, 0, 0}), b = ring.AddVertex({4, 0, 0}), c = ring.AddVertex({2, 0, 4});
    // The centre goes in first, so that it is mesh.triangles[0] in the check below. The outer
    // three reuse its corner vertices, which gives each of them one shared side.
    ring.AddTriangle(a, b, c);
    ring.AddTriangle(a, b, ring.AddVertex({2, 0, -3}));
    ring.AddTriangle(b, c, ring.AddVertex({5, 0, 3}));
    ring.AddTriangle(c, a, ring.AddVertex({-1, 0, 3}));
    navtest::NavTestMesh mesh = ring.Build(1);
    // Checks the test's own mesh: a centre with a border side would make the wall count below
    // meaningless.
    ASSERT_EQ(std::count(mesh.triangles[0].NeighdorIDs.begin(), mesh.triangles[0].NeighdorIDs.end(), -1), 0);
    WriteMap("ring", NavmeshMapReader::Write(FromMesh(mesh)));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("ring"));
    // Three outer triangles with two free sides each make six quads, 24 vertices.
    EXPECT_EQ(WallVertices(), 6u * 4);
}

TEST_F(NavmeshMapParseTest, MeshWithoutBorderLeavesAnEmptyWallObject) {
    NavmeshMapData data = Strip(false);
    data.triangles.resize(1);
    // The lone triangle names itself on all three sides. The reader accepts this, since 0 is a
    // valid id in a mesh of one, and no side is left at -1 to raise a wall.
    data.triangles[0].NeighdorIDs = {0, 0, 0};
    // The strip's own grid lists triangles that were just cut off, and the reader refuses entries
    // past the mesh.
    data.grid = {{0, {0}}};
    WriteMap("closed", NavmeshMapReader::Write(data));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("closed"));
    auto* wall = engine::GameObject::Find("AirWall");
    // The object is made even when there is nothing to raise; only the merging and collider
    // components are left out.
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetComponent<MergeMeshsWidget>(), nullptr);
    EXPECT_EQ(wall->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(SceneNavmeshDataHelper::ColliderWall(), nullptr);
}

// A missing waypoint section is valid input, and the last argument of the request asks for the
// highway route.
TEST_F(NavmeshMapParseTest, FileEndingAfterTheGridInstallsNoGraph) {
    WriteMap("strip", NavmeshMapReader::Write(Strip(false)));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("strip"));
    // Without a graph the highway request searches the mesh.
    PathData answer = NaviHandler::RequestSeekAsync("strip", {0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, true);
    EXPECT_EQ(answer.Code, SeekerStatuCode::Success);
}

TEST_F(NavmeshMapParseTest, WaypointsAreSnappedToTheGround) {
    // Waypoints need ground below them, or Parse fails as in the hole test.
    AddGround();
    NavmeshMapData data = Strip(true);
    // Seven units above the ground: a path through the waypoint would carry this height if it were
    // not snapped.
    data.waypoints[0].pos.y = 7;
    WriteMap("strip", NavmeshMapReader::Write(data));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("strip"));
    PathData answer = NaviHandler::RequestSeekAsync("strip", {0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, true);
    ASSERT_EQ(answer.Code, SeekerStatuCode::Success);
    for (const Vector3& p : answer.Path) EXPECT_NEAR(p.y, 0, 1e-4) << p.ToString();
}

TEST_F(NavmeshMapParseTest, WaypointOverAHoleStopsTheParseAndInstallsNothing) {
    // This map has no waypoints, so it parses without any ground and becomes the current map.
    WriteMap("first", NavmeshMapReader::Write(Strip(false)));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("first"));
    // No ground anywhere: the first waypoint has none under it.
    WriteMap("holes", NavmeshMapReader::Write(Strip(true)));
    EXPECT_FALSE(SceneNavmeshDataHelper::Parse("holes"));
    // The message gives the position of the first waypoint that failed, to two decimals, and the
    // map's name.
    EXPECT_TRUE(HasLog(engine::LogType::Error, "路点配置有错误 - 位置：(0.50, 0.00, 0.50) mapid = holes"));
    // The map reaches the service only after all waypoints have found ground, so a failure there
    // keeps the earlier map in use.
    EXPECT_EQ(NaviHandler::Current()->currentMapid(), "first");
    EXPECT_GT(WallVertices(), 0u);  // the walls built so far stay
}

TEST_F(NavmeshMapParseTest, RefusedFilesAndNamesInstallNothing) {
    std::vector<uint8_t> bad = NavmeshMapReader::Write(Strip(false));
    // Three bytes less cuts into the last 4-byte grid entry, since this file ends with the grid.
    bad.resize(bad.size() - 3);
    WriteMap("cut", bad);
    EXPECT_FALSE(SceneNavmeshDataHelper::Parse("cut"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "data/map/cut.txt refused: "));
    // The whole file is checked before any scene object is made.
    EXPECT_EQ(engine::GameObject::Find("AirWall"), nullptr);  // nothing built either
    EXPECT_EQ(NaviHandler::Current()->currentMapid(), "");

    WriteMap("first", NavmeshMapReader::Write(Strip(false)));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("first"));
    // The same refused file again, now with a map installed that has to survive it.
    EXPECT_FALSE(SceneNavmeshDataHelper::Parse("cut"));
    EXPECT_FALSE(SceneNavmeshDataHelper::Parse("missing"));
    // A map name must be a plain file name: parent folders and both kinds of slash are refused, so
    // a name can't lead out of the map folder.
    for (const char* name : {"", "..", "../first", "a/b", "a\\b"}) {
        EXPECT_FALSE(SceneNavmeshDataHelper::Parse(name)) << name;
    }
    EXPECT_EQ(NaviHandler::Current()->currentMapid(), "first");
}

// Three rectangles hang below a root that is itself away from the origin: one with texture
// coordinates, one without and one static.
TEST_F(NavmeshMapParseTest, MergeKeepsSharedChannelsSkipsStaticPiecesAndUndoes) {
    auto* root = engine::GameObject::Create("root");
    root->transform()->SetPosition({10, 0, 0});
    auto piece = [&](const char* name, Vector3 at, bool uv) {
        auto* g = engine::GameObject::Create(name);
        // With false the piece keeps its local placement, so the positions given are relative to
        // the root.
        g->transform()->SetParent(root->transform(), false);
        g->transform()->SetLocalPosition(at);
        auto mesh = MeshHelper::DrawRectMesh(1, 1);
        if (!uv) mesh->SetUV({});
        g->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        g->AddComponent<engine::MeshRenderer>();
        return g;
    };
    auto* a = piece("a", {0, 0, 0}, true);
    auto* b = piece("b", {0, 5, 0}, false);
    auto* fixed = piece("fixed", {0, 9, 0}, true);
    fixed->SetStatic(true);
    auto* merger = root->AddComponent<MergeMeshsWidget>();
    merger->AfterMerging = MergeMeshsWidget::PostMerge::DisableRenderers;
    // With true the merge runs at once; with false, further down, it waits for the next frame.
    merger->Merge(true);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "the gameobject is static"));
    const auto& mesh = merger->MergedMesh();
    ASSERT_TRUE(mesh);
    // The merged mesh holds a's vertices first, so index "each" is the first vertex of b.
    const size_t each = a->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount();
    // Two pieces, not three: the static one is logged and left out.
    EXPECT_EQ(mesh->vertexCount(), 2 * each);
    EXPECT_TRUE(mesh->uv().empty());  // b has none, so the merged mesh has none
    // Pieces are placed in the merging object's space: b's vertices sit 5 above a's.
    EXPECT_NEAR(mesh->vertices()[each].y - mesh->vertices()[0].y, 5, 1e-4);
    EXPECT_FALSE(a->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(b->GetComponent<engine::MeshRenderer>()->enabled());
    // A piece that was not merged must stay visible, as nothing in the merged mesh replaces it.
    EXPECT_TRUE(fixed->GetComponent<engine::MeshRenderer>()->enabled());
    // The merger turns itself off once the merge is done.
    EXPECT_FALSE(merger->enabled());
    merger->Clear();
    // Clear turns the pieces' renderers back on, which also resets the state for the pending merge
    // below.
    EXPECT_TRUE(a->GetComponent<engine::MeshRenderer>()->enabled());

    // A pending merge runs at the next frame.
    merger->Merge(false);
    EXPECT_TRUE(merger->MergePending());
    Frames(1);
    EXPECT_FALSE(merger->MergePending());
    // The renderer was on after Clear, so finding it off shows that the merge really ran during
    // that frame.
    EXPECT_FALSE(a->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(NavmeshMapParseTest, MergedWallStopsRaysOnTheBlockWallLayer) {
    navtest::MeshBuilder lone;
    lone.AddTriangle(lone.AddVertex({0, 0, 0}), lone.AddVertex({4, 0, 0}), lone.AddVertex({0, 0, 4}));
    WriteMap("lone", NavmeshMapReader::Write(FromMesh(lone.Build(1))));
    ASSERT_TRUE(SceneNavmeshDataHelper::Parse("lone"));
    // BlockWallMask gives a layer number despite its name, so it has to be shifted to make a ray
    // mask.
    const int32_t mask = 1 << LayerHelper::BlockWallMask();
    // Out through the x = 0 side one way or the other: one of the two directions meets a face.
    const bool out = engine::Physics::Raycast({1, 0, 1}, {-1, 0, 0}, 5, mask);
    // The face can be hit from one side only, so the same wall is tried from outside as well.
    const bool in = engine::Physics::Raycast({-1, 0, 1}, {1, 0, 0}, 5, mask);
    EXPECT_TRUE(out || in);
    // At z = 1 the slanted side is at x = 3, and this ray ends at x = 1.5, so nothing inside the
    // triangle may stop it.
    EXPECT_FALSE(engine::Physics::Raycast({1, 0, 1}, {1, 0, 0}, 0.5f, mask));
    // Switches the collider off while the wall object stays; afterwards both directions have to
    // miss.
    SceneNavmeshDataHelper::EnanbleColliderWall(false);
    EXPECT_FALSE(engine::Physics::Raycast({1, 0, 1}, {-1, 0, 0}, 5, mask) ||
                 engine::Physics::Raycast({-1, 0, 1}, {1, 0, 0}, 5, mask));
}
