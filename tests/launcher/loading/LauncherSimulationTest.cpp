// The launcher's simulated progress on its component, on the simulated clock: ceil(1 s /
// frame time) + 1 steps, one step for a frame time of 0, and silence once disposed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "launcher/loading/LoadingSimulation.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using VelaLauncher::Loading::LoadingSimulation;

class LauncherSimulationTest : public noxtest::EngineTest {
protected:
    struct Host : engine::Component {};
    engine::Component* host() { return engine::GameObject::Create("_App")->AddComponent<Host>(); }
};

TEST_F(LauncherSimulationTest, OneSecondSpreadsOverTheFramesAndCompletes) {
    Frames(1);  // a frame of the clock's length
    LoadingSimulation simulation(host());
    std::vector<float> values;
    bool completed = false;
    simulation.Start(1.0f, [&] { completed = true; }, [&](float v) { values.push_back(v); });
    const size_t steps = static_cast<size_t>(std::ceil(1.0 / engine::Time::deltaTime())) + 1;
    Frames(static_cast<int>(steps) + 2);
    ASSERT_EQ(values.size(), steps);
    EXPECT_NEAR(values.back(), 1.0f, 1e-5f);  // steps of 1 / count, summed in single precision
    EXPECT_TRUE(completed);
}

TEST_F(LauncherSimulationTest, AFrameTimeOfZeroMakesOneStep) {
    ASSERT_EQ(engine::Time::deltaTime(), 0.0f);  // before the first frame
    LoadingSimulation simulation(host());
    std::vector<float> values;
    simulation.Start(1.0f, nullptr, [&](float v) { values.push_back(v); });
    Frames(4);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
}

TEST_F(LauncherSimulationTest, NothingRunsAfterDispose) {
    Frames(1);
    LoadingSimulation simulation(host());
    int calls = 0;
    bool completed = false;
    simulation.Start(1.0f, [&] { completed = true; }, [&](float) { ++calls; });
    Frames(3);
    const int before = calls;
    EXPECT_GT(before, 0);
    simulation.Dispose();
    Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(completed);
}

}  // namespace
