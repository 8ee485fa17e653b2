// The main player's navigation on the demo's own map, its path found on the seek thread: a
// trigger navigation round the wall keeps the road path, turns the camera along the way and,
// at the end only, to the trigger's angle; a minimap click walks there too.
#include <gtest/gtest.h>

#include "core/config/AppPath.h"
#include "core/scene/LayerHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RequestPathWidget.h"
#include "entities/navigation/RolePathAgent.h"
#include "entities/player/MainPlayer.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "world/scene/SceneNavmeshDataHelper.h"
#include "PlayerCameraProbe.h"

using engine::Vector3;

namespace {

class MainPlayerNavThreads : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        LayerHelper::InitPhysicsManager();
        NaviHandler::initilize();
        VelaTimer::TimerMgr::Initilize();
        AppPath::ScriptPath = std::string(NOX_SOURCE_DIR) + "/demo/scripts";
        for (int32_t layer : {LayerHelper::Ground(), LayerHelper::GroundMask()}) {
            auto* ground = engine::GameObject::Create("ground");
            ground->SetLayer(layer);
            ground->transform()->SetPosition({16, -0.5f, 16});
            ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        }
        ASSERT_TRUE(SceneNavmeshDataHelper::Parse("demo_map"));
        RolePathAgent::Install([] { return std::string("demo_map"); });
        camera = noxtest::PlayerCameraProbe::Install(0);
    }
    void TearDown() override {
        IPlayerCamera::Register(nullptr);
        RolePathAgent::Install(nullptr);
        NaviHandler::Release();
        VelaTimer::TimerMgr::Release();
        AppPath::ScriptPath.clear();
        EntityTest::TearDown();
    }
    std::shared_ptr<noxtest::PlayerCameraProbe> camera;
};

}  // namespace

TEST_F(MainPlayerNavThreads, ATriggerNavigationRoundTheWallEndsFacingItsAngle) {
    auto* p = SpawnTyped<MainPlayer>(10001, RoleType::MainPlayer);
    ASSERT_NE(p, nullptr);
    EntityMgr::Roles().GetData(10001)->MoveSpeed = 8;
    p->Kick({8, 0, 3});
    const Vector3 goal(10, p->Position().y, 27);
    p->NavigateToByTrigger(goal, 45);
    RequestPathWidget* widget = p->GetComponent<RequestPathWidget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(RunFramesUntil([&] { return !widget->HasActiveRequest(); }, std::chrono::seconds(20)));
    ASSERT_GE(p->RoadPath().size(), 2u);  // round the wall: more than one leg
    const size_t legs = p->RoadPath().size();
    size_t shortest = legs;
    ASSERT_TRUE(RunFramesUntil([&] {
        shortest = std::min(shortest, p->RoadPath().size());
        return !sink->Of(LuaCallCmd::NavigateReached).empty();
    }, std::chrono::seconds(20)));
    EXPECT_EQ(p->FSM()->CurrentStateFlag, "Idle");
    EXPECT_TRUE(p->RoadPath().empty());
    EXPECT_NEAR(p->Position().x, goal.x, 0.05);
    EXPECT_NEAR(p->Position().z, goal.z, 0.05);
    // One turn per leg after the first but the last, then the trigger's angle at the end.
    ASSERT_EQ(camera->turns.size(), legs - 1);
    EXPECT_FLOAT_EQ(camera->turns.back().yaw, 45 + 180);
    EXPECT_EQ(sink->Of(LuaCallCmd::NavigateReached).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::ReqStopMsg).size(), 1u);
}

TEST_F(MainPlayerNavThreads, AMinimapClickWalksThere) {
    auto* p = SpawnTyped<MainPlayer>(10001, RoleType::MainPlayer);
    ASSERT_NE(p, nullptr);
    EntityMgr::Roles().GetData(10001)->MoveSpeed = 8;
    p->Kick({8, 0, 3});
    p->NavigateByMiniMapPos(10, 27);
    ASSERT_TRUE(RunFramesUntil([&] { return !sink->Of(LuaCallCmd::NavigateReached).empty(); }, std::chrono::seconds(20)));
    EXPECT_NEAR(p->Position().x, 10, 0.05);
    EXPECT_NEAR(p->Position().z, 27, 0.05);
}
