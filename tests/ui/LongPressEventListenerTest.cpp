// The long-press listeners: the every-tenth-frame rule on the simulated clock with the press's
// own event, the release order and the swallowed click, leaving cancels, press moves (every
// drag at distance 0; the reference point follows the pointer), the drag-less variant, and
// Dispose's resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListenerFixture.h"
#include "platform/engine/Time.h"
#include "ui/LongJustPressEventListener.h"
#include "ui/LongPressEventListener.h"

namespace noxtest {
namespace {

using VelaUI::LongJustPressEventListener;
using VelaUI::LongPressBase;
using VelaUI::LongPressEventListener;

// Collects callbacks from either kind of listener in one list, seen, so their order can be
// compared as well as their number. A test attaches a listener through Recording, then drives the
// pointer by hand or with PressAndRunFrames, which also notes the time of the press.
class LongPressTest : public ListenerTest {
protected:
    // Records each callback by name (with the event's x for the event callbacks).
    template <class T>
    T* Recording(T* l) {
        // The inner lambda keeps the bare pointer to the name, so string literals, which outlive
        // it, are what may be passed.
        auto rec = [this](const char* name) {
            return [this, name](const engine::PointerEventData& e) {
                seen.push_back(std::string(name) + " " + std::to_string(static_cast<int>(e.position.x)));
            };
        };
        l->onDown = rec("down");
        l->onUp = rec("up");
        l->onExit = rec("exit");
        l->onLongPressEnd = rec("end");
        l->onLongPressMove = rec("move");
        l->onDrag = rec("drag");
        // A click hands over the listener and no event, so its entry has no position.
        l->onClick = [this](LongPressBase*) { seen.push_back("click"); };
        l->onLongPress = [this](const engine::PointerEventData& e) {
            seen.push_back("long " + std::to_string(static_cast<int>(e.position.x)));
            firedFrame = engine::Time::frameCount();
            firedElapsed = engine::Time::time() - pressedAt;
        };
        return l;
    }
    void PressAndRunFrames(int frames) {
        Down();
        // Taken before any frame runs, so firedElapsed measures from the press itself.
        pressedAt = engine::Time::time();
        Frames(frames);
    }

    std::vector<std::string> seen;
    // -1 stands for a long press that has not fired.
    int64_t firedFrame = -1;
    float firedElapsed = -1;
    float pressedAt = 0;
};

TEST_F(LongPressTest, AHeldPressFiresOnTheFirstTenthFramePastTheThresholdWithThePresssEvent) {
    LongPressEventListener* l = Recording(LongPressEventListener::Get(button));
    Frames(2);
    PressAndRunFrames(40);
    ASSERT_NE(firedFrame, -1);
    EXPECT_EQ(firedFrame % 10, 0);
    EXPECT_GT(firedElapsed, l->durationThreshold);
    // Ten frame steps earlier, at the previous tenth frame, the press was still within the
    // threshold, so it could not have fired then.
    EXPECT_LE(firedElapsed - 10 * engine->clock().frameStep(), l->durationThreshold + 1e-4);  // not a tenth frame late
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100", "long 100"}));  // once per press, with the press's event
    EXPECT_TRUE(l->longPressTriggered);
}

TEST_F(LongPressTest, TheReleaseAfterALongPressFiresEndThenUpAndSwallowsTheClick) {
    LongPressEventListener* l = Recording(LongPressEventListener::Get(button));
    PressAndRunFrames(30);
    // Drops the entries of the press, leaving what the release adds.
    seen.clear();
    Up();
    EXPECT_EQ(seen, (std::vector<std::string>{"end 100", "up 100"}));
    EXPECT_EQ(l->m_firstPressPoint, (engine::Vector2{0, 0}));
    EXPECT_FALSE(l->eventData.has_value());

    seen.clear();  // the next press is a plain click again
    Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100", "up 100", "click"}));
    EXPECT_EQ(Reports(), 0);  // long-press listeners send no report
}

TEST_F(LongPressTest, LeavingTheObjectWhileHoldingCancelsTheLongPress) {
    Recording(LongJustPressEventListener::Get(button));
    Down();
    events->InjectPointerMove(kOff);
    // As many frames as let the held press in the first test fire, now spent off the object.
    Frames(40);
    events->InjectPointerUp(kOff);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100", "exit 400", "up 400"}));  // no long press, no end
}

TEST_F(LongPressTest, PressMovesFireFromTheLastMovePoint) {
    struct Case {
        float distance;
        std::vector<std::string> expected;
    };
    // Traced at distance 10 from the press at 100: 115 is 15 away and fires, 120 is 5 from 115 and
    // only drags, 126 is 11 from 115 and fires. Measured from the press, 120 would fire as well;
    // measured from the last drag, 126 would not.
    const std::vector<Case> cases = {
        {0, {"move 115", "drag 115", "move 120", "drag 120", "move 126", "drag 126"}},
        {10, {"move 115", "drag 115", "drag 120", "move 126", "drag 126"}},  // 126 is 11 from 115
    };
    for (const Case& c : cases) {
        // Recording assigns the callbacks anew, so the second round does not double its entries.
        LongPressEventListener* l = Recording(LongPressEventListener::Get(button));
        l->setPressMoveDistance(c.distance);
        Down();
        seen.clear();
        for (float x : {115.0f, 120.0f, 126.0f}) events->InjectPointerMove({x, 100});
        EXPECT_EQ(seen, c.expected) << c.distance;
        // Ends the press, so the next case starts from a fresh one at 100.
        Up({126, 100});
        seen.clear();
    }
}

TEST_F(LongPressTest, TheDraglessListenerLeavesDragsToTheObjectAbove) {
    Recording(LongJustPressEventListener::Get(button));
    Down();
    seen.clear();
    events->InjectPointerMove({130, 100});
    EXPECT_TRUE(seen.empty());
    // The listener takes no drags and the canvas above has no handler either, so the pointer ends
    // up with no drag target.
    EXPECT_EQ(events->pointer().pointerDrag.get(), nullptr);
}

TEST_F(LongPressTest, DisposeResetsThePressStateAndCallbacksAndKeepsTheThresholdAndNumbers) {
    LongPressEventListener* l = Recording(LongPressEventListener::Get(button, 9, 2.5f, "s"));
    // Values other than the defaults are set first, so that both the resets and what is kept show
    // up below.
    l->durationThreshold = 1.0f;
    l->setCooldown(10);
    l->setPressMoveDistance(5);
    l->enableClickAni(true);
    Down();
    Up();
    // The second press is left held, so Dispose meets a listener in the middle of a press.
    Down();
    ASSERT_TRUE(l->isPointerDown);
    l->Dispose();
    EXPECT_TRUE(!l->onClick && !l->onDown && !l->onEnter && !l->onExit && !l->onUp && !l->onLongPress &&
                !l->onLongPressEnd && !l->onDrag && !l->onLongPressMove);
    EXPECT_FALSE(l->isPointerDown || l->longPressTriggered || l->clickAniEnabled() || l->eventData.has_value());
    EXPECT_EQ(l->timePressStarted, 0);
    EXPECT_EQ(l->mousetBeginTime, 0);
    // The gap is 400 after Dispose in spite of the cooldown of 10 set above.
    EXPECT_EQ(l->CLICK_GAP_TIME, 400);
    EXPECT_EQ(l->m_pressMoveDistance, 0);
    EXPECT_EQ(l->stringValue, "");
    // The text argument is cleared, while the two numbers and the threshold outlive Dispose.
    EXPECT_EQ(l->intValue, 9);
    EXPECT_EQ(l->floatValue, 2.5f);
    EXPECT_EQ(l->durationThreshold, 1.0f);
}

}  // namespace
}  // namespace noxtest
