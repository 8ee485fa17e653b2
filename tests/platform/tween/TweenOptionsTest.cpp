// The tween library's wider options: every ease id, incremental and yoyo loops, loop-step
// callbacks, pause and backward play with auto-kill off, sequences placed by time, Catmull-Rom
// paths, shakes, text typing with rich-text tags, the capacity and safe mode, and the release
// of callbacks once a tween is dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;
using namespace tween;

namespace {
// Time moves by this call and not by the real clock, so a test decides exactly how far its tweens
// get. The same step goes to both arguments of Update.
void Advance(float seconds) { TweenManager::Instance()->Update(seconds, seconds); }

class TweenOptionsTest : public noxtest::EngineTest {
protected:
    // Capacity and safe mode are set on the shared manager, so a value left by one test would
    // carry into the next. Both are put back here whether or not the test changed them.
    void TearDown() override {
        TweenManager::Instance()->SetCapacity(0, 0);
        TweenManager::Instance()->SetSafeMode(true);
        noxtest::EngineTest::TearDown();
    }
    // Counts every entry whose type is not plain Log, not just errors. The log also holds earlier
    // entries, so a test interested in one event takes the difference of two calls.
    size_t Errors() const {
        size_t n = 0;
        for (const auto& e : log) n += e.type != LogType::Log ? 1 : 0;
        return n;
    }
};

// Runs from 0 to the given end and writes each value through the raw pointer, so the float must
// outlive the last step of the tween. The tween comes back already known to the manager: Advance
// moves it without a further Add.
std::shared_ptr<ValueTween<float>> Value(float to, float duration, float* out) {
    return Tweens::Value(0, to, duration, [out](float v) { *out = v; });
}
}  // namespace

TEST(EaseIdTest, KnownPointsOfTheWiderSet) {
    // The values follow from the usual formulas: InQuart at 0.5 is 0.5^4 = 0.0625, OutQuint is 1 -
    // 0.5^5 = 0.96875, InExpo is 2^-5 = 0.03125, and InCirc is 1 - sqrt(0.75), about 0.13397.
    struct Case { int32_t id; float t, value; };
    const Case cases[] = {
        {0, 0.5f, 0.75f},         // Unset: the default ease (OutQuad)
        {11, 0.5f, 0.0625f},      // InQuart
        {15, 0.5f, 0.96875f},     // OutQuint
        {17, 0.5f, 0.03125f},     // InExpo
        {20, 0.5f, 0.1339746f},   // InCirc
        {26, 0.5f, -0.0876975f},  // InBack dips below 0
        {29, 0.5f, 0.234375f},    // InBounce
        {32, 1.0f / 3, 1.0f},     // Flash: up at a third...
        {32, 2.0f / 3, 0.0f},     // ...down at two thirds
        {36, 0.01f, 1.0f},        // INTERNAL_Zero: at the end at once
        {37, 0.3f, 0.3f},         // INTERNAL_Custom without a curve: linear
        {99, 0.3f, 0.3f},         // unknown id: linear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Ease ease = EaseFromId(c.id);
        EXPECT_NEAR(Evaluate(ease, c.t), c.value, 1e-4f);
    }
    // Whatever the curve does in between, it must end at 1, or a finished tween would stop short
    // of its end value.
    for (int id = 0; id <= 37; ++id) {
        SCOPED_TRACE(id);
        EXPECT_NEAR(Evaluate(EaseFromId(id), 1.0f), 1.0f, 1e-4f);
        // Id 36 is left out of the start check because it is already at 1 when t is 0.
        if (id != 36) EXPECT_NEAR(Evaluate(EaseFromId(id), 0.0f), 0.0f, 1e-4f);
    }
}

TEST_F(TweenOptionsTest, IncrementalLoopsCarryOnAndYoyoComesBack) {
    // With one second per loop, 1.5 s is halfway through the second loop. Incremental starts that
    // loop from 10 and so reads 15, ending at 30 after three. Yoyo is on its way back at 5 and
    // ends at 0. Restart is at 5 again and ends at 10.
    struct Case { LoopType type; int loops; float at, expected, end; };
    const Case cases[] = {
        {LoopType::Incremental, 3, 1.5f, 15, 30},
        {LoopType::Yoyo, 2, 1.5f, 5, 0},
        {LoopType::Restart, 2, 1.5f, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = -1;
        int steps = 0;
        auto t = Value(10, 1, &v);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t->OnStepComplete([&] { ++steps; });
        Advance(0);
        Advance(c.at);
        EXPECT_NEAR(v, c.expected, 1e-4f);
        // Far more than the time left, so the value must hold at the end of the last loop and not
        // run past it.
        Advance(10);
        EXPECT_NEAR(v, c.end, 1e-4f);
        // The last loop counts as a step too, and a step in time that crosses several loop ends
        // still raises one callback for each: the incremental case passes two of its three ends in
        // the single Advance(10).
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenOptionsTest, PausedTweenWaitsAndWithoutAutoKillPlaysBackToItsStart) {
    float v = -1;
    int completed = 0;
    auto t = Value(10, 1, &v);
    // The order matters to the test: the pause is set before any step, so the -1 in v shows that
    // not even the start value has been written.
    t->SetEase(Ease::Linear).SetAutoKill(false).SetPaused(true).OnComplete([&] { ++completed; });
    Advance(0.5f);
    EXPECT_FLOAT_EQ(v, -1);  // created paused: not begun
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    Advance(0.5f);
    // 1.1 s in all for a tween of 1 s; the value holds at 10 and the extra 0.1 s is dropped.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t->IsActive());  // kept at its end
    EXPECT_FALSE(t->IsPlaying());
    t->PlayBackwards();
    // Counted back from the end itself: 0.25 s of 1 s gives 7.5. Had the earlier overshoot been
    // kept, this would read 8.5.
    Advance(0.25f);
    EXPECT_NEAR(v, 7.5f, 1e-4f);
    Advance(5);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(t->IsPlaying());  // rewound: waits at the start
    // Arriving back at the start does not count as a completion.
    EXPECT_EQ(completed, 1);
    // Without auto-kill the tween would stay active after the test, still holding pointers to
    // locals that are gone.
    t->Kill();
}

TEST_F(TweenOptionsTest, SequencePlacesPartsByTimeAndJoinStartsWithTheLastOne) {
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    std::vector<std::string> order;
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    auto partA = Value(1, 1, &a);
    auto partB = Value(1, 0.5f, &b);
    // Value has already handed the part to the manager. It is taken out so that the sequence alone
    // drives its time; the scale part below gets the same treatment.
    TweenManager::Instance()->Detach(partA);
    TweenManager::Instance()->Detach(partB);
    partA->SetEase(Ease::Linear);
    partB->SetEase(Ease::Linear);
    seq->Append(partA);                                  // 0..1
    // Starts where partA starts, not where it ends, and being shorter it does not lengthen the
    // sequence.
    seq->Join(partB);                                    // 0..0.5
    seq->InsertCallback(0.75f, [&] { order.push_back("at 0.75"); });
    seq->AppendInterval(0.5f);                           // to 1.5
    seq->AppendCallback([&] { order.push_back("end"); });
    auto scale = Tweens::Scale(tr, {3, 3, 3}, 0.5f);
    TweenManager::Instance()->Detach(scale);
    scale->SetEase(Ease::Linear);
    seq->Insert(0.25f, scale);                           // 0.25..0.75, sorted before the callback
    // The 1 s of partA plus the 0.5 s interval. The joined and inserted parts lie within that span
    // and the callbacks take no time, so none of them adds to it.
    EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
    Advance(0);
    Advance(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    // At 0.5 s the scale part is 0.25 s into its 0.5 s, halfway from 1 to 3.
    noxtest::ExpectNear(tr->localScale(), {2, 2, 2}, 1e-4f);
    EXPECT_TRUE(order.empty());
    // Now at 0.8 s, past the inserted callback but short of the appended one at 1.5 s.
    Advance(0.3f);
    EXPECT_EQ(order, std::vector<std::string>{"at 0.75"});
    Advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"at 0.75", "end"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenOptionsTest, ClosedPathRunsThroughItsPointsAndBackLookingAhead) {
    GameObject* go = GameObject::Create("walker");
    Transform* tr = go->transform();
    // The first corner is not repeated at the end: the closed flag passed to the path below adds
    // the side that leads back to it.
    const std::vector<Vector3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    tr->SetLocalPosition(square[0]);
    auto path = std::make_shared<PathTween>(tr, square, 4.0f, 20, true);
    path->SetLookAt(0.01f);
    // A tween built directly is not known to the manager until it is added, and would not move.
    TweenManager::Instance()->Add(path);
    // Every point is on the path: some frame comes within a small distance of it.
    std::vector<float> nearest(square.size(), 1e9f);
    Advance(0);
    // 400 steps of 0.01 s cover the 4 s of the path. Its sides add up to about 40 units, so a
    // frame moves about 0.1 on average and the 0.3 allowed below leaves room for a corner that
    // falls between two frames.
    for (int i = 0; i < 400; ++i) {
        Advance(0.01f);
        for (size_t k = 0; k < square.size(); ++k)
            nearest[k] = std::min(nearest[k], (tr->localPosition() - square[k]).magnitude());
        if (i == 49) {
            // Halfway along the first side (an eighth of the way round): facing +x.
            const Vector3 fwd = tr->localRotation() * Vector3::forward();
            EXPECT_GT(fwd.x, 0.9f);
        }
    }
    // A little extra time, so that rounding in the 400 small steps cannot leave the path just
    // short of its end.
    Advance(0.1f);
    for (size_t k = 0; k < square.size(); ++k) EXPECT_LT(nearest[k], 0.3f) << k;
    noxtest::ExpectNear(tr->localPosition(), square[0], 1e-3f);  // closed: back at the start
    EXPECT_FALSE(path->IsActive());
}

TEST_F(TweenOptionsTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    GameObject* go = GameObject::Create("shaken");
    Transform* tr = go->transform();
    tr->SetLocalPosition({1, 2, 3});
    auto shake = TweenManager::Instance()->Add(std::make_shared<ShakeTween>(tr, 1.0f, Vector3{2, 2, 0}, 10, 90, false, true));
    Advance(0);
    float moved = 0;
    for (int i = 0; i < 30; ++i) {
        Advance(1.0f / 30);
        // Measured from the starting position, which the shake must return to. The strength has no
        // z part, so z must not move at all; the bounds on x and y leave a little room for
        // rounding.
        const Vector3 d = tr->localPosition() - Vector3{1, 2, 3};
        moved = std::max(moved, d.magnitude());
        EXPECT_LE(std::fabs(d.x), 2.0001f);
        EXPECT_LE(std::fabs(d.y), 2.0001f);
        EXPECT_NEAR(d.z, 0, 1e-4f);
    }
    Advance(0.1f);
    // Without this a shake that does nothing would pass every check in the loop.
    EXPECT_GT(moved, 0.1f);
    noxtest::ExpectNear(tr->localPosition(), {1, 2, 3});
    EXPECT_FALSE(shake->IsActive());
}

// With tags on, the fraction applies to the visible characters: 0.6 of the five in "abcde" is
// three, and the open tag is closed after the "c". Even at 0 the tags are written in full. With
// tags off all 28 characters count, and 0.15 of them rounds down to four.
TEST(TextTypingTest, RichTextTagsAreWrittenWhole) {
    const std::string text = "ab<color=#ff0000>cd</color>e";
    EXPECT_EQ(UiTweens::TypedPart(text, 0, true), "<color=#ff0000></color>");
    EXPECT_EQ(UiTweens::TypedPart(text, 0.6f, true), "ab<color=#ff0000>c</color>");
    EXPECT_EQ(UiTweens::TypedPart(text, 1, true), text);
    EXPECT_EQ(UiTweens::TypedPart(text, 0.15f, false), "ab<c");  // plain text: tags are characters
    EXPECT_EQ(UiTweens::TypedPart("伤害", 0.5f, true), "伤");     // whole UTF-8 characters
}

TEST_F(TweenOptionsTest, SafeModeKillsQuietlyAndOffItLogs) {
    for (bool safe : {true, false}) {
        SCOPED_TRACE(safe);
        TweenManager::Instance()->SetSafeMode(safe);
        GameObject* gone = GameObject::Create("gone");
        int done = 0;
        auto t = Tweens::Move(gone->transform(), {5, 5, 5}, 1.0f);
        t->OnComplete([&] { ++done; });
        Advance(0.1f);
        // Taken after the tween has begun and before its target goes, so the difference counts
        // what the loss itself logs.
        const size_t before = Errors();
        Object::DestroyImmediate(gone);
        // Longer than the whole tween, so a tween that ignored the loss would have completed and
        // raised done.
        Advance(2);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Errors() - before, safe ? 0u : 1u);
    }
}

TEST_F(TweenOptionsTest, CapacityRefusesBeyondTheLimitAndLogsItOnce) {
    TweenManager::Instance()->SetCapacity(2, 1);
    float v = 0;
    auto a = Value(1, 1, &v);
    auto b = Value(1, 1, &v);
    auto c = Value(1, 1, &v);
    auto d = Value(1, 1, &v);
    auto s1 = Tweens::NewSequence();
    auto s2 = Tweens::NewSequence();
    // The sequence is accepted although both tween places are taken: the two limits are counted
    // apart.
    EXPECT_TRUE(a->IsActive() && b->IsActive() && s1->IsActive());
    // A refused tween is still returned as an object, merely inactive, so the caller can go on
    // using the handle.
    EXPECT_FALSE(c->IsActive());
    EXPECT_FALSE(d->IsActive());
    EXPECT_FALSE(s2->IsActive());
    size_t limitLines = 0;
    for (const auto& e : log) limitLines += e.message.find("capacity 2") != std::string::npos ? 1 : 0;
    // Both c and d were refused, yet there is one line for the tween limit.
    EXPECT_EQ(limitLines, 1u);
    limitLines = 0;
    for (const auto& e : log) limitLines += e.message.find("sequence capacity 1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(limitLines, 1u);
    a->Kill();
    Advance(0);  // dropped: room again
    EXPECT_TRUE(Value(1, 1, &v)->IsActive());
}

TEST_F(TweenOptionsTest, CallbacksAreReleasedOnceTheTweenIsDropped) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    float v = 0;
    auto t = Value(1, 0.5f, &v);
    t->OnComplete([token] {});
    t->OnUpdate([token] {});
    // From here the two callbacks hold the last references, so the weak pointer tells whether they
    // still exist.
    token.reset();
    Advance(0);
    EXPECT_FALSE(watch.expired());
    Advance(1);  // completes and is dropped
    // The test still holds t, so the token can only be gone because the callbacks were cleared,
    // not because the tween was destroyed.
    EXPECT_TRUE(watch.expired());
}
