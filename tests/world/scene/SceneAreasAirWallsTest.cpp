// Trigger areas and air walls of a map: the files mapped with their defaults, areas telling
// Lua who enters and leaves, and walls rising, sinking and coming back on the simulated clock,
// with their decorations loaded through the pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/AppPath.h"
#include "core/data/Json.h"
#include "core/data/TypeRegistry.h"
#include "core/lua/IVelaLua.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/pools/PoolFixture.h"
#include "resources/tables/ModelConfig.h"
#include "support/VectorExpect.h"
#include "world/scene/SceneAirWallHelp.h"
#include "world/scene/SceneAreaHelper.h"
#include "world/scene/SceneAreaListener.h"
#include "world/scene/SceneDataRecords.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Feeds map data to the helpers that build trigger areas and air walls, then steps the engine and
// looks at the resulting objects. AreaSink stands in for Lua and keeps area events as text such as
// "7 in". VelaLuaCallMgr, SceneAirWallHelp and AppPath hold static state, so SceneDataTest sets it
// up and releases it around each test. Walls move and decorations load only while Frames runs, so
// a test has to step far enough before it checks a place.
class AreaSink : public IVelaLua {
public:
    void call(LuaCallCmd) override {}
    void call(LuaCallCmd, const Variant&) override {}
    // Entering and leaving come under the same id and differ only in the flag; calls with other
    // ids are not recorded.
    void callIntBool(LuaCallCmd id, int32_t tag, bool entered) override {
        if (id == LuaCallCmd::OnEnterSceneArea) calls.push_back(std::to_string(tag) + (entered ? " in" : " out"));
    }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
    std::vector<std::string> calls;
};

class SceneDataTest : public noxtest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        RegisterSceneLoadTypes(VelaUtils::TypeRegistry::Instance());
        AppPath::ScriptPath = (root / "scripts").string();
        VelaLuaCallMgr::Register(sink);
    }
    void TearDown() override {
        VelaLuaCallMgr::Release();
        // The walls and their decorations belong to the engine and the pools, so they are released
        // before PoolTest takes those down.
        SceneAirWallHelp::Release();
        AppPath::ScriptPath.clear();
        PoolTest::TearDown();
    }
    // The name comes without its extension: "data/airwall" and "m1" give
    // scripts/data/airwall/m1.txt.
    void DataFile(const std::string& folder, const std::string& name, const std::string& text) {
        WriteFile((root / "scripts" / folder / (name + ".txt")).string(), text);
    }
    // The pools with one decoration template, "wallfx" (bundle prefabs/scene/wallfx).
    void StartWithDecoration() {
        // The row links the id a wall names as its prefab to the bundle path. Table, bundle and
        // manifest must be written before Start and LoadTables, which read them.
        Table<ModelConfig>({{"wallfx", R"({"Id":"wallfx","ResPath":"prefabs/scene/wallfx","PsNum":0})"}});
        Bundle("prefabs/scene/wallfx");
        Manifest({{"prefabs/scene/wallfx", {}}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(LoadTables());
    }
    // The mapped result is dereferenced at once, so items must be text that maps.
    void Walls(const std::string& items) { SceneAirWallHelp::Build(*VelaJson::Json::ToObject<AirWallRootData>(items)); }
    // The wall's world position, rounded.
    Vector3 At(int32_t index) { return SceneAirWallHelp::wallOf(index)->transform()->position(); }
    // Frames needed for s seconds at 30 a second. The cast cuts fractions off and the two extra
    // frames make up for it: 0.25 s gives 7 + 2 = 9.
    static int Seconds(float s) { return static_cast<int>(s * 30) + 2; }

    std::shared_ptr<AreaSink> sink = std::make_shared<AreaSink>();
};

TEST_F(SceneDataTest, FilesMapWithTheirDefaults) {
    auto walls = VelaJson::Json::ToObject<AirWallRootData>(R"({"items": [{"index": 3, "x": 1}]})");
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->name, "AirWallRoot");
    ASSERT_EQ(walls->items.size(), 1u);
    const AirWallItemData& item = walls->items[0];
    EXPECT_EQ(item.index, 3);
    EXPECT_EQ(item.x, 1);
    EXPECT_EQ(item.boxX, 1);
    EXPECT_EQ(item.boxY, 20);
    EXPECT_EQ(item.boxZ, 1);
    EXPECT_TRUE(item.node.prefab.empty());
    // An object without members maps to an empty config, not to null, so a missing list is no
    // error.
    auto areas = VelaJson::Json::ToObject<SceneAreaConfig>("{}");
    ASSERT_TRUE(areas);
    EXPECT_TRUE(areas->lst.empty());
    EXPECT_EQ(SceneAreaListener().areaTag, 1);
    EXPECT_EQ(SceneAreaListener().trigger_tag, "MainPlayer");
}

TEST_F(SceneDataTest, AreasTellLuaWhenTheMainPlayerEntersAndLeaves) {
    DataFile("data/scenearea", "m1",
             R"({"posX": 10, "lst": [{"areaTag": 7, "angle": 90, "posX": 2, "length": 4, "width": 2, "hight": 3}]})");
    SceneAreaHelper::Parse("m1");
    GameObject* area = GameObject::Find("AreaRoot/area");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->layer(), LayerHelper::TransparentFX());
    // The area's place adds up from the file's own posX and that of the item: 10 + 2 = 12.
    noxtest::ExpectNear(area->transform()->position(), Vector3(12, 0, 0), 1e-4f);
    auto* box = area->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // length, hight and width go to x, y and z in that order. The angle turns the object and
    // leaves the box size as it is.
    EXPECT_EQ(box->size(), Vector3(4, 3, 2));
    // A trigger reports only if one of the two objects has a rigidbody, and the player below has
    // just a collider. Gravity is off so that the area does not fall.
    ASSERT_NE(area->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(area->GetComponent<engine::Rigidbody>()->useGravity());

    GameObject* stranger = GameObject::Create("stranger");
    stranger->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 2, 0.5f});
    stranger->transform()->SetPosition({-20, 0, 0});
    GameObject* player = GameObject::Create("player");
    player->SetTag("MainPlayer");
    player->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 2, 0.5f});
    player->transform()->SetPosition({-20, 0, 0});
    // Physics has to see both objects outside first, so that the later move counts as entering.
    Frames(2);
    stranger->transform()->SetPosition({12, 0, 0});
    Frames(3);
    EXPECT_TRUE(sink->calls.empty()) << "an untagged collider sends nothing";
    player->transform()->SetPosition({12, 0, 0});
    Frames(3);
    player->transform()->SetPosition({-20, 0, 0});
    Frames(3);
    // The stranger is still inside while the player comes and goes, so the exact list also shows
    // that it adds no events.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"7 in", "7 out"}));

    // A new parse replaces the areas; a broken file builds none and says so.
    DataFile("data/scenearea", "m2", "{not json");
    SceneAreaHelper::Parse("m2");
    EXPECT_TRUE(Logged("SceneAreaHelper: data/scenearea/m2.txt"));
    SceneAreaHelper::Parse("none");  // no file: nothing happens
}

TEST_F(SceneDataTest, AWallRisesOnceAndAnItemWithoutBoxMembersHasTheDefaultBox) {
    StartWithDecoration();
    // The size members are given but boxX, boxY and boxZ are not, so the collider must take the
    // default 1, 20, 1 and not the sizes.
    Walls(R"({"items": [{"index": 3, "x": 2, "y": 1, "z": 4, "angle": 90, "sizeX": 1, "sizeY": 1, "sizeZ": 1,
                          "node": {"prefab": "wallfx", "name": "fx"}}]})");
    SceneAirWallHelp::showItemByIndex(3);
    GameObject* wall = SceneAirWallHelp::wallOf(3);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(GameObject::Find("/AirWallRoot/AirWallItem3"), wall);
    EXPECT_EQ(wall->layer(), LayerHelper::AirWallMask());
    EXPECT_EQ(wall->GetComponent<engine::BoxCollider>()->size(), Vector3(1, 20, 1));
    // A new wall starts hideY below its place, with x and z already final; only y changes as it
    // rises.
    noxtest::ExpectNear(At(3), Vector3(2, 1 - SceneAirWallHelp::hideY, 4), 1e-3f);
    SceneAirWallHelp::showItemByIndex(3);  // raised twice while rising: one object
    Frames(Seconds(SceneAirWallHelp::kMoveSeconds));
    noxtest::ExpectNear(At(3), Vector3(2, 1, 4), 1e-3f);
    EXPECT_EQ(GameObject::Find("/AirWallRoot")->transform()->childCount(), 1u);
    SceneAirWallHelp::showItemByIndex(3);
    EXPECT_EQ(GameObject::Find("/AirWallRoot")->transform()->childCount(), 1u);
    // The decoration is loaded during the frames above and takes the name of its node, "fx", not
    // that of the prefab.
    ASSERT_NE(wall->transform()->Find("fx"), nullptr) << "the decoration hangs under its wall";
    // Indices without an item, and lowering a wall never raised, do nothing.
    SceneAirWallHelp::showItemByIndex(9);
    SceneAirWallHelp::hideItemByIndex(4);
    EXPECT_EQ(GameObject::Find("/AirWallRoot")->transform()->childCount(), 1u);
}

TEST_F(SceneDataTest, RaiseLowerRaiseEndsUpAndActiveAtItsPlace) {
    Walls(R"({"items": [{"index": 1, "x": 5, "y": 2, "z": 5, "sizeX": 1, "sizeY": 1, "sizeZ": 1,
                          "node": {"prefab": ""}}]})");
    SceneAirWallHelp::showItemByIndex(1);
    // An empty prefab name costs only the decoration: the error is logged and the wall still
    // rises.
    EXPECT_TRUE(Logged("空气墙预制体名为空，请检查导出配置..."));
    Frames(Seconds(SceneAirWallHelp::kMoveSeconds));
    SceneAirWallHelp::hideItemByIndex(1);
    Frames(Seconds(SceneAirWallHelp::kMoveSeconds));
    GameObject* wall = SceneAirWallHelp::wallOf(1);
    ASSERT_NE(wall, nullptr);
    // A sunk wall is deactivated and kept, so raising it again moves the same object.
    EXPECT_FALSE(wall->activeSelf());
    noxtest::ExpectNear(At(1), Vector3(5, 2 - SceneAirWallHelp::hideY, 5), 1e-3f);
    // Raised again: it rises from below to its place, and stays up.
    SceneAirWallHelp::showItemByIndex(1);
    EXPECT_TRUE(wall->activeSelf());
    Frames(Seconds(SceneAirWallHelp::kMoveSeconds));
    EXPECT_TRUE(wall->activeSelf());
    noxtest::ExpectNear(At(1), Vector3(5, 2, 5), 1e-3f);

    // A raise in the middle of a sink: the sink's end never deactivates the wall.
    SceneAirWallHelp::hideItemByIndex(1);
    Frames(10);
    SceneAirWallHelp::showItemByIndex(1);
    // Twice the move time outlasts both the new rise and the moment the broken-off sink would have
    // ended, so a leftover deactivation would show here.
    Frames(Seconds(SceneAirWallHelp::kMoveSeconds) * 2);
    EXPECT_TRUE(wall->activeSelf());
    noxtest::ExpectNear(At(1), Vector3(5, 2, 5), 1e-3f);
    EXPECT_EQ(SceneAirWallHelp::wallOf(1), wall);
}

TEST_F(SceneDataTest, ADecorationAfterRemoveAllIsHandedBack) {
    StartWithDecoration();
    Walls(R"({"items": [{"index": 2, "sizeX": 1, "sizeY": 1, "sizeZ": 1, "node": {"prefab": "wallfx", "name": "fx"}}]})");
    SceneAirWallHelp::showItemByIndex(2);
    GameObject* wall = SceneAirWallHelp::wallOf(2);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->transform()->Find("fx"), nullptr) << "the template arrives on a later frame";
    // The walls go while the template is still loading, so the finished load finds no wall to hang
    // its decoration on.
    SceneAirWallHelp::removeAll();
    Frames(30);
    EXPECT_EQ(SceneAirWallHelp::wallOf(2), nullptr);
    // Searches every object of the engine, since a stray decoration could hang anywhere. What
    // still bears the prefab name must be destroyed or lie beyond z = 1000.
    for (GameObject* g : engine->AllObjects()) {
        EXPECT_NE(g->name(), "fx") << "the decoration was hung somewhere";
        if (g->name() == "wallfx") EXPECT_TRUE(g->IsDestroyed() || g->transform()->position().z > 1000);
    }
    ASSERT_TRUE(SceneAirWallHelp::rootData());  // kept: walls can be raised again
    SceneAirWallHelp::showItemByIndex(2);
    EXPECT_NE(SceneAirWallHelp::wallOf(2), nullptr);
}

TEST_F(SceneDataTest, AirWallFilesAndBadNames) {
    DataFile("data/airwall", "m1", R"({"items": [{"index": 1}]})");
    SceneAirWallHelp::Parse("m1");
    ASSERT_TRUE(SceneAirWallHelp::rootData());
    // Parse makes the root at once, before any wall is raised.
    ASSERT_NE(GameObject::Find("/AirWallRoot"), nullptr);
    // No file: the walls read before stay. A broken file changes nothing and is logged.
    SceneAirWallHelp::Parse("none");
    EXPECT_EQ(SceneAirWallHelp::rootData()->items.size(), 1u);
    // Wrong in two ways: the closing brace is missing, and items is a number where a list belongs.
    DataFile("data/airwall", "bad", R"({"items": 5)");
    SceneAirWallHelp::Parse("bad");
    EXPECT_TRUE(Logged("SceneAirWallHelp: data/airwall/bad.txt"));
    EXPECT_EQ(SceneAirWallHelp::rootData()->items.size(), 1u);
    // No such file exists either, so the log line is what tells a refused name from a missing
    // file.
    SceneAirWallHelp::Parse("../m1");
    EXPECT_TRUE(Logged("SceneAirWallHelp: map name \"../m1\" is not a single file name; nothing is read"));
}

}  // namespace
