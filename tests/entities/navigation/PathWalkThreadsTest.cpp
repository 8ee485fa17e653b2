// A role sent behind a wall: its path is found on the real seek thread and walked leg by leg in
// the run state on the simulated clock, until the idle state reports the arrival to Lua.
#include <gtest/gtest.h>

#include "NavTestMeshes.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityFixture.h"
#include "support/GroundScene.h"
#include "entities/Role.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RequestPathWidget.h"
#include "entities/navigation/RolePathAgent.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"

using engine::Vector3;

namespace {

class PathWalkThreads : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
        NaviHandler::initilize();  // the real seek thread
        // A 6 x 3 field of unit cells; cells (3, 0) and (3, 1) are left out and walled, so
        // from the west of row 0 the east is reached through row 2.
        const auto mesh = navtest::CellMesh(6, 3, 1, [](int c, int r) { return c == 3 && r < 2; });
        NaviHandler::UpdateData("yard", mesh.triangles, {}, mesh.grid, mesh.rect, mesh.step);
        auto* wall = engine::GameObject::Create("wall");
        wall->SetLayer(LayerHelper::BlockWallMask());
        // Thinner than the hole, so the corners of the path keep clear of it.
        wall->transform()->SetPosition({3.5f, 0, 0.75f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 4, 1.5f});
        RolePathAgent::Install([] { return std::string("yard"); });
    }
    void TearDown() override {
        RolePathAgent::Install(nullptr);
        NaviHandler::Release();
        EntityTest::TearDown();
    }
};

}  // namespace

TEST_F(PathWalkThreads, RoleWalksAFoundPathToItsEnd) {
    Role* role = Spawn(30);
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().GetData(30)->MoveSpeed = 4;
    role->Kick({0.5f, 0, 0.5f});
    const float y = role->Position().y;
    const Vector3 goal(5.5f, y, 0.5f);
    role->NavigateTo(goal, false);
    RequestPathWidget* widget = role->GetComponent<RequestPathWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->HasActiveRequest());  // behind the wall: searched on the seek thread
    ASSERT_TRUE(RunFramesUntil([&] { return !widget->HasActiveRequest(); }, std::chrono::seconds(20)));
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    bool passedNorth = false;
    ASSERT_TRUE(RunFramesUntil([&] {
        passedNorth = passedNorth || role->Position().z > 1.9f;
        return role->FSM()->CurrentStateFlag == "Idle";
    }, std::chrono::seconds(20)));
    EXPECT_TRUE(passedNorth);  // round the wall, not through it
    EXPECT_NEAR(role->Position().x, goal.x, 0.05);
    EXPECT_NEAR(role->Position().z, goal.z, 0.05);
}

TEST_F(PathWalkThreads, NoPathStopsTheRoleAndTellsLua) {
    Role* role = Spawn(31);
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().GetData(31)->MoveSpeed = 4;
    role->Kick({0.5f, 0, 0.5f});
    // Behind the wall and off the mesh: the search finds no end triangle.
    role->NavigateTo({3.5f, role->Position().y, 0.75f}, false);
    RequestPathWidget* widget = role->GetComponent<RequestPathWidget>();
    ASSERT_TRUE(RunFramesUntil([&] { return !widget->HasActiveRequest(); }, std::chrono::seconds(20)));
    Frames(1);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    EXPECT_TRUE(role->CachePath().empty());
}
