// The simple, bullet and pick-up movers on the simulated tween clock: one report per move,
// a new move replacing the running one, homing after a moving, standing, removed or plain
// target, the countdown completing the tween, jumps, refused speeds and unsupported forms.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../EntityFixture.h"
#include "entities/move/BulletMoveWidget.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/ITracker.h"
#include "entities/move/PickUpMoveWidget.h"
#include "entities/move/RoleTracker.h"
#include "entities/move/SimpleMoveWidget.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Vector3;

namespace noxtest {
namespace {

// An object moved by a light mover, recording what the mover reports.
template <class Mover>
class MoverAgent : public IMoveAgent {
public:
    // The object is placed before the mover is added, and the agent is set before any move starts,
    // because a move may report from inside the MoveTo call itself.
    explicit MoverAgent(Vector3 at = {}) {
        object = engine::GameObject::Create("moved");
        object->transform()->SetPosition(at);
        mover = object->AddComponent<Mover>();
        mover->SetAgent(this);
    }
    engine::GameObject* Prefab() const override { return object; }
    Vector3 Position() const override { return object->transform()->position(); }
    void SetPosition(Vector3 p) override { object->transform()->SetPosition(p); }
    void OnMoveInit() override { calls.push_back("init"); }
    void OnJumpInit() override { calls.push_back("jump"); }
    void OnJumpReached() override { calls.push_back("landed"); }
    void OnBreakMove() override { calls.push_back("break"); }
    // The position is saved at the moment of the report, so a test can check where the object was
    // then, even if more frames run afterwards.
    void OnMoveReached(bool success) override {
        calls.push_back(success ? "reached" : "failed");
        reachedAt.push_back(Position());
    }
    void OnMoveUpdate() override {}
    void OnDodgeReached() override {}
    int64_t GetID() const override { return 1; }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c == what;
        return n;
    }

    engine::GameObject* object = nullptr;
    Mover* mover = nullptr;
    std::vector<std::string> calls;
    std::vector<Vector3> reachedAt;
};

// A tracker that does not stand for a role. The homing movers accept it, but they end the flight
// almost at once, as the tests below show.
struct FixedTarget : ITracker {
    Vector3 at;
    float y = 0, z = 0;
    Vector3 Position() const override { return at; }
    float HartOffectY() const override { return y; }
    float HartOffectZ() const override { return z; }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class LightMoversTest : public EntityTest {};

TEST_F(LightMoversTest, ASecondSimpleMoveReplacesTheFirstAndOnlyItReportsItsArrival) {
    MoverAgent<SimpleMoveWidget> agent;
    // Ten frames are a third of this move, so it is still running when the next one replaces it.
    agent.mover->MoveTo(Vector3{3, 0, 0}, 3, true, false);  // 1 s
    Frames(10);
    agent.mover->MoveTo(Vector3{0, 0, 2}, 4, true, false);
    // The goal changes inside the call, before any frame runs.
    EXPECT_EQ(agent.mover->Goal(), (Vector3{0, 0, 2}));
    // 60 frames also cover the 20 that the first move had left. Had it lived on, it would have
    // reported in this time, so the single "reached" belongs to the second move.
    Frames(60);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"init", "init", "reached"}));
    ExpectNear(agent.Position(), {0, 0, 2});
    // A hop of its own lands once; StopMove ends a move without a report.
    agent.mover->JumpTo(Vector3{0, 0, 4}, 2, 4, false, 5);
    Frames(30);
    EXPECT_EQ(agent.Count("landed"), 1);
    ExpectNear(agent.Position(), {0, 0, 4});
    // 4 units at speed 1 take 120 frames. The move is stopped after 3, and the 200 frames that
    // follow would have shown a late arrival.
    agent.mover->MoveTo(Vector3{4, 0, 4}, 1, false, false);
    Frames(3);
    agent.mover->StopMove();
    Frames(200);
    // The one arrival counted here is still that of the second move.
    EXPECT_EQ(agent.Count("reached"), 1);
    EXPECT_LT(agent.Position().x, 1);
}

TEST_F(LightMoversTest, TheSimpleMoverRefusesTrackersAndSpeedsNotAboveZero) {
    MoverAgent<SimpleMoveWidget> agent;
    FixedTarget target;
    // A tracker is refused with an exception, while a bad speed is only logged and the call
    // returns.
    EXPECT_THROW(agent.mover->MoveTo(&target, 1, true), std::logic_error);
    agent.mover->MoveTo(Vector3{1, 0, 0}, 0, true, false);
    // The refusal comes before the start is reported, so there is not even an "init".
    EXPECT_TRUE(agent.calls.empty());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "must be above 0"));
    EXPECT_FALSE(agent.mover->IsInFly());
    EXPECT_FALSE(agent.mover->DodgeTo(Vector3{1, 0, 0}, 5));
}

TEST_F(LightMoversTest, ALineBulletArrivesOnceAfterDistanceOverSpeed) {
    MoverAgent<BulletMoveWidget> agent;
    agent.mover->MoveTo(Vector3{0, 0, 6}, 6, true, false);  // 1 s
    EXPECT_EQ(agent.mover->MoveType(), BulletMoveWidget::Type::Line);
    // The start is reported from inside MoveTo, with no frame run yet.
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"init"}));
    Frames(15);
    // Half the time gives half the way, 3 of 6 units. The tolerance is a little over the 0.2 units
    // of one frame.
    EXPECT_NEAR(agent.Position().z, 3, 0.25f);  // linear
    Frames(30);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"init", "reached"}));
    ExpectNear(agent.Position(), {0, 0, 6});
    // The type falls back to None on arrival, so it also tells whether a move is running.
    EXPECT_EQ(agent.mover->MoveType(), BulletMoveWidget::Type::None);
    EXPECT_THROW(agent.mover->Jump(1, 1), std::logic_error);
}

TEST_F(LightMoversTest, AHomingBulletFollowsAMovingRoleAndReportsOnce) {
    PlainRole* target = SpawnAs<PlainRole>(501, kHero);  // aim height 1.2
    ASSERT_TRUE(target);
    target->SetPosition({0, 0, 10});
    RoleTracker tracker(501);
    MoverAgent<BulletMoveWidget> agent;
    // Unlike the move to a point, the homing form reports no "init": the arrival is the only entry
    // expected in calls.
    agent.mover->MoveTo(&tracker, 8, false);
    EXPECT_EQ(agent.mover->TrackId(), 501);
    EXPECT_FLOAT_EQ(agent.mover->Speed(), 8);
    // Aimed 0.2 short of the target, at its aim height.
    ExpectNear(agent.mover->Goal(), {0, 1.2f, 9.8f});
    for (int i = 0; i < 120 && agent.calls.empty(); ++i) {
        // The target drifts 0.05 a frame, which is 1.5 units a second against the bullet's 8, so
        // the bullet can catch up. The target moves before the frame runs, and the loop ends with
        // the report, so both positions compared below belong to the same frame.
        target->SetPosition(target->Position() + Vector3{0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"reached"}));
    ASSERT_EQ(agent.reachedAt.size(), 1u);
    // By then the target has left x = 0, so a bullet still flying at its first goal would miss
    // this range once the drift is over 0.2. The 0.2 matches the distance by which the aim falls
    // short.
    EXPECT_NEAR(agent.reachedAt[0].x, target->Position().x, 0.2f);
    EXPECT_NEAR(agent.reachedAt[0].z, 10, 0.2f);
    Frames(30);
    EXPECT_EQ(agent.calls.size(), 1u);
}

TEST_F(LightMoversTest, AHomingBulletEndsAtOnceWhenItsTargetIsNoRoleOrIsRemoved) {
    FixedTarget plain;
    plain.at = {0, 0, 20};
    MoverAgent<BulletMoveWidget> first;
    // 20 units at speed 1 would take about 20 seconds, so a report after a single frame means that
    // the flight was cut short.
    first.mover->MoveTo(&plain, 1, false);
    Frames(1);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"reached"}));
    ExpectNear(first.Position(), first.mover->Goal());  // completed: placed at its goal

    PlainRole* target = SpawnAs<PlainRole>(502, kHero);
    ASSERT_TRUE(target);
    target->SetPosition({0, 0, 20});
    RoleTracker tracker(502);
    MoverAgent<BulletMoveWidget> second;
    second.mover->MoveTo(&tracker, 1, false);
    Frames(3);
    // With its role present the same flight keeps going, so the end seen below is caused by the
    // removal.
    EXPECT_TRUE(second.calls.empty());
    // The tracker was built from the id and outlives the role. The target pointer is not used
    // after this call.
    EntityMgr::Roles().RemoveData(502);
    Frames(2);
    EXPECT_EQ(second.calls, (std::vector<std::string>{"reached"}));
}

TEST_F(LightMoversTest, AStandingTargetKeepsTheTweenAndARunOutCountdownCompletesIt) {
    PlainRole* target = SpawnAs<PlainRole>(503, kHero);
    ASSERT_TRUE(target);
    target->SetPosition({0, 0, 20});
    RoleTracker tracker(503);
    MoverAgent<BulletMoveWidget> agent;
    agent.mover->MoveTo(&tracker, 2, false);
    // The tween is kept for comparison: the same one five frames later shows that a target
    // standing still does not make the mover start a new one.
    const auto tween = agent.mover->CurrentTween();
    Frames(5);
    EXPECT_EQ(agent.mover->CurrentTween(), tween);
    // The seconds left run out before the tween: it is completed at once, with one report.
    agent.mover->onUpdate(100);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"reached"}));
    EXPECT_TRUE(agent.mover->Arrived());
    ExpectNear(agent.Position(), agent.mover->Goal());
    // Completing the tween by hand must not leave a second report for later frames.
    Frames(5);
    EXPECT_EQ(agent.calls.size(), 1u);
}

TEST_F(LightMoversTest, HomingWithASpeedNotAboveZeroIsRefused) {
    FixedTarget plain;
    MoverAgent<BulletMoveWidget> agent;
    // Zero and negative speeds take the same way out: an error in the log, no report, and the type
    // left at None.
    agent.mover->MoveTo(&plain, 0, false);
    agent.mover->MoveTo(&plain, -3, false);
    EXPECT_EQ(agent.mover->MoveType(), BulletMoveWidget::Type::None);
    Frames(3);
    EXPECT_TRUE(agent.calls.empty());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "must be above 0"));
}

TEST_F(LightMoversTest, StopMoveDoesNotStopABulletsJump) {
    MoverAgent<BulletMoveWidget> agent;
    agent.mover->JumpTo(Vector3{0, 0, 4}, 3, 8, false, 1);  // 0.5 s
    EXPECT_EQ(agent.mover->MoveType(), BulletMoveWidget::Type::Parabola);
    // 5 of the jump's 15 frames, so the bullet is well off the ground when StopMove is called.
    Frames(5);
    EXPECT_GT(agent.Position().y, 0.5f);
    agent.mover->StopMove();
    Frames(30);
    // The jump runs to its end and reports its landing as if StopMove had not been called, which
    // differs from the simple mover's walk above.
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"jump", "landed"}));
    ExpectNear(agent.Position(), {0, 0, 4});
    EXPECT_TRUE(HasLog(engine::LogType::Log, "OnComplete"));
}

TEST_F(LightMoversTest, APickUpAcceleratesOntoItsTargetsAimPoint) {
    FixedTarget plain;  // not a role: a pick-up flying at it ends at once, as a bullet
    MoverAgent<PickUpMoveWidget> lost;
    lost.mover->MoveTo(&plain, 1, false);
    Frames(1);
    EXPECT_EQ(lost.calls, (std::vector<std::string>{"reached"}));

    PlainRole* target = SpawnAs<PlainRole>(504, kHero);
    ASSERT_TRUE(target);
    target->SetPosition({0, 0, 12});
    RoleTracker tracker(504);
    MoverAgent<PickUpMoveWidget> agent;
    agent.mover->MoveTo(&tracker, 2, false);
    ExpectNear(agent.mover->Goal(), {0, 1.2f, 12});  // no pull-back
    // 30 frames are one second, so the speed has grown by exactly one kAcceleration.
    Frames(30);
    EXPECT_NEAR(agent.mover->Speed(), 2 + PickUpMoveWidget::kAcceleration * 1.0f, 0.05f);
    // At a steady speed of 2 the 12 units would take 6 seconds. The loop allows 4 more after the
    // first one, so the pick-up arrives in time only because it accelerates.
    for (int i = 0; i < 120 && agent.calls.empty(); ++i) Frames(1);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"reached"}));
    EXPECT_NEAR(agent.reachedAt[0].z, 12, 0.3f);
    // The pick-up started at height 0, so it has climbed to the aim point and not just slid to the
    // target's feet.
    EXPECT_NEAR(agent.reachedAt[0].y, 1.2f, 0.3f);
}

}  // namespace
}  // namespace noxtest
