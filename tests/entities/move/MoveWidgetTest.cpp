/*
 * Drives a MoveWidget frame by frame over sloping ground and checks both where the role ends up
 * and what the mover reports. RecordingAgent carries the mover on its own object and turns its
 * callbacks into strings in one ordered list, so a test can compare order as well as count. The
 * fixture builds the ground before each test. Most tests first let the agent settle, since the
 * stop reported on a new mover's first frame would otherwise spoil exact comparisons of that list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/move/IMoveAgent.h"
#include "entities/move/ITracker.h"
#include "entities/move/MoveWidget.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

// A role stand-in: its object with a controller (radius 0.5, height 2) and a model child,
// recording every report of the mover.
class RecordingAgent : public IMoveAgent {
public:
    RecordingAgent(int64_t id, Vector3 at) : id_(id) {
        object = engine::GameObject::Create("role" + std::to_string(id));
        object->SetLayer(LayerHelper::Role());
        object->transform()->SetPosition(at);
        auto* cc = object->AddComponent<engine::CharacterController>();
        // Half the height of 2, so the capsule spans y 0 to 2 and the object's position is at its
        // feet; the tests compare that y with the ground directly.
        cc->SetCenter({0, 1, 0});
        // Turning is read from this child, which Prefab() hands to the mover, not from the object
        // that holds the controller.
        model = engine::GameObject::Create("model");
        model->transform()->SetParent(object->transform(), false);
        mover = object->AddComponent<MoveWidget>();
        mover->SetAgent(this);
    }
    engine::GameObject* Prefab() const override { return model; }
    Vector3 Position() const override { return object->transform()->position(); }
    void SetPosition(Vector3 p) override {
        // An invalid point leaves the role where it was.
        if (!MathHelper::IsInvalid(p)) object->transform()->SetPosition(p);
    }
    void OnMoveInit() override { calls.push_back("init"); }
    void OnJumpInit() override { calls.push_back("jump"); }
    void OnJumpReached() override {
        calls.push_back("landed");
        // Taken inside the callback, so the jump test measures the landing itself and not its own
        // polling loop.
        landedAt = engine::Time::time();
    }
    void OnBreakMove() override { calls.push_back("break"); }
    // One callback gives two entries: true is an arrival, false a walk that ended short of its
    // goal. A walk ended by StopMove() shows up as "break" instead.
    void OnMoveReached(bool success) override { calls.push_back(success ? "reached" : "stopped"); }
    // Counted apart from calls, as an entry per update would break the exact list comparisons.
    void OnMoveUpdate() override { ++updates; }
    void OnDodgeReached() override { calls.push_back("dodged"); }
    int64_t GetID() const override { return id_; }

    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c == what;
        return n;
    }

    engine::GameObject* object = nullptr;
    engine::GameObject* model = nullptr;
    MoveWidget* mover = nullptr;
    std::vector<std::string> calls;
    int updates = 0;
    float landedAt = 0;

private:
    int64_t id_;
};

class MoveWidgetTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = noxtest::MakeGround(50, 0.25f, 40);  // rises 1 in 4 along x
    }
    void TearDown() override {
        // The edge test sets this to 1, the id most agents here use. Left set, it would make a
        // later test's agent the main player.
        EntityMgr::Roles().PlayerID = 0;
        EngineTest::TearDown();
    }
    // Repeats the slope given to MakeGround, so the two must change together. For example, x = 8
    // gives y = 2.
    static float GroundY(float x) { return 0.25f * x; }
    // Lets a new agent settle on the ground (its first frame reports one stop).
    void Settle(RecordingAgent& agent) {
        Frames(10);
        // Only the list is emptied; updates and landedAt keep their values.
        agent.calls.clear();
    }

    noxtest::GroundScene scene;
};

}  // namespace

TEST_F(MoveWidgetTest, GroundIsSampledOnTheSlopeOnlyWhereItIsWalkable) {
    for (float x : {-30.0f, 0.0f, 7.5f, 39.0f}) {
        // The y of 123 has no part in the result: x = 7.5 must still give 1.875. The last sample,
        // 39, lies just inside the walkable limit of 40.
        Vector3 g = GameUtil::GetGround({x, 123, 2});
        EXPECT_NEAR(g.y, GroundY(x), 1e-3f) << x;
        EXPECT_NEAR(g.x, x, 1e-4f);
    }
    EXPECT_EQ(GameUtil::GetGround({45, 0, 0}), MathHelper::Invalid3);  // ground, but not walkable
    EXPECT_EQ(GameUtil::GetGround({60, 0, 0}), MathHelper::Invalid3);  // nothing
}

TEST_F(MoveWidgetTest, ARouteOfThreePointsIsWalkedOverTheSlopeToItsEnd) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    // All points have y = 0 although the ground at x = 4 is at 1, so the height during the walk
    // has to come from the ground and not from the route.
    std::vector<Vector3> route = {{4, 0, 0}, {4, 0, 4}, {-2, 0, 4}};
    agent.mover->MoveTo(route, 6, true, false);
    EXPECT_EQ(agent.calls, std::vector<std::string>{"init"});
    int frames = 0;
    // The limit of 200 frames makes a walk that never arrives fail the checks below instead of
    // hanging the run.
    while (agent.Count("reached") == 0 && frames < 200) {
        Frames(1);
        ++frames;
        Vector3 p = agent.Position();
        EXPECT_NEAR(p.y, GroundY(p.x), 0.05f) << "frame " << frames;  // on the slope all the way
    }
    EXPECT_EQ(agent.Count("reached"), 1);
    // 14 units at 6 a second, 30 frames a second: about 70 frames.
    EXPECT_NEAR(frames, 70, 4);
    Vector3 end = agent.Position();
    EXPECT_NEAR(end.x, -2, 1e-3f);
    EXPECT_NEAR(end.z, 4, 1e-3f);
    // An arrival also clears the goal.
    EXPECT_EQ(agent.mover->Goal(), MathHelper::Invalid3);
    EXPECT_GT(agent.updates, 60);
    // The model faces the last leg (towards -x).
    EXPECT_NEAR(agent.model->transform()->forward().x, -1, 1e-3f);
    Frames(5);
    EXPECT_EQ(agent.Count("reached"), 1);  // reported once
}

TEST_F(MoveWidgetTest, SpeedZeroStopsOnTheNextFrameAndBadValuesAreRefused) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    // Speed 0 is still a valid order: the walk is announced with "init" and then ends as
    // "stopped", without counting as an arrival.
    agent.mover->MoveTo(Vector3{5, 0, 0}, 0, true, false);
    Frames(1);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"init", "stopped"}));

    agent.calls.clear();
    // Each of these four calls must be refused before it changes anything: the agent hears
    // nothing, not even "init", and the jump's end time stays 0. One error for each gives the
    // minimum of 4 below.
    agent.mover->MoveTo(Vector3{NAN, 0, 0}, 3, true, false);
    agent.mover->MoveTo(Vector3{1, 0, 0}, INFINITY, true, false);
    agent.mover->Jump(NAN, 1);
    EXPECT_FALSE(agent.mover->DodgeTo({1, 0, 1}, NAN));
    EXPECT_TRUE(agent.calls.empty());
    EXPECT_GE(CountLog(engine::LogType::Error), 4);
    EXPECT_EQ(agent.mover->ParablicEndTime(), 0);
}

TEST_F(MoveWidgetTest, EachOfTwoDodgesEndsWithItsReport) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    int64_t calledWith = 0;
    // A completion takes the place of the OnDodgeReached report and receives the agent's id, hence
    // 1 in calledWith and no "dodged" entry.
    ASSERT_TRUE(agent.mover->DodgeTo({3, 0, 0}, 15, [&](int64_t id) { calledWith = id; }));
    Frames(8);  // 3 units at 15 a second: 6 frames
    EXPECT_EQ(calledWith, 1);
    EXPECT_EQ(agent.Count("dodged"), 0);
    EXPECT_NEAR(agent.Position().x, 3, 1e-3f);
    // The two-argument form after a dodge with a completion reports through the role.
    ASSERT_TRUE(agent.mover->DodgeTo({3, 0, 3}, 15));
    Frames(8);
    EXPECT_EQ(agent.Count("dodged"), 1);
    EXPECT_NEAR(agent.Position().z, 3, 1e-3f);
    EXPECT_NEAR(agent.Position().y, GroundY(3), 0.05f);
    ASSERT_TRUE(agent.mover->DodgeTo({3, 0, -3}, 15));
    // From z = 3 to z = -3 is 6 units, 12 frames at 15 a second, which leaves two to spare.
    Frames(14);
    EXPECT_EQ(agent.Count("dodged"), 2);
    EXPECT_EQ(calledWith, 1);  // not called again
    // Speed 0 with no dodge running: false, no report; with one running: it ends.
    EXPECT_FALSE(agent.mover->DodgeTo({0, 0, 0}, 0));
    EXPECT_EQ(agent.Count("dodged"), 2);
    // No frame runs between this call and the next, so this dodge is certainly still under way
    // when speed 0 ends it. The return value is false in both cases; only the report tells them
    // apart.
    ASSERT_TRUE(agent.mover->DodgeTo({0, 0, 0}, 1));
    EXPECT_FALSE(agent.mover->DodgeTo({0, 0, 0}, 0));
    EXPECT_EQ(agent.Count("dodged"), 3);
    EXPECT_FALSE(agent.mover->IsDodging());
}

TEST_F(MoveWidgetTest, AWalkInTheAirFallsOntoTheGroundAndClearsTheVerticalSpeed) {
    RecordingAgent agent(1, {8, 30, 0});
    Frames(1);
    EXPECT_EQ(agent.Count("stopped"), 1);  // the new mover's first frame
    EXPECT_NEAR(agent.Position().y, 30, 1e-4f);  // standing still, it does not fall
    // The walk takes 6 units at 2 a second, or 90 frames, so the 100 frames below cover both the
    // fall and the arrival.
    agent.mover->MoveTo(Vector3{8, 0, 6}, 2, true, false);
    float lowest = 1e9f;
    bool landed = false;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        Vector3 p = agent.Position();
        // Measured against the ground under the role, so a dip below the surface at any frame
        // shows up as a negative value.
        lowest = std::fmin(lowest, p.y - GroundY(p.x));
        EXPECT_GE(agent.mover->VerticalSpeed(), -MoveWidget::kTerminalSpeed);
        // Checked at the first contact only; landed keeps later frames on the ground from
        // repeating it.
        if (!landed && engine::HasFlag(agent.mover->CollisionFlag(), engine::CollisionFlags::Below)) {
            landed = true;
            EXPECT_EQ(agent.mover->VerticalSpeed(), 0);  // cleared on landing
            EXPECT_LT(p.z, 5);  // it fell for about 1.4 s of the 3 s walk
        }
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(lowest, -0.01f);  // never through the ground
    // On the slope the capsule's lowest sphere touches the ground a little uphill.
    EXPECT_NEAR(agent.Position().y, GroundY(8), 0.02f);
    EXPECT_NEAR(agent.Position().z, 6, 1e-3f);
    EXPECT_EQ(agent.Count("reached"), 1);
}

TEST_F(MoveWidgetTest, AJumpRisesToItsHeightAndLandsAtItsTime) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    const float start = engine::Time::time();
    agent.mover->Jump(3, 1.2f);
    EXPECT_EQ(agent.calls, std::vector<std::string>{"jump"});
    EXPECT_TRUE(agent.mover->IsInFly());
    float peak = 0;
    while (agent.Count("landed") == 0 && engine::Time::time() < start + 3) {
        Frames(1);
        peak = std::fmax(peak, agent.Position().y);
    }
    // Landing can only be noticed on a frame, so it may come up to one frame, 1/30 s, off the
    // exact time.
    EXPECT_NEAR(agent.landedAt - start, 1.2f, 1.0f / 30 + 1e-3f);
    EXPECT_NEAR(peak, 3, 0.25f);
    EXPECT_NEAR(agent.Position().y, 0.1f, 0.02f);  // placed 0.1 above the ground
    EXPECT_FALSE(agent.mover->IsInFly());
    EXPECT_TRUE(HasLog(engine::LogType::Log, "m_parablicEndTime = "));
}

TEST_F(MoveWidgetTest, AJumpAlongARouteKeepsItsArcAndAStopKeepsTheLanding) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    const float start = engine::Time::time();
    agent.mover->JumpTo({4, 0, 0}, 2, 4, true, 1);
    // JumpTo starts the walk before the jump, and each makes its own report.
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"init", "jump"}));
    float peak = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // The ground rises as the role moves along x, so the arc is measured from the slope below
        // it and not from y = 0.
        peak = std::fmax(peak, agent.Position().y - GroundY(agent.Position().x));
    }
    agent.mover->StopMove();  // the walk ends, the jump goes on
    EXPECT_EQ(agent.Count("break"), 1);
    EXPECT_TRUE(agent.mover->IsInFly());
    while (agent.Count("landed") == 0 && engine::Time::time() < start + 3) {
        Frames(1);
        peak = std::fmax(peak, agent.Position().y - GroundY(agent.Position().x));
    }
    EXPECT_EQ(agent.Count("landed"), 1);
    EXPECT_GT(peak, 1.0f);  // gravity once a frame: the arc is not cut short
}

TEST_F(MoveWidgetTest, NoJumpWithoutGroundAndTheMainPlayerStopsAtTheEdgeOfTheWalkableGround) {
    RecordingAgent lost(2, {45, 20, 0});  // above ground that is not walkable
    Frames(1);
    lost.calls.clear();
    // The ground at x = 45 lies past the walkable limit, so the jump is dropped without any
    // report.
    lost.mover->Jump(2, 1);
    EXPECT_TRUE(lost.calls.empty());
    EXPECT_FALSE(lost.mover->IsInFly());

    // The ground ends at x = 50; the goal lies beyond it, over nothing.
    RecordingAgent player(1, {46, 11.51f, 0});
    // Has to match the agent's id before the walk begins.
    EntityMgr::Roles().PlayerID = 1;
    Settle(player);
    player.mover->MoveTo(Vector3{58, 0, 0}, 6, true, false);
    // The goal is 12 units away, 60 frames at 6 a second. In 90 frames the role would have arrived
    // if nothing had stopped it, so the missing "reached" means something.
    Frames(90);
    EXPECT_EQ(player.Count("stopped"), 1);
    EXPECT_EQ(player.Count("reached"), 0);
    Vector3 p = player.Position();
    EXPECT_GT(p.x, 49.5f);
    EXPECT_LT(p.x, 51.5f);
    EXPECT_NEAR(p.y, GroundY(p.x), 0.05f);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no walkable ground"));
}

TEST_F(MoveWidgetTest, TurningEndsByTheModelsYawAndFollowsTheMotion) {
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    agent.mover->RotateTo(-90, 10);  // the same as 270
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_NEAR(agent.model->transform()->eulerAngles().y, 270, 0.2f);
    // The vector form takes a direction to face: +x is a yaw of 90.
    agent.mover->RotateToImme(Vector3{1, 0, 0});
    EXPECT_NEAR(agent.model->transform()->eulerAngles().y, 90, 1e-3f);
    agent.mover->RotateToImme(0);
    Frames(1);  // the finished turn does not come back
    EXPECT_NEAR(agent.model->transform()->eulerAngles().y, 0, 1e-3f);

    EXPECT_NEAR(MoveWidget::AngleAroundAxis({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-3f);
    // The part along the axis is dropped first, so {-1, 5, 0} counts as -x and the sign gives the
    // side. A vector parallel to the axis, as in the next check, has nothing left to measure and
    // gives 0.
    EXPECT_NEAR(MoveWidget::AngleAroundAxis({0, 0, 1}, {-1, 5, 0}, {0, 1, 0}), -90, 1e-3f);
    EXPECT_EQ(MoveWidget::AngleAroundAxis({0, 1, 0}, {1, 0, 0}, {0, 1, 0}), 0);
}

TEST_F(MoveWidgetTest, OtherTargetsWalkToTheirCurrentPosition) {
    struct Target : ITracker {
        Vector3 Position() const override { return {3, 0, 0}; }
        float HartOffectY() const override { return 0; }
        float HartOffectZ() const override { return 0; }
    } tracker;
    RecordingAgent agent(1, {0, 0.1f, 0});
    Settle(agent);
    agent.mover->MoveTo(&tracker, 6, true);
    // Three units at 6 a second take 15 frames; the second walk below is just as long.
    Frames(20);
    EXPECT_EQ(agent.Count("reached"), 1);
    EXPECT_NEAR(agent.Position().x, 3, 1e-3f);
    auto* marker = engine::GameObject::Create("marker");
    marker->transform()->SetPosition({3, 0, 3});
    agent.mover->MoveTo(marker->transform(), 6, true, false);
    Frames(20);
    EXPECT_EQ(agent.Count("reached"), 2);
    EXPECT_NEAR(agent.Position().z, 3, 1e-3f);
    // The cast selects the tracker overload, as a bare nullptr has no pointer type of its own. A
    // null tracker is logged as an error.
    agent.mover->MoveTo(static_cast<ITracker*>(nullptr), 6, true);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "no tracker"));
}
