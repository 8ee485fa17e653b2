// The story facade's camera, preload and camera-path members as the scripts call them, with
// nil completions and lists, and the end of a cut-scene giving the main player his shadow
// through the hook the entity facade sets.
#include <gtest/gtest.h>

#include "EntityExtendFixture.h"
#include "entities/EntityRole.h"
#include "luaapi/EntityExtendLooks.h"
#include "luaapi/StoryCGExtend.h"
#include "platform/engine/render/Camera.h"
#include "support/CutSceneSupport.h"
#include "world/camera/ShadowWidget.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace {

class StoryCGExtendCutSceneTest : public noxtest::EntityExtendTest {
protected:
    void SetUp() override {
        EntityExtendTest::SetUp();
        EntityExtendLooks::Bind(lua->L());
        StoryCGExtend::Bind(lua->L());
        noxtest::SetUpCutScene(root);
        main = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        noxtest::TearDownCutScene();
        Frames(1);
        EntityExtendTest::TearDown();
    }
    engine::Camera* main = nullptr;
};

TEST_F(StoryCGExtendCutSceneTest, AScriptDrivesTheCutSceneCameraAndItsEndGivesTheMainPlayerHisShadow) {
    EntityRole* hero = Spawn(7);
    ASSERT_NE(hero, nullptr);
    EntityMgr::Roles().PlayerID = 7;

    Run("StoryCGExtend.CGCameraCreate()");
    EXPECT_EQ(StoryCGPoolMgr::ExistingCGCamera(), nullptr);  // made by its services on use only
    Run("done = 0 StoryCGExtend.PreloadRes(nil, nil, function() done = done + 1 end)");
    EXPECT_EQ(Eval<int>("done"), 1);
    Run("StoryCGExtend.PreloadRes(nil, {}, nil)");

    Run("StoryCGExtend.CGCameraActive(true) cam = StoryCGExtend.GetCamera()");
    engine::Camera* cg = StoryCGPoolMgr::ExistingCGCamera();
    ASSERT_NE(cg, nullptr);
    EXPECT_TRUE(cg->enabled());
    EXPECT_FALSE(main->enabled());
    EXPECT_EQ(Eval<bool>("cam ~= nil"), true);
    cg->cullingMask = 0;
    Run("StoryCGExtend.CameraCullingMask(false, true, {35, 0})");
    EXPECT_EQ(cg->cullingMask, 0b1001);

    // A path that does not load: the completion at once.
    Run("missing = false StoryCGExtend.PlayCameraPath(1, 404, function() missing = true end)");
    EXPECT_EQ(Eval<bool>("missing"), true);
    Run("StoryCGExtend.PlayCameraPath(2, 405, nil) StoryCGExtend.StopCameraPath(404)");

    Run("StoryCGExtend.StoryCGEnd()");
    EXPECT_EQ(StoryCGPoolMgr::ExistingCGCamera(), nullptr);
    EXPECT_TRUE(main->enabled());
    Frames(1);
    ASSERT_NE(ShadowWidget::Instance(), nullptr);
    EXPECT_EQ(ShadowWidget::Instance()->target(), hero->transform());
}

}  // namespace
