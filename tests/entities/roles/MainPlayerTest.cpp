// The main player and other players: their state sets, the joystick drive (start, hold,
// release) on injected input, the navigation's road path and camera turns, the end-of-way
// reports, and a teleport after a walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/Pet.h"
#include "entities/player/MainPlayer.h"
#include "entities/player/NetPlayer.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/MainPlayerRunState.h"
#include "entities/states/MainPlayerSkillAttackState.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/parts/RolePartBase.h"
#include "presentation/parts/RolePartFactory.h"
#include "PlayerCameraProbe.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Drives a main player over flat ground and checks how stick input, paths, trigger navigations and
// a kick change its state, way and reports. The fixture builds ground and timers, and Player()
// puts role 400 at the origin. A test then either runs frames until something happens or calls
// OnMoveReached by hand, which steps through a path without moving the role. Results are read from
// the state flag, from the Lua calls recorded in the sink and from the turns noted by the camera
// probe. The camera registration is global, so teardown clears it.
class MainPlayerTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        LayerHelper::InitPhysicsManager();
        // Flat walkable ground at height 0 (the ground and its walkable mask as one surface).
        for (int32_t layer : {LayerHelper::Ground(), LayerHelper::GroundMask()}) {
            auto* ground = engine::GameObject::Create("ground");
            ground->SetLayer(layer);
            // Centre -0.5 plus half of the height 1 puts the top face at 0. The 80 by 80 size
            // reaches from -40 to 40 on x and z, so (20, 20) has ground under it and (500, 500)
            // has none.
            ground->transform()->SetPosition({0, -0.5f, 0});
            ground->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 80});
        }
        VelaTimer::TimerMgr::Initilize();
    }
    void TearDown() override {
        // A probe left registered would reach the next test, and the one about a missing camera
        // depends on starting without any.
        IPlayerCamera::Register(nullptr);
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // The main player at the origin with that move speed.
    MainPlayer* Player(float speed = 4) {
        // Gives null when the spawn fails, so callers assert on the result before using it. The
        // speed is written to the role's record, not to the entity, and the kick then sets the
        // start position.
        MainPlayer* p = SpawnTyped<MainPlayer>(kId, RoleType::MainPlayer);
        if (!p) return nullptr;
        EntityMgr::Roles().GetData(kId)->MoveSpeed = speed;
        p->Kick({0, 0, 0});
        return p;
    }
    std::string Flag(MainPlayer* p) const { return p->FSM()->CurrentStateFlag; }
    size_t Count(LuaCallCmd id) const { return sink->Of(id).size(); }
    // The ids of the movement reports and navigation ends, in order.
    std::vector<LuaCallCmd> Reports() const {
        // Other calls, such as stateVoidePlay, are left out, so a comparison fixes only the number
        // and relative order of stops and navigation ends.
        std::vector<LuaCallCmd> out;
        for (const auto& c : sink->calls)
            if (c.id == LuaCallCmd::ReqStopMsg || c.id == LuaCallCmd::NavigateReached) out.push_back(c.id);
        return out;
    }

    static constexpr int64_t kId = 400;
};

// A part that only knows its kind.
class KindPart : public RolePartBase {
public:
    explicit KindPart(PartFlags flag) : flag_(flag) {}
    PartFlags partFlag() const override { return flag_; }
    int32_t ModelId() const override { return 0; }
    // Counts the calls instead of loading a model, which lets a test prove that each part was
    // loaded exactly once.
    void loadPart(int32_t) override { ++loads; }
    void UnPart() override {}
    void UnBind(bool) override {}
    void Bind() override {}
    void ChangePart(int32_t) override {}
    engine::GameObject* Prefab() const override { return nullptr; }
    void resetBindPoint() override {}
    int loads = 0;

private:
    PartFlags flag_;
};

// A pet that notes the attacks of its master.
class AttackWatchingPet : public Pet {
public:
    // The skill id goes into the text, so one list checks the order of the calls and their
    // argument together.
    void onMasterAttack(int64_t skill) override { seen.push_back("attack " + std::to_string(skill)); }
    void onMasterAttackComplete(int64_t skill) override { seen.push_back("complete " + std::to_string(skill)); }
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(MainPlayerTest, APlayerMakesEachOfItsFivePartsOnce) {
    std::vector<PartFlags> made;
    RolePartFactory::SetMaker([&made](PartFlags flag, PartEntity&) -> std::shared_ptr<RolePartBase> {
        made.push_back(flag);
        return std::make_shared<KindPart>(flag);
    });
    auto* player = SpawnTyped<NetPlayer>(405, RoleType::Player);
    // The maker holds a reference to the local list, so it is removed before the list dies. Doing
    // it ahead of the first assert matters too, as a failed ASSERT returns from the test at once.
    RolePartFactory::SetMaker(nullptr);
    ASSERT_NE(player, nullptr);
    // The comparison is ordered: the parts must be requested from Mount to Weapon in this
    // sequence. The outer parentheses keep the macro from splitting its argument at the commas
    // inside the braces.
    EXPECT_EQ(made, (std::vector<PartFlags>{PartFlags::Mount, PartFlags::MagicWeapon, PartFlags::Guard, PartFlags::Wing,
                                           PartFlags::Weapon}));
    EXPECT_EQ(player->Parts().size(), 5u);
    // The static cast holds because the maker above builds nothing but KindPart.
    for (const auto& [flag, part] : player->Parts()) EXPECT_EQ(static_cast<KindPart*>(part.get())->loads, 1);
}

TEST_F(MainPlayerTest, PlayersCarryThePlayerStatesAndTheMainPlayerItsOwn) {
    auto* other = SpawnTyped<NetPlayer>(401, RoleType::Player);
    MainPlayer* main = Player();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(dynamic_cast<MainPlayer*>(static_cast<Actor*>(other)), nullptr);
    FSMWidget* net = other->FSM();
    FSMWidget* own = main->FSM();
    // The last parameter is a typed null pointer that is never read; only its type matters, as the
    // target of the dynamic_cast. A state derived from that type passes as well, and a flag with
    // no state gives false.
    auto is = [](FSMWidget* fsm, const std::string& flag, auto* probe) {
        return dynamic_cast<decltype(probe)>(fsm->GetState(flag)) != nullptr;
    };
    EXPECT_TRUE(is(net, StateFlagsString::SkillAttack(), static_cast<PlayerSkillAttackState*>(nullptr)));
    EXPECT_FALSE(is(net, StateFlagsString::SkillAttack(), static_cast<MainPlayerSkillAttackState*>(nullptr)));
    EXPECT_FALSE(is(net, StateFlagsString::Run(), static_cast<MainPlayerRunState*>(nullptr)));
    EXPECT_FALSE(is(net, StateFlagsString::BeAttack(), static_cast<MainPlayerBeAttackState*>(nullptr)));
    EXPECT_TRUE(is(own, StateFlagsString::SkillAttack(), static_cast<MainPlayerSkillAttackState*>(nullptr)));
    EXPECT_TRUE(is(own, StateFlagsString::Run(), static_cast<MainPlayerRunState*>(nullptr)));
    EXPECT_TRUE(is(own, StateFlagsString::BeAttack(), static_cast<MainPlayerBeAttackState*>(nullptr)));
    EXPECT_TRUE(is(own, StateFlagsString::Buff(), static_cast<MainPlayerBuffState*>(nullptr)));
    EXPECT_FLOAT_EQ(other->CC()->radius(), 0.7f);
    EXPECT_FLOAT_EQ(main->CC()->radius(), 0.1f);
    EXPECT_EQ(main->gameObject()->tag(), "MainPlayer");
    EXPECT_EQ(main->gameObject()->layer(), LayerHelper::MainRole());
    EXPECT_NE(main->lookHelper(), nullptr);
    // Spawning the main player also records its id in the role manager as the current player.
    EXPECT_EQ(EntityMgr::Roles().PlayerID, kId);
}

TEST_F(MainPlayerTest, JoystickStartHoldAndRelease) {
    noxtest::PlayerCameraProbe::Install(90);  // the stick's forward is world +x
    MainPlayer* p = Player(4);
    ASSERT_NE(p, nullptr);
    p->ControlStart();
    p->ControlActivate({0, 1});
    EXPECT_TRUE(p->ActiveControl());
    EXPECT_EQ(Flag(p), StateFlagsString::Run());
    // Yaw 90 turns the stick's (0, 1) into world +x, and at speed 4 the target lies 5 ahead, hence
    // (5, 0) from the origin.
    EXPECT_NEAR(p->CacheTo().x, 5, 0.01);
    EXPECT_NEAR(p->CacheTo().z, 0, 0.01);
    // This is the direction after the camera's yaw is applied, while JoysticksDir, checked further
    // down, keeps the raw stick value.
    EXPECT_NEAR(p->getRealJoysticksDir().x, 1, 1e-4);
    EXPECT_EQ(Count(LuaCallCmd::stateVoidePlay), 1u);
    // A sample landing within 0.1 of the last target starts no second run.
    p->ControlActivate({0.001f, 1});
    // The sideways part 0.001 over a look-ahead of 5 moves the target by only about 0.005, well
    // under 0.1, so the count stays at 1.
    EXPECT_EQ(Count(LuaCallCmd::stateVoidePlay), 1u);
    // Held: each arrival samples again, so the player keeps going past the first target.
    ASSERT_TRUE(RunFramesUntil([&] { return p->Position().x > 7; }));
    // The first target was at x = 5, so passing 7 takes at least one more sample. Arrivals under a
    // held stick are not navigation ends, which is why no NavigateReached may appear.
    EXPECT_EQ(Flag(p), StateFlagsString::Run());
    EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 0u);
    // A new direction is only stored until the next sample.
    p->ControlChangeDir({1, 0});
    EXPECT_NEAR(p->JoysticksDir().x, 1, 1e-6);
    // Released: stop, idle, the stop reported.
    p->ControlDeActivate();
    EXPECT_FALSE(p->ActiveControl());
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    EXPECT_TRUE(MathHelper::IsInvalid(p->CacheTo()));
    ASSERT_EQ(Count(LuaCallCmd::ReqStopMsg), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::ReqStopMsg)[0].roleId, kId);
    // Ten more frames at the same place prove that the motion itself ended, not just the state
    // flag.
    const Vector3 stop = p->Position();
    Frames(10);
    EXPECT_NEAR(p->Position().x, stop.x, 0.01);
}

TEST_F(MainPlayerTest, TheLookAheadGrowsFromSpeedEight) {
    noxtest::PlayerCameraProbe::Install(0);
    // The pair of speeds brackets the step: 7.9 still looks 5 ahead, and exactly 8 already looks
    // 10 ahead.
    for (auto [speed, ahead] : {std::pair{7.9f, 5.0f}, std::pair{8.0f, 10.0f}}) {
        MainPlayer* p = Player(speed);
        ASSERT_NE(p, nullptr);
        p->ControlActivate({1, 0});
        EXPECT_NEAR(p->CacheTo().x, ahead, 0.01) << speed;
        // Both passes use the same role id, so the stick is let go before the next one starts.
        p->ControlDeActivate();
    }
}

TEST_F(MainPlayerTest, NoCameraOrALockedRoleLeavesTheStickWithoutEffect) {
    MainPlayer* p = Player();
    ASSERT_NE(p, nullptr);
    // No probe is installed yet. Without a camera the stick cannot be turned into a world
    // direction, so the real direction stays zero and no run starts.
    p->ControlActivate({0, 1});
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    EXPECT_NEAR(p->getRealJoysticksDir().magnitude(), 0, 1e-6);
    p->ControlDeActivate();

    noxtest::PlayerCameraProbe::Install(0);
    // Counted after the release above, so a stop reported by that release is not held against the
    // locked role.
    const size_t stops = Count(LuaCallCmd::ReqStopMsg);
    p->SetMoveLockState(true);
    p->ControlActivate({0, 1});
    // The control flag follows the stick and not the movement: it is set although the lock keeps
    // the role idle. Releasing then clears it without reporting a stop, since nothing was running.
    EXPECT_TRUE(p->ActiveControl());
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    p->ControlDeActivate();
    EXPECT_FALSE(p->ActiveControl());
    EXPECT_EQ(Count(LuaCallCmd::ReqStopMsg), stops);
}

TEST_F(MainPlayerTest, AWalkKeepsItsRoadPathAndTurnsTheCameraAlongTheWay) {
    auto camera = noxtest::PlayerCameraProbe::Install(0);
    MainPlayer* p = Player(4);
    ASSERT_NE(p, nullptr);
    const Vector3 a(0, 0, 3), b(3, 0, 3), c(3, 0, 6);
    p->PathRequestComplete({a, b, c});
    EXPECT_EQ(Flag(p), StateFlagsString::Run());
    // The road path still holds the point being walked to, so all three remain during the first
    // leg. CachePath differs: it holds only the points not yet taken.
    ASSERT_EQ(p->RoadPath().size(), 3u);
    EXPECT_TRUE(MathHelper::Vector3Equal(p->RoadPath()[0], a));
    // The first leg starts without a turn; only taking a later way point moves the camera.
    EXPECT_TRUE(camera->turns.empty());
    // Each way point reached takes the next; the camera turns from the role (still at the
    // origin) towards it.
    p->OnMoveReached(true);
    ASSERT_EQ(p->RoadPath().size(), 2u);
    EXPECT_TRUE(MathHelper::Vector3Equal(p->RoadPath()[0], b));
    ASSERT_EQ(camera->turns.size(), 1u);
    EXPECT_FLOAT_EQ(camera->turns[0].smoothing, 1);
    // No frame has run, so the role is still at (0, 0) and the next point is (3, 3). Equal x and z
    // give a yaw of 45.
    EXPECT_NEAR(camera->turns[0].yaw, 45, 0.5);
    EXPECT_FLOAT_EQ(camera->turns[0].pitch, 15);
    p->OnMoveReached(true);
    p->OnMoveReached(true);
    EXPECT_TRUE(p->RoadPath().empty());
    // The third arrival finds no point left and ends the navigation: first the stop, then the
    // reached report.
    EXPECT_EQ((Reports()), (std::vector<LuaCallCmd>{LuaCallCmd::ReqStopMsg, LuaCallCmd::NavigateReached}));
}

TEST_F(MainPlayerTest, ATriggerNavigationFacesItsAngleWhenItEnds) {
    auto camera = noxtest::PlayerCameraProbe::Install(0);
    MainPlayer* p = Player(10);
    ASSERT_NE(p, nullptr);
    // No path service: the way is the target itself, a single leg.
    p->NavigateToByTrigger({0, 0, 3}, 30);
    EXPECT_EQ(p->NavigationType(), Actor::NaviType::ToTrigger);
    EXPECT_TRUE(camera->turns.empty());
    ASSERT_TRUE(RunFramesUntil([&] { return Count(LuaCallCmd::NavigateReached) == 1; }));
    ASSERT_EQ(camera->turns.size(), 1u);
    // The camera's yaw is the trigger's angle plus half a turn: 30 + 180 = 210.
    EXPECT_FLOAT_EQ(camera->turns[0].yaw, 210);
    EXPECT_FLOAT_EQ(camera->turns[0].pitch, 15);
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    EXPECT_NEAR(p->Position().z, 3, 0.1);

    // Angle 0: face back along the way came, from the target to the role.
    const Vector3 at = p->Position();
    p->NavigateToByTrigger({at.x + 3, 0, at.z}, 0);
    // From the target back to the role is -x, which is yaw 270. The angle is worked out when the
    // navigation starts, before the role moves.
    EXPECT_NEAR(p->LookAtAngle(), 270, 0.5);
    ASSERT_TRUE(RunFramesUntil([&] { return Count(LuaCallCmd::NavigateReached) == 2; }));
    ASSERT_EQ(camera->turns.size(), 2u);
    // The half turn is added without wrapping, so the probe sees about 450 and not 90.
    EXPECT_NEAR(camera->turns[1].yaw, 270 + 180, 0.5);
    // A negative angle navigates plainly: no turn at the end.
    p->NavigateToByTrigger({0, 0, 0}, -1);
    EXPECT_EQ(p->NavigationType(), Actor::NaviType::Normal);
    ASSERT_TRUE(RunFramesUntil([&] { return Count(LuaCallCmd::NavigateReached) == 3; }));
    // Still the two turns from the earlier navigations.
    EXPECT_EQ(camera->turns.size(), 2u);
}

TEST_F(MainPlayerTest, AnEmptyPathEndsAtOnceUnlessTheStickIsHeld) {
    noxtest::PlayerCameraProbe::Install(0);
    MainPlayer* p = Player();
    ASSERT_NE(p, nullptr);
    p->PathRequestComplete({});
    // No frame is run here: an empty path reports its end within the call itself.
    EXPECT_EQ((Reports()), (std::vector<LuaCallCmd>{LuaCallCmd::ReqStopMsg, LuaCallCmd::NavigateReached}));
    p->ControlActivate({0, 1});
    p->PathRequestComplete({});
    // The one report comes from the first empty path. With the stick held, the second neither
    // reports an end nor interrupts the run.
    EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 1u);
    EXPECT_EQ(Flag(p), StateFlagsString::Run());
}

TEST_F(MainPlayerTest, AKickForgetsTheWaySoNoLaterArrivalResumesIt) {
    MainPlayer* p = Player(4);
    ASSERT_NE(p, nullptr);
    p->PathRequestComplete({Vector3(0, 0, 3), Vector3(3, 0, 3), Vector3(3, 0, 6)});
    // Three points were given, and the first was taken at once for the running leg, which leaves
    // two waiting.
    ASSERT_EQ(p->CachePath().size(), 2u);
    p->Kick({20, 0, 20});
    EXPECT_TRUE(p->CachePath().empty());
    EXPECT_TRUE(p->RoadPath().empty());
    EXPECT_NEAR(p->Position().x, 20, 0.01);
    // The interrupted leg's arrival ends the navigation instead of running back to the old way.
    p->OnMoveReached(true);
    // With the waiting points gone, an arrival has nothing to go on to and counts as the end of
    // the way.
    EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 1u);
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    // The position is checked again after some frames, because a resumed run would show only once
    // time passes.
    Frames(10);
    EXPECT_NEAR(p->Position().x, 20, 0.01);
    EXPECT_NEAR(p->Position().z, 20, 0.01);
}

TEST_F(MainPlayerTest, TheMinimapNavigatesOnlyWhereThereIsGround) {
    MainPlayer* p = Player(10);
    ASSERT_NE(p, nullptr);
    p->NavigateByMiniMapPos(500, 500);
    // The point lies far outside the ground box, so the click is dropped and no run starts.
    EXPECT_EQ(Flag(p), StateFlagsString::Idle());
    p->NavigateByMiniMapPos(2, 0);
    EXPECT_EQ(Flag(p), StateFlagsString::Run());
    ASSERT_TRUE(RunFramesUntil([&] { return Count(LuaCallCmd::NavigateReached) == 1; }));
    EXPECT_NEAR(p->Position().x, 2, 0.1);
}

TEST_F(MainPlayerTest, OnlyTheMainPlayersPetIsItsPetAndFollowsItsAttacks) {
    MainPlayer* p = Player();
    auto* other = SpawnTyped<NetPlayer>(402, RoleType::Player);
    auto* pet = SpawnAs<AttackWatchingPet>(403, kHero, RoleType::Pet);
    auto* notPet = SpawnTyped<DynamicEntity>(404, RoleType::Entity);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(notPet, nullptr);
    // Both records name the same pet, so the different answers below come from the kind of player
    // and not from the data.
    EntityMgr::Roles().GetData(kId)->PetId = 403;
    EntityMgr::Roles().GetData(402)->PetId = 403;
    EXPECT_EQ(p->PetEntity(), pet);
    EXPECT_EQ(other->PetEntity(), nullptr);
    p->onAttack(77);
    p->onAttackComplete(77);
    other->onAttack(78);
    other->onAttackComplete(78);
    // Skill 78 of the other player must be absent: its attacks are not passed on to the pet.
    EXPECT_EQ(pet->seen, (std::vector<std::string>{"attack 77", "complete 77"}));
    // Masks reach the pet of any player.
    other->SetBodyMaskAll(true);
    EXPECT_TRUE(pet->isAllMask());
    // A role under PetId that is no pet is not the pet, but masks still reach it.
    EntityMgr::Roles().GetData(kId)->PetId = 404;
    // Role 404 exists but is a plain entity, so looking it up as a pet gives null. The mask goes
    // by the role id alone and therefore still arrives.
    EXPECT_EQ(p->PetEntity(), nullptr);
    p->SetBodyMaskAll(true);
    EXPECT_TRUE(notPet->isAllMask());
}
