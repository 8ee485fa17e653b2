// Mounts, passengers and companions on live players: riding with and without a mover goal,
// the heights and the main player's focal offset, getting off, passengers held, repeated,
// unknown and carried across a mount change, and the magic weapon and guard on their shared
// point.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PartsFixture.h"
#include "entities/ai/MagicWeaponAI.h"
#include "entities/states/ActionFrameEvent.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/physics/CharacterController.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "presentation/parts/MountPart.h"

namespace noxtest {
namespace {

// Puts live players on mounts and checks how body, animator, height, state and camera change
// hands. A mount is named in the role data at spawn or through ChangePart, loads over some frames,
// and then carries the body; UnPart reverses this at once. Passengers hang on a mount's second
// seat by their whole node, while companions stay parentless and follow a point on the body. After
// a ChangePart the tests call Settle before looking at the loaded object, since just the id in the
// role data changes immediately.
class MountPartTest : public PartsTest {
protected:
    // The optional setup edits the role's data for the spawn, so a mount or companion named there
    // arrives together with the player.
    NetPlayer* Player(int64_t id, const std::function<void(RoleData&)>& setup = {}) {
        return SpawnWith<NetPlayer>(id, RoleType::Player, kRider, setup);
    }
    // Gives null when the role has no part in that slot or one of another type.
    static MountPart* Mount(PartEntity* role) { return dynamic_cast<MountPart*>(role->GetPart(PartFlags::Mount)); }
    // A missing transform and a missing parent both give "(root)", so a failed comparison prints a
    // readable name instead of crashing.
    static std::string ParentName(engine::Transform* t) {
        return t && t->parent() ? t->parent()->gameObject()->name() : "(root)";
    }
    static std::string State(PartEntity* role) { return role->FSM()->CurrentStateFlag; }
};

TEST_F(MountPartTest, RidingSeatsTheBodyAndTheMountStandsForIt) {
    // Set before the spawn, because the focal offset is switched when the mount arrives and
    // applies to the main player alone.
    EntityMgr::Roles().PlayerID = 601;
    NetPlayer* player = Player(601, [](RoleData& r) { r.MountId = kHorse; });
    ASSERT_TRUE(player);
    MountPart* mount = Mount(player);
    ASSERT_TRUE(mount && mount->Prefab());
    engine::GameObject* horse = mount->Prefab();
    EXPECT_EQ(horse->transform()->parent(), player->Transform());
    EXPECT_EQ(ParentName(player->Body()->transform()), "saddle");
    EXPECT_EQ(player->Body()->transform()->localPosition(), engine::Vector3{});
    // While riding, Prefab means the mount, and the role's own model is reached through Body. Code
    // that wants the model must not use Prefab here.
    EXPECT_EQ(player->Prefab(), horse);
    ASSERT_TRUE(player->TheAnimator());
    EXPECT_EQ(player->TheAnimator(), horse->GetComponent<AnimatorWidget>());
    // TheAnimator follows whatever stands for the role, now the mount, while GetAnimator stays
    // with the role's own.
    EXPECT_NE(player->TheAnimator(), player->GetAnimator());
    EXPECT_TRUE(player->GetIsMount());
    EXPECT_FLOAT_EQ(player->CC()->height(), 2.5f);
    EXPECT_EQ(camera->focal, (std::vector<bool>{true}));
    EXPECT_EQ(State(player), StateFlagsString::Idle()) << "no mover goal: idle";
    // Comparing the whole list also shows that the mount was loaded once, not a second time when
    // the body was seated.
    EXPECT_EQ(PartLoads(*sink), (std::vector<std::pair<int64_t, int32_t>>{{601, 3}}));

    // Getting off: the seat's pose back, the body under the role facing its forward
    // direction (yaw only), the role's own height and the focal offset off.
    player->Transform()->SetRotation(engine::Quaternion::Euler(0, 40, 0));
    engine::Transform* seat = mount->Sadle();
    ASSERT_TRUE(seat);
    // Moves the seat away from its template pose, so that the return to height 1.2 and yaw 10
    // below must come from a real restore.
    seat->SetLocalPosition({5, 5, 5});
    // Pitch and roll are added so that getting off has something to remove: of the seated pose
    // nothing may remain, and the body takes the role's yaw of 40.
    player->Body()->transform()->SetLocalRotation(engine::Quaternion::Euler(30, 0, 20));
    // No frames follow, so the checks below require the whole dismount to happen inside this call.
    mount->UnPart();
    EXPECT_EQ(player->Data()->MountId, 0);
    EXPECT_FALSE(player->GetIsMount());
    EXPECT_EQ(player->Prefab(), player->Body());
    engine::Transform* body = player->Body()->transform();
    EXPECT_EQ(body->parent(), player->Transform());
    EXPECT_EQ(body->localPosition(), engine::Vector3{});
    EXPECT_EQ(body->rotation(), engine::Quaternion::Euler(0, 40, 0));
    EXPECT_NEAR(body->eulerAngles().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(player->CC()->height(), 1.6f);
    // The recorder holds the full history: one switch on when mounting and one off when leaving,
    // with no repeats between them.
    EXPECT_EQ(camera->focal, (std::vector<bool>{true, false}));
    EXPECT_EQ(seat->localPosition(), (engine::Vector3{0, 1.2f, 0}));
    EXPECT_EQ(seat->localRotation(), engine::Quaternion::Euler(0, 10, 0));
}

TEST_F(MountPartTest, MountingWithAMoverGoalKeepsRunning) {
    NetPlayer* player = Player(602, [](RoleData& r) { r.MoveSpeed = 3; });
    ASSERT_TRUE(player);
    // The goal is about 28 units away, more than nine seconds at speed 3, so the run should not
    // end by arrival while the mount loads.
    player->TransFSM(StateFlags::Run, FSMArgs::create({engine::Vector3{20, 0, 20}, 3.0f, true}));
    ASSERT_EQ(State(player), StateFlagsString::Run());
    Mount(player)->ChangePart(kHorse);
    // The id is written by the call itself, before the mount has loaded; the riding state follows
    // after Settle.
    EXPECT_EQ(player->Data()->MountId, kHorse);
    Settle();
    ASSERT_TRUE(player->GetIsMount());
    // The counterpart to the first test: with a goal still set, the arriving mount must not drop
    // the player to idle.
    EXPECT_EQ(State(player), StateFlagsString::Run());
    EXPECT_TRUE(camera->focal.empty()) << "not the main player";
}

TEST_F(MountPartTest, AMountWithoutSeatsCarriesTheBodyOnItsOwnNode) {
    NetPlayer* player = Player(603, [](RoleData& r) { r.MountId = kPony; });
    NetPlayer* friendRole = Player(604);
    ASSERT_TRUE(player && friendRole);
    MountPart* mount = Mount(player);
    ASSERT_TRUE(mount->Prefab());
    EXPECT_EQ(player->Body()->transform()->parent(), mount->Prefab()->transform());
    EXPECT_FALSE(mount->Sadle());
    // Remembered so that a refused seat can be shown to leave the friend in place, not just
    // unrecorded.
    const engine::Vector3 where = friendRole->Position();
    mount->SetCopilot(604, 2);
    EXPECT_EQ(mount->CopilotId(), 0) << "no \"saddle2\": not seated";
    EXPECT_EQ(friendRole->Position(), where);
    // The lock must not be set before the seat is found, or a refused passenger would be left
    // unable to move.
    EXPECT_FALSE(friendRole->HasMoveLockState());
}

TEST_F(MountPartTest, PassengersAreHeldSeatedOnceAndCarriedAcrossAMountChange) {
    NetPlayer* rider = Player(605);
    NetPlayer* passenger = Player(606);
    ASSERT_TRUE(rider && passenger);
    MountPart* mount = Mount(rider);
    // Unknown id: not recorded; held request seated when the mount arrives.
    mount->SetCopilot(606, 4);
    // The rider has no mount yet, so the request is kept aside and the id stays 0 until the
    // passenger really sits.
    EXPECT_EQ(mount->CopilotId(), 0);
    mount->ChangePart(kHorse);
    Settle();
    ASSERT_TRUE(mount->Prefab());
    // No second SetCopilot was made; the arriving mount picked up the held request.
    EXPECT_EQ(mount->CopilotId(), 606);
    EXPECT_EQ(ParentName(passenger->Transform()), "saddle2");
    EXPECT_EQ(passenger->Transform()->localPosition(), engine::Vector3{});
    EXPECT_EQ(State(passenger), StateFlagsString::Sit());
    EXPECT_TRUE(passenger->HasMoveLockState());
    // The same id again does nothing.
    passenger->TransFSM(StateFlags::Idle);
    mount->SetCopilot(606, 4);
    // The passenger was set to idle beforehand. Had the repeated call been carried out, it would
    // be sitting again.
    EXPECT_EQ(State(passenger), StateFlagsString::Idle());
    // Restores the seated state by hand, so that the mount change below starts from a normal
    // passenger.
    passenger->TransFSM(StateFlags::Sit, FSMArgs::create({4}));

    // A new mount under the passenger: MountId is the new id and the passenger sits on it.
    engine::GameObject* oldHorse = mount->Prefab();
    mount->ChangePart(kMule);
    Settle();
    ASSERT_TRUE(mount->Prefab());
    EXPECT_NE(mount->Prefab(), oldHorse);
    EXPECT_EQ(rider->Data()->MountId, kMule);
    // The mule's height differs from the horse's 2.5, so this shows that the height was taken anew
    // and not kept.
    EXPECT_FLOAT_EQ(rider->CC()->height(), 2.2f);
    EXPECT_EQ(mount->CopilotId(), 606);
    // Tests descent at whatever depth, because the passenger hangs on a seat inside the mount and
    // not on its root.
    EXPECT_TRUE(passenger->Transform()->IsChildOf(mount->Prefab()->transform()));

    // Off: beside the rider, idle and free.
    rider->SetPosition({3, 0, 4});
    mount->RemoveCopilot();
    EXPECT_EQ(mount->CopilotId(), 0);
    EXPECT_EQ(passenger->Transform()->parent(), nullptr);
    // The rider was moved to (3, 0, 4) just before, so the passenger is put down where the rider
    // is now, not where it got on.
    EXPECT_EQ(passenger->Position(), rider->Position());
    EXPECT_EQ(State(passenger), StateFlagsString::Idle());
    EXPECT_FALSE(passenger->HasMoveLockState());
}

TEST_F(MountPartTest, AnUnregisteredPassengerCanBeSeatedOnceItExists) {
    NetPlayer* rider = Player(607, [](RoleData& r) { r.MountId = kHorse; });
    ASSERT_TRUE(rider);
    MountPart* mount = Mount(rider);
    mount->SetCopilot(608, 1);
    // The refused call leaves no id behind. Otherwise the repeat below would count as the same
    // passenger and do nothing.
    EXPECT_EQ(mount->CopilotId(), 0);
    NetPlayer* late = Player(608);
    ASSERT_TRUE(late);
    mount->SetCopilot(608, 1);
    EXPECT_EQ(mount->CopilotId(), 608);
    EXPECT_EQ(ParentName(late->Transform()), "saddle2");
}

TEST_F(MountPartTest, ABodyReloadKeepsTheMountsWidgetAndReceiver) {
    NetPlayer* rider = Player(609, [](RoleData& r) { r.MountId = kHorse; });
    ASSERT_TRUE(rider);
    MountPart* mount = Mount(rider);
    engine::GameObject* horse = mount->Prefab();
    ASSERT_TRUE(horse);
    // Widget and receiver are remembered as pointers, so the later comparisons catch a replacement
    // of the same type.
    AnimatorWidget* widget = horse->GetComponent<AnimatorWidget>();
    auto* receiver = horse->GetComponent<ActionFrameEvent>();
    ASSERT_TRUE(widget && receiver);
    engine::GameObject* oldBody = rider->Body();
    rider->ChangeBody(kBare);
    // The old body stays in place until the new one has loaded, so a changed pointer marks the
    // swap. The limit keeps a failed load from looping forever.
    for (int i = 0; i < 30 && rider->Body() == oldBody; ++i) Frames(1);
    Settle();
    ASSERT_NE(rider->Body(), oldBody);
    EXPECT_EQ(mount->Prefab(), horse);
    EXPECT_TRUE(horse->activeSelf());
    EXPECT_EQ(horse->GetComponent<AnimatorWidget>(), widget);
    EXPECT_TRUE(widget->enabled());
    EXPECT_EQ(horse->GetComponent<ActionFrameEvent>(), receiver);
    // The new body is seated again on the mount that was kept, without a further ChangePart.
    EXPECT_EQ(ParentName(rider->Body()->transform()), "saddle");
    EXPECT_EQ(rider->TheAnimator(), widget);
}

TEST_F(MountPartTest, CompanionsShareTheirPointAndTheGuardSitsToItsLeft) {
    NetPlayer* player = Player(610, [](RoleData& r) {
        r.MagicWeaponId = kOrb;
        r.GuardId = kShield;
    });
    ASSERT_TRUE(player);
    MagicWeaponPart* orb = player->MagicWeaponPartEntity();
    MagicWeaponPart* guard = player->GuardPartEntity();
    ASSERT_TRUE(orb && guard && orb->Prefab() && guard->Prefab());
    engine::Transform* point = Child(player->Body(), "magicWeapon");
    ASSERT_TRUE(point) << "made on the body";
    EXPECT_EQ(orb->BindPoint(), point);
    EXPECT_EQ(guard->BindPoint(), point);
    EXPECT_EQ(point->localPosition(), (engine::Vector3{0.5f, 2, 0.25f})) << "set by the part that made it";
    // Companions are not children of the player, so they have to be moved to their point in world
    // space and marked to survive a scene change.
    EXPECT_EQ(orb->Prefab()->transform()->parent(), nullptr);
    EXPECT_TRUE(orb->Prefab()->dontDestroyOnLoad());
    EXPECT_TRUE(guard->Prefab()->dontDestroyOnLoad());
    // Subtracting the point's right vector puts the guard one unit to the left, so it and the orb
    // do not overlap on the shared point.
    EXPECT_EQ(guard->Position(), point->position() - point->right());
    EXPECT_TRUE(orb->AI() && guard->AI());
    EXPECT_EQ(orb->GetAnimator(), orb->Prefab()->GetComponent<AnimatorWidget>());

    // On a mount the point goes 0.6 lower; the guard sets it last.
    Mount(player)->ChangePart(kHorse);
    Settle();
    ASSERT_TRUE(player->GetIsMount());
    EXPECT_TRUE(orb->GetIsMount());
    // The guard's own point is (1, 3, 0), lowered on a mount to 3 - 0.6 = 2.4. It replaces the
    // (0.5, 2, 0.25) seen before.
    EXPECT_EQ(point->localPosition(), (engine::Vector3{1, 2.4f, 0}));
    Mount(player)->UnPart();
    EXPECT_EQ(point->localPosition(), (engine::Vector3{1, 3, 0}));

    // SetPosition and MoveForward: the guard one unit to the left; the step is clamped.
    guard->SetPosition({10, 0, 0});
    EXPECT_EQ(guard->Position(), (engine::Vector3{10, 0, 0}) - point->right());
    orb->SetPosition({10, 0, 0});
    orb->MoveForward(0);
    // A step of 0 and the negative step below both leave the orb where it is: the lower end of the
    // clamp is 0, so it cannot move backwards.
    EXPECT_EQ(orb->Position(), (engine::Vector3{10, 0, 0}));
    orb->MoveForward(-5);
    EXPECT_EQ(orb->Position(), (engine::Vector3{10, 0, 0}));
    Frames(1);
    // An enormous step tests the upper end of the clamp: the orb lands exactly on its point
    // instead of flying past it.
    orb->MoveForward(1e9f);
    EXPECT_EQ(orb->Position(), orb->BelongPoint());
    EXPECT_EQ(orb->Prefab()->transform()->rotation(), point->rotation());
    guard->MoveForward(1e9f);
    // The guard's goal is its shifted place, so a full step must not bring it onto the orb's
    // point.
    EXPECT_EQ(guard->Position(), point->position() - point->right());

    // The guard's change touches only GuardId; disposal takes the AI with the part.
    guard->ChangePart(kWing);
    EXPECT_EQ(player->Data()->GuardId, kWing);
    EXPECT_EQ(player->Data()->MagicWeaponId, kOrb);
    Settle();
    // A weak pointer watches the AI without keeping it alive; the shared pointer made here is gone
    // at the end of the statement.
    std::weak_ptr<MagicWeaponAI> ai = orb->AI() ? orb->AI()->shared_from_this() : nullptr;
    // Without this check a missing AI would leave the pointer empty, and the final expiry check
    // would pass without proving anything.
    ASSERT_FALSE(ai.expired());
    orb->UnPart();
    EXPECT_FALSE(orb->Prefab());
    EXPECT_FALSE(orb->AI());
    EXPECT_TRUE(ai.expired());
}

}  // namespace
}  // namespace noxtest
