/*
 * Runs coroutines on a component and checks in which frame each wait ends. The host's routines
 * note the frame count as they resume, so the lists of steps show the scheduler's timing exactly.
 * The tests step simulated frames by hand and also look at the scheduler's count, which must fall
 * when a routine finishes or its object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct RoutineHost : Component {
    std::vector<std::string> steps;
    // Chains a frame wait, a timed wait and a nested routine, with a note after each, so a shift
    // in any of them shows in the later numbers.
    Routine Waits() {
        steps.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        steps.push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{1.0f};
        steps.push_back("second@" + std::to_string(Time::frameCount()));
        co_await Nested();
        steps.push_back("after-nested@" + std::to_string(Time::frameCount()));
    }
    Routine Nested() {
        steps.push_back("nested@" + std::to_string(Time::frameCount()));
        co_await WaitForFrames{2};
        steps.push_back("nested-end@" + std::to_string(Time::frameCount()));
    }
    bool flag = false;
    Routine Until() {
        // The condition reads the member through this at each check, so the component has to
        // outlive the wait. The local stays alive in the coroutine's own frame.
        WaitUntil raised{[this] { return flag; }};
        co_await raised;
        steps.push_back("until@" + std::to_string(Time::frameCount()));
    }
};
}  // namespace

using RoutineTest = noxtest::EngineTest;

TEST_F(RoutineTest, WaitsForFramesSecondsAndNestedRoutines) {
    auto* host = GameObject::Create("h")->AddComponent<RoutineHost>();
    Frames(1);
    host->StartRoutine(host->Waits());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin@1"}));  // ran to its first wait at once
    Frames(1);
    EXPECT_EQ(host->steps.back(), "frame@2");
    // One simulated second at 30 frames per second: resumes at frame 32.
    Frames(29);
    // The timed wait began in frame 2, and frame 31 is only 29/30 of a second later.
    EXPECT_EQ(host->steps.back(), "frame@2");
    Frames(1);
    // The nested routine starts in the frame in which the timed wait ends, so two steps carry the
    // number 32.
    EXPECT_EQ(host->steps.back(), "nested@32");
    EXPECT_EQ(host->steps[host->steps.size() - 2], "second@32");
    // The nested wait of 2 frames ends at 34. The outer routine resumes one frame after that, at
    // 35.
    Frames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin@1", "frame@2", "second@32", "nested@32", "nested-end@34",
                                                     "after-nested@35"}));
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, StopsWithComponentAndOnDeactivation) {
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<RoutineHost>();
    host->StartRoutine(host->Until());
    EXPECT_EQ(engine->routines().count(), 1u);
    go->SetActive(false);
    // Raised only after deactivation: a routine that had merely been paused would now add a step,
    // and none may appear.
    host->flag = true;
    Frames(2);
    EXPECT_TRUE(host->steps.empty());
    go->SetActive(true);
    host->StartRoutine(host->Until());
    host->flag = false;
    Frames(1);
    Object::Destroy(go);
    // Writes to the component after Destroy, so this line relies on the object not being freed
    // before the next frame.
    host->flag = true;
    Frames(2);
    EXPECT_TRUE(engine->routines().count() == 0u);
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    auto* host = GameObject::Create("h")->AddComponent<RoutineHost>();
    RoutineHandle h = host->StartRoutine(host->Until());
    Frames(3);
    EXPECT_TRUE(engine->routines().IsRunning(h));
    // Three frames have passed with the flag down, so the fourth is the first to find it raised,
    // hence "until@4".
    host->flag = true;
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"until@4"}));
    EXPECT_FALSE(host->StopRoutine(h));  // already finished: a stale handle is a no-op
}
