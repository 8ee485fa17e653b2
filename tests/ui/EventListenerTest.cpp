// EventListener: the click cooldown on the monotonic UI clock, the command 18 reports, the
// primary button only, Get re-enabling only the disposed component, Dispose's resets, the
// press animation, and a Lua screen assigning onClick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListenerFixture.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/Stack.h"
#include "platform/tween/TweenManager.h"
#include "support/LuaEval.h"
#include "ui/EventListener.h"
#include "ui/UILuaTypes.h"

namespace noxtest {
namespace {

using VelaUI::EventListener;

// Clicks the fixture's button through injected pointer events, moves the clock by hand, and counts
// callbacks and reports. A press raises onDown at once; the release raises onUp and then, if the
// cooldown has passed, onClick, which is also reported. Dispose resets the component, and the next
// Get on the same object brings that same component back into use. The last test makes the
// listener and sets its callback from Lua instead of C++.
class EventListenerTest : public ListenerTest {};

TEST_F(EventListenerTest, ASecondClickInsideTheCooldownIsIgnoredAndEachAcceptedClickReports18) {
    struct Case {
        double gapSeconds;
        int clicks;
    };
    // The default gap is 400 ms and its end counts as over: 0.399 s after the first click the
    // second is dropped, at 0.400 s it is accepted.
    for (const Case c : {Case{0.399, 1}, Case{0.400, 2}}) {
        engine::GameObject* go = button;
        EventListener* l = EventListener::Get(go);
        int clicks = 0;
        l->onClick = [&](EventListener* who) {
            EXPECT_EQ(who, l);
            ++clicks;
        };
        // Reports() keeps counting across the cases, so only the difference belongs to this one.
        const int before = Reports();
        Click();
        Advance(c.gapSeconds);
        Click();
        EXPECT_EQ(clicks, c.clicks) << c.gapSeconds;
        EXPECT_EQ(Reports() - before, c.clicks) << c.gapSeconds;
        ASSERT_FALSE(lua->transforms.empty());
        EXPECT_EQ(lua->transforms.back().second, button->transform());
        l->Dispose();  // the next case starts without a last click
        Advance(1.0);
    }
}

TEST_F(EventListenerTest, ADownWithOnDownReportsAtOnceAndTheAcceptedClickReportsAgain) {
    EventListener* l = EventListener::Get(button);
    std::vector<std::string> seen;
    l->onDown = [&](const engine::PointerEventData&) { seen.push_back("down"); };
    l->onUp = [&](const engine::PointerEventData&) { seen.push_back("up"); };
    l->onClick = [&](EventListener*) { seen.push_back("click"); };
    Down();
    // The press reports because onDown is set; the accepted click adds its own report, which makes
    // two.
    EXPECT_EQ(Reports(), 1);
    Up();
    EXPECT_EQ(Reports(), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    ASSERT_TRUE(l->eventData.has_value());
    EXPECT_EQ(l->eventData->position.x, kOn.x);
}

TEST_F(EventListenerTest, ARightButtonClickRaisesNothing) {
    EventListener* l = EventListener::Get(button);
    int clicks = 0;
    l->onClick = [&](EventListener*) { ++clicks; };
    Click(engine::PointerEventData::InputButton::Right);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Reports(), 0);
    // No event is kept either: a click with another button leaves the listener as it was.
    EXPECT_FALSE(l->eventData.has_value());
}

TEST_F(EventListenerTest, AClickCallbackThatDisposesTheListenerLeavesItReset) {
    EventListener* l = EventListener::Get(button);
    // The listener is reset while its own click is still being handled, so nothing after the
    // callback may write the click time back.
    l->onClick = [](EventListener* self) { self->Dispose(); };
    Click();
    EXPECT_EQ(l->onClick, nullptr);
    EXPECT_EQ(l->mousetBeginTime, 0);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(EventListenerTest, GetStoresTheUserValuesAndReEnablesOnlyTheDisposedComponent) {
    engine::GameObject* other = engine::GameObject::Create("other");
    EventListener* disposed = EventListener::Get(button, 5, 1.5f, "a");
    EventListener* disabled = EventListener::Get(other);
    EXPECT_EQ(disposed->intValue, 5);
    EXPECT_EQ(disposed->floatValue, 1.5f);
    EXPECT_EQ(disposed->stringValue, "a");
    disposed->Dispose();
    // Both components end up disabled, but only this one was disposed first, and that is what Get
    // goes by.
    disposed->SetEnabled(false);
    disabled->SetEnabled(false);

    // Get overwrites the user values on the component it finds instead of adding another.
    EXPECT_EQ(EventListener::Get(button, 6, 0, "b"), disposed);
    EXPECT_TRUE(disposed->enabled());
    EXPECT_EQ(disposed->intValue, 6);
    EXPECT_EQ(EventListener::Get(other), disabled);
    EXPECT_FALSE(disabled->enabled());  // never disposed: left as its owner set it
    EXPECT_EQ(EventListener::Get(nullptr), nullptr);
    EXPECT_EQ(button->GetComponents<EventListener>().size(), 1u);
}

TEST_F(EventListenerTest, DisposeClearsTheCallbacksAndUserValuesAndRestoresTheDefaults) {
    EventListener* l = EventListener::Get(button, 3, 2.0f, "s");
    auto none = [](const engine::PointerEventData&) {};
    l->onClick = [](EventListener*) {};
    l->onRepeat = [](EventListener*) {};
    l->onDown = l->onUp = l->onEnter = l->onExit = none;
    // The settings leave their defaults first, or the checks after Dispose would pass without a
    // reset.
    l->setCooldown(50);
    l->enableClickAni(true);
    Click();
    ASSERT_NE(l->mousetBeginTime, 0);
    l->Dispose();
    EXPECT_TRUE(!l->onClick && !l->onRepeat && !l->onDown && !l->onUp && !l->onEnter && !l->onExit);
    EXPECT_EQ(l->intValue, 0);
    EXPECT_EQ(l->floatValue, 0);
    EXPECT_EQ(l->stringValue, "");
    EXPECT_EQ(l->CLICK_GAP_TIME, 400);
    EXPECT_EQ(l->mousetBeginTime, 0);
    EXPECT_FALSE(l->clickAniEnabled());
    EXPECT_FALSE(l->eventData.has_value());
    EXPECT_EQ(button->transform()->localScale(), engine::Vector3::one());  // the stop step
}

TEST_F(EventListenerTest, ThePressAnimationShrinksWhilePressedAndGrowsBackOnRelease) {
    button->transform()->SetLocalScale({1, 1, -1});
    EventListener* l = EventListener::Get(button);
    l->enableClickAni(true);
    // The pressed scale is 0.8 of the current one on each axis, so -1 becomes -0.8 and the
    // mirrored z keeps its sign.
    EXPECT_EQ(l->clickScale, (engine::Vector3{0.8f, 0.8f, -0.8f}));
    Down();
    Frames(10);  // 0.33 s: the 0.2 s shrink is done
    EXPECT_EQ(button->transform()->localScale(), l->clickScale);
    Up();
    Frames(10);
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{1, 1, -1}));
    // A finished animation must not stay behind in the tween manager.
    EXPECT_EQ(tween::TweenManager::Instance()->activeCount(), 0u);
}

TEST_F(EventListenerTest, LuaAssignsOnClickAsAFunctionAndReadsTheListenerInIt) {
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    // The script reaches the button only through this global, so it is set before DoString.
    LuaBind::Push(state.L(), button);
    lua_setglobal(state.L(), "go");
    ASSERT_TRUE(state.DoString(R"(
        clicked = 0
        l = VelaUI.EventListener.Get(go, 7, 0.5, "tag")
        l.onClick = function(self) clicked = clicked + 1; seen = self.intValue .. self.stringValue end
        same = VelaUI.EventListener.Get(go, 7, 0.5, "tag") == l
    )"));
    Click();
    EXPECT_EQ(EvalLua<int>(state.L(), "clicked"), 1);
    // 7 joined with "tag": self is the same listener that Get filled in.
    EXPECT_EQ(EvalLua<std::string>(state.L(), "seen"), "7tag");
    EXPECT_EQ(EvalLua<bool>(state.L(), "same"), true);
    EXPECT_EQ(EvalLua<bool>(state.L(), "type(l.onClick) == 'function' and l.eventData.button == 0"), true);
    // This comes last because Dispose clears the callback and the event that the checks above
    // read.
    EXPECT_EQ(EvalLua<bool>(state.L(), "(function() l:Dispose() return l.onClick == nil end)()"), true);
}

}  // namespace
}  // namespace noxtest
