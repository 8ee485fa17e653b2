// Tweens on the simulated clock: timing with delay, eases at known points, kill with and
// without completing, yoyo loops and a new end value, sequences in order, a destroyed target,
// and tweens stepped by the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;
using namespace tween;

using TweenTest = noxtest::EngineTest;

namespace {
// Tests that use this decide the time themselves; the frame loop test below leaves it to the
// engine instead.
void Advance(float seconds) { TweenManager::Instance()->Update(seconds, seconds); }
}  // namespace

TEST(EaseTest, KnownPoints) {
    // Worked from the usual formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InOutCubic at 0.75
    // is 1 - 4 * 0.25^3 = 0.9375, and OutSine at 0.5 is the sine of 45 degrees.
    struct Case { Ease ease; float t, value; };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 1.0f, 1.0f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBack, 0.0f, 0.0f},
        {static_cast<Ease>(99), 0.3f, 0.3f},  // unknown: linear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f);
        // Holds for the unknown id as well, since it falls back to linear.
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
    }
    // About 1.08 here. Progress is therefore not limited to 0..1, and a value may pass its end
    // before settling on it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, DelayThenEasedProgressThenOneCompletion) {
    GameObject* go = GameObject::Create("box");
    int completions = 0;
    // The returned handle is not kept, so the tween lives on through the manager alone.
    Tweens::LocalMove(go->transform(), {10, 0, 0}, 1.0f)
        ->SetEase(Ease::InQuad).SetDelay(0.5f).OnComplete([&] { ++completions; });
    go->transform()->SetLocalPosition({2, 0, 0});  // start read when the delay ends
    Advance(0.4f);
    noxtest::ExpectNear(go->transform()->localPosition(), {2, 0, 0});
    // The first 0.1 s uses up the delay and the rest goes to the run. InQuad at 0.5 is 0.25, so x
    // is 2 + 0.25 * 8 = 4; a start read at creation, before the box was moved to 2, would give
    // 2.5.
    Advance(0.6f);  // 0.5 s into the run
    noxtest::ExpectNear(go->transform()->localPosition(), {4, 0, 0});
    // 0.99 s into the run, just short of the end; the next step crosses it.
    Advance(0.49f);
    EXPECT_EQ(completions, 0);
    Advance(0.02f);
    noxtest::ExpectNear(go->transform()->localPosition(), {10, 0, 0});
    EXPECT_EQ(completions, 1);
    // Time after the end must not raise the callback again, and the manager must have let go of
    // the tween.
    Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Instance()->activeCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndWithoutStopsWhereItIs) {
    float a = -1, b = -1;
    int doneA = 0, doneB = 0;
    auto ta = Tweens::Value(0, 100, 1.0f, [&](float v) { a = v; });
    ta->SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    auto tb = Tweens::Value(0, 100, 1.0f, [&](float v) { b = v; });
    tb->SetEase(Ease::Linear).OnComplete([&] { ++doneB; });
    Advance(0.25f);
    // Takes effect at once: the end value is written and the completion callback runs inside the
    // call, with no further step needed.
    ta->Kill(true);
    tb->Kill(false);
    EXPECT_FLOAT_EQ(a, 100);
    EXPECT_FLOAT_EQ(b, 25);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
    // Would carry b to 100 if the killed tween were still being stepped.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(b, 25);
    ta->Kill(true);  // a second kill raises nothing
    EXPECT_EQ(doneA, 1);
}

TEST_F(TweenTest, TheKillCallbackRunsOnceForAKillWithoutCompletingOrALostTarget) {
    int killedA = 0, killedB = 0, killedC = 0;
    auto ta = Tweens::Value(0, 1, 1.0f, [](float) {});
    ta->OnKill([&] { ++killedA; });
    auto tb = Tweens::Value(0, 1, 1.0f, [](float) {});
    tb->OnKill([&] { ++killedB; });
    GameObject* go = GameObject::Create("mover");
    auto tc = Tweens::LocalMove(go->transform(), {1, 0, 0}, 1.0f);
    tc->OnKill([&] { ++killedC; });
    Advance(0.25f);
    ta->Kill(false);
    // The second kill finds the tween already dead and must not raise the callback again.
    ta->Kill(false);
    tb->Kill(true);  // completed: not a kill
    Object::DestroyImmediate(go);
    // The target is lost without a call to Kill, so the checks wait until the manager has had a
    // step in which to deal with it.
    Advance(0.25f);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(killedB, 0);
    EXPECT_EQ(killedC, 1);
    // One that completes by itself is not killed either.
    int killedD = 0;
    auto td = Tweens::Value(0, 1, 0.1f, [](float) {});
    td->OnKill([&] { ++killedD; });
    Advance(0.5f);
    // The tween ended by itself during the step above, so this late kill has nothing left to do.
    td->Kill(false);
    EXPECT_EQ(killedD, 0);
}

TEST_F(TweenTest, YoyoLoopsAndANewEndValue) {
    float v = 0;
    auto t = Tweens::Value(0, 10, 1.0f, [&](float x) { v = x; });
    t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // The first loop takes 1 s, and 0.25 s into the way back the value has dropped from 10 to 7.5.
    Advance(1.25f);  // on the way back
    EXPECT_NEAR(v, 7.5f, 1e-4f);
    Advance(0.75f);
    EXPECT_NEAR(v, 0, 1e-4f);
    EXPECT_TRUE(t->IsComplete());

    // Writes to the same v as the first tween, which is complete by now and no longer touches it.
    auto u = Tweens::Value(0, 10, 1.0f, [&](float x) { v = x; });
    u->SetEase(Ease::Linear);
    Advance(0.5f);
    u->ChangeEndValue(20);
    // The start and the time already run are kept: 0.75 of the way from 0 to 20 is 15. The value
    // may therefore jump when the end changes, here from 5 towards 10 at the same moment.
    Advance(0.25f);
    EXPECT_NEAR(v, 15, 1e-4f);
    u->Restart();
    // Restart goes back to the start but keeps the new end: half of 20, not half of 10.
    Advance(0.5f);
    EXPECT_NEAR(v, 10, 1e-4f);
}

TEST_F(TweenTest, SequenceRunsPartsInOrderWithIntervals) {
    std::vector<std::string> order;
    float a = 0, b = 0;
    // Built directly, not through Tweens::Value, so the manager does not know the part and it
    // needs no Detach before it joins the sequence. The arguments are a getter for the start, a
    // setter, the end, the duration and the blend between two values.
    auto first = std::make_shared<ValueTween<float>>([] { return 0.0f; }, [&](const float& x) { a = x; }, 1.0f, 0.5f,
                                                     [](const float& p, const float& q, float t) { return p + (q - p) * t; });
    first->SetEase(Ease::Linear).OnComplete([&] { order.push_back("first"); });
    auto second = std::make_shared<ValueTween<float>>([] { return 0.0f; }, [&](const float& x) { b = x; }, 1.0f, 0.5f,
                                                      [](const float& p, const float& q, float t) { return p + (q - p) * t; });
    second->SetEase(Ease::Linear).OnComplete([&] { order.push_back("second"); });
    auto seq = Tweens::NewSequence();
    ASSERT_TRUE(seq->Append(first));
    seq->AppendInterval(0.25f);
    ASSERT_TRUE(seq->Append(second));
    seq->OnComplete([&] { order.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.25f);

    // The first part ended at 0.5 s and the interval lasts until 0.75 s, so the second has not
    // moved.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    Advance(0.4f);  // 0.25 into the second part
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // At 1.3 s, past the end at 1.25 s. The last part reports its completion before the sequence
    // reports its own.
    Advance(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "sequence"}));

    auto endless = std::make_shared<ValueTween<float>>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f,
                                                       [](const float& p, const float&, float) { return p; });
    // Endless loops give the part no end, so there would be no time at which a following part
    // could start.
    endless->SetLoops(-1);
    EXPECT_FALSE(Tweens::NewSequence()->Append(endless));  // refused, logged
}

TEST_F(TweenTest, FrameLoopStepsTweensAndADestroyedTargetStopsThem) {
    GameObject* go = GameObject::Create("box");
    GameObject* gone = GameObject::Create("gone");
    int goneDone = 0;
    Tweens::Scale(go->transform(), {3, 3, 3}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Move(gone->transform(), {5, 5, 5}, 1.0f)->OnComplete([&] { ++goneDone; });
    // No Advance here: the engine's own frames must step the manager. 15 frames make 0.5 s,
    // halfway from scale 1 to 3.
    engine->RunFrames(15);  // 1/30 s each
    noxtest::ExpectNear(go->transform()->localScale(), {2, 2, 2}, 1e-3f);
    Object::DestroyImmediate(gone);
    // 1.5 s in all, past the end of both tweens, so the lost one would have completed by now had
    // it gone on.
    engine->RunFrames(30);
    noxtest::ExpectNear(go->transform()->localScale(), {3, 3, 3});
    EXPECT_EQ(goneDone, 0);
    EXPECT_EQ(TweenManager::Instance()->activeCount(), 0u);
}

TEST_F(TweenTest, AJumpHopsItsCountAlongTheStraightLineWithThePowerAsItsTop) {
    GameObject* object = GameObject::Create("jumper");
    // Two hops in 1 s take 0.5 s each, with their tops at 0.25 s and 0.75 s, while x runs evenly
    // from 0 to 4 and so is 1 at the first top.
    auto jump = Tweens::Jump(object->transform(), Vector3{4, 0, 0}, 2.0f, 2, 1.0f);
    jump->SetEase(Ease::Linear);
    Advance(0.25f);  // the top of the first hop
    EXPECT_NEAR(object->transform()->position().x, 1, 1e-4);
    EXPECT_NEAR(object->transform()->position().y, 2, 1e-4);
    Advance(0.25f);  // down between the hops
    EXPECT_NEAR(object->transform()->position().y, 0, 1e-4);
    Advance(0.25f);
    EXPECT_NEAR(object->transform()->position().y, 2, 1e-4);
    // Passes the end by 0.05 s. The landing is compared exactly, so the last step must write the
    // target itself and not a rounded point of the arc.
    Advance(0.3f);
    EXPECT_EQ(object->transform()->position(), (Vector3{4, 0, 0}));
    EXPECT_TRUE(jump->IsComplete());
}
