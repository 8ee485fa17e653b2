// The role state base, the transition rules of the idle, run and free-motion states, and the
// idle, run and any-motion behaviour on a spawned role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/EntityFixture.h"
#include "support/GroundScene.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/move/IMove.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/AvatarRunState.h"
#include "entities/states/CGIdleState.h"
#include "entities/states/CGRunState.h"
#include "entities/states/CpuIdleState.h"
#include "entities/states/CpuRunState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/MainPlayerRunState.h"
#include "entities/states/PetRunState.h"
#include "entities/states/RobotRunState.h"
#include "entities/states/RunState.h"
#include "entities/states/StateFlagsString.h"
#include "entities/states/TranIdleState.h"
#include "entities/states/TranRunState.h"
#include "entities/states/TranSycRunState.h"
#include "entities/states/TruckRunState.h"

using engine::Vector3;

namespace {

// A state standing for a requested name.
class Named : public RoleStateBase {
public:
    // Only the flag matters here: the name behind ActionFlag() comes from it, so one class can
    // stand for any requested state without an owner or an Awake call.
    explicit Named(StateFlags flag) : RoleStateBase(flag) {}
};

// Records also the id-only, int and no-value commands the states send.
class StateSink : public noxtest::EntityCommandSink {
public:
    // Each overload appends to the same list, so Of() finds a command by id whichever way it was
    // sent. An int32_t argument is kept as text in the third field, with the 64-bit field left at
    // 0.
    void call(LuaCallCmd id) override { calls.push_back({id, 0, ""}); }
    void callLong(LuaCallCmd id, int64_t a) override { calls.push_back({id, a, ""}); }
    void callInt(LuaCallCmd id, int32_t a) override { calls.push_back({id, 0, std::to_string(a)}); }
};

class RoleStatesTest : public noxtest::EntityTest {
protected:
    // The order matters: the base fixture is set up first, then its inherited sink is replaced.
    // Release drops the previous receiver before the new one is registered, so commands sent by
    // roles spawned in a test body are recorded here.
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
        sink = std::make_shared<StateSink>();
        VelaLuaCallMgr::Release();
        VelaLuaCallMgr::Register(sink);
    }
    std::shared_ptr<BeAttackData> Hit(int32_t forceHit) {
        auto hit = std::make_shared<BeAttackData>();  // fresh: IsDispose only once given back
        hit->forceHit = forceHit;
        return hit;
    }
    Role* SpawnRole(int64_t id) { return Spawn(id); }
    // Counts from the start of the test, including commands sent while spawning. A test interested
    // only in later commands has to take a baseline first.
    int Count(LuaCallCmd cmd) const { return static_cast<int>(sink->Of(cmd).size()); }
};

}  // namespace

// The rules of every idle, run and free-motion state class for the requests that decide them:
// "BeAttack" with and without a forced hit record, for a monster and another owner, and the
// other names, which every one of these states allows.
TEST_F(RoleStatesTest, AllowMatrix) {
    // The two owners exist as records only, with no spawned role. Their ids are what the owner
    // loop runs over, and id 2 has to stay the monster.
    Record(1, RoleType::Entity);
    Record(2, RoleType::Monster);
    using Make = std::function<std::shared_ptr<RoleStateBase>()>;
    struct Row {
        const char* name;
        Make make;
        // Exactly one of the two flags is true in each row. A class named as a run state may still
        // belong to the second kind, as AvatarRunState does.
        bool runRule;     // RunState's BeAttack rule
        bool beAttackAll; // BeAttack always allowed
    };
    const std::vector<Row> rows = {
        {"IdleState", [] { return std::make_shared<IdleState>(); }, false, true},
        {"CGIdleState", [] { return std::make_shared<CGIdleState>(); }, false, true},
        {"TranIdleState", [] { return std::make_shared<TranIdleState>(); }, false, true},
        {"CpuIdleState", [] { return std::make_shared<CpuIdleState>(); }, false, true},
        {"CpuRunState", [] { return std::make_shared<CpuRunState>(); }, false, true},
        {"CGRunState", [] { return std::make_shared<CGRunState>(); }, false, true},
        {"AnyMotionState", [] { return std::make_shared<AnyMotionState>(); }, false, true},
        {"RunState", [] { return std::make_shared<RunState>(); }, true, false},
        {"MainPlayerRunState", [] { return std::make_shared<MainPlayerRunState>(); }, true, false},
        {"PetRunState", [] { return std::make_shared<PetRunState>(); }, true, false},
        {"RobotRunState", [] { return std::make_shared<RobotRunState>(); }, true, false},
        {"TranRunState", [] { return std::make_shared<TranRunState>(); }, true, false},
        {"TranSycRunState", [] { return std::make_shared<TranSycRunState>(); }, true, false},
        {"TruckRunState", [] { return std::make_shared<TruckRunState>(); }, true, false},
        {"AvatarRunState", [] { return std::make_shared<AvatarRunState>(); }, false, true},
    };
    Named beAttack(StateFlags::BeAttack);
    for (const Row& row : rows) {
        for (int64_t owner : {1, 2}) {
            // A new state for each owner, so nothing carries over from the previous Awake.
            auto state = row.make();
            state->Awake(nullptr, owner);
            for (StateFlags other : {StateFlags::Idle, StateFlags::Run, StateFlags::Dead, StateFlags::SkillAttack,
                                     StateFlags::Jump, StateFlags::Destroy}) {
                Named next(other);
                EXPECT_TRUE(state->Allow(next, nullptr)) << row.name << " -> " << next.ActionFlag();
            }
            const bool monster = owner == 2;
            // -1 stands for a request without a hit record; it is never stored in one.
            for (int32_t force : {-1, ForceHitType::NO, ForceHitType::YES}) {
                auto hit = force < 0 ? nullptr : Hit(force);
                auto args = hit ? FSMArgs::create({hit}) : FSMArgs::create({});
                // For RunState, owner 1 with NO gives false || (true && (false || false)), a
                // refusal. Owner 2 with NO is allowed because it is a monster, and owner 1 with
                // YES because the hit is forced.
                const bool expected = row.beAttackAll || (row.runRule && (monster || force == ForceHitType::YES));
                EXPECT_EQ(state->Allow(beAttack, args), expected)
                    << row.name << " owner " << owner << " forceHit " << force;
                // Checked in both directions: an accepted hit must still be live, since the state
                // that is entered may need it. The local shared_ptr keeps the record readable
                // after the request.
                if (hit) EXPECT_EQ(hit->IsDispose(), !expected) << row.name << ": a refused hit goes back to its pool";
            }
            // A hit request whose argument 0 is not a hit record carries no force.
            if (row.runRule && !monster)
                EXPECT_FALSE(state->Allow(beAttack, FSMArgs::create({ForceHitType::YES})));
        }
    }
}

TEST_F(RoleStatesTest, StateBaseFindsOwnerRecordAndMasterByIdOnly) {
    Role* master = SpawnRole(10);
    Role* pet = SpawnRole(11);
    ASSERT_TRUE(master && pet);
    // The link is written in the pet's record, not on either role object, so Master() takes two
    // lookups: record 11, then role 10.
    EntityMgr::Roles().GetData(11)->MasterId = 10;
    IdleState state;
    state.Awake(nullptr, 11);
    EXPECT_EQ(state.Owner(), pet);
    EXPECT_EQ(state.Data(), EntityMgr::Roles().GetData(11));
    EXPECT_EQ(state.Master(), master);
    EXPECT_EQ(state.ActionFlag(), "Idle");
    // Role 10 is left alone, yet Master() becomes null as well, because the id leading to it was
    // in the removed record. The pet and master pointers are not dereferenced from here on.
    EntityMgr::Roles().RemoveData(11);
    EXPECT_EQ(state.Owner(), nullptr);
    EXPECT_EQ(state.Master(), nullptr);
    state.Execute(nullptr);  // owner gone: nothing
}

TEST_F(RoleStatesTest, IdleToRunAndBack) {
    Role* role = SpawnRole(20);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    // Baseline taken before the run, because the role is already in Idle and may have reported it.
    const int idles = Count(LuaCallCmd::onIdle);
    role->Kick({0, 0, 0});
    // The target takes the role's current height, which keeps the move level and leaves x as the
    // distance to check.
    const Vector3 target(3, role->Position().y, 0);
    ASSERT_EQ(role->TransFSM(StateFlags::Run, FSMArgs::create({target, 6.0f, true})), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    // The frame limit turns a run that never arrives into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 60 && role->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    EXPECT_NEAR(role->Position().x, 3, 0.05);
    EXPECT_GT(Count(LuaCallCmd::onIdle), idles);  // arrival: idle tells Lua 24
}

TEST_F(RoleStatesTest, RunRequestWithoutAVectorTargetStartsNoMove) {
    Role* role = SpawnRole(21);
    ASSERT_NE(role, nullptr);
    role->Kick({0, 0, 0});
    const Vector3 before = role->Position();
    // The state change itself succeeds; only the move is missing. With nothing to arrive at, the
    // role is still in Run after ten frames rather than falling back to Idle.
    EXPECT_EQ(role->TransFSM(StateFlags::Run, FSMArgs::create({std::string("north"), 6.0f})), FSMChangeStatu::Success);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    Frames(10);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
    EXPECT_NEAR(role->Position().x, before.x, 1e-4);
    EXPECT_NEAR(role->Position().z, before.z, 1e-4);
}

TEST_F(RoleStatesTest, PathOfThreeLegsRunsThreeRequestsAndCompletesOnce) {
    Role* role = SpawnRole(22);
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().GetData(22)->MoveSpeed = 5;
    role->Kick({0, 0, 0});
    const float y = role->Position().y;
    // From the origin the legs lead to (1, 0), (1, 1) and (2, 1) in x and z, three units in all.
    role->PathRequestComplete({{1, y, 0}, {1, y, 1}, {2, y, 1}});
    // Leaving Run between two legs would end this loop early, and the position checks would then
    // fail at a corner such as x = 1. They also catch a path that never started, where Idle alone
    // would pass.
    for (int i = 0; i < 120 && role->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    EXPECT_NEAR(role->Position().x, 2, 0.05);
    EXPECT_NEAR(role->Position().z, 1, 0.05);
}

TEST_F(RoleStatesTest, MarkedRoleDiesAtTheNextResetEvent) {
    Role* role = SpawnRole(23);
    ASSERT_NE(role, nullptr);
    FSMWidget* fsm = role->FSM();
    // A "Dead" state to be sent to: any state of that name.
    fsm->AddState(std::make_shared<Named>(StateFlags::Dead));
    // The mark must not act by itself: entering Idle keeps the role there, and only the reset
    // event that follows sends it to Dead.
    EntityMgr::Roles().GetData(23)->SetIsNeedDoDeath(true);
    fsm->ChangeState("Idle");
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    fsm->resetEvent(engine::AnimationEvent{});
    EXPECT_EQ(fsm->CurrentStateFlag, "Dead");
}

TEST_F(RoleStatesTest, MainPlayerRunWhileRidingStartsNoMoveButTellsLua29) {
    Role* role = SpawnRole(24);
    ASSERT_NE(role, nullptr);
    // Added before the request so that Run is handled by the main player's state.
    role->FSM()->AddState(std::make_shared<MainPlayerRunState>());
    role->Kick({0, 0, 0});
    // The lock is what makes the role count as riding. It is set before Run is requested, so the
    // target five units away must leave x unchanged.
    role->SetMoveLockState(true);
    const Vector3 before = role->Position();
    role->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(5, before.y, 0), 6.0f, true}));
    Frames(10);
    EXPECT_NEAR(role->Position().x, before.x, 1e-4);
    ASSERT_EQ(Count(LuaCallCmd::stateVoidePlay), 1);
    // Leaving Run is what sends the stop-audio command, so it is counted only after this change.
    role->TransFSM(StateFlags::Idle);
    EXPECT_EQ(Count(LuaCallCmd::OnStopRunAudio), 1);
}

TEST_F(RoleStatesTest, DestroyedRoleRefusesEverythingButDestroy) {
    Record(3, RoleType::Monster);
    DestroyState state;
    state.Awake(nullptr, 3);
    // Walks the enum values from 0 through Buff; a flag numbered after Buff would not be covered.
    for (int32_t flag = 0; flag <= static_cast<int32_t>(StateFlags::Buff); ++flag) {
        Named next(static_cast<StateFlags>(flag));
        const bool destroy = next.ActionFlag() == "Destroy";
        auto hit = Hit(ForceHitType::YES);
        EXPECT_EQ(state.Allow(next, FSMArgs::create({hit})), destroy) << next.ActionFlag();
        // Only a refused BeAttack gives its hit back. A refused Dead request carrying the same
        // argument leaves it untouched. The forced hit on a monster, which RunState would accept,
        // is refused here too.
        EXPECT_EQ(hit->IsDispose(), next.ActionFlag() == "BeAttack") << next.ActionFlag();
    }
}
