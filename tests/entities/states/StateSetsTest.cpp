// Every state class that the entity classes' state sets name exists and keys the name it is
// registered under.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/states/AnyMotionState.h"
#include "entities/states/AvatarAttackState.h"
#include "entities/states/AvatarRunState.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/CGIdleState.h"
#include "entities/states/CGRunState.h"
#include "entities/states/CpuIdleState.h"
#include "entities/states/CpuRunState.h"
#include "entities/states/CrawlState.h"
#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/IdleState.h"
#include "entities/states/JumpState.h"
#include "entities/states/MainPlayerRunState.h"
#include "entities/states/MainPlayerSkillAttackState.h"
#include "entities/states/MergeState.h"
#include "entities/states/MonsterAttackState.h"
#include "entities/states/MonsterDeadState.h"
#include "entities/states/PetRunState.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/ReviveState.h"
#include "entities/states/RobotAttackState.h"
#include "entities/states/RobotRunState.h"
#include "entities/states/RunState.h"
#include "entities/states/SitState.h"
#include "entities/states/SkillAttackState.h"
#include "entities/states/TranIdleState.h"
#include "entities/states/TranRunState.h"
#include "entities/states/TranSycRunState.h"
#include "entities/states/TruckRunState.h"

// A class that is missing, cannot be built without arguments or does not derive from BaseState
// stops this test from compiling; a wrong key fails at run time. A class added to a state set
// needs its own row here, along with its include.
TEST(StateSetsTest, EveryNamedStateExistsUnderItsName) {
    struct Row {
        // Printed on failure, because the expected name does not identify the class: ten rows
        // share "Run".
        const char* cls;
        // Returns the base type so that unrelated state classes fit in one table. Nothing is
        // constructed until the loop calls it.
        std::function<std::shared_ptr<BaseState>()> make;
        const char* name;
    };
// #S turns the class name into the text for the failure message, so the label cannot drift from
// the class that is built. The lambda captures nothing, which lets every row stand alone.
#define NOX_STATE(S, name) Row{#S, [] { return std::shared_ptr<BaseState>(std::make_shared<S>()); }, name}
    // Several classes may key the same name, since they are alternatives for different entities.
    // Names are compared whole, so CrawlIdleState must answer "CrawlIdle" and not "Idle".
    const std::vector<Row> rows = {
        NOX_STATE(IdleState, "Idle"),
        NOX_STATE(CGIdleState, "Idle"),
        NOX_STATE(TranIdleState, "Idle"),
        NOX_STATE(CpuIdleState, "Idle"),
        NOX_STATE(RunState, "Run"),
        NOX_STATE(AvatarRunState, "Run"),
        NOX_STATE(PetRunState, "Run"),
        NOX_STATE(TranRunState, "Run"),
        NOX_STATE(TranSycRunState, "Run"),
        NOX_STATE(CGRunState, "Run"),
        NOX_STATE(CpuRunState, "Run"),
        NOX_STATE(MainPlayerRunState, "Run"),
        NOX_STATE(RobotRunState, "Run"),
        NOX_STATE(TruckRunState, "Run"),
        NOX_STATE(AnyMotionState, "AnyMotion"),
        NOX_STATE(SitState, "Sit"),
        NOX_STATE(SkillAttackState, "SkillAttack"),
        NOX_STATE(AvatarAttackState, "SkillAttack"),
        NOX_STATE(MonsterAttackState, "SkillAttack"),
        NOX_STATE(PlayerSkillAttackState, "SkillAttack"),
        NOX_STATE(MainPlayerSkillAttackState, "SkillAttack"),
        NOX_STATE(RobotAttackState, "SkillAttack"),
        NOX_STATE(BeAttackState, "BeAttack"),
        NOX_STATE(AvatarBeAttackState, "BeAttack"),
        NOX_STATE(MonsterBeAttackState, "BeAttack"),
        NOX_STATE(MainPlayerBeAttackState, "BeAttack"),
        NOX_STATE(BuffState, "Buff"),
        NOX_STATE(MainPlayerBuffState, "Buff"),
        NOX_STATE(DestroyDeadState, "Dead"),
        NOX_STATE(PlayerDeadState, "Dead"),
        NOX_STATE(AltarDeadState, "Dead"),
        NOX_STATE(MonsterDeadState, "Dead"),
        NOX_STATE(MonsterEscapeDeadState, "Dead"),
        NOX_STATE(TrapDeadState, "Dead"),
        NOX_STATE(DestroyState, "Destroy"),
        NOX_STATE(AvatarDestroyState, "Destroy"),
        NOX_STATE(ReviveState, "Revive"),
        NOX_STATE(AvatarReviveState, "Revive"),
        NOX_STATE(JumpState, "Jump"),
        NOX_STATE(MergeState, "Merge"),
        NOX_STATE(CrawlState, "Crawl"),
        NOX_STATE(MainPlayerCrawlState, "Crawl"),
        NOX_STATE(CrawlIdleState, "CrawlIdle"),
    };
#undef NOX_STATE
    // The states are asked for their name without Awake, so the key must be set by the constructor
    // alone. The temporary pointer lives until the comparison is done, then the state is released.
    // EXPECT rather than ASSERT lets one run report all the mismatched rows.
    for (const Row& r : rows) EXPECT_EQ(r.make()->ActionFlag(), r.name) << r.cls;
}
