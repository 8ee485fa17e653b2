/*
 * Tests how InputMgr turns raw touches, mouse buttons, scrolling and keys into calls to its
 * registered listeners. Input is scheduled on the engine for a given frame number, Frames(n) then
 * runs the frames, and the service reports what it sees in each. The fixture's listeners write
 * down each call in order, so a test compares whole sequences, including the calls that must not
 * appear. Scheduling has to come before the frame is run, and the service must have been started
 * with Initilize.
 */
#include <gtest/gtest.h>

#include "core/input/InputMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "support/ServiceFixture.h"

using namespace VelaInput;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;

namespace {

class InputTest : public coretest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        InputMgr::Initilize();
        mgr = InputMgr::Instance();
        // All of these write into one list, so the order between different kinds of call is tested
        // as well as the calls themselves.
        InputMgr::AddTouchBeginListener([this](float x, float y) { Note("begin", x, y); });
        InputMgr::AddTouchEndListener([this](float x, float y) { Note("end", x, y); });
        InputMgr::AddClickListener([this](float x, float y) { Note("click", x, y); });
        InputMgr::AddTouchMoveListener([this](float x, float y) { Note("move", x, y); });
        InputMgr::AddTouchHoldListener([this](float x, float y) { Note("hold", x, y); });
        InputMgr::AddMulTouchEndListener([this] { calls.push_back("mulEnd"); });
        InputMgr::AddMulTouchMoveListener([this](int32_t n, const std::vector<MulTouchData>&) { calls.push_back("mulMove" + std::to_string(n)); });
        InputMgr::AddMulTouchHoldListener([this](int32_t n, const std::vector<MulTouchData>&) { calls.push_back("mulHold" + std::to_string(n)); });
        // Scale changes go into a list of their own; an unexpected one would not show up in
        // `calls`.
        InputMgr::AddScaleListener([this](float d) { scales.push_back(d); });
        // Run before a test schedules anything, so that frame Next() is an ordinary frame of a
        // service that has already started.
        Frames(1);  // the service starts
    }
    // Only the position of the latest call is kept, whatever its kind.
    void Note(const char* what, float x, float y) {
        calls.push_back(what);
        lastX = x;
        lastY = y;
    }
    // The frame that the next Frames(1) will run. Input meant for the following Frames call starts
    // here.
    int64_t Next(int64_t ahead = 1) const { return engine::Time::frameCount() + ahead; }
    // Schedules all fingers of one frame. Finger ids are the positions in the list, so a finger
    // must keep its place from frame to frame to count as the same one.
    void TouchAt(int64_t frame, std::vector<std::pair<engine::Vector2, TouchPhase>> fingers) {
        int32_t id = 0;
        for (auto& [p, phase] : fingers) {
            Touch t;
            t.fingerId = id++;
            t.position = p;
            t.phase = phase;
            engine->input().AddTouch(t, frame);
        }
    }

    InputMgr* mgr = nullptr;
    std::vector<std::string> calls;
    std::vector<float> scales;
    float lastX = 0, lastY = 0;
};

class MouseInputTest : public InputTest {
protected:
    // googletest runs the constructor before SetUp, so the platform is already chosen when the
    // service is initialised.
    MouseInputTest() { platform = engine::RuntimePlatform::WindowsPlayer; }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, QuickTouchClicksAndEndsTheMultiTouch) {
    int64_t f = Next();
    TouchAt(f, {{{10, 20}, TouchPhase::Began}});
    TouchAt(f + 5, {{{11, 21}, TouchPhase::Ended}});  // 5 frames of 1/30 s: 166 ms
    Frames(7);
    // With fewer than two fingers the service also reports the end of a multi-touch, once on the
    // first touch frame and once on the last. The click comes after the end, since 166 ms is still
    // short enough.
    EXPECT_EQ(calls, (Calls{"begin", "mulEnd", "end", "click", "mulEnd"}));
    EXPECT_EQ(lastX, 11);
    EXPECT_EQ(lastY, 21);

    calls.clear();
    f = Next();
    TouchAt(f, {{{10, 20}, TouchPhase::Began}});
    TouchAt(f + 6, {{{10, 20}, TouchPhase::Ended}});  // 200 ms: no click
    Frames(8);
    // The same touch held one frame longer: everything repeats except the click, so 200 ms is
    // already too long.
    EXPECT_EQ(calls, (Calls{"begin", "mulEnd", "end", "mulEnd"}));
}

TEST_F(InputTest, PinchScalesByDistanceChangeOverFifty) {
    int64_t f = Next();
    // The first frame only sets the starting distance of 100; both fingers rest, so it is a hold
    // and gives no scale.
    TouchAt(f, {{{100, 100}, TouchPhase::Stationary}, {{200, 100}, TouchPhase::Stationary}});
    TouchAt(f + 1, {{{50, 100}, TouchPhase::Moved}, {{250, 100}, TouchPhase::Moved}});
    TouchAt(f + 2, {{{100, 100}, TouchPhase::Moved}, {{200, 100}, TouchPhase::Moved}});
    Frames(3);
    EXPECT_EQ(calls, (Calls{"mulHold2", "mulMove2", "mulMove2"}));
    ASSERT_EQ(scales.size(), 2u);
    // The distance goes from 100 to 200 and back: (200 - 100) / 50 = 2, then (100 - 200) / 50 =
    // -2. Spreading the fingers is positive, pinching negative.
    EXPECT_FLOAT_EQ(scales[0], 2.0f);
    EXPECT_FLOAT_EQ(scales[1], -2.0f);
    EXPECT_EQ(mgr->MulTouchLen(), 2);
}

TEST_F(InputTest, EndingFingerIsNotCountedAndTheFirstFrameHasNoScale) {
    int64_t f = Next();
    TouchAt(f, {{{0, 0}, TouchPhase::Moved}, {{90, 0}, TouchPhase::Moved}});  // no previous list
    // Two touches are reported, but the ending one is left out and one remains. So there is no
    // second multi-touch move, and the change from 90 to 50 gives no scale.
    TouchAt(f + 1, {{{0, 0}, TouchPhase::Moved}, {{50, 0}, TouchPhase::Ended}});
    Frames(2);
    EXPECT_EQ(calls, (Calls{"mulMove2"}));
    EXPECT_TRUE(scales.empty());
    EXPECT_EQ(mgr->MulTouchLen(), 1);
}

TEST_F(InputTest, KeyHoldFollowsTheLastKeyStillHeld) {
    std::vector<std::string> keys;
    // Works for the letter keys used here, whose codes are the lower-case characters.
    auto name = [](KeyCode k) { return std::string(1, static_cast<char>(static_cast<int>(k))); };
    InputMgr::AddKeyDownListener([&](KeyCode k) { keys.push_back("down " + name(k)); });
    InputMgr::AddKeyUpListener([&](KeyCode k) { keys.push_back("up " + name(k)); });
    InputMgr::AddKeyHoldListener([&](KeyCode k) { keys.push_back("hold " + name(k)); });
    int64_t f = Next();
    engine->input().PressKey(KeyCode::A, f);
    engine->input().PressKey(KeyCode::B, f + 1);
    // The hold belongs to the key pressed last: B takes it over from A, and when B goes up it
    // returns to A, which has been down all along.
    engine->input().PressKey(KeyCode::B, f + 2);  // already held: no second key down
    engine->input().ReleaseKey(KeyCode::B, f + 3);
    engine->input().ReleaseKey(KeyCode::A, f + 4);
    Frames(5);
    EXPECT_EQ(keys, (std::vector<std::string>{"down a", "hold a", "down b", "hold b", "up b", "hold a", "up a"}));
}

// keyUpList is a list of key codes the service keeps for its callers; the key logic neither
// reads nor changes it: key up reaches the handlers for every key released, listed or not.
TEST_F(InputTest, KeyUpListIsKeptAsGivenAndDoesNotFilterKeyUp) {
    EXPECT_TRUE(mgr->keyUpList().empty());
    // A is listed and B is not, yet both must be reported; Escape is listed but never pressed and
    // must stay silent.
    mgr->keyUpList() = {KeyCode::A, KeyCode::Escape};
    std::vector<KeyCode> ups;
    InputMgr::AddKeyUpListener([&](KeyCode k) { ups.push_back(k); });
    int64_t f = Next();
    engine->input().PressKey(KeyCode::A, f);
    // Both keys go down in the same frame; they are released one frame apart, which fixes the
    // order of the key-up calls.
    engine->input().PressKey(KeyCode::B, f);
    engine->input().ReleaseKey(KeyCode::B, f + 1);
    engine->input().ReleaseKey(KeyCode::A, f + 2);
    Frames(3);
    EXPECT_EQ(ups, (std::vector<KeyCode>{KeyCode::B, KeyCode::A}));
    EXPECT_EQ(mgr->keyUpList(), (std::vector<KeyCode>{KeyCode::A, KeyCode::Escape}));
    // Reads through the const overload, which must show the same list.
    const InputMgr& constMgr = *mgr;
    EXPECT_EQ(constMgr.keyUpList().size(), 2u);
}

TEST_F(InputTest, RemoveTakesTheMostRecentEqualRegistration) {
    int n = 0;
    OnTouchHandle h([&](float, float) { ++n; });
    InputMgr::AddTouchBeginListener(h);
    // Unlike the event tables, a repeated registration is kept here: the handler is in twice, one
    // removal takes one away, and the touch calls it once.
    InputMgr::AddTouchBeginListener(h);
    InputMgr::RemoveTouchBeginListener(h);
    TouchAt(Next(), {{{1, 1}, TouchPhase::Began}});
    Frames(1);
    EXPECT_EQ(n, 1);
}

TEST_F(InputTest, IsClickUIAndDragThreshold) {
    EXPECT_FALSE(InputMgr::IsClickUI());  // no event system
    auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* button = engine::GameObject::Create("button");
    es->RegisterRaycastTarget(button, engine::Rect{0, 0, 100, 100});
    EXPECT_FALSE(InputMgr::IsClickUI());  // no touches
    // The touch lies inside the button's rectangle of 0 to 100, so it counts as a click on the UI.
    TouchAt(Next(), {{{50, 50}, TouchPhase::Began}});
    Frames(1);
    EXPECT_TRUE(InputMgr::IsClickUI());
    // The finger has not moved off the button. Selecting an object with this name is enough to
    // turn the answer to false.
    auto* mark = engine::GameObject::Create(InputMgr::NO_DRAG_TAG);
    es->SetSelectedGameObject(mark);
    EXPECT_FALSE(InputMgr::IsClickUI());
    // The selection is cleared first, so the false answer below comes from the position alone: x =
    // 500 is outside the button.
    es->SetSelectedGameObject(nullptr);
    TouchAt(Next(), {{{500, 50}, TouchPhase::Began}});
    Frames(1);
    EXPECT_FALSE(InputMgr::IsClickUI());

    InputMgr::ActiveInput(false);
    // Switching input off and on is visible on the event system as its drag threshold, 0 and 5.
    EXPECT_EQ(es->pixelDragThreshold, 0);
    InputMgr::ActiveInput(true);
    EXPECT_EQ(es->pixelDragThreshold, 5);
}

TEST_F(MouseInputTest, QuickPressGivesBeginClickEndAndDragMoves) {
    int64_t f = Next();
    engine->input().SetMousePosition({5, 5}, f);
    engine->input().SetMouseButton(0, true, f);
    engine->input().SetMouseButton(0, false, f + 1);
    Frames(2);
    // The mouse reports the click before the end, the reverse of a touch, and has no multi-touch
    // calls.
    EXPECT_EQ(calls, (Calls{"begin", "click", "end"}));

    calls.clear();
    f = Next();
    engine->input().SetMouseButton(0, true, f);
    // The pointer moves in the second frame only: that frame is a move, and the button held still
    // afterwards gives holds.
    engine->input().SetMousePosition({9, 5}, f + 1);
    engine->input().SetMouseButton(0, false, f + 10);
    engine->input().AddScroll(0.5f, f + 10);
    Frames(11);
    // How many holds come in between is not pinned; only the first three calls and the last are.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "begin");
    EXPECT_EQ(calls[1], "move");
    EXPECT_EQ(calls[2], "hold");
    EXPECT_EQ(calls.back(), "end");  // held 300 ms: no click
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "click"), 0);
    // A scroll step arrives as given, without the division by 50 that a pinch goes through.
    EXPECT_EQ(scales, (std::vector<float>{0.5f}));

    auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // No button is down at this point. With a mouse the pointer's position is enough, whereas a
    // touch device needs a touch.
    es->RegisterRaycastTarget(engine::GameObject::Create("panel"), engine::Rect{0, 0, 10, 10});
    EXPECT_TRUE(InputMgr::IsClickUI());  // the mouse rests at (9, 5)
}

TEST_F(InputTest, ReleaseDestroysAndTheServiceCanComeBack) {
    InputMgr::Release();
    // The instance is gone at once, but its game object only disappears with the frame run further
    // down.
    EXPECT_EQ(InputMgr::Instance(), nullptr);
    // Without the service an added handler is lost: logged once, however many are added.
    InputMgr::AddClickListener([](float, float) {});
    InputMgr::AddKeyDownListener([](engine::KeyCode) {});
    InputMgr::RemoveClickListener([](float, float) {});
    // Only the first lost registration is logged; the key handler and the removal after it add no
    // entry.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "InputMgr: AddClickListener before Initilize or after Release; the handler is not kept"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "InputMgr: AddClickListener before Initilize or after Release"));
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(InputMgr::Tag), nullptr);
    InputMgr::Initilize();
    InputMgr* again = InputMgr::Instance();
    ASSERT_NE(again, nullptr);
    // The service is a component again on a new object that carries the same tag.
    EXPECT_EQ(engine::GameObject::Find(InputMgr::Tag), again->gameObject());
}
