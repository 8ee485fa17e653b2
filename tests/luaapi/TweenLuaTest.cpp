// The scripts' tween facade on the simulated clock (1/30 s a frame): the builders' timing
// rules and missing-object answers, the number animations' timelines and text cache, the role
// jump and dye tweens, and the handles' weak, nil-safe control from Lua.
#include <gtest/gtest.h>

#include <string>

#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "luaapi/LuaByteArray.h"
#include "luaapi/LuaDataCache.h"
#include "luaapi/TweenLua.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"
#include "support/LuaEval.h"
#include "support/VectorExpect.h"

namespace noxtest {
namespace {
using engine::GameObject;
using engine::Vector3;

class TweenLuaTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        LuaDataCache::Initilize();
        state = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(state->L());
        TweenLua::Bind(state->L());
        Run("calls = {} function record(...) calls[#calls + 1] = table.concat({tostring(select(1, ...))}, ',') end");
    }
    void TearDown() override {
        // Running tweens hold references to Lua functions, so they are killed and given a frame
        // before the state those functions live in is closed. The data cache and the timers go
        // after the state, and the base fixture last.
        tween::TweenManager::Instance()->KillAll();
        Frames(1);
        state.reset();
        LuaDataCache::Release();
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // The failure message carries the chunk. As ASSERT returns from this helper only, a test goes
    // on after a chunk that failed.
    void Run(const std::string& code) { ASSERT_TRUE(state->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(state->L(), expr);
    }
    // A Lua function that appends its first argument (as text) to `calls`, under a name.
    TweenLua::Fn Recorder(const std::string& name) {
        // The function is also left as a Lua global under its name, and a second Recorder with the
        // same name replaces that global. An entry reads "name:value", for example "faded:1", and
        // a nil argument gives "name:nil".
        Run(name + " = function(v) calls[#calls + 1] = '" + name + ":' .. tostring(v) end");
        lua_getglobal(state->L(), name.c_str());
        auto fn = LuaBind::FunctionRef::FromStack(state->L(), -1);
        // Takes off the value pushed by lua_getglobal, so the stack is level again; the returned
        // reference is what C++ keeps of the function.
        lua_pop(state->L(), 1);
        return fn;
    }
    // -1 stands for a list that could not be read, which keeps that apart from no calls at all.
    int Calls() { return Eval<int>("#calls").value_or(-1); }
    // The index is Lua's and starts at 1, so Call(Calls()) is the latest entry. An index past the
    // end gives an empty string.
    std::string Call(int i) { return Eval<std::string>("calls[" + std::to_string(i) + "]").value_or(""); }
    // Frames until `seconds` of simulated time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }

    // The Text sits on a child and not on the returned object, so the number animations have to
    // search below the transform they are given.
    GameObject* Number(const std::string& name = "number") {
        GameObject* go = GameObject::Create(name);
        GameObject* label = GameObject::Create("label");
        label->transform()->SetParent(go->transform(), false);
        label->AddComponent<engine::Text>();
        return go;
    }

    std::unique_ptr<LuaBind::LuaState> state;
};

TEST_F(TweenLuaTest, FixedAndPositiveOnlyDelaysOfTheLocalMoves) {
    // A negative delay selects localMoveToParam, which takes no delay argument. startsBy is the
    // time before which the object must not have moved; 0 skips that check.
    struct Case { const char* name; float delay; float startsBy; };
    // localMoveToParam: 0.2 s even with duration 0; localMoveToParamD: only a positive delay.
    const Case cases[] = {{"param", -1, 0.2f}, {"paramD0", 0, 0}, {"paramD", 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        auto done = Recorder(std::string("done_") + c.name);
        if (c.delay < 0) TweenLua::localMoveToParam(go->transform(), {5, 0, 0}, 0, 1, false, done, engine::Variant(7));
        else TweenLua::localMoveToParamD(go->transform(), {5, 0, 0}, 0, 1, c.delay, done, engine::Variant(7));
        const int before = Calls();
        if (c.startsBy > 0) {
            // For "param" this is 0.13 s, rounded to 4 frames (0.133 s), and the 3 frames further
            // down reach 0.233 s, past the 0.2 s delay. For "paramD" it is 13 frames, then 16
            // (0.533 s), on either side of 0.5 s.
            Seconds(c.startsBy - 0.07f);
            EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
            EXPECT_EQ(Calls(), before);
        }
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5);
        ASSERT_EQ(Calls(), before + 1);
        EXPECT_EQ(Call(Calls()), std::string("done_") + c.name + ":7");
    }
}

TEST_F(TweenLuaTest, TransDOFadeShowsAZeroAlphaObjectFirstAndCallsBackAtOnceForAMissingOne) {
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // Start and target alpha are both 0, so without being shown first the panel would have nothing
    // to fade. The alpha of 1 is checked before any frame runs.
    group->alpha = 0;
    auto done = Recorder("faded");
    ASSERT_TRUE(TweenLua::transDOFade(go->transform(), 0, 1, 0, done, engine::Variant(1)));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Seconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    // 15 frames and then 18 make 1.1 s, so the fade of 1 s is over and its callback has run.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(Call(1), "faded:1");

    // The handle is null, yet the callback still receives its own parameter, so a script waiting
    // for the fade is not left hanging.
    EXPECT_EQ(TweenLua::transDOFade(nullptr, 0, 1, 0, done, engine::Variant(2)), nullptr);
    EXPECT_EQ(Call(2), "faded:2");  // at once, without a frame
}

TEST_F(TweenLuaTest, TransDOFadeLstTweensEveryGraphicAndOnlyTheLastCallsBack) {
    GameObject* root = GameObject::Create("list");
    for (int i = 0; i < 5; ++i) {
        GameObject* child = GameObject::Create("g" + std::to_string(i));
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<engine::Image>();
        // The inactive child must still count: it gets one of the five handles, and the final
        // check passes true to GetComponentsInChildren so that its alpha is read too.
        if (i == 2) child->SetActive(false);
    }
    auto done = Recorder("list");
    const auto handles = TweenLua::transDOFadeLst(root->transform(), 0, 0.3f, 0.1f, done, engine::Variant(3));
    ASSERT_EQ(handles.size(), 5u);
    Seconds(1);
    // Five tweens ended but one entry was written; a callback on each of them would give five.
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(Call(1), "list:3");
    for (auto* image : root->GetComponentsInChildren<engine::Image>(true)) EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_TRUE(TweenLua::transDOFadeLst(nullptr, 0, 1, 0, done, {}).empty());
}

TEST_F(TweenLuaTest, GridLayoutGroupWithDurationZeroSetsTheCellSizeOnTheNextUpdate) {
    GameObject* go = GameObject::Create("grid");
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    TweenLua::GridLayoutGroupDOFade(go->transform(), {40, 60}, 0, 1, Recorder("cells"), engine::Variant(4));
    // The grid still has the width it was created with, because a duration of 0 does not apply the
    // size inside the call. One frame later both the size and the callback are due.
    EXPECT_FLOAT_EQ(grid->cellSize().x, 100);
    Frames(1);
    EXPECT_FLOAT_EQ(grid->cellSize().x, 40);
    EXPECT_FLOAT_EQ(grid->cellSize().y, 60);
    EXPECT_EQ(Call(1), "cells:4");
}

TEST_F(TweenLuaTest, NormalFloatAniCallsBackAtEightSeventhsAndAMissingTextAtOnce) {
    GameObject* go = Number();
    auto* text = go->GetComponentInChildren<engine::Text>(true);
    // The text starts out transparent, so the alpha of 1 checked before the first frame must have
    // been set by the call itself.
    text->SetColor({1, 1, 1, 0});
    auto done = Recorder("float");
    ASSERT_TRUE(TweenLua::NormalFloatAni(go->transform(), {1, 2, 0}, 0.7f, 1.5f, done));  // d = 0.1
    EXPECT_FLOAT_EQ(text->color().a, 1);
    Seconds(0.1f);
    noxtest::ExpectNear(go->transform()->localScale(), {1.5f, 1.5f, 1.5f}, 0.02f);
    // 19 more frames make 22 in all, or 0.733 s. That is past the 0.7 s passed in, and the
    // callback must still be waiting for 0.8 s; the next 3 frames reach 0.833 s.
    Seconds(0.63f);
    EXPECT_EQ(Calls(), 0);
    Seconds(0.1f);
    EXPECT_EQ(Calls(), 1);  // at 8d = 0.8 s
    noxtest::ExpectNear(go->transform()->localPosition(), {1.5f, 0.8f, 0}, 1e-3f);
    EXPECT_FLOAT_EQ(text->color().a, 0);

    GameObject* bare = GameObject::Create("bare");
    // Counted before the call so the check at the end can show that an object without a text
    // starts no tween, although its callback runs.
    const size_t running = tween::TweenManager::Instance()->activeCount();
    EXPECT_EQ(TweenLua::NormalFloatAni(bare->transform(), {1, 2, 0}, 0.7f, 1.5f, done), nullptr);
    EXPECT_EQ(Calls(), 2);
    EXPECT_EQ(tween::TweenManager::Instance()->activeCount(), running);
}

TEST_F(TweenLuaTest, CritFloatAniHoldsStillDuringItsPause) {
    GameObject* go = Number();
    auto* text = go->GetComponentInChildren<engine::Text>(true);
    TweenLua::CritFloatAni(go->transform(), {0, 3, 0}, 2, 1, Recorder("crit"));  // d = 0.2
    // 26 frames, or 0.867 s, land just inside the pause. The scale read here is compared again 9
    // frames later with a much tighter tolerance, so even a slow drift would fail.
    Seconds(0.87f);
    const Vector3 scale = go->transform()->localScale();
    noxtest::ExpectNear(scale, {1.5f, 1.5f, 1.5f}, 1e-3f);
    noxtest::ExpectNear(go->transform()->localPosition(), {0, 3, 0}, 1e-3f);
    Seconds(0.3f);  // 1.17 s: still in the pause (0.8 .. 1.2)
    noxtest::ExpectNear(go->transform()->localScale(), scale, 1e-5f);
    EXPECT_FLOAT_EQ(text->color().a, 1);
    // 44 frames, or 1.467 s: the pause is over and the text must have begun to fade. The last 12
    // frames reach 1.867 s, by which time the callback is due.
    Seconds(0.3f);
    EXPECT_LT(text->color().a, 1);
    Seconds(0.4f);
    EXPECT_EQ(Calls(), 1);
}

TEST_F(TweenLuaTest, TextCacheForgetsADestroyedObjectAndFindsATextAddedLater) {
    GameObject* go = Number();
    engine::Text* text = TweenLua::TransformText(go->transform());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TweenLua::transformTextCount(), 1u);
    // DestroyImmediate removes the object within the call, so the cache entry has to be gone
    // without a frame or another lookup.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(TweenLua::transformTextCount(), 0u);

    GameObject* later = GameObject::Create("later");
    // A lookup that finds nothing must not be remembered as the answer, or the text added next
    // would never be found.
    EXPECT_EQ(TweenLua::TransformText(later->transform()), nullptr);
    auto* added = later->AddComponent<engine::Text>();
    EXPECT_EQ(TweenLua::TransformText(later->transform()), added);
}

TEST_F(TweenLuaTest, LevelUpMoveClampsTheShareBeforeTheFade) {
    GameObject* go = Number();
    auto h = TweenLua::LevelUpMove(go->transform(), {10, 20, 0}, {1, 1, 3}, 1);  // share 3 -> 1
    ASSERT_TRUE(h);
    Seconds(1.2f);
    noxtest::ExpectNear(go->transform()->localPosition(), {10, 20, 0}, 1e-3f);
    // The handle can still be asked after its tween has ended, and it then answers false.
    EXPECT_FALSE(TweenLua::IsPlaying(h.get()));
}

TEST_F(TweenLuaTest, RoleJumpPeaksTwentyAboveCallsDownAtNinetyPercentAndEndsUpright) {
    EntityRole* role = Spawn(11);
    ASSERT_TRUE(role && role->Prefab());
    // The start is raised to y = 5 and the landing set at y = 2, so the peak of 25 checked below
    // shows that the 20 units count from the start and not from the landing point.
    role->transform()->SetPosition({0, 5, 0});
    auto end = Recorder("landed");
    auto down = Recorder("down");
    auto jump = TweenLua::RoleJumpTo(11, {10, 2, 0}, 3, 1.0f, false, *end, *down);
    ASSERT_TRUE(jump);
    engine::Transform* model = role->Prefab()->transform();
    // From x = 0 to x = 10 at the same z the direction is +x, which is a yaw of 90.
    EXPECT_NEAR(model->eulerAngles().y, 90, 0.5f);  // faces the landing point
    // The model is tilted by hand while the jump is under way. Only x and z are compared at the
    // end, where both must be back at 0.
    model->SetRotation(engine::Quaternion::Euler(20, 90, 10));
    float peak = 0, downAt = -1;
    // 36 frames are 1.2 s, enough for the 1 s jump and the landed callback after it. downAt takes
    // the first frame with an entry in calls, hence a tolerance of 0.034 s, just over one frame.
    for (int frame = 1; frame <= 36; ++frame) {
        Frames(1);
        peak = std::max(peak, role->transform()->position().y);
        if (downAt < 0 && Calls() > 0) downAt = frame / 30.0f;
    }
    EXPECT_NEAR(peak, 25, 0.05f);
    EXPECT_NEAR(downAt, 0.9f, 0.034f);
    EXPECT_EQ(Call(1), "down:11");
    ASSERT_EQ(Calls(), 2);
    EXPECT_EQ(Call(2), "landed:11");
    noxtest::ExpectNear(role->transform()->position(), {10, 2, 0}, 1e-3f);
    const Vector3 e = model->eulerAngles();
    EXPECT_NEAR(e.x, 0, 0.01f);
    EXPECT_NEAR(e.z, 0, 0.01f);
}

TEST_F(TweenLuaTest, LandedCallbackComesATenthOfASecondAfterTheEndAndAKilledJumpCallsNothing) {
    EntityRole* role = Spawn(12);
    ASSERT_TRUE(role && role->Prefab());
    auto end = Recorder("landed");
    auto down = Recorder("down");
    auto jump = TweenLua::RoleJumpTo(12, {4, 0, 0}, 3, 0.5f, false, *end, *down);
    // 16 frames, or 0.533 s: the jump of 0.5 s has ended, but its landed callback is due at 0.6 s.
    // The 3 frames after that reach 0.633 s.
    Seconds(0.53f);
    EXPECT_EQ(Calls(), 1);  // only the jump-down so far
    Seconds(0.1f);
    EXPECT_EQ(Calls(), 2);

    auto killed = TweenLua::RoleJumpTo(12, {0, 0, 0}, 3, 0.5f, false, *end, *down);
    // 0.2 s is well before 90% of the jump (0.45 s), so neither callback has run when it is
    // killed. The count must stay at the 2 entries of the first jump.
    Seconds(0.2f);
    TweenLua::Kill(killed.get(), false);
    Seconds(1);
    EXPECT_EQ(Calls(), 2);
    EXPECT_EQ(TweenLua::RoleJumpTo(999, {0, 0, 0}, 3, 0.5f, false, *end, *down), nullptr);
}

TEST_F(TweenLuaTest, ModelColorToReBackWithZeroColourIgnoresTheCacheAndAMissingEntryIsLogged) {
    EntityRole* role = Spawn(13);
    ASSERT_TRUE(role && role->Prefab());
    // Two materials with different properties show which one a call wrote to: _Dyeing_R on the one
    // the role's renderers share, _Color on the one in the cache.
    auto dye = std::make_shared<engine::Material>("Role/Dye");
    dye->SetColor("_Dyeing_R", {1, 1, 1, 1});
    auto cached = std::make_shared<engine::Material>("Role/Dye");
    cached->SetColor("_Color", {1, 1, 1, 1});
    for (auto* r : role->Prefab()->GetComponentsInChildren<engine::Renderer>(true)) r->SetSharedMaterial(dye);
    // The key is the role's id followed by "_ChangeModelColor". The entry is made from a raw
    // pointer, so the local cached must stay alive while the entry can be used.
    LuaDataCache::Instance()->AddDataToDic("13_ChangeModelColor", engine::Variant(cached.get()), true);
    TweenLua::modelColorToReBack(13, 0.2f, {0, 0, 0, 0});
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(dye->GetColor("_Dyeing_R").r, 0);
    EXPECT_FLOAT_EQ(cached->GetColor("_Color").r, 1);  // the cache is not used

    TweenLua::modelColorToReBack(13, 0.2f, {0, 0.5f, 0, 1});
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(cached->GetColor("_Color").g, 0.5f);  // now it is

    LuaDataCache::Instance()->RemoveDataFromDic("13_ChangeModelColor");
    TweenLua::modelColorToReBack(13, 0.2f, {1, 0, 0, 1});
    // No frame runs after the last call, so the message has to be logged by the call itself. The
    // whole log is searched because other entries may surround it.
    bool logged = false;
    for (const auto& entry : log) logged = logged || entry.message.find("    没有缓存的mat数据") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TweenLuaTest, HandlesAreWeakAndNilSafeFromLua) {
    // playing is read in the same chunk that creates the tween, so the handle must report it as
    // running before its first frame.
    Run(R"(
        ticks, done = 0, 0
        local keep = setmetatable({}, {__mode = "k"})
        local token = {}
        keep[token] = true
        watch = keep
        h = TweenLua.DOToValue(0, 10, 0.2, function(v) ticks = ticks + 1 local _ = token end,
                               function() done = done + 1 end)
        token = nil
        nilPlays = TweenLua.IsPlaying(nil)
        TweenLua.Kill(nil, true)
        TweenLua.ToPause(nil)
        playing = TweenLua.IsPlaying(h)
        -- trailing callbacks and parameters may be left out; a missing object answers nil
        missing = TweenLua.localMoveToParam(nil, Vector3.New(1, 2, 3), 0, 1, false)
        TweenLua.transDOFade(nil, 0, 1, 0, function(p) fadeParam = tostring(p) end)
    )");
    EXPECT_EQ(Eval<bool>("missing == nil"), true);
    // tostring tells a callback that ran with nil from one that never ran, since the latter would
    // leave fadeParam unset.
    EXPECT_EQ(Eval<std::string>("fadeParam"), "nil");
    EXPECT_EQ(Eval<bool>("nilPlays"), false);
    EXPECT_EQ(Eval<bool>("playing"), true);
    // 9 frames, or 0.3 s, take the tween past its 0.2 s. The calls that follow therefore act on a
    // handle whose tween has ended, and each must do nothing.
    Seconds(0.3f);
    Run(R"(
        after = TweenLua.IsPlaying(h)
        TweenLua.Kill(h, true)
        TweenLua.Complete(h)
        TweenLua.playBackward(h)
        collectgarbage() collectgarbage()
        held = next(watch) ~= nil
    )");
    EXPECT_EQ(Eval<bool>("after"), false);
    EXPECT_EQ(Eval<int>("done"), 1);   // the ended tween is not completed again
    EXPECT_EQ(Eval<bool>("held"), false);  // its callbacks were released
}

}  // namespace
}  // namespace noxtest
