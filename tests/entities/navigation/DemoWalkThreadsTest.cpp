// The demo's walk on the demo's own navigation map: a role sent across the wall across the
// map's middle finds its way round the wall's end on the seek thread and walks it to the end.
#include <gtest/gtest.h>

#include "core/config/AppPath.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityFixture.h"
#include "entities/Role.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RequestPathWidget.h"
#include "entities/navigation/RolePathAgent.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "world/scene/SceneNavmeshDataHelper.h"

using engine::Vector3;

namespace {

class DemoWalkThreads : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        LayerHelper::InitPhysicsManager();  // as the start-up does: roles do not touch the wall
        NaviHandler::initilize();
        AppPath::ScriptPath = std::string(NOX_SOURCE_DIR) + "/demo/scripts";
        // The demo scene's ground, under the map (its waypoints are snapped to it).
        for (int32_t layer : {LayerHelper::Ground(), LayerHelper::GroundMask()}) {
            auto* ground = engine::GameObject::Create("ground");
            ground->SetLayer(layer);
            ground->transform()->SetPosition({16, -0.5f, 16});
            ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        }
        ASSERT_TRUE(SceneNavmeshDataHelper::Parse("demo_map"));
        RolePathAgent::Install([] { return std::string("demo_map"); });
    }
    void TearDown() override {
        RolePathAgent::Install(nullptr);
        NaviHandler::Release();
        AppPath::ScriptPath.clear();
        EntityTest::TearDown();
    }
};

}  // namespace

TEST_F(DemoWalkThreads, WalkerCrossesTheDemoMap) {
    Role* role = Spawn(10002);
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().GetData(10002)->MoveSpeed = 8;
    role->Kick({8, 0, 3});
    const Vector3 goal(10, role->Position().y, 27);
    role->NavigateTo(goal, true);
    RequestPathWidget* widget = role->GetComponent<RequestPathWidget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(RunFramesUntil([&] { return !widget->HasActiveRequest(); }, std::chrono::seconds(20)));
    EXPECT_GE(role->CachePath().size(), 1u);  // more than one leg: round the wall
    bool westOfTheWall = false;
    ASSERT_TRUE(RunFramesUntil([&] {
        const Vector3 p = role->Position();
        // The wall spans x 6..26 over z 14..18: the walker passes it on the west.
        if (p.z > 14 && p.z < 18) westOfTheWall = p.x < 6;
        return role->FSM()->CurrentStateFlag == "Idle";
    }, std::chrono::seconds(20)));
    EXPECT_TRUE(westOfTheWall);
    EXPECT_NEAR(role->Position().x, goal.x, 0.05);
    EXPECT_NEAR(role->Position().z, goal.z, 0.05);
}
