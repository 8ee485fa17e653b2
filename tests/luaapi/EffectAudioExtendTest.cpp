// The scripts' effect loads by model row and sound facade on the pool service: LoadEffect
// without a row answers at once with the lower-cased id, with a row it loads through the pool;
// RemoveEffect twice; a magic-weapon effect for a role without one calls nothing; sounds of
// unknown roles and the play ids of the application's player.
#include <gtest/gtest.h>

#include "core/timers/TimerMgr.h"
#include "luaapi/AudioExtend.h"
#include "luaapi/EffectExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/lua/LuaState.h"
#include "presentation/effects/EffectMgr.h"
#include "resources/audio/AudioFixture.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

// Drives the effect and sound facades from Lua against the pool and audio services of the base
// fixture. A test first starts the services with its clips, effect rows and bundles, then runs a
// script that leaves its results in Lua globals, and finally reads those globals back with Eval.
// Answers that need loading or playing arrive while frames run, so those tests step the engine
// between the script and the checks.
class EffectAudioExtendTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());
        EffectExtend::Bind(lua->L());
        AudioExtend::Bind(lua->L());
    }
    // Effects may still hold Lua functions, so the manager goes before the Lua state, and the
    // timers that drive effects go after both.
    void TearDown() override {
        EffectMgr::Release();
        lua.reset();
        VelaTimer::TimerMgr::Release();
        AudioTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(lua->L(), expr);
    }
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(EffectAudioExtendTest, LoadEffectWithoutARowAnswersAtOnceWithTheLowerCasedId) {
    Start({Clip("hit", 0.5)}, {{"fx_spark", R"({"Id":"fx_spark","ResPath":"effect/fx_spark","PsNum":1})"}});
    Run(R"(
        got = nil
        EffectExtend.LoadEffect("ABC", function(path, ok, obj) got = {path, ok, obj == nil} end)
        answered = got ~= nil)");
    // The flag was set inside the same script, right after the call, so the callback ran before
    // LoadEffect returned.
    EXPECT_EQ(Eval<bool>("answered"), true);
    EXPECT_EQ(Eval<std::string>("got[1]"), "abc");
    // An id without a row is reported as a failed load with a nil object, so a script has to test
    // ok before it uses obj.
    EXPECT_EQ(Eval<bool>("got[2]"), false);
    EXPECT_EQ(Eval<bool>("got[3]"), true);
}

TEST_F(EffectAudioExtendTest, LoadEffectWithARowLoadsThroughThePoolAndReleasesBack) {
    Bundle("effect/fx_spark");
    // The bundle is named in the third argument as well as created above.
    Start({Clip("hit", 0.5)}, {{"fx_spark", R"({"Id":"fx_spark","ResPath":"effect/fx_spark","PsNum":1})"}}, {"effect/fx_spark"});
    Run(R"(
        got = nil
        EffectExtend.LoadEffect("FX_Spark", function(path, ok, obj) got = {path = path, ok = ok, obj = obj} end,
                                false, 1, 1, 0)
        early = got ~= nil)");
    // With a row the answer comes in a later frame. A script can't rely on the object straight
    // after the call, even though the case without a row answers at once.
    EXPECT_EQ(Eval<bool>("early"), false);
    // Waits at most 30 frames; if the load never answers, the checks below fail and the test still
    // ends.
    for (int i = 0; i < 30 && !Eval<bool>("got ~= nil").value_or(false); ++i) Frames(1);
    EXPECT_EQ(Eval<bool>("got.ok"), true);
    // "FX_Spark" found the row "fx_spark", and the path reported is the row's ResPath, not the id
    // the script passed.
    EXPECT_EQ(Eval<std::string>("got.path"), "effect/fx_spark");
    EXPECT_EQ(Eval<bool>("got.obj ~= nil"), true);
    VelaBundle::BasePool* pool = Pool("effect/fx_spark");
    ASSERT_NE(pool, nullptr);
    Run("EffectExtend.ReleaseEffect(got.obj)");
}

TEST_F(EffectAudioExtendTest, RemoveTwiceAndMagicWeaponWithoutOneDoNothing) {
    Start({Clip("hit", 0.5)});
    // Effect 7 exists when it is first removed, so the second call meets an id that is already
    // gone. Effect 8 belongs to role 404, which isn't registered.
    Run(R"(
        data = EffectExtend.GetEffectData()
        data.uniqueID = 7; data.duration = 5; data.bundle = ""
        EffectExtend.CreateSkillEffect(data, 0, 0, 0, 0, 0, nil, nil)
        EffectExtend.RemoveEffect(7)
        EffectExtend.RemoveEffect(7)
        calls = 0
        local mw = EffectExtend.GetEffectData()
        mw.uniqueID = 8; mw.duration = 0.1; mw.bundle = ""
        EffectExtend.CreateMWSkillEffect(mw, 404, 0, 0, 0, function() calls = calls + 1 end,
                                         function() calls = calls + 1 end)
        shown = EffectExtend.GetShowEffectCount())");
    EXPECT_EQ(EffectMgr::Instance()->GetEffect(7), nullptr);
    EXPECT_EQ(EffectMgr::Instance()->GetEffect(8), nullptr);
    // Ten frames outlast the 0.1 second duration, so a late begin or end callback would show up in
    // the count.
    Frames(10);
    EXPECT_EQ(Eval<int>("calls"), 0);
    EXPECT_EQ(Eval<int>("shown"), EffectMgr::GetShowEffectCount());
}

TEST_F(EffectAudioExtendTest, SoundsOfUnknownRolesAndPlayIds) {
    Start({Clip("hit", 0.5)});
    // The player is set up after Start, and the script needs it for PlayAudio.
    AppAudioWidget::initilize();
    Run(R"(
        AudioExtend.PlayEntityAudio(404, "hit", 1, 1)
        AudioExtend.StopEntityAudio(404)
        unknown = AudioExtend.EntityHasPlayAudio(404)
        done = 0
        first = AudioExtend.PlayAudio("hit", 1, false, function() done = done + 1 end)
        second = AudioExtend.PlayAudio("hit", 1, false)
        AudioExtend.PreLoadAudio("hit")
        AudioExtend.SetBGMVolume(0.5))");
    EXPECT_EQ(Eval<bool>("unknown"), false);
    // Ids count up from 1. The earlier call for role 404 used none, as the first sound still gets
    // 1.
    EXPECT_EQ(Eval<int>("first"), 1);
    EXPECT_EQ(Eval<int>("second"), 2);
    // Both sounds have to be held before one is stopped; otherwise the stop could meet a request
    // that is still loading.
    ASSERT_TRUE(RunUntilHeld(2));
    Run("AudioExtend.StopAudioById(second)");
    // One second outlasts the 0.5 second clip, so the first sound ends by itself and its callback
    // runs once. Stopping the second by its id leaves the first alone.
    RunUntilTime(engine::Time::time() + 1);
    EXPECT_EQ(Eval<int>("done"), 1);
    Run("AudioExtend.StopAllAudio()");
    EXPECT_EQ(AppAudioWidget::Instance()->requestedCount(), 0u);
}

}  // namespace
}  // namespace noxtest
