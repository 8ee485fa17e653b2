// Called roles: bullets (flight reports, trigger volume, contacts), followers and pets (state
// sets, masters' pet ids, scene-load survival) and traps (contacts by who touches, the
// effect scale and volume for an extra reach, masks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityFixture.h"
#include "entities/BulletEntity.h"
#include "entities/LAvatar.h"
#include "entities/MoveTrapEntity.h"
#include "entities/NetAvatar.h"
#include "entities/NetCallBobot.h"
#include "entities/NetPet.h"
#include "entities/Pet.h"
#include "entities/TrapEntity.h"
#include "entities/TrapEntityEffectWidget.h"
#include "entities/move/BulletMoveWidget.h"
#include "entities/move/SimpleMoveWidget.h"
#include "entities/states/AvatarAttackState.h"
#include "entities/states/AvatarRunState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Vector3;

namespace noxtest {
namespace {

// Traps with their contact callbacks reachable, as the physics would call them.
class TestTrap : public TrapEntity {
public:
    using TrapEntity::OnTriggerEnter;
    using TrapEntity::OnTriggerExit;
};

// Called makes the role under test in its real class, Other makes the roles it meets, and Sent
// reads back what was reported to the scripts.
class CalledRolesTest : public EntityTest {
protected:
    static constexpr int32_t kBoxBullet = 2001;  // box volume 0.2 x 1, height 2
    static constexpr int32_t kTrapRow = 2002;    // capsule volume 2, height 1, a particle system

    void AddResources(Rows& modelInfo, Rows& modelConfig) override {
        modelInfo.push_back({"2001", R"({"ID":2001,"Model":"knight","colliderType":3,"volume":0.2,"width":1,"height":2})"});
        modelInfo.push_back({"2002", R"({"ID":2002,"Model":"hero","Scale":1,"volume":2,"height":1})"});
        (void)modelConfig;
    }

    void TearDown() override {
        EntityMgr::Roles().PlayerID = 0;
        EntityTest::TearDown();
    }

    // A registered role of that type (a plain role as a stand-in for every other class).
    PlainRole* Other(int64_t id, RoleType type, int64_t master = 0) {
        // The master is set after the spawn, so nothing that runs during the spawn sees it. Called
        // fills it in beforehand, because a pet tells its master while it is starting.
        PlainRole* role = SpawnAs<PlainRole>(id, kKnight, type);
        if (role) role->Data()->MasterId = master;
        return role;
    }
    // Makes a T and fills its record with master, reach and speed before SetData starts the role,
    // since these are used during initialisation. Returns null if the role is not ready in time,
    // so tests check the result first.
    template <class T>
    T* Called(int64_t id, RoleType type, int32_t skin, int64_t master = 0, float reach = 0) {
        std::shared_ptr<RoleData> record = Record(id, type, skin);
        record->MasterId = master;
        record->colliderAddSize = reach;
        record->MoveSpeed = 10;
        T* made = engine::GameObject::Create(std::to_string(id))->AddComponent<T>();
        EntityMgr::Roles().AddRoleObject(id, made);
        made->SetData(id, nullptr);
        // The limit of 30 frames turns a model that never arrives into a null result instead of an
        // endless loop.
        for (int i = 0; i < 30 && !made->Initilized(); ++i) Frames(1);
        return made->Initilized() ? made : nullptr;
    }
    // Filters the sink into a new copy on each call. The sink keeps adding up over a test, so
    // clear sink->calls to begin a fresh count.
    std::vector<EntityCommandSink::Call> Sent(LuaCallCmd id) const { return sink->Of(id); }
};

TEST_F(CalledRolesTest, ABulletToAnUnknownRoleReportsAFailedArrivalAtOnce) {
    BulletEntity* bullet = Called<BulletEntity>(601, RoleType::TraceBullet, kBoxBullet);
    ASSERT_TRUE(bullet);
    // No frame runs between this call and the checks, so the failed arrival has to be sent from
    // inside goToTarget itself.
    bullet->goToTarget(9999);
    ASSERT_EQ(Sent(LuaCallCmd::onMoveReached).size(), 1u);
    EXPECT_EQ(Sent(LuaCallCmd::onMoveReached)[0].roleId, 601);
    EXPECT_EQ(Sent(LuaCallCmd::onMoveReached)[0].value, "false");
}

TEST_F(CalledRolesTest, ABulletGetsATriggerBoxOnLayerTrapAndNoStateMachineOrBillboard) {
    BulletEntity* bullet = Called<BulletEntity>(602, RoleType::LineBullet, kBoxBullet);
    ASSERT_TRUE(bullet);
    auto* box = dynamic_cast<engine::BoxCollider*>(bullet->TriggerCollider());
    ASSERT_TRUE(box);
    // The row's volume of 0.2 comes out as 0.5 wide, while height 2 and width 1 carry over as y
    // and z. The centre lies at half the height, so the box stands on the role's origin instead of
    // being sunk halfway below it.
    EXPECT_EQ(box->size(), (Vector3{0.5f, 2, 1}));
    EXPECT_EQ(box->center(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(box->isTrigger());
    ASSERT_TRUE(bullet->GetComponent<engine::Rigidbody>());
    // Without gravity the body takes part in contacts but is not pulled off its flight path.
    EXPECT_FALSE(bullet->GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_EQ(bullet->gameObject()->layer(), LayerHelper::Trap());
    // A bullet returns null for both its state machine and its animator, so code that handles
    // roles of every kind has to check before using them.
    EXPECT_EQ(bullet->FSM(), nullptr);
    EXPECT_EQ(bullet->TheAnimator(), nullptr);
    EXPECT_TRUE(dynamic_cast<BulletMoveWidget*>(bullet->TheMove()));
    EXPECT_EQ(bullet->GetComponent<engine::CharacterController>(), nullptr);
}

TEST_F(CalledRolesTest, ABulletFliesToAMovingRoleAndReportsItsArrivalOnce) {
    PlainRole* target = Other(603, RoleType::Monster);
    ASSERT_TRUE(target);
    target->SetPosition({0, 0, 8});
    BulletEntity* bullet = Called<BulletEntity>(604, RoleType::TraceBullet, kBoxBullet);
    ASSERT_TRUE(bullet);
    bullet->Kick({0, 0, 0});
    bullet->goToTarget(603);
    // The target drifts sideways by 0.1 each frame, so a bullet flying to the point where the
    // target first stood would miss it. The loop ends at the first report, or after 90 frames if
    // none comes.
    for (int i = 0; i < 90 && Sent(LuaCallCmd::onMoveReached).empty(); ++i) {
        target->SetPosition(target->Position() + Vector3{0.1f, 0, 0});
        Frames(1);
    }
    // Further frames after the arrival give a repeated report the chance to show up in the count.
    Frames(10);
    ASSERT_EQ(Sent(LuaCallCmd::onMoveReached).size(), 1u);
    EXPECT_EQ(Sent(LuaCallCmd::onMoveReached)[0].value, "true");
    // Measured to where the target stands now, not to its place at launch.
    EXPECT_NEAR((bullet->Position() - target->Position()).magnitude(), 0, 1.5f);
}

TEST_F(CalledRolesTest, OnlyEntitiesEnteringABulletAreReported) {
    BulletEntity* bullet = Called<BulletEntity>(605, RoleType::LineBullet, kBoxBullet);
    ASSERT_TRUE(bullet);
    bullet->Kick({5, 0, 5});
    // A collider with no entity behind it: it sits in the bullet's volume, yet must cause no
    // report.
    auto* crate = engine::GameObject::Create("crate");
    crate->AddComponent<engine::BoxCollider>();
    crate->transform()->SetPosition({5, 0.5f, 5});
    Frames(3);
    EXPECT_TRUE(Sent(LuaCallCmd::onEntityEnterField).empty());
    PlainRole* monster = Other(606, RoleType::Monster);
    ASSERT_TRUE(monster);
    monster->SetPosition({5, 0, 5});
    Frames(3);
    ASSERT_EQ(Sent(LuaCallCmd::onEntityEnterField).size(), 1u);
    EXPECT_EQ(Sent(LuaCallCmd::onEntityEnterField)[0].roleId, 605);
    // The report carries the bullet as the role and the id of the one who entered as the value.
    EXPECT_EQ(Sent(LuaCallCmd::onEntityEnterField)[0].value, "606");
    // Moving out sends nothing for a bullet, unlike a trap, which also reports those who leave.
    monster->SetPosition({50, 0, 50});
    Frames(3);
    EXPECT_TRUE(Sent(LuaCallCmd::onEntityLeaveField).empty());
}

TEST_F(CalledRolesTest, PetsTellTheirRegisteredMasterAndKeepOnlyTheirThreeStates) {
    // A pet whose master is not registered must still start normally. The master is not told
    // afterwards either: its PetId is still 0 once it has spawned.
    NetPet* orphan = Called<NetPet>(611, RoleType::NetPet, kKnight, /*master*/ 610);
    ASSERT_TRUE(orphan);  // the master is not registered yet
    EntityRole* master = Spawn(610);
    ASSERT_TRUE(master);
    EXPECT_EQ(master->Data()->PetId, 0);
    NetPet* netPet = Called<NetPet>(612, RoleType::NetPet, kKnight, 610);
    ASSERT_TRUE(netPet);
    EXPECT_EQ(master->Data()->PetId, 612);
    EXPECT_FALSE(netPet->isAbleToEnemy());

    Pet* pet = Called<Pet>(613, RoleType::Pet, kKnight, 610);
    ASSERT_TRUE(pet);
    // Both kinds of pet write the same field of the master, so the newest one wins: 612 becomes
    // 613.
    EXPECT_EQ(master->Data()->PetId, 613);
    EXPECT_TRUE(pet->gameObject()->dontDestroyOnLoad());
    // Asking for a state that the pet does not have gives Invalid and leaves the current state
    // alone, which is why the pet is still idle below.
    EXPECT_EQ(pet->TransFSM(StateFlags::BeAttack), FSMChangeStatu::Invalid);
    EXPECT_EQ(pet->TransFSM(StateFlags::Dead), FSMChangeStatu::Invalid);
    EXPECT_EQ(pet->TransFSM(StateFlags::AnyMotion), FSMChangeStatu::Invalid);
    EXPECT_EQ(pet->FSM()->CurrentStateFlag, StateFlagsString::Idle());
    EXPECT_EQ(pet->Master(), master);
}

// Three kinds of follower on the same model, so the differences checked here come from their
// classes and role types and not from the model row.
TEST_F(CalledRolesTest, FollowersDifferInEnemiesLayersAndSounds) {
    NetAvatar* avatar = Called<NetAvatar>(621, RoleType::NetAvatar, kKnight);
    LAvatar* own = Called<LAvatar>(622, RoleType::Avatar, kKnight);
    NetCallBobot* robot = Called<NetCallBobot>(623, RoleType::CallRobot, kKnight);
    ASSERT_TRUE(avatar && own && robot);
    EXPECT_TRUE(avatar->isAbleToEnemy());
    EXPECT_TRUE(own->isAbleToEnemy());
    EXPECT_FALSE(robot->isAbleToEnemy());
    EXPECT_EQ(robot->gameObject()->layer(), LayerHelper::NoMainCamera());
    // The layer has to reach the model as well as the root object, because the model carries the
    // renderers.
    EXPECT_EQ(robot->Body()->layer(), LayerHelper::NoMainCamera());
    EXPECT_EQ(avatar->gameObject()->layer(), LayerHelper::Role());
    // The audio part exists although HasAudioPlay is false, so the presence of one does not answer
    // for the other.
    EXPECT_TRUE(avatar->Audio());
    EXPECT_FALSE(avatar->HasAudioPlay());
    // The avatar set: its own run and attack states, and Buff, which a plain follower lacks.
    EXPECT_TRUE(dynamic_cast<AvatarRunState*>(avatar->FSM()->GetState(StateFlagsString::Run())));
    EXPECT_TRUE(dynamic_cast<AvatarAttackState*>(avatar->FSM()->GetState(StateFlagsString::SkillAttack())));
    EXPECT_TRUE(avatar->FSM()->GetState(StateFlagsString::Buff()));
    EXPECT_FALSE(robot->FSM()->GetState(StateFlagsString::Buff()));
    EXPECT_TRUE(robot->FSM()->GetState(StateFlagsString::BeAttack()));
    avatar->ChangeLayer(LayerHelper::Trap());
    EXPECT_EQ(avatar->Body()->layer(), LayerHelper::Trap());
    own->Dispose();
    EXPECT_TRUE(own->IsDispose());
}

// Whether a contact is reported depends on the trap's master and on who touches it. Trap 701
// belongs to the main player 700 and reports monsters and robots. Trap 702 belongs to 799 and
// stays silent for every row of the table, but still reports the main player and that player's
// avatar.
TEST_F(CalledRolesTest, TrapContactsAreReportedOnlyForTheMainPlayersAffairs) {
    EntityMgr::Roles().PlayerID = 700;
    PlainRole* player = Other(700, RoleType::MainPlayer);
    TestTrap* mine = Called<TestTrap>(701, RoleType::Trap, kTrapRow, /*master*/ 700);
    TestTrap* theirs = Called<TestTrap>(702, RoleType::Trap, kTrapRow, /*master*/ 799);
    ASSERT_TRUE(player && mine && theirs);
    struct Case {
        RoleType type;
        int64_t master;
        bool reportedByMine;
    };
    // The table of record types the scripts expect: monster kinds other than Monster 2 and
    // Robot 23 are not reported, nor are another player's avatars.
    int64_t id = 710;
    for (const Case& c : {Case{RoleType::Monster, 0, true}, Case{RoleType::Robot, 0, true},
                          Case{RoleType::EscapeMonster, 0, false}, Case{RoleType::CampMonster, 0, false},
                          Case{RoleType::Player, 0, false}, Case{RoleType::Avatar, 799, false}}) {
        PlainRole* other = Other(++id, c.type, c.master);
        ASSERT_TRUE(other);
        // Cleared after the spawn, because the frames run there may bring reports of their own. No
        // frame runs from here to the check, so the two direct calls are all that is counted.
        sink->calls.clear();
        mine->OnTriggerEnter(other->CC());
        theirs->OnTriggerEnter(other->CC());
        const auto sent = Sent(LuaCallCmd::onEntityEnterField);
        // Both traps were touched, so a single report also means that 702 kept silent. The
        // assertion stops the test before sent[0] could be read from an empty list.
        ASSERT_EQ(sent.size(), c.reportedByMine ? 1u : 0u) << id;
        if (c.reportedByMine) EXPECT_EQ(sent[0].roleId, 701);
    }
    // The main player is reported by any trap, entering and leaving.
    sink->calls.clear();
    theirs->OnTriggerEnter(player->CC());
    theirs->OnTriggerExit(player->CC());
    EXPECT_EQ(Sent(LuaCallCmd::onEntityEnterField).size(), 1u);
    EXPECT_EQ(Sent(LuaCallCmd::onEntityLeaveField).size(), 1u);
    // An avatar, a called role of the main player, is reported by any trap.
    LAvatar* avatar = Called<LAvatar>(720, RoleType::Avatar, kKnight, 700);
    ASSERT_TRUE(avatar);
    sink->calls.clear();
    // The trap's master is 799 and the avatar's is 700, so it is the avatar's side that makes this
    // contact count. The Avatar row in the table has master 799 and is not reported.
    theirs->OnTriggerEnter(avatar->GetComponent<engine::Collider>());
    EXPECT_EQ(Sent(LuaCallCmd::onEntityEnterField).size(), 1u);
}

// Entering is ignored until the trap is initialised, but leaving is reported regardless. The
// scripts can therefore receive a leave without an enter before it.
TEST_F(CalledRolesTest, LeavingATrapCountsBeforeItIsInitialised) {
    EntityMgr::Roles().PlayerID = 730;
    PlainRole* player = Other(730, RoleType::MainPlayer);
    ASSERT_TRUE(player);
    // Built by hand because Called would wait for the model; with no frame run after SetData the
    // trap stays uninitialised.
    Record(731, RoleType::Trap, kTrapRow);
    TestTrap* trap = engine::GameObject::Create("731")->AddComponent<TestTrap>();
    EntityMgr::Roles().AddRoleObject(731, trap);
    trap->SetData(731, nullptr);  // its model is on its way
    ASSERT_FALSE(trap->Initilized());
    trap->OnTriggerEnter(player->CC());
    trap->OnTriggerExit(player->CC());
    EXPECT_TRUE(Sent(LuaCallCmd::onEntityEnterField).empty());
    ASSERT_EQ(Sent(LuaCallCmd::onEntityLeaveField).size(), 1u);
    EXPECT_EQ(Sent(LuaCallCmd::onEntityLeaveField)[0].value, "730");
}

// The row gives a volume of 2 and the reach adds 1, so the radius is 3 and the effect is scaled by
// 3 / 2 = 1.5. The height of 1 is not widened.
TEST_F(CalledRolesTest, AnExtraReachScalesTheEffectOnceAndWidensTheVolume) {
    TrapEntity* trap = Called<TrapEntity>(741, RoleType::Trap, kTrapRow, 0, /*reach*/ 1);
    ASSERT_TRUE(trap);
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(trap->TriggerCollider());
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->radius(), 3);
    EXPECT_FLOAT_EQ(capsule->height(), 1);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_TRUE(trap->CanShow());
    // Length keeps the row's volume of 2 without the reach, Hight is half of the row's height, and
    // a half angle of 180 covers the full circle.
    EXPECT_FLOAT_EQ(trap->Length(), 2);
    EXPECT_FLOAT_EQ(trap->Hight(), 0.5f);
    EXPECT_FLOAT_EQ(trap->HalfAngle(), 180);
    ASSERT_TRUE(trap->EffectWidget());
    EXPECT_FLOAT_EQ(trap->EffectWidget()->Scaler(), 1.5f);
    engine::GameObject* model = trap->Body();
    EXPECT_EQ(model->transform()->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    // The model's own renderer is not scaled again under its scaled parent.
    for (engine::Transform* child : model->transform()->children())
        EXPECT_EQ(child->localScale(), Vector3::one()) << child->gameObject()->name();
    auto* particles = model->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_TRUE(particles);
    // The particle system starts at 0.5 in the bundle, and 0.5 x 1.5 = 0.75 shows that the factor
    // was applied once; twice would give 1.125.
    EXPECT_FLOAT_EQ(particles->startSizeMultiplier(), 0.75f);
    EXPECT_EQ(trap->gameObject()->layer(), LayerHelper::Trap());
    EXPECT_TRUE(dynamic_cast<SimpleMoveWidget*>(trap->TheMove()));
    EXPECT_EQ(trap->FSM()->CurrentState(), nullptr);  // enters no state by itself
    // Disposed, the copy goes back with its scale undone.
    engine::Ref<engine::GameObject> kept(model);
    trap->Dispose();
    EXPECT_FALSE(trap->CanShow());
    ASSERT_TRUE(kept);
    // The copy is returned for reuse, so a scale left at 1.5 would be passed on to its next user
    // and grow with each further reach.
    EXPECT_EQ(kept->transform()->localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(particles->startSizeMultiplier(), 0.5f);

    TrapEntity* plain = Called<MoveTrapEntity>(742, RoleType::MoveTrap, kTrapRow);
    ASSERT_TRUE(plain);
    // With no extra reach this trap has no effect widget at all, so callers must expect null, and
    // the radius stays at the row's 2.
    EXPECT_EQ(plain->EffectWidget(), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::CapsuleCollider*>(plain->TriggerCollider())->radius(), 2);
}

// Two separate masks hide the model, and it shows again only when neither is set. Each is
// remembered on its own, so clearing one does not undo the other.
TEST_F(CalledRolesTest, ATrapHidesItsWholeModelAndTheAllMaskWins) {
    TrapEntity* trap = Called<TrapEntity>(751, RoleType::Trap, kTrapRow);
    ASSERT_TRUE(trap);
    engine::GameObject* model = trap->Body();
    trap->SetBodyMaskAll(true);
    EXPECT_FALSE(model->activeSelf());
    // Clearing this mask must not bring back a model that the all mask still hides.
    trap->SetBodyMask(false);
    EXPECT_FALSE(model->activeSelf());
    trap->SetBodyMaskAll(false);
    EXPECT_TRUE(model->activeSelf());
    trap->SetBodyMask(true);
    EXPECT_FALSE(model->activeSelf());
}

}  // namespace
}  // namespace noxtest
