// The scripts' effect facade: a record filled field by field from Lua, played with
// CreateSkillEffect (roles that are not registered are simply none), its begin and end
// callbacks, a Lua error inside one logged while the effect goes on, and RemoveEffect.
#include <gtest/gtest.h>

#include "core/timers/TimerMgr.h"
#include "luaapi/EffectExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/lua/LuaState.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/SimpleEffect.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

// Plays effect records from Lua and follows them from the script to the manager and back. The
// script takes a record from GetEffectData, fills it and hands it to CreateSkillEffect; the
// manager then keeps the effect under its uniqueID until its timer or RemoveEffect ends it.
// Callbacks write to Lua globals that the tests read with Eval, and frames are stepped by hand so
// that durations pass under control.
class EffectExtendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());  // Vector3
        EffectExtend::Bind(lua->L());
    }
    // Live effects keep references to Lua callbacks, so the manager is released while the Lua
    // state still exists; the timers follow after that.
    void TearDown() override {
        EffectMgr::Release();
        lua.reset();
        VelaTimer::TimerMgr::Release();
        EngineTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(lua->L(), expr);
    }
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(EffectExtendTest, ARecordFilledFromLuaPlaysAndEndsWithItsCallbacks) {
    // Fields get values that differ from one another where possible, so a binding that mixes up
    // two fields shows in the checks below. The two ids differ for the same reason: 31 is the key
    // of the live effect and 9001 the id of its configuration.
    Run(R"(
        data = EffectExtend.GetEffectData()
        fresh = data.IsDispose
        data.uniqueID = 31; data.id = 9001; data.etype = 1; data.eclass = 4
        data.audio = ""; data.volume = 0.5; data.audioLoop = true
        data.bindtype = 1; data.anchor = 2; data.bundle = ""
        data.duration = 0.5; data.offset_height = 1.5; data.offset_forward = 0.25
        data.shaker_force = 1; data.shaker_type = 0; data.shaker_delay = 0.1; data.shaker_timer = 0.2
        data.shaker_repeat = "0.1"; data.shader_amplitude = 0.3; data.arguments = '{"x":1,"y":2}'
        data.color = Color.New(0, 0, 0, 0); data.rotate = Vector3.New(0, 30, 0)
        data.isRandom = false; data.showType = 2; data.moveSpeed = 3
        data.poolType = 2; data.poolCount = 1; data.poolUserInterval = 4
        log = {}
        EffectExtend.CreateSkillEffect(data, 1001, 1002, 1, 2, 3,
            function(id, obj) log[#log + 1] = "end " .. id end,
            function(id) log[#log + 1] = "begin " .. id end)
    )");
    EXPECT_EQ(Eval<bool>("fresh"), false);
    // Looked up by uniqueID and not by id, so two live effects can share a configuration id.
    SimpleEffect* e = EffectMgr::Instance()->GetEffect(31);
    ASSERT_NE(e, nullptr);
    // Reads the record the effect is playing with, which shows that the Lua assignments reached
    // the C++ fields with their types intact: whole numbers, fractions, flags, text and vectors.
    const EffectData& d = *e->Config();
    EXPECT_EQ(d.id, 9001);
    EXPECT_EQ(d.eclass, 4);
    EXPECT_FLOAT_EQ(d.volume, 0.5f);
    EXPECT_TRUE(d.audioLoop);
    EXPECT_EQ(d.anchor, 2);
    EXPECT_FLOAT_EQ(d.offset_forward, 0.25f);
    EXPECT_FLOAT_EQ(d.shaker_timer, 0.2f);
    EXPECT_EQ(d.shaker_repeat, "0.1");
    EXPECT_EQ(d.arguments, R"({"x":1,"y":2})");
    EXPECT_FLOAT_EQ(d.moveSpeed, 3);
    EXPECT_EQ(d.poolType, 2);
    EXPECT_EQ(d.poolUserInterval, 4);
    EXPECT_FLOAT_EQ(d.rotate.y, 30);
    EXPECT_EQ(d.color, engine::Color());
    // The object is named after the configuration id, not the uniqueID.
    EXPECT_EQ(e->gameObject()->name(), "9001");
    EXPECT_EQ(e->Caster(), nullptr);  // no such roles
    // Placed in world space at the given position, lifted by the height offset.
    EXPECT_NEAR(e->transform()->position().y, 2 + 1.5 + 0.01, 1e-4);
    // The begin callback has already run, though no frame has passed since the script:
    // CreateSkillEffect calls it before returning.
    EXPECT_EQ(Eval<std::vector<std::string>>("log"), (std::vector<std::string>{"begin 31"}));
    // Twenty frames outlast the 0.5 second duration, so the effect ends through its timer without
    // a call to RemoveEffect.
    Frames(20);
    EXPECT_EQ(Eval<std::vector<std::string>>("log"), (std::vector<std::string>{"begin 31", "end 31"}));
    EXPECT_EQ(EffectMgr::Instance()->GetEffect(31), nullptr);
    // The script's variable still refers to the same record after the effect has ended. A script
    // must therefore not read or reuse a record once it has been played; it takes a new one from
    // GetEffectData.
    EXPECT_EQ(Eval<bool>("data.IsDispose"), true);  // the script's record went back reset
    EXPECT_EQ(Eval<int>("data.uniqueID"), 0);
}

TEST_F(EffectExtendTest, ALuaErrorInACallbackIsLoggedAndTheEffectGoesOn) {
    // Effect 5 fails in its begin callback and effect 6 in its end callback, so both places where
    // Lua is called are covered. Run also asserts that the script itself succeeds, so the first
    // error stays inside the callback and the second effect still gets created.
    Run(R"(
        ended = 0
        local data = EffectExtend.GetEffectData()
        data.uniqueID = 5; data.id = 5; data.bindtype = 1; data.showType = 2; data.duration = 0.2
        EffectExtend.CreateSkillEffect(data, 0, 0, 0, 0, 0,
            function(id, obj) ended = ended + 1 end,
            function(id) error("begin failed") end)
        local other = EffectExtend.GetEffectData()
        other.uniqueID = 6; other.id = 6; other.bindtype = 1; other.showType = 2; other.duration = 0.2
        EffectExtend.CreateSkillEffect(other, 0, 0, 0, 0, 0, function(id, obj) error("end failed") end)
    )");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "begin failed"));
    Frames(10);
    // The end callback of effect 5 runs although its begin callback failed.
    EXPECT_EQ(Eval<int>("ended"), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "end failed"));
    EXPECT_EQ(EffectMgr::Instance()->LiveCount(), 0u);  // both ended by their timers
}

TEST_F(EffectExtendTest, RemoveEffectEndsALiveEffectOnceAndReleasesItsCallbacks) {
    // The first removal meets a live effect, the second an id that is already gone, and 404 one
    // that was not used at all. The last two must pass without raising an error.
    Run(R"(
        called = false
        local data = EffectExtend.GetEffectData()
        data.uniqueID = 8; data.id = 8; data.bindtype = 1; data.showType = 2; data.duration = 1
        EffectExtend.CreateSkillEffect(data, 0, 0, 0, 0, 0, function() called = true end)
        EffectExtend.RemoveEffect(8)
        EffectExtend.RemoveEffect(8)
        EffectExtend.RemoveEffect(404)
    )");
    // Forty frames outlast the 1 second duration. An end timer left running after the removal
    // would call back within that time.
    Frames(40);
    // Removing an effect doesn't run its end callback, so a script that needs to clean up has to
    // do it itself when it calls RemoveEffect.
    EXPECT_EQ(Eval<bool>("called"), false);
    EXPECT_EQ(EffectMgr::Instance()->LiveCount(), 0u);
    // A record of nil is refused with a clear error.
    Run("EffectExtend.CreateSkillEffect(nil, 0, 0, 0, 0, 0)");
    // The script above still ran to its end, so the nil record is reported in the log and not
    // raised as a Lua error.
    EXPECT_TRUE(HasLog(engine::LogType::Error, "no record"));
}

}  // namespace
}  // namespace noxtest
