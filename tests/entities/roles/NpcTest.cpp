// NPCs: the colliders of air and portal NPCs made from the model row, the portal's reports of
// the main player, the patrol's arrival report, and the plain NPC's rules.
#include <gtest/gtest.h>

#include "core/scene/LayerHelper.h"
#include "entities/EntityFixture.h"
#include "entities/npc/AirNpc.h"
#include "entities/npc/GpuNpc.h"
#include "entities/npc/GpuPatrolNpc.h"
#include "entities/npc/Npc.h"
#include "entities/npc/PatrolNpc.h"
#include "entities/npc/PortalNpc.h"
#include "entities/player/MainPlayer.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

// Spawns NPCs of several kinds on flat ground and checks what each builds for itself and what it
// reports to Lua. The model rows added here feed the collider tests, where a spawn's skin number
// selects its row. The portal is driven by calling its trigger methods directly, the patrol by
// running frames until it arrives. Reports are read back from the recorded Lua calls and load
// problems from the log.
class NpcTest : public noxtest::EntityTest {
protected:
    static constexpr int32_t kBoxRow = 2001;      // colliderType 3, volume 0.2, width 1, height 2
    static constexpr int32_t kCapsuleRow = 2002;  // colliderType 1, volume 0.3, height 1.6
    static constexpr int32_t kBoxishRow = 2003;   // colliderType 3.7 (a box), volume 0.8, width 0.7

    // Each row is keyed by its ID as text, and the same number is passed as the skin when an NPC
    // is spawned. The second set of rows is left untouched.
    void AddResources(noxtest::Rows& rows, noxtest::Rows&) override {
        rows.push_back({"2001", R"({"ID":2001,"Model":"knight","Scale":1,"height":2,"colliderType":3,"volume":0.2,"width":1})"});
        rows.push_back({"2002", R"({"ID":2002,"Model":"knight","Scale":1,"height":1.6,"colliderType":1,"volume":0.3})"});
        rows.push_back({"2003", R"({"ID":2003,"Model":"knight","Scale":1,"height":1,"colliderType":3.7,"volume":0.8,"width":0.7})"});
    }
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
    }
};

}  // namespace

TEST_F(NpcTest, AirAndPortalNpcsTakeTheColliderOfTheirModelRow) {
    struct Row {
        RoleType type;
        int32_t skin;
        bool box;
        Vector3 size;  // box size, or (radius, height, 0)
        bool trigger;
    };
    // The box takes x from volume, y from height and z from width; the capsule takes its radius
    // from volume. Volume has a floor of 0.5: 0.2 and 0.3 both become 0.5, while 0.8 is kept. Only
    // the portal's collider is a trigger.
    const Row rows[] = {
        {RoleType::PortalNpc, kBoxRow, true, {0.5f, 2, 1}, true},
        {RoleType::AirNpc, kBoxRow, true, {0.5f, 2, 1}, false},
        {RoleType::AirNpc, kCapsuleRow, false, {0.5f, 1.6f, 0}, false},
        {RoleType::PortalNpc, kBoxishRow, true, {0.8f, 1, 0.7f}, true},
    };
    int64_t id = 300;
    for (const Row& r : rows) {
        Npc* npc = SpawnTyped<Npc>(++id, r.type, r.skin);
        ASSERT_NE(npc, nullptr) << id;
        EXPECT_FALSE(npc->IsLoading()) << id;
        // No controller, no animator, no state machine.
        EXPECT_EQ(npc->GetComponent<engine::CharacterController>(), nullptr) << id;
        EXPECT_EQ(npc->FSM(), nullptr) << id;
        EXPECT_EQ(npc->gameObject()->layer(), LayerHelper::Teleporter()) << id;
        // The collider is fetched through the concrete class, so the cast has to follow the row's
        // type.
        engine::Collider* collider = r.type == RoleType::PortalNpc ? static_cast<PortalNpc*>(npc)->PointCollider()
                                                                    : static_cast<AirNpc*>(npc)->PointCollider();
        ASSERT_NE(collider, nullptr) << id;
        EXPECT_EQ(collider->isTrigger(), r.trigger) << id;
        // The centre sits at half the height, so the shape stands on the NPC's origin instead of
        // being sunk to its middle: height 1.6 gives 0.8.
        EXPECT_FLOAT_EQ(collider->center().y, r.size.y / 2) << id;
        if (r.box) {
            auto* box = dynamic_cast<engine::BoxCollider*>(collider);
            ASSERT_NE(box, nullptr) << id;
            EXPECT_FLOAT_EQ(box->size().x, r.size.x) << id;
            EXPECT_FLOAT_EQ(box->size().y, r.size.y) << id;
            EXPECT_FLOAT_EQ(box->size().z, r.size.z) << id;
        } else {
            // For a capsule row the expected size is read as radius in x and height in y; z is
            // unused.
            auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collider);
            ASSERT_NE(capsule, nullptr) << id;
            EXPECT_FLOAT_EQ(capsule->radius(), r.size.x) << id;
            EXPECT_FLOAT_EQ(capsule->height(), r.size.y) << id;
        }
    }
}

TEST_F(NpcTest, WithoutAModelRowAPortalNpcHasNoColliderAndSaysSo) {
    auto* npc = SpawnTyped<PortalNpc>(310, RoleType::PortalNpc, kNoRow);
    ASSERT_NE(npc, nullptr);
    // A missing row does not stop the spawn. The NPC exists with a null collider, so users of
    // PointCollider must allow for null, and the error names both the entity's id and its skin.
    EXPECT_EQ(npc->PointCollider(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "PortalNpc ::: Data.ID = 310 Data.Skin = 404 not found"));
}

TEST_F(NpcTest, APortalReportsTheMainPlayerOnly) {
    auto* player = SpawnTyped<MainPlayer>(320, RoleType::MainPlayer);
    auto* other = SpawnTyped<Npc>(321, RoleType::NPC);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(other, nullptr);
    // Created but not yet initialised: its model is still on the way.
    Record(322, RoleType::PortalNpc, kBoxRow);
    // The entity is created straight from its record and no frame is run afterwards, which leaves
    // it registered but not initialised.
    EntityMgr::create(EntityMgr::Roles().GetData(322), nullptr);
    auto* portal = EntityMgr::Roles().GetRole<PortalNpc>(322);
    ASSERT_NE(portal, nullptr);
    ASSERT_FALSE(portal->Initilized());
    engine::Collider* playerCollider = player->CC();
    ASSERT_NE(playerCollider, nullptr);
    portal->OnTriggerEnter(playerCollider);
    // An entry before initialisation is dropped, not kept for later: the list is still empty after
    // loading has finished.
    EXPECT_TRUE(sink->Of(LuaCallCmd::onEntityEnterField).empty());
    portal->OnTriggerExit(playerCollider);
    // Leaving has no such condition and is reported even while the portal is still loading.
    ASSERT_EQ(sink->Of(LuaCallCmd::onEntityLeaveField).size(), 1u);

    // Running frames lets the load finish; from here on an entry by the main player counts.
    ASSERT_TRUE(RunFramesUntil([&] { return portal->Initilized(); }));
    portal->OnTriggerEnter(other->CC());
    portal->OnTriggerExit(other->CC());
    // The collider of an ordinary NPC triggers no entry report, although the portal is now ready.
    EXPECT_TRUE(sink->Of(LuaCallCmd::onEntityEnterField).empty());
    portal->OnTriggerEnter(playerCollider);
    auto enter = sink->Of(LuaCallCmd::onEntityEnterField);
    ASSERT_EQ(enter.size(), 1u);
    // The report is sent under the portal's own id, and the player's id, 320, travels as text in
    // the value.
    EXPECT_EQ(enter[0].roleId, 322);
    EXPECT_EQ(enter[0].value, "320");
    // Still the single exit from before loading, so the other NPC's exit added nothing.
    EXPECT_EQ(sink->Of(LuaCallCmd::onEntityLeaveField).size(), 1u);
}

TEST_F(NpcTest, APatrolReportsEachArrivalAfterGoingIdle) {
    auto* npc = SpawnTyped<PatrolNpc>(330, RoleType::PatrolNpc);
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->CC()->radius(), 0.1f);
    // At speed 10 the walk of 2 units ends after a few frames.
    EntityMgr::Roles().GetData(330)->MoveSpeed = 10;
    npc->Kick({0, 0, 0});
    npc->NavigateTo({0, 0, 2}, false);
    EXPECT_EQ(npc->FSM()->CurrentStateFlag, StateFlagsString::Run());
    ASSERT_TRUE(RunFramesUntil([&] { return !sink->Of(LuaCallCmd::onMoveReached).empty(); }));
    auto reached = sink->Of(LuaCallCmd::onMoveReached);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].roleId, 330);
    EXPECT_EQ(reached[0].value, "true");
    // The wait ends as soon as the report is there, and by then the state is already Idle. A
    // script answering the report therefore finds the NPC at rest.
    EXPECT_EQ(npc->FSM()->CurrentStateFlag, StateFlagsString::Idle());
    // NPCs idle silently.
    EXPECT_TRUE(sink->Of(LuaCallCmd::onIdle).empty());
}

TEST_F(NpcTest, APlainNpcIsNoTargetIdlesOnlyAndPausesItsAnimatorWhileMasked) {
    auto* npc = SpawnTyped<Npc>(340, RoleType::NPC);
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(npc->isAbleToEnemy());
    // Idle is the single registered state, which is why the request to run just below is answered
    // with Invalid.
    EXPECT_EQ(npc->FSM()->StateCount(), 1u);
    EXPECT_EQ(npc->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(1, 0, 0), 1.0f, true})), FSMChangeStatu::Invalid);
    ASSERT_NE(npc->TheAnimator(), nullptr);
    npc->SetBodyMask(true);
    // Masking the body also pauses its animator, and removing the mask must let it go on.
    EXPECT_TRUE(npc->TheAnimator()->Pausing());
    npc->SetBodyMask(false);
    EXPECT_FALSE(npc->TheAnimator()->Pausing());
}

TEST_F(NpcTest, AGpuNpcWithoutAGpuPlayerFallsBackToTheAnimatorAndOrdinaryStates) {
    auto* npc = SpawnTyped<GpuPatrolNpc>(350, RoleType::GpuPatrolNpc);
    ASSERT_NE(npc, nullptr);
    // The GPU kind is requested, but no GPU player comes with this model. The NPC then takes an
    // Animator and logs that the isGpu field of NpcConfig is filled in wrongly.
    EXPECT_FALSE(npc->HasGpuPlayer());
    EXPECT_NE(npc->TheAnimator(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "NpcConfig isGpu 字段填写错误"));
    // The state set follows the player that was really found, so the fallback has to register the
    // ordinary idle and run states.
    EXPECT_NE(dynamic_cast<IdleState*>(npc->FSM()->GetState(StateFlagsString::Idle())), nullptr);
    EXPECT_NE(dynamic_cast<RunState*>(npc->FSM()->GetState(StateFlagsString::Run())), nullptr);
}
