// Routines by name: a name's runs stop together, a finished run is not reported running, and an
// inactive object starts none (logged).
#include <gtest/gtest.h>

#include "platform/engine/NamedRoutines.h"
#include "platform/engine/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct NamedHost : Component {
    int ticks = 0;
    // Waits before it counts, so starting a run adds nothing and each later frame adds one until
    // the given number is reached.
    Routine Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    NamedRoutines routines;
};
}  // namespace

using NamedRoutinesTest = noxtest::EngineTest;

TEST_F(NamedRoutinesTest, StartsAndStopsByName) {
    auto* host = GameObject::Create("h")->AddComponent<NamedHost>();
    EXPECT_TRUE(host->routines.Start(host, "tick", host->Tick(5)));
    EXPECT_TRUE(host->routines.Start(host, "tick", host->Tick(5)));
    EXPECT_TRUE(host->routines.Start(host, "once", host->Tick(1)));
    Frames(1);
    // Two runs named tick and one named once each add 1 in the first frame: 3 in total.
    EXPECT_EQ(host->ticks, 3);
    EXPECT_FALSE(host->routines.IsRunning("once"));
    EXPECT_TRUE(host->routines.IsRunning("tick"));
    // One call ends both runs under the name, so ticks stays at 3 over the next two frames. With
    // no run left, the second Stop returns false.
    EXPECT_TRUE(host->routines.Stop("tick"));
    EXPECT_FALSE(host->routines.IsRunning("tick"));
    Frames(2);
    EXPECT_EQ(host->ticks, 3);
    EXPECT_FALSE(host->routines.Stop("tick"));

    host->gameObject()->SetActive(false);
    // Emptied first, so that the match below can only come from the refused start.
    log.clear();
    EXPECT_FALSE(host->routines.Start(host, "tick", host->Tick(1)));
    EXPECT_TRUE(HasLog(LogType::Error, "inactive"));
}
