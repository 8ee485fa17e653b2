/*
 * Spawns roles in the entity fixture and checks how they size their controller, change state, walk
 * a path, dodge and die. The tests give a role probe states: a state change calls a probe's
 * Execute, the "Run" probe passes the requested point to the role's mover, and the arrival comes
 * back through OnMoveReached, which sends the role to "Idle". What the role reports outward lands
 * in the fixture's sink, so a test that counts messages clears the sink, or a probe's record, just
 * before the step it measures.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/EntityRole.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/move/MoveWidget.h"
#include "entities/states/BaseState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/Transform.h"
#include "support/GroundScene.h"
#include "EntityFixture.h"

using engine::Vector3;

namespace {

// A state that records what reaches it. "Run" walks to the requested point through the
// role's mover and goes idle at the end; "Idle" reports idling, as the role states do.
class ProbeState : public BaseState {
public:
    ProbeState(std::string flag, MoveFlags move = MoveFlags::Normal) : BaseState(std::move(flag)), move_(move) {}
    MoveFlags MoveFlag() const override { return move_; }
    // The arguments are read by place: 0 the point, 1 the speed, 2 a flag for the mover. A null
    // `data` still counts as an entry but starts no move, so TransRunFSM(nullptr) leaves the role
    // standing in its run or crawl state.
    void Execute(const std::shared_ptr<FSMArgs>& data) override {
        ++entered;
        Role* role = EntityMgr::Roles().GetRole<Role>(OwnerID());
        if (!role) return;
        // The path test's single onIdle message depends on this call.
        if (ActionFlag() == StateFlagsString::Idle()) role->InIdle();
        if (data && (ActionFlag() == StateFlagsString::Run() || ActionFlag() == StateFlagsString::Crawl()))
            role->TheMove()->MoveTo(data->GetParam<Vector3>(0), data->GetParam<float>(1), data->GetParam<bool>(2), false);
    }
    // Arrivals are recorded in whichever state receives them, "Idle" included, but only "Run"
    // leaves for "Idle"; the other states stay as they are.
    void OnMoveReached(bool success) override {
        reached.push_back(success);
        if (ActionFlag() == StateFlagsString::Run()) ChangeState(StateFlagsString::Idle());
    }
    void EnterIdle(const engine::AnimationEvent&) override {}
    void EndSkill(const engine::AnimationEvent&) override {}
    void EnterAttack(const engine::AnimationEvent&) override {}
    void EnterAttackBack(const engine::AnimationEvent&) override {}
    void EnterUp(const engine::AnimationEvent&) override {}
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnMoveUpdate() override {}
    void OnBreakMove() override {}
    void Complete() override {}
    void Pause() override {}
    void Resume() override {}

    int entered = 0;
    std::vector<bool> reached;

private:
    MoveFlags move_;
};

class RoleTest : public noxtest::EntityTest {
protected:
    // A spawned role with probe states for the names given, at rest in Idle.
    Role* SpawnWithStates(int64_t id, std::initializer_list<std::pair<const char*, MoveFlags>> states) {
        Role* role = SpawnAs<noxtest::PlainRole>(id);
        if (!role) return nullptr;
        for (auto [name, flag] : states) {
            auto state = std::make_shared<ProbeState>(name, flag);
            // The map keeps a bare pointer; the state lives on only through the shared pointer
            // given to the role's state machine, so a probe must not be read once its role has let
            // go of it.
            probes[name] = state.get();
            role->FSM()->AddState(state);
        }
        return role;
    }
    // Keyed by state name alone: a second role spawned with the same names in one test would
    // replace the first one's entries.
    std::map<std::string, ProbeState*> probes;
};

}  // namespace

TEST_F(RoleTest, TheControllerIsSizedFromTheModelRow) {
    EntityRole* role = Spawn(30);
    ASSERT_TRUE(role);
    // A reference to the role's own row, so the heights and volumes written below are what
    // setCharacterController reads next.
    ModelInfo& row = *role->Data()->Model();
    // Both radii fit volume / 2 + 0.5: volume 2 gives 1.5, volume 1 gives 1.0.
    struct Case {
        float height, volume, radius;
    } cases[] = {{3, 2, 1.5f}, {3, 1, 1.0f}};
    for (const Case& c : cases) {
        row.height = c.height;
        row.volume = c.volume;
        role->setCharacterController();
        engine::CharacterController* cc = role->CC();
        ASSERT_TRUE(cc);
        EXPECT_FLOAT_EQ(cc->radius(), c.radius);
        EXPECT_FLOAT_EQ(cc->height(), c.height);
        // The centre sits at half the height (1.5 for a height of 3), which puts the controller's
        // foot at the role's origin.
        EXPECT_EQ(cc->center(), Vector3(0, c.height / 2, 0));
        EXPECT_FLOAT_EQ(role->Volume(), c.volume);
    }
    // The same controller is resized, not a second one added.
    EXPECT_EQ(role->gameObject()->GetComponents<engine::CharacterController>().size(), 1u);

    // Without a model row the role still gets a controller, of the default size, and a warning is
    // logged.
    EntityRole* plain = Spawn(31, kNoRow);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->CC());
    EXPECT_FLOAT_EQ(plain->CC()->radius(), Role::kDefaultRadius);
    EXPECT_FLOAT_EQ(plain->CC()->height(), Role::kDefaultHeight);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no model row"));
}

TEST_F(RoleTest, StateChangesRunWalkOrCrawlAndADisposedRoleAnswersInvalid) {
    Role* role = SpawnWithStates(32, {{"Idle", MoveFlags::Normal},
                                      {"Run", MoveFlags::Normal},
                                      {"CrawlIdle", MoveFlags::Crawl},
                                      {"Crawl", MoveFlags::Crawl}});
    ASSERT_TRUE(role);
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
    // The null argument means no destination, so nothing ends this run by itself and TransIdleFSM
    // has to.
    EXPECT_EQ(role->TransRunFSM(nullptr), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    EXPECT_EQ(role->TransIdleFSM(), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    EXPECT_EQ(role->TransFSM(StateFlags::CrawlIdle), FSMChangeStatu::Success);
    EXPECT_EQ(role->TransRunFSM(nullptr), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Crawl");  // a crawling role crawls on
    EXPECT_EQ(role->TransIdleFSM(), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "CrawlIdle");

    // Records: a null hit changes nothing; a break while not casting fails and sends nothing.
    role->setLastAttack(5);
    role->BeAttack(nullptr);
    EXPECT_EQ(role->LastAttacker(), 5);
    EXPECT_EQ(role->BreakAttack(), FSMChangeStatu::Fail);
    auto hit = std::make_shared<BeAttackData>();
    hit->Launther = 77;
    // The role has no "BeAttack" state here, yet the hit's Launther still becomes the last
    // attacker.
    role->BeAttack(hit);
    EXPECT_EQ(role->LastAttacker(), 77);
    EXPECT_TRUE(sink->Of(LuaCallCmd::onBreakAttack).empty());
    role->onAttack(9);
    ASSERT_EQ(sink->Of(LuaCallCmd::ReqOnAttack).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::ReqOnAttack)[0].value, "9");

    // From here on the role object is still called, but each state change must be refused with
    // Invalid, whichever state is asked for.
    role->Dispose();
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Invalid);
    // Pins the number behind Invalid as well as the name: reordering the enum would fail here.
    EXPECT_EQ(static_cast<int>(role->TransFSM(StateFlags::Run)), 3);
    EXPECT_EQ(role->TransRunFSM(nullptr), FSMChangeStatu::Invalid);
    EXPECT_EQ(role->TransIdleFSM(), FSMChangeStatu::Invalid);
}

TEST_F(RoleTest, AThreePointPathIsWalkedOnTheGroundAndEndsIdle) {
    noxtest::MakeGround(50, 0.1f, 40);
    Role* role = SpawnWithStates(33, {{"Idle", MoveFlags::Normal}, {"Run", MoveFlags::Normal}});
    ASSERT_TRUE(role);
    role->Data()->MoveSpeed = 6;
    role->SetPosition({0, 0.05f, 0});
    ASSERT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
    // Entering "Idle" above has already reported idling; without this the count of onIdle at the
    // end would not be one.
    sink->calls.clear();
    // Three legs of 3 units each, 9 in all, take about 1.5 seconds at speed 6. The points differ
    // in x and z from leg to leg, so a skipped corner shows in the count of runs.
    role->PathRequestComplete({{3, 0, 0}, {3, 0, 3}, {0, 0, 3}});
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    // The frame limit lets a stuck role fail the check below instead of looping forever.
    for (int i = 0; i < 90 && role->FSM()->CurrentStateFlag != "Idle"; ++i) Frames(1);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    Vector3 p = role->Position();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.z, 3, 1e-3f);
    EXPECT_NEAR(p.y, 0, 0.05f);
    EXPECT_EQ(probes["Run"]->entered, 3);  // one run for each point
    EXPECT_EQ(probes["Run"]->reached, std::vector<bool>{true});  // told once, at the end
    ASSERT_EQ(sink->Of(LuaCallCmd::onIdle).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onIdle)[0].roleId, 33);

    // An empty answer ends the move as reached at once.
    probes["Idle"]->reached.clear();
    // The role rests in "Idle" now, so that probe, not the "Run" one, is told of the arrival, and
    // it stays where it is.
    role->PathRequestComplete({});
    EXPECT_EQ(probes["Idle"]->reached, std::vector<bool>{true});
}

TEST_F(RoleTest, ADodgeEndsWithCommand31AndADeadRoleIsNoTarget) {
    noxtest::MakeGround();
    Role* role = SpawnWithStates(34, {{"Idle", MoveFlags::Normal}, {"Dead", MoveFlags::Normal}});
    ASSERT_TRUE(role);
    role->SetPosition({0, 0.05f, 0});
    ASSERT_TRUE(role->TheMove()->DodgeTo({2, 0, 0}, 10));
    ASSERT_TRUE(role->TheMove()->DodgeTo({2, 0, 0}, 10));  // the second replaces the first
    Frames(10);
    // Two dodges were started but one message is expected: the replaced dodge must not report an
    // end of its own.
    ASSERT_EQ(sink->Of(LuaCallCmd::OnDodgeState).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::OnDodgeState)[0].roleId, 34);
    EXPECT_EQ(role->TheMove(), role->GetComponent<MoveWidget>());

    EXPECT_TRUE(role->isAbleToEnemy());
    // The "Dead" probe only records its entry, so the changed answer below comes from the state
    // the role is in, not from anything the state did.
    role->TransFSM(StateFlags::Dead);
    EXPECT_FALSE(role->isAbleToEnemy());
}
