// The scripts' side of the camera effects: a fade started from Lua calls the script back (and
// tells it through command 30), the shake and the scan wave are driven and read from Lua.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/lua/IVelaLua.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "platform/lua/LuaState.h"
#include "support/LuaEval.h"
#include "world/camera/CameraEffectsBinding.h"
#include "world/camera/CameraFixture.h"

namespace {

// Checks the path between scripts and the camera effects in both directions. Lua calls go through
// the CameraEffects table to the player camera, and a fade reports back twice: to the script's own
// callback and, through VelaLuaCallMgr, to the recorder, which keeps just the fade command's two
// numbers. The fixture therefore registers the recorder before any script runs. Frames have to
// pass before a timed effect ends.
class FadeRecorder : public IVelaLua {
public:
    std::vector<std::pair<int32_t, float>> fades;
    void call(LuaCallCmd) override {}
    void call(LuaCallCmd, const Variant&) override {}
    void callIntFloat(LuaCallCmd id, int32_t a, float b) override {
        if (id == LuaCallCmd::onCameraFade) fades.emplace_back(a, b);
    }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
};

class CameraEffectsBindingTest : public camtest::CameraTest {
protected:
    void SetUp() override {
        camtest::CameraTest::SetUp();
        recorder = std::make_shared<FadeRecorder>();
        VelaLuaCallMgr::Register(recorder);
        lua = std::make_unique<LuaBind::LuaState>();
        CameraEffectsBinding::Bind(lua->L());
    }
    void TearDown() override {
        // The Lua state closes first, while the call manager and the engine that its bindings use
        // are still there.
        lua.reset();
        VelaLuaCallMgr::Release();
        camtest::CameraTest::TearDown();
    }
    template <class T>
    T Eval(const std::string& expr) {
        // A missing value fails the test here but does not stop it; the caller goes on with T{}.
        std::optional<T> v = noxtest::EvalLua<T>(lua->L(), expr);
        EXPECT_TRUE(v.has_value()) << expr;
        return v.value_or(T{});
    }
    std::shared_ptr<FadeRecorder> recorder;
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(CameraEffectsBindingTest, FadesShakesAndTheScanFromLua) {
    // Without a player camera a fade calls back at once and tells nothing.
    ASSERT_TRUE(lua->DoString("early = false; CameraEffects.FadeIn(1, function() early = true end)"));
    EXPECT_TRUE(Eval<bool>("early"));
    EXPECT_TRUE(recorder->fades.empty());
    EXPECT_FLOAT_EQ(Eval<double>("CameraEffects.ScanDistance()"), -1);

    MakeCamera();
    // With a camera the callback has to wait, so done stays a counter: it shows a callback that
    // comes twice as well as one that does not come.
    ASSERT_TRUE(lua->DoString(R"(
        done = 0
        CameraEffects.FadeOut(0.2, function() done = done + 1 end)
        CameraEffects.ShakeZ(0.3)
        shaking = CameraEffects.IsShaking()
        CameraEffects.OpenScanner(1, 0, 0, 1, 0.05, true)
    )"));
    EXPECT_TRUE(Eval<bool>("shaking"));
    // No frame has run yet, so the command is sent when the fade starts. It carries 0 for this
    // FadeOut and the duration of 0.2.
    ASSERT_EQ(recorder->fades.size(), 1u);
    EXPECT_EQ(recorder->fades[0].first, 0);
    EXPECT_FLOAT_EQ(recorder->fades[0].second, 0.2f);
    // Ten frames of 1/30 s are about 0.33 s, longer than the fade (0.2) and the shake (0.3), so
    // both are over.
    Frames(10);
    EXPECT_EQ(Eval<int64_t>("done"), 1);
    EXPECT_FALSE(Eval<bool>("CameraEffects.IsShaking()"));
    EXPECT_GT(Eval<double>("CameraEffects.ScanDistance()"), 0);
    ASSERT_TRUE(lua->DoString("CameraEffects.CloseScanner(false)"));
    // -1 is the distance while no scan runs, the same as before the camera was made.
    EXPECT_FLOAT_EQ(Eval<double>("CameraEffects.ScanDistance()"), -1);
    EXPECT_FALSE(Eval<bool>("CameraEffects.CreateShadow(12345)")) << "no such role";
}

}  // namespace
