/*
 * Checks the UI's local clock, the key events of a frame, and pointer hits on registered screen
 * rectangles. Time and input are simulated: tests set keys, mouse and touches on the engine and
 * step frames before asking. The zone test needs no engine but changes the process's time zone,
 * and must put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/engine/UIClock.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GUIEvent.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class UIClockTest : public noxtest::EngineTest {};
}  // namespace

TEST_F(UIClockTest, LocalClockFollowsTheSimulatedWallClock) {
    double before = UIClock::GetNowTime();
    int64_t wall = Time::WallClockMilliseconds();
    // Exact comparison works because both sides are whole milliseconds, far below the size at
    // which a double loses integers.
    EXPECT_EQ(before, static_cast<double>(wall + UIClock::LocalOffsetMilliseconds(wall)));
    Frames(3);
    EXPECT_EQ(UIClock::GetNowTime() - before, 100.0);  // 3 frames of 1/30 s
}

TEST(UIClockZoneTest, OffsetComesFromTheLocalZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards old serves
    // only to tell whether the variable was set.
    std::string saved = old ? old : "";
    // POSIX zone strings count hours west of UTC, so "JST-9" lies nine hours ahead and the offset
    // is +32400000 ms.
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(UIClock::LocalOffsetMilliseconds(1767225600000 + 123 * 60000), 9 * 3600 * 1000);
    // An unset variable is removed again and not set to an empty string, which would be a
    // different state.
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(UIClockTest, KeyEventsOfTheFrame) {
    // B goes down before A, yet A is reported first, so callers cannot read the order of presses
    // from the list.
    engine->input().PressKey(KeyCode::B);
    engine->input().PressKey(KeyCode::A);
    engine->input().PressKey(KeyCode::Mouse0);
    Frames(1);
    auto events = GUIEvent::KeyEventsThisFrame();
    ASSERT_EQ(events.size(), 2u);  // mouse buttons are not key events
    EXPECT_EQ(events[0].keyCode, KeyCode::A);
    EXPECT_EQ(events[1].keyCode, KeyCode::B);
    EXPECT_EQ(events[0].type, GUIEventType::KeyDown);
    engine->input().ReleaseKey(KeyCode::A);
    Frames(1);
    events = GUIEvent::KeyEventsThisFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, GUIEventType::KeyUp);
    Frames(1);
    EXPECT_TRUE(GUIEvent::KeyEventsThisFrame().empty());  // B is held: no new event
}

TEST_F(UIClockTest, EventSystemHitTestsAndCurrent) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    auto* first = GameObject::Create("es1")->AddComponent<EventSystem>();
    auto* second = GameObject::Create("es2")->AddComponent<EventSystem>();
    // The component added last is current while enabled; disabling it hands the role back to the
    // first.
    EXPECT_EQ(EventSystem::current(), second);
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), first);

    auto* panel = GameObject::Create("panel");
    // The last two numbers are a size, so the area runs from 10 to 30 and the touch at 29, 29 is
    // inside.
    first->RegisterRaycastTarget(panel, Rect{10, 10, 20, 20});
    engine->input().SetMousePosition({15, 15});
    Touch t;
    t.fingerId = 3;
    t.position = {29, 29};
    engine->input().AddTouch(t);
    Frames(1);
    EXPECT_TRUE(first->IsPointerOverGameObject());
    EXPECT_TRUE(first->IsPointerOverGameObject(3));
    // No touch has this finger id, so there is no position to test.
    EXPECT_FALSE(first->IsPointerOverGameObject(4));
    // An inactive target is skipped but stays registered. It is made active again before being
    // unregistered, so the last check depends on the registration alone.
    panel->SetActive(false);
    EXPECT_FALSE(first->IsPointerOverGameObject());
    panel->SetActive(true);
    first->UnregisterRaycastTarget(panel);
    EXPECT_FALSE(first->IsPointerOverGameObject());
}
