// Simulated progress: steps per frame after one frame of waiting, the completion after the last
// step, a zero timer, a second Start continuing from the value reached, and Dispose from inside
// a callback.
#include "core/loading/LoadingSimulation.h"

#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

struct Host : engine::Component {};

class LoadingSimulationTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frames(1);  // a frame has passed: the frame duration is 1/30 s
        host = engine::GameObject::Create("main")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<float> steps;
    int completed = 0;
};

TEST_F(LoadingSimulationTest, SpreadsTheTimerOverFramesAndCompletesAfterTheLastStep) {
    LoadingSimulation sim(host);
    // 0.09 s at 1/30 s a frame: ceiling(2.7) + 1 = 4 steps of 0.25.
    sim.Start(0.09f, [&] { ++completed; }, [&](float v) { steps.push_back(v); });
    EXPECT_EQ(sim.count(), 4);
    EXPECT_TRUE(steps.empty());  // it waits a frame first
    Frames(1);
    EXPECT_EQ(steps, (std::vector<float>{0.25f}));
    Frames(10);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sim.running());
}

TEST_F(LoadingSimulationTest, AZeroTimerMakesOneStepToOneThenCompletes) {
    LoadingSimulation sim(host);
    sim.Start(0.0f, [&] { ++completed; }, [&](float v) { steps.push_back(v); });
    EXPECT_EQ(sim.count(), 1);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<float>{1.0f}));
    Frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(LoadingSimulationTest, ASecondStartContinuesFromTheValueReached) {
    LoadingSimulation sim(host);
    sim.Start(0.09f, nullptr, [&](float v) { steps.push_back(v); });
    Frames(2);
    ASSERT_EQ(steps, (std::vector<float>{0.25f, 0.5f}));
    sim.Start(0.0f, [&] { ++completed; }, [&](float v) { steps.push_back(v); });  // one step of 1
    Frames(5);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f, 1.0f}));  // capped at 1, the first task stopped
    EXPECT_EQ(completed, 1);
}

TEST_F(LoadingSimulationTest, DisposeStopsTheTaskAlsoFromInsideItsCallback) {
    LoadingSimulation sim(host);
    sim.Start(1.0f, [&] { ++completed; }, [&](float v) {
        steps.push_back(v);
        if (steps.size() == 2) sim.Dispose();
    });
    Frames(10);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(completed, 0);
    LoadingSimulation other(host);
    other.Start(1.0f, [&] { ++completed; }, [&](float v) { steps.push_back(v); });
    Frames(2);
    other.Dispose();
    Frames(40);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(completed, 0);
}

}  // namespace
