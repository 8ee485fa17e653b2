// The cut-scene actor operations on real roles of the registry: placing with and without the
// character controller, turning, the tweened moves and their single completion, binding a
// loaded model under a named child, playing clips, motions and dissolves.
#include <gtest/gtest.h>

#include <string>

#include "core/scene/GameUtil.h"
#include "entities/CGActor.h"
#include "entities/EntityFixture.h"
#include "entities/EntityRole.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/effects/Appear.h"
#include "presentation/effects/Dissolve.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/SimpleEffect.h"
#include "entities/states/ActionFrameEvent.h"
#include "world/cutscene/CGActorHelper.h"

using engine::Vector3;

namespace {

// Equals the ID of the first modelInfo row added below, so a bind with this id finds the sword
// bundle.
constexpr int32_t kSword = 7001;
constexpr int32_t kEmptyModel = 7002;  // a row whose resource has no bundle

// Adds two model rows to the entity fixture, so that a bind can be tried with a resource that
// loads and with one that brings nothing. The helper calls address roles by id, so a test first
// spawns the id it then passes; ids such as 404 and 999 are left without a role on purpose.
class CGActorHelperTest : public noxtest::EntityTest {
protected:
    // A model id resolves in two steps: the modelInfo row gives a Model name, and the modelConfig
    // row with that Id gives the ResPath. 7001 leads through "sword" to Prefabs/Parts/Sword, which
    // has a bundle; 7002 leads to Prefabs/Parts/Missing, for which none is added.
    void AddResources(noxtest::Rows& modelInfo, noxtest::Rows& modelConfig) override {
        modelInfo.push_back({"7001", R"({"ID":7001,"Model":"sword","Scale":1})"});
        modelInfo.push_back({"7002", R"({"ID":7002,"Model":"ghost_model","Scale":1})"});
        modelConfig.push_back({"sword", R"({"Id":"sword","ResPath":"Prefabs/Parts/Sword","PsNum":0})"});
        modelConfig.push_back({"ghost_model", R"({"Id":"ghost_model","ResPath":"Prefabs/Parts/Missing","PsNum":0})"});
        // The bundle is registered under the lower-case form of the ResPath above. Its single
        // child gives the loaded copy a small hierarchy.
        Bundle("prefabs/parts/sword", {{"children", {{{"name", "blade"}}}}});
    }
    // Matches a substring in the entries kept since the log was last cleared. A test that expects
    // a text to be absent has to clear the log first.
    bool Logged(const std::string& text) const {
        for (const auto& e : log)
            if (e.message.find(text) != std::string::npos) return true;
        return false;
    }
    // Reads the yaw of the role's prefab, not of the role's own transform, since the prefab is the
    // part the turning calls are checked on.
    static float Yaw(EntityRole* role) { return role->Prefab()->transform()->rotation().eulerAngles().y; }
};

TEST_F(CGActorHelperTest, FloatNeedsTheControllerAndSwitchesItsCollisionOffKickLeavesItAlone) {
    EntityRole* role = Spawn(11);
    ASSERT_TRUE(role);
    role->SetPosition({1, 0, 1});
    auto* controller = role->gameObject()->GetComponent<engine::CharacterController>();
    ASSERT_TRUE(controller);
    CGActorHelper::FloatEntity(11, 3, 2, 1);
    EXPECT_EQ(role->transform()->position(), (Vector3{3, 2, 1}));
    EXPECT_FALSE(controller->detectCollisions());

    // Destroyed immediately, not at the end of the frame, so the next call already finds no
    // controller. The position then has to stay at (3, 2, 1), which shows that the float is
    // refused as a whole.
    engine::Object::DestroyImmediate(controller);
    CGActorHelper::FloatEntity(11, 9, 9, 9);
    EXPECT_EQ(role->transform()->position(), (Vector3{3, 2, 1}));

    EntityRole* other = Spawn(12);
    auto* otherController = other->gameObject()->GetComponent<engine::CharacterController>();
    // Kick places the role straight at the given point, as the float does, but the controller's
    // collision detection stays on.
    CGActorHelper::Kick(12, 5, 0, -2);
    EXPECT_EQ(other->transform()->position(), (Vector3{5, 0, -2}));
    EXPECT_TRUE(otherController->detectCollisions());
    CGActorHelper::Kick(999, 1, 1, 1);  // no such role: nothing
}

TEST_F(CGActorHelperTest, TurningAtOnceTowardAYawAndTowardAnotherRole) {
    EntityRole* role = Spawn(21);
    EntityRole* other = Spawn(22);
    ASSERT_TRUE(role && other);
    // The yaw is checked with no frame in between: this call turns the role at once, unlike the
    // turns below that are given frames to finish.
    CGActorHelper::LookAtAngle(21, 90);
    EXPECT_NEAR(Yaw(role), 90, 0.01);

    // Both at one point: the turn goes to yaw 0.
    role->SetPosition({2, 0, 2});
    other->SetPosition({2, 0, 2});
    CGActorHelper::EntityLookAtActor(21, 22);
    Frames(60);
    EXPECT_NEAR(std::fmod(Yaw(role) + 360, 360), 0, 0.5);

    // Other id 0 does nothing.
    CGActorHelper::LookAtAngle(21, 45);
    CGActorHelper::EntityLookAtActor(21, 0);
    Frames(30);
    // Still 45 after a full second of frames, so no turn was started in the background either.
    EXPECT_NEAR(Yaw(role), 45, 0.01);

    // East of it: yaw 90; the mover turns it there over frames.
    other->SetPosition({6, 0, 2});
    // The direction is (6, 0, 2) - (2, 0, 2) = (4, 0, 0), straight along +x, and yaw is counted
    // from +z toward +x, hence 90.
    CGActorHelper::EntityLookAtActor(21, 22);
    Frames(60);
    EXPECT_NEAR(Yaw(role), 90, 0.5);
    CGActorHelper::EntityRotateTo(21, 180);
    Frames(60);
    EXPECT_NEAR(Yaw(role), 180, 0.5);

    EXPECT_FLOAT_EQ(CGActorHelper::YawToward({0, 0, 0}), 0);
    // West comes out as 270, not -90. A zero vector has no direction and gives 0 instead of an
    // invalid number.
    EXPECT_NEAR(CGActorHelper::YawToward({-1, 0, 0}), 270, 0.01);
    EXPECT_NEAR(CGActorHelper::YawToward({0, 0, 1e-6f}), 0, 0.01);
}

TEST_F(CGActorHelperTest, MovesByKindEachCompletingOnceAtTheEnd) {
    // Expected behaviour per move type: linear means x grows evenly and y stays 0, jump means the
    // path rises and comes down again. With both false the move is eased along the ground.
    struct Case {
        int32_t type;
        bool linear;
        bool jump;
    };
    // Types 0, 3 and 7 share the straight move, 1 is the eased one and 2 the jump.
    const Case cases[] = {{0, true, false}, {3, true, false}, {7, true, false}, {1, false, false}, {2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject* object = engine::GameObject::Create("mover");
        // Switched off beforehand, so that the activeSelf check after the call shows that starting
        // a move activates the object.
        object->SetActive(false);
        // Type 1 logs its move and runs before type 2; without this clear the type 2 case would
        // find the earlier message and fail.
        log.clear();
        int done = 0;
        CGActorHelper::GoMoveTo(object, c.type, 10, 0, 0, 1.0f, [&] { ++done; });
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(Logged("DO MOVE -------- "), c.type == 1);
        float peak = 0;
        // Fifteen frames at thirty to the second are half of the one-second move. The height is
        // sampled each frame because a jump starts and ends at y 0, so its arc shows nowhere but
        // on the way.
        for (int i = 0; i < 15; ++i) {
            Frames(1);
            peak = std::max(peak, object->transform()->position().y);
        }
        const Vector3 half = object->transform()->position();
        if (c.linear) {
            // One frame of the linear move covers 10 / 30 = 0.33, so the tolerance of 0.35 allows
            // the move to be one frame off the exact middle.
            EXPECT_NEAR(half.x, 5, 0.35);
            EXPECT_FLOAT_EQ(half.y, 0);
        } else {
            EXPECT_GT(half.x, 5.5);  // eased: ahead of the straight line at half time
        }
        EXPECT_EQ(done, 0);
        // Thirty more frames make 45, or 1.5 s. The half second after the end leaves time for a
        // wrong second completion to show up in the counter.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            peak = std::max(peak, object->transform()->position().y);
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(object->transform()->position(), (Vector3{10, 0, 0}));
        if (c.jump) EXPECT_NEAR(peak, 2, 0.05);
        else EXPECT_FLOAT_EQ(peak, 0);
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(CGActorHelperTest, AMoveWithNothingToMoveStillCompletesOnce) {
    int done = 0;
    // Both completions run inside the calls, as the counter is checked before any frame passes. A
    // cut-scene waiting for the move is therefore not left hanging when the object or the role is
    // missing.
    CGActorHelper::GoMoveTo(nullptr, 3, 1, 1, 1, 0.5f, [&] { ++done; });
    CGActorHelper::EntityMoveTo(404, 3, 1, 1, 1, 0.5f, [&] { ++done; });
    EXPECT_EQ(done, 2);

    // The object going away mid-move: the sequence still runs out and completes once.
    engine::GameObject* object = engine::GameObject::Create("mover");
    // The object is destroyed after 3 of the 30 frames this move takes; the further 40 frames
    // carry the timing well past its end.
    CGActorHelper::GoMoveTo(object, 3, 1, 0, 0, 1.0f, [&] { ++done; });
    Frames(3);
    engine::Object::Destroy(object);
    Frames(40);
    EXPECT_EQ(done, 3);

    EntityRole* role = Spawn(31);
    role->SetPosition({0, 0, 0});
    // 0.2 s is six frames, so ten are enough for the role to arrive and complete.
    CGActorHelper::EntityMoveTo(31, 3, 0, 0, 3, 0.2f, [&] { ++done; });
    Frames(10);
    EXPECT_EQ(done, 4);
    EXPECT_EQ(role->transform()->position(), (Vector3{0, 0, 3}));
}

TEST_F(CGActorHelperTest, ABoundModelHangsUnderTheNamedChildKeepingItsLocalPose) {
    EntityRole* role = Spawn(41);
    ASSERT_TRUE(role);
    role->SetPosition({4, 0, 2});
    int done = 0;
    CGActorHelper::ActorBindModel(41, kSword, "glow", [&] { ++done; });
    // The model arrives some frames after the call. The loop stops at the first completion, with
    // 30 frames as the limit, and the assertion after it turns a load that never completes into a
    // failure instead of an endless wait.
    for (int i = 0; i < 30 && !done; ++i) Frames(1);
    ASSERT_EQ(done, 1);
    engine::Transform* glow = GameUtil::findChildsByName(role->transform(), "glow");
    ASSERT_TRUE(glow);
    ASSERT_EQ(glow->childCount(), 1);
    engine::Transform* sword = glow->GetChild(0);
    // The role stands at (4, 0, 2), away from the origin. A local position of zero means the sword
    // took its place relative to the child and was not held at a former world position.
    EXPECT_EQ(sword->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(sword->gameObject()->GetComponent<ActionFrameEvent>());

    // No such child: the copy stays where the pools put it, still one completion.
    CGActorHelper::ActorBindModel(41, kSword, "no_such_bone", [&] { ++done; });
    for (int i = 0; i < 30 && done < 2; ++i) Frames(1);
    EXPECT_EQ(done, 2);
    // The count under "glow" is unchanged, so the second copy was not hung there as a fallback.
    EXPECT_EQ(glow->childCount(), 1);

    // Nothing to bind: missing role, missing row, a load that brings nothing.
    CGActorHelper::ActorBindModel(404, kSword, "glow", [&] { ++done; });
    CGActorHelper::ActorBindModel(41, 9999, "glow", [&] { ++done; });
    CGActorHelper::ActorBindModel(41, kEmptyModel, "glow", [&] { ++done; });
    for (int i = 0; i < 30 && done < 5; ++i) Frames(1);
    // The loop ends as soon as the fifth completion comes; these extra frames would let a late
    // duplicate push the counter past 5.
    Frames(5);
    EXPECT_EQ(done, 5);
    EXPECT_EQ(glow->childCount(), 1);
}

TEST_F(CGActorHelperTest, ALoadArrivingAfterTheRoleIsGoneTouchesNothingAndCompletesOnce) {
    Spawn(42);
    int done = 0;
    CGActorHelper::ActorBindModel(42, kSword, "glow", [&] { ++done; });
    // Removed before any frame has run, so the role is gone by the time the completion is awaited.
    // The callback must not depend on the role still being there.
    EntityMgr::Roles().RemoveData(42);
    for (int i = 0; i < 30 && !done; ++i) Frames(1);
    Frames(3);
    EXPECT_EQ(done, 1);
}

TEST_F(CGActorHelperTest, AnimationsPlayOnTheLegacyComponentOrNothingAndMotionsGoThroughTheStateMachine) {
    EntityRole* role = Spawn(51);
    ASSERT_TRUE(role && role->TheAnimator());
    // The legacy component belongs on the animator's object, which is where PlayAnimation is
    // expected to look for it.
    engine::GameObject* driverObject = role->TheAnimator()->gameObject();
    // Neither a legacy component nor a controller: nothing plays.
    CGActorHelper::PlayAnimation(51, "wave");
    auto* legacy = driverObject->AddComponent<engine::Animation>();
    // The clip lasts one second, so the 40 frames further down, about 1.33 s, run past its end and
    // playing stops by itself.
    legacy->AddClip("wave", 1.0f);
    CGActorHelper::PlayAnimation(51, "wave");
    EXPECT_TRUE(legacy->IsPlaying("wave"));
    EXPECT_EQ(legacy->playCount(), 1);
    CGActorHelper::PlayAnimation(51, "unknown");  // refused: the clip plays on
    EXPECT_TRUE(legacy->IsPlaying("wave"));
    Frames(40);
    EXPECT_FALSE(legacy->IsPlaying());

    // The flag is read right after the call: the motion goes through the role's state machine,
    // which enters its state without waiting for a frame.
    CGActorHelper::PlayMotion(51, "bow");
    EXPECT_EQ(role->FSM()->CurrentStateFlag, StateFlagsString::AnyMotion());
}

TEST_F(CGActorHelperTest, DissolvesOnARoleReuseOneBehaviourOnAnObjectAddOneEachTime) {
    EntityRole* role = Spawn(61);
    ASSERT_TRUE(role);
    // The second call comes while the first dissolve is still fresh, with no frame between them,
    // and must take over the existing component instead of adding another.
    CGActorHelper::EntityDissolveEffect(61, 0.2f, 1, {1, 1, 1, 1});
    CGActorHelper::EntityDissolveEffect(61, 0.2f, 1, {1, 0, 0, 1});
    EXPECT_EQ(role->gameObject()->GetComponents<Dissolve>().size(), 1u);

    engine::GameObject* object = engine::GameObject::Create("prop");
    CGActorHelper::GoDissolveEffect(object, 0.2f, 1, {1, 1, 1, 1});
    CGActorHelper::GoDissolveEffect(object, 0.2f, 1, {1, 1, 1, 1});
    EXPECT_EQ(object->GetComponents<Dissolve>().size(), 2u);
    // A null object has to be tolerated; reaching the next line is the check.
    CGActorHelper::GoDissolveEffect(nullptr, 0.2f, 1, {1, 1, 1, 1});

    CGActorHelper::EntityAppearEffect(61, 0.2f);
    EXPECT_EQ(role->gameObject()->GetComponents<Appear>().size(), 1u);
    CGActorHelper::ScaleEntity(61, 2, 3, 4);
    // The scale lands on the prefab's transform, not on the role's own.
    EXPECT_EQ(role->Prefab()->transform()->localScale(), (Vector3{2, 3, 4}));
    CGActorHelper::EntityDissolveEffect(404, 0.2f, 1, {1, 1, 1, 1});
}

TEST_F(CGActorHelperTest, AnActorWalkCompletesAtOnceWithoutAnActorAndOnArrivalWithOne) {
    int done = 0;
    CGActorHelper::ActorMoveTo(71, "run", 0, 0, 3, 4, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EntityRole* plain = Spawn(72);  // a role that is no cut-scene actor
    ASSERT_TRUE(plain);
    // The role exists here but is not a CGActor, and the move completes at once just as it does
    // for the unknown id 71.
    CGActorHelper::ActorMoveTo(72, "run", 0, 0, 3, 4, [&] { ++done; });
    EXPECT_EQ(done, 2);

    Record(73, RoleType::CGActor);
    // The record has to be in the registry first, as it is what the role is created from.
    // Initialisation takes some frames, so the loop waits for it before the actor is fetched.
    EntityMgr::create(EntityMgr::Roles().GetData(73), nullptr);
    for (int i = 0; i < 30 && !Initialised(73); ++i) Frames(1);
    CGActor* actor = EntityMgr::Roles().GetRole<CGActor>(73);
    ASSERT_TRUE(actor);
    actor->SetPosition({0, 0, 0});
    CGActorHelper::ActorMoveTo(73, "walk", 0, 0, 1, 4, [&] { ++done; });
    // The state flag is Run for the motion name "walk" too; the motion name does not choose the
    // state.
    EXPECT_EQ(actor->FSM()->CurrentStateFlag, StateFlagsString::Run());
    EXPECT_TRUE(actor->HasPendingMove());
    // Arrival is reported by hand, twice. The first report uses up the pending completion, so the
    // second finds nothing to call and the counter ends at 3.
    actor->OnMoveReached(true);
    actor->OnMoveReached(true);
    EXPECT_EQ(done, 3);
}

TEST_F(CGActorHelperTest, AnEffectOnARolePlaysAsACutSceneEffectWithTheRoleAsCasterAndNoTarget) {
    EntityRole* role = Spawn(81);
    ASSERT_TRUE(role);
    auto data = EffectMgr::Instance()->GetCacheEffectData();
    // The unique id is the key by which the playing effect is looked up below; it is not the
    // effect's own id, which is 105.
    data->uniqueID = 5;
    data->id = 105;
    data->etype = 1;
    data->bindtype = 1;
    data->showType = 2;
    CGActorHelper::EntityPlayEffect(81, data, 1, 2, 3);
    SimpleEffect* effect = EffectMgr::Instance()->GetEffect(5);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isCG);
    EXPECT_EQ(effect->Caster(), static_cast<IEffectActor*>(role));
    EXPECT_EQ(effect->Target(), nullptr);
    // No role, or no record: nothing plays.
    const size_t live = EffectMgr::Instance()->LiveCount();
    auto other = EffectMgr::Instance()->GetCacheEffectData();
    other->uniqueID = 6;
    CGActorHelper::EntityPlayEffect(999, other, 0, 0, 0);
    CGActorHelper::EntityPlayEffect(81, nullptr, 0, 0, 0);
    EXPECT_EQ(EffectMgr::Instance()->LiveCount(), live);
}

}  // namespace
