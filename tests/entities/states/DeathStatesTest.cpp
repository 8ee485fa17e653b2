// The death, destroy and revive states on spawned roles and the simulated clock: each death
// path tells Lua once that the death is complete, a revived role is not destroyed by a stale
// delay, monsters are thrown away from their killer or flee, avatars fade out; and the
// transition rules of these states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/MonsterDeadState.h"
#include "entities/states/ReviveState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class Named : public RoleStateBase {
public:
    explicit Named(StateFlags flag) : RoleStateBase(flag) {}
};

class DeathStatesTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
        VelaTimer::TimerMgr::Initilize();
    }
    void TearDown() override {
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // A spawned role of that type standing at position, its dead state D and destroy state S.
    template <class D, class S = DestroyState>
    Role* Dying(int64_t id, RoleType type, Vector3 position = {0, 0, 0}) {
        Role* role = Spawn(id);
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->SetType(static_cast<int32_t>(type));
        EntityMgr::Roles().GetData(id)->MoveSpeed = 4;
        role->FSM()->AddState(std::make_shared<D>());
        role->FSM()->AddState(std::make_shared<S>());
        role->FSM()->AddState(std::make_shared<ReviveState>());
        role->Kick(position);
        return role;
    }
    void Seconds(float s) {
        const float start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < s) Frames(1);
    }
    int DeathReports(int64_t id) const {
        int n = 0;
        for (const auto& c : sink->Of(LuaCallCmd::ReqOnDeathComplete)) n += c.roleId == id;
        return n;
    }
    static const std::string& State(Role* role) { return role->FSM()->CurrentStateFlag; }

    // The type and argument 0 of the role's current material effect ({None, -1} when idle).
    static std::pair<int32_t, float> Effect(Role* role) {
        BaseRoleEffect* e = role->Effect() ? role->Effect()->CurrentEffect() : nullptr;
        if (!e) return {0, -1.0f};
        return {static_cast<int32_t>(e->Rtype()), e->args().GetParam<float>(0)};
    }
};

}  // namespace

// What each death, destroy and revive state refuses, for every state name; a refused hit
// record goes back to its pool.
TEST_F(DeathStatesTest, AllowMatrix) {
    Record(1, RoleType::Monster);
    using Make = std::function<std::shared_ptr<RoleStateBase>()>;
    const std::vector<std::string> deadRefuses = {"Idle",         "Resume",      "Run",      "Dead", "Attack",
                                                  "NormalAttack", "SkillAttack", "BeAttack", "Crawl", "CrawlIdle"};
    struct Row {
        const char* name;
        Make make;
        std::vector<std::string> refused;  // with allowOnly false: the names refused
        bool allowOnly = false;             // refused lists the only names allowed instead
    };
    const std::vector<Row> rows = {
        {"DeadState", [] { return std::make_shared<DeadState>(); }, deadRefuses},
        {"DestroyDeadState", [] { return std::make_shared<DestroyDeadState>(); }, deadRefuses},
        {"PlayerDeadState", [] { return std::make_shared<PlayerDeadState>(); }, deadRefuses},
        {"AltarDeadState", [] { return std::make_shared<AltarDeadState>(); }, deadRefuses},
        {"MonsterDeadState", [] { return std::make_shared<MonsterDeadState>(); }, deadRefuses},
        {"MonsterEscapeDeadState", [] { return std::make_shared<MonsterEscapeDeadState>(); }, deadRefuses},
        {"TrapDeadState", [] { return std::make_shared<TrapDeadState>(); }, deadRefuses},
        {"DestroyState", [] { return std::make_shared<DestroyState>(); }, {"Destroy"}, true},
        {"AvatarDestroyState", [] { return std::make_shared<AvatarDestroyState>(); }, {"Dead", "Revive", "BeAttack"}, true},
        {"ReviveState", [] { return std::make_shared<ReviveState>(); }, {"Revive", "BeAttack", "Dead"}},
        {"AvatarReviveState", [] { return std::make_shared<AvatarReviveState>(); }, {"Revive", "BeAttack", "Dead"}},
    };
    for (const Row& row : rows) {
        std::shared_ptr<RoleStateBase> state = row.make();
        state->Awake(nullptr, 1);
        for (int32_t flag = 0; flag <= static_cast<int32_t>(StateFlags::Buff); ++flag) {
            Named next(static_cast<StateFlags>(flag));
            const std::string& name = next.ActionFlag();
            const bool listed = std::find(row.refused.begin(), row.refused.end(), name) != row.refused.end();
            const bool allowed = row.allowOnly ? listed : !listed;
            auto hit = std::make_shared<BeAttackData>();
            EXPECT_EQ(state->Allow(next, FSMArgs::create({hit})), allowed) << row.name << " -> " << name;
            if (name == "BeAttack") EXPECT_EQ(hit->IsDispose(), !allowed) << row.name;
        }
    }
}

// A follower dies, is handed to "Destroy" 2 s later and Lua hears of it once, then; it cannot
// be sent back to idle or run meanwhile, and the mover stops.
TEST_F(DeathStatesTest, FollowerIsDestroyedTwoSecondsAfterItsDeathAndTellsLuaOnce) {
    Role* role = Dying<DestroyDeadState>(1, RoleType::Entity);
    ASSERT_NE(role, nullptr);
    role->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(10, 0, 0), 5.0f, true}));
    Frames(2);
    ASSERT_EQ(role->TransFSM(StateFlags::Dead), FSMChangeStatu::Success);
    const float x = role->Position().x;
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Fail);
    EXPECT_EQ(role->TransRunFSM(FSMArgs::create({Vector3(10, 0, 0), 5.0f, true})), FSMChangeStatu::Fail);
    Seconds(1.9f);
    EXPECT_EQ(State(role), "Dead");
    EXPECT_EQ(DeathReports(1), 0);
    EXPECT_NEAR(role->Position().x, x, 1e-4);
    Seconds(0.2f);
    EXPECT_EQ(State(role), "Destroy");
    Seconds(3);
    EXPECT_EQ(DeathReports(1), 1);
}

// A role revived within its destroy delay is not destroyed when the delay would have ended.
TEST_F(DeathStatesTest, RoleRevivedWithinTheDelayStaysAlive) {
    Role* role = Dying<DestroyDeadState>(1, RoleType::Entity);
    ASSERT_NE(role, nullptr);
    role->TransFSM(StateFlags::Dead);
    auto* dead = dynamic_cast<DeadState*>(role->FSM()->GetState("Dead"));
    EXPECT_GT(dead->DelayTimerId(), 0);
    Seconds(1);
    ASSERT_EQ(role->TransFSM(StateFlags::Revive), FSMChangeStatu::Success);
    EXPECT_EQ(dead->DelayTimerId(), -1);
    EXPECT_EQ(role->TransFSM(StateFlags::Dead), FSMChangeStatu::Fail);  // still getting up
    role->FSM()->resetEvent(engine::AnimationEvent{});
    EXPECT_EQ(State(role), "Idle");
    Seconds(2);
    EXPECT_EQ(State(role), "Idle");
    EXPECT_EQ(DeathReports(1), 0);
    // A second death runs its own full delay.
    role->TransFSM(StateFlags::Dead);
    Seconds(2.1f);
    EXPECT_EQ(State(role), "Destroy");
    EXPECT_EQ(DeathReports(1), 1);
}

// A role removed during its delay is left alone when the delay ends.
TEST_F(DeathStatesTest, RoleRemovedDuringTheDelayIsLeftAlone) {
    Role* role = Dying<DestroyDeadState>(1, RoleType::Entity);
    ASSERT_NE(role, nullptr);
    role->TransFSM(StateFlags::Dead);
    role->Dispose();
    Seconds(2.5f);
    EXPECT_EQ(DeathReports(1), 0);
}

// Players tell Lua at once and stay dead; traps are destroyed at once; altars after 2 s
// without a death animation.
TEST_F(DeathStatesTest, PlayerTrapAndAltarDeaths) {
    Role* player = Dying<PlayerDeadState>(1, RoleType::Player);
    Role* trap = Dying<TrapDeadState>(2, RoleType::Trap, {5, 0, 0});
    Role* altar = Dying<AltarDeadState>(3, RoleType::Altar, {-5, 0, 0});
    ASSERT_TRUE(player && trap && altar);
    player->TransFSM(StateFlags::Dead);
    trap->TransFSM(StateFlags::Dead);
    altar->TransFSM(StateFlags::Dead);
    EXPECT_EQ(DeathReports(1), 1);
    EXPECT_EQ(State(trap), "Destroy");
    EXPECT_EQ(DeathReports(2), 1);
    EXPECT_EQ(State(altar), "Dead");
    EXPECT_FALSE(altar->TheAnimator()->animator()->GetBool("dead"));
    EXPECT_TRUE(player->TheAnimator()->animator()->GetBool("dead"));
    Seconds(2.1f);
    EXPECT_EQ(State(player), "Dead");
    EXPECT_EQ(State(altar), "Destroy");
    EXPECT_EQ(DeathReports(1), 1);
    EXPECT_EQ(DeathReports(2), 1);
    EXPECT_EQ(DeathReports(3), 1);
}

// A monster is thrown 1.5 units away from its killer; without a known killer backwards along
// its own forward; over a gap behind itself and 5 units lower, whatever the killer's place.
// After 2 s a plain monster is destroyed, a monster of another type (73) stays dead.
TEST_F(DeathStatesTest, MonsterIsThrownAwayFromItsKiller) {
    Role* killer = Spawn(9);
    ASSERT_NE(killer, nullptr);
    killer->Kick({0, 0, 5});  // north of the first monster
    Role* south = Dying<MonsterDeadState>(1, RoleType::Monster, {0, 0, 0});
    Role* unknown = Dying<MonsterDeadState>(2, RoleType::Monster, {10, 0, 0});
    Role* gap = Dying<MonsterDeadState>(3, RoleType::Monster, {200, 0, 0});
    Role* dragon = Dying<MonsterDeadState>(4, static_cast<RoleType>(73), {-10, 0, 0});
    ASSERT_TRUE(south && unknown && gap && dragon);
    unknown->LookAt(90.0f);  // facing +x
    gap->LookAt(0.0f);       // facing +z
    south->setLastAttack(9);
    gap->setLastAttack(9);
    const Vector3 gapStart = gap->Position();
    for (Role* r : {south, unknown, gap, dragon}) r->TransFSM(StateFlags::Dead);
    Seconds(0.5f);
    EXPECT_NEAR(south->Position().x, 0, 0.05);
    EXPECT_NEAR(south->Position().z, -1.5, 0.1);
    EXPECT_NEAR(unknown->Position().x, 8.5, 0.1);
    EXPECT_NEAR(unknown->Position().z, 0, 0.05);
    // Over the gap: behind along its own forward (not away from the killer), dropping towards
    // the point 5 lower.
    EXPECT_NEAR(gap->Position().x, gapStart.x, 0.05);
    EXPECT_NEAR(gap->Position().z, gapStart.z - 1.5, 0.1);
    EXPECT_LT(gap->Position().y, gapStart.y - 1);
    Seconds(1.6f);
    EXPECT_EQ(State(south), "Destroy");
    EXPECT_EQ(DeathReports(1), 1);
    EXPECT_EQ(State(dragon), "Dead");
    EXPECT_EQ(DeathReports(4), 0);
}

// An escaping monster runs 8 units straight away from its killer and is destroyed after 1 s.
TEST_F(DeathStatesTest, EscapingMonsterFleesFromItsKiller) {
    Role* killer = Spawn(9);
    ASSERT_NE(killer, nullptr);
    killer->Kick({-5, 0, 0});
    Role* monster = Dying<MonsterEscapeDeadState>(1, RoleType::EscapeMonster, {0, 0, 0});
    ASSERT_NE(monster, nullptr);
    monster->setLastAttack(9);
    monster->TransFSM(StateFlags::Dead);
    EXPECT_FALSE(monster->TheAnimator()->animator()->GetBool("dead"));
    Seconds(0.9f);
    EXPECT_EQ(State(monster), "Dead");
    EXPECT_GT(monster->Position().x, 2);  // running east, away from the killer
    Seconds(0.2f);
    EXPECT_EQ(State(monster), "Destroy");
    EXPECT_EQ(DeathReports(1), 1);
}

// An avatar fades out over 2 s and tells Lua at the end, with its material restored; revived
// during the fade it is restored at once and its death is not reported.
TEST_F(DeathStatesTest, AvatarFadesOutThenTellsLua) {
    Role* avatar = Dying<DestroyDeadState, AvatarDestroyState>(1, RoleType::NetAvatar);
    Role* revived = Dying<DestroyDeadState, AvatarDestroyState>(2, RoleType::NetAvatar, {5, 0, 0});
    ASSERT_TRUE(avatar && revived);
    revived->FSM()->AddState(std::make_shared<AvatarReviveState>());
    avatar->TransFSM(StateFlags::Destroy);
    revived->TransFSM(StateFlags::Destroy);
    EXPECT_EQ(Effect(avatar), std::make_pair(AvatarDestroyState::kFadeOut, 2.0f));
    EXPECT_EQ(Effect(revived).first, AvatarDestroyState::kFadeOut);
    EXPECT_EQ(avatar->TransFSM(StateFlags::Idle), FSMChangeStatu::Fail);
    Seconds(1);
    ASSERT_EQ(revived->TransFSM(StateFlags::Revive), FSMChangeStatu::Success);
    EXPECT_EQ(Effect(revived).first, AvatarDestroyState::kFadeIn);  // in place of the fade-out
    Seconds(0.9f);
    EXPECT_EQ(DeathReports(1), 0);
    for (int i = 0; i < 6 && DeathReports(1) == 0; ++i) Frames(1);
    EXPECT_EQ(DeathReports(1), 1);
    EXPECT_EQ(DeathReports(2), 0);
    EXPECT_EQ(Effect(avatar), std::make_pair(AvatarDestroyState::kFadeIn, AvatarDestroyState::kRestoreFade));
}
