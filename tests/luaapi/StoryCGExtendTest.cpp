// The story facade driven from Lua: its forwards reaching the actors, the effects and the main
// camera with their arguments, and the hand-back fade of the main camera on the simulated
// clock with the Lua host's collection rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EntityExtendFixture.h"
#include "core/scene/GameTagLayers.h"
#include "entities/monster/Monster.h"
#include "luaapi/EffectExtend.h"
#include "luaapi/StoryCGExtend.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/SimpleEffect.h"
#include "support/GameSideFixture.h"
#include "support/VectorExpect.h"
#include "world/cutscene/StoryCGPoolMgr.h"

using engine::Vector3;

namespace {

// An object named "MainCamera" with a camera, as the main camera is found by the story pool.
engine::Camera* MakeMainCamera(bool enabled) {
    engine::GameObject* object = engine::GameObject::Create(GameTagLayers::MainCamera);
    auto* camera = object->AddComponent<engine::Camera>();
    // The fade tests pass false here, so a camera seen enabled afterwards was switched on by the
    // call and not by its creation.
    camera->SetEnabled(enabled);
    return camera;
}

class StoryCGForwardsTest : public noxtest::EntityExtendTest {
protected:
    void SetUp() override {
        EntityExtendTest::SetUp();
        EffectExtend::Bind(lua->L());
        StoryCGExtend::Bind(lua->L());
    }
    void TearDown() override {
        // Both managers are released while the base fixture is still up, so an effect or pool made
        // by one test does not carry over into the next.
        EffectMgr::Release();
        StoryCGPoolMgr::Release();
        EntityExtendTest::TearDown();
    }
};

TEST_F(StoryCGForwardsTest, ActorMembersReachTheRoleWithTheirArguments) {
    Monster* m = Place<Monster>(2, RoleType::Monster, {0, 0, 0});
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* call;
        int frames;
        std::function<void()> check;
    };
    // The cases share one monster and run in this order, each starting from the state the last one
    // left. The turn to 180 begins at the 90 set by the first case, and the move to x = 6 begins
    // at the (3, 0, 4) left by Kick. A frame count of 0 means the change must show before any
    // frame passes.
    const std::vector<Case> cases = {
        {"StoryCGExtend.LookAtAngle(2, 90)", 0, [&] { EXPECT_NEAR(m->RotationAngles().y, 90, 0.1); }},
        {"StoryCGExtend.ScaleEntity(2, 2, 3, 4)", 0,
         [&] { noxtest::ExpectNear(m->Body()->transform()->localScale(), {2, 3, 4}); }},
        {"StoryCGExtend.Kick(2, 3, 0, 4)", 0, [&] { noxtest::ExpectNear(m->Position(), {3, 0, 4}, 1e-3f); }},
        {"StoryCGExtend.EntityRotateTo(2, 180)", 60, [&] { EXPECT_NEAR(m->RotationAngles().y, 180, 1.0); }},
        {"StoryCGExtend.EntityMoveTo(2, 3, 6, 0, 4, 0.5, function() moved = true end)", 30,
         [&] {
             EXPECT_EQ(Eval<bool>("moved"), true);
             EXPECT_NEAR(m->Position().x, 6, 1e-2);
         }},
    };
    for (const Case& c : cases) {
        Run(c.call);
        Frames(c.frames);
        SCOPED_TRACE(c.call);
        c.check();
    }
}

TEST_F(StoryCGForwardsTest, EffectsPlayAtThePointAndBreakByTheirId) {
    // The two ids differ on purpose: lookup and break below go by uniqueID 41, not by id 9001.
    Run(R"(
        data = EffectExtend.GetEffectData()
        data.uniqueID = 41; data.id = 9001; data.duration = 5; data.bundle = ""; data.bindtype = 1
        StoryCGExtend.PlayEffect(data, 1, 2, 3)
    )");
    SimpleEffect* e = EffectMgr::Instance()->GetEffect(41);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->transform()->position().x, 1, 1e-3);
    EXPECT_NEAR(e->transform()->position().z, 3, 1e-3);
    Run("StoryCGExtend.BreakFX(41)");
    // No frame runs between the break and this lookup, so the effect must leave the manager within
    // the call.
    EXPECT_EQ(EffectMgr::Instance()->GetEffect(41), nullptr);
    Run("StoryCGExtend.BreakFX(41) StoryCGExtend.PlayEffect(nil, 0, 0, 0)");  // gone, and no record
    EXPECT_TRUE(HasLog(engine::LogType::Error, "without a record"));
}

TEST_F(StoryCGForwardsTest, TheMainCameraIsSwitchedAndCGCameraCreateChangesNothing) {
    Run("StoryCGExtend.EnableMainCamera(true) StoryCGExtend.CGCameraCreate()");  // no camera: nothing
    const size_t objects = engine->AllObjects().size();
    engine::Camera* main = MakeMainCamera(true);
    Run("StoryCGExtend.CGCameraCreate()");
    // The one extra object is the main camera made after the count was taken; CGCameraCreate
    // itself must add none.
    EXPECT_EQ(engine->AllObjects().size(), objects + 1);
    EXPECT_TRUE(main->enabled());
    Run("StoryCGExtend.EnableMainCamera(false)");
    EXPECT_FALSE(main->enabled());
    Run("StoryCGExtend.EnableMainCamera(true)");
    EXPECT_TRUE(main->enabled());
}

// Lua's note(name) returns a function that appends the name to the global list done, so a test can
// read which completions ran, how often and in what order.
class StoryCGFadeTest : public noxtest::GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        StartLua(std::string(noxtest::kRecordingMain) + "done = {}\n"
                                                       "function note(name) return function() done[#done + 1] = name end end\n");
        ASSERT_NE(L(), nullptr);
    }
    void TearDown() override {
        StoryCGPoolMgr::Release();
        GameSideTest::TearDown();
    }
    // A failed ASSERT here leaves only this helper; the test body carries on with the lines after
    // the call.
    void Run(const std::string& code) { ASSERT_EQ(luaL_dostring(L(), code.c_str()), LUA_OK) << code; }
    std::vector<std::string> Done() { return Eval<std::vector<std::string>>("done").value_or(std::vector<std::string>{}); }
    static constexpr int kFps = 30;
};

TEST_F(StoryCGFadeTest, WithoutAMainCameraTheHandBackCompletesAtOnce) {
    // The second call has no callback and must be accepted as well. Done() is read without a frame
    // in between, so 'a' has to be recorded during the call.
    Run("StoryCGExtend.FadeMainCamera(note('a')) StoryCGExtend.FadeMainCamera()");
    EXPECT_EQ(Done(), std::vector<std::string>{"a"});
}

TEST_F(StoryCGFadeTest, TheCameraFadesOutForOneSecondAndIsLeftOffEachCallWithItsOwnCallback) {
    engine::Camera* main = MakeMainCamera(false);
    Run("StoryCGExtend.FadeMainCamera(note('first'))");
    EXPECT_TRUE(main->enabled());
    // 30 * 9 / 10 gives 27 frames, or 0.9 s, just before the end of the fade. The 6 frames that
    // follow bring it to 33, or 1.1 s, just past it.
    Frames(kFps * 9 / 10);
    EXPECT_TRUE(Done().empty());
    EXPECT_TRUE(main->enabled());
    Frames(kFps / 5);
    EXPECT_EQ(Done(), std::vector<std::string>{"first"});
    EXPECT_FALSE(main->enabled());

    // Had the first callback been kept, 'first' would be listed twice after this fade.
    Run("StoryCGExtend.FadeMainCamera(note('second'))");
    EXPECT_TRUE(main->enabled());
    Frames(kFps + 3);
    EXPECT_EQ(Done(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(main->enabled());
}

TEST_F(StoryCGFadeTest, AFullCollectionRunsOnlyWhenTheLastIsMoreThanAMinuteAgo) {
    MakeMainCamera(false);
    LuaMgr* mgr = LuaMgr::Instance();
    // Sets the starting point that GCInterval() measures from, in milliseconds. The test reads a
    // collection from this interval dropping back towards zero.
    mgr->updateGCTime();
    Frames(kFps * 59);
    // 59 s have passed, so this call must leave the interval alone. Its fade ends during the next
    // 2 s, and the interval of about 61 s checked after them shows that the end of a fade does not
    // reset it either.
    Run("StoryCGExtend.FadeMainCamera()");
    EXPECT_GT(mgr->GCInterval(), 58000);  // not yet
    Frames(kFps * 2);
    ASSERT_GT(mgr->GCInterval(), 60000);
    Run("StoryCGExtend.FadeMainCamera()");
    EXPECT_LT(mgr->GCInterval(), 100);
}

}  // namespace
