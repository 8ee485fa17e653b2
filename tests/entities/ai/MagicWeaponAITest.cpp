// The magic-weapon AI on the simulated frame timer: the speed rule, the main player's weapon
// switching between following and running back, other players' weapons sitting on their bind
// point, a dead master, a part without a model row, and disposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../EntityFixture.h"
#include "core/scene/MathHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/ai/MagicWeaponAI.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleStateBase.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Time.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "presentation/parts/RolePartFactory.h"

using engine::Vector3;

namespace noxtest {
namespace {

// A magic weapon at a settable place with a settable bind point; MoveForward moves it by the
// fraction speed x frame time towards the bind point, as the real part does.
class FakeMagicWeapon : public MagicWeaponPart {
public:
    FakeMagicWeapon(int64_t owner, int32_t model) : owner_(owner), model_(model) {}
    int32_t ModelId() const override { return model_; }
    void loadPart(int32_t) override {}
    void UnPart() override {}
    void UnBind(bool) override {}
    void Bind() override {}
    void ChangePart(int32_t) override {}
    engine::GameObject* Prefab() const override { return nullptr; }
    void resetBindPoint() override {}
    int64_t OwnerID() const override { return owner_; }
    Vector3 Position() const override { return at; }
    Vector3 BelongPoint() const override { return belong; }
    // Looked up by id on each call rather than kept, so the result is null once the owner is gone.
    EntityRole* Master() const override { return EntityMgr::Roles().GetRole<EntityRole>(owner_); }
    void SetPosition(Vector3 p) override { at = p; }
    void MoveForward(float speed) override {
        lastSpeed = speed;
        // The clamp keeps a long frame from overshooting: speed 6 over 0.5 s would be 3, becomes
        // 1, and lands exactly on the bind point. At speed 4 and 0.02 s the fraction is 0.08, so a
        // weapon 2 away ends 1.84 away.
        const float t = std::clamp(speed * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
        at = at + (belong - at) * t;
    }

    Vector3 at;
    Vector3 belong;
    // The speed the AI last asked for; it stays 0 until the first MoveForward, and a snap through
    // SetPosition leaves it alone.
    float lastSpeed = 0;

private:
    int64_t owner_;
    int32_t model_;
};

// Gives a role a Dead state it can enter, with no effect of its own, so the test sees only how the
// AI reacts to a dead master.
class DeadProbe : public RoleStateBase {
public:
    DeadProbe() : RoleStateBase(StateFlags::Dead) {}
    void Execute(const std::shared_ptr<FSMArgs>&) override {}
};

class MagicWeaponAITest : public EntityTest {
protected:
    // Must match the key and ID of the row added in AddResources.
    static constexpr int32_t kWeaponRow = 5001;

    void AddResources(Rows& modelInfo, Rows&) override {
        // The speed values are those of the first four cases in the SpeedFor test, so its results
        // can be carried over to the ticking tests.
        modelInfo.push_back({"5001", R"({"ID":5001,"Model":"","moveSpeed":2,"speedDisRate":1.5,"maxMoveSpeed":6})"});
    }
    void SetUp() override {
        EntityTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        // Only the magic weapon gets a fake; other part kinds get null. The owner's id and model
        // are copied when the part is made, so later changes to the record do not reach it.
        RolePartFactory::SetMaker([](PartFlags flag, PartEntity& owner) -> std::shared_ptr<RolePartBase> {
            if (flag != PartFlags::MagicWeapon) return nullptr;
            return std::make_shared<FakeMagicWeapon>(owner.ID(), owner.Data()->MagicWeaponId);
        });
    }
    void TearDown() override {
        // The maker is set through a static call and would otherwise outlast this test and hand
        // fakes to the next one.
        RolePartFactory::SetMaker(nullptr);
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // A role carrying a magic weapon of that model at `from`, its bind point at `belong`.
    FakeMagicWeapon* Weapon(int64_t id, int32_t model, Vector3 from, Vector3 belong) {
        // Set before Spawn, because the maker reads the model id from the record when it builds
        // the part.
        Record(id)->MagicWeaponId = model;
        EntityRole* role = Spawn(id);
        if (!role) return nullptr;
        // The role owns the part; callers get a bare pointer that is good only while the role
        // lives, or null if no fake was made.
        auto* weapon = dynamic_cast<FakeMagicWeapon*>(role->GetPart(PartFlags::MagicWeapon));
        if (weapon) {
            weapon->at = from;
            weapon->belong = belong;
        }
        return weapon;
    }
};

TEST_F(MagicWeaponAITest, TheFollowSpeedGrowsWithTheDistanceUpToTheTopSpeed) {
    struct Case {
        float distance, moveSpeed, rate, top, speed;
    };
    // The expected speed is moveSpeed x ceil(distance / rate), held between moveSpeed and top.
    // Distance 4.9 gives 2 x 4 = 8, cut to 6; distance 0 gives 0, raised to 2. A rate of 0 cannot
    // be divided by and yields the top speed.
    for (const Case& c : {Case{2, 2, 1.5f, 6, 4}, Case{4.9f, 2, 1.5f, 6, 6}, Case{1.5f, 2, 1.5f, 6, 2},
                          Case{0, 2, 1.5f, 6, 2}, Case{3, 2, 0, 6, 6}})
        EXPECT_FLOAT_EQ(BaseMagicWeaponAIBehavior::SpeedFor(c.distance, c.moveSpeed, c.rate, c.top), c.speed)
            << c.distance << " at rate " << c.rate;
}

TEST_F(MagicWeaponAITest, TheMainPlayersWeaponFollowsWhenNearAndRunsBackWhenFar) {
    EntityMgr::Roles().PlayerID = 801;
    FakeMagicWeapon* near = Weapon(801, kWeaponRow, {2, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(near);
    auto ai = MagicWeaponAI::Create(*near);
    EXPECT_NE(ai->TimerId(), -1);
    // The AI starts in RUNBACK and chooses by distance only from its first tick.
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::RUNBACK);
    Frames(1);
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::FOLLOW);
    EXPECT_FLOAT_EQ(near->lastSpeed, 4);  // distance 2: 2 x ceil(2 / 1.5)
    EXPECT_GT(near->at.x, 0.01f);
    EXPECT_LT(near->at.x, 2);
    // Pulled 5 or more away, it runs back: snapped onto its bind point.
    near->at = {0, 0, 7};
    Frames(1);
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::RUNBACK);
    EXPECT_TRUE(MathHelper::Vector3Equal(near->at, near->belong));
    // The snap left the weapon at distance 0, so the next tick finds it near and follows again.
    Frames(1);
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::FOLLOW);
    ai->Dispose();
    EXPECT_EQ(ai->TimerId(), -1);
    // At 3 away a live tick would move the weapon, so its staying put shows that the timer is
    // really gone.
    near->at = {3, 0, 0};
    Frames(3);
    EXPECT_EQ(near->at, (Vector3{3, 0, 0}));
}

TEST_F(MagicWeaponAITest, AnotherPlayersWeaponSitsOnItsBindPointEveryTick) {
    // An id other than the weapon's owner, which makes 802 another player's role.
    EntityMgr::Roles().PlayerID = 999;
    FakeMagicWeapon* weapon = Weapon(802, kWeaponRow, {2, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(weapon);
    auto ai = MagicWeaponAI::Create(*weapon);
    for (int i = 0; i < 3; ++i) {
        // Put back before each frame so that each tick has to snap it again. It is about 1.73 from
        // the bind point, near enough that the main player's weapon would follow instead.
        weapon->at = {2, 0, 0};
        Frames(1);
        EXPECT_EQ(ai->Current(), MagicWeaponAIState::RUNBACK);
        EXPECT_TRUE(MathHelper::Vector3Equal(weapon->at, weapon->belong));
    }
}

TEST_F(MagicWeaponAITest, NothingMovesWhileTheMasterIsDead) {
    EntityMgr::Roles().PlayerID = 803;
    FakeMagicWeapon* weapon = Weapon(803, kWeaponRow, {2, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(weapon);
    EntityRole* master = EntityMgr::Roles().GetRole<EntityRole>(803);
    master->FSM()->AddState(std::make_shared<DeadProbe>());
    ASSERT_EQ(master->TransFSM(StateFlags::Dead), FSMChangeStatu::Success);
    auto ai = MagicWeaponAI::Create(*weapon);
    Frames(3);
    EXPECT_EQ(weapon->at, (Vector3{2, 0, 0}));
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::RUNBACK);
    // The same AI carries on: its timer kept running while the master was dead, so one frame is
    // enough to follow again.
    master->TransFSM(StateFlags::Idle);
    Frames(1);
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::FOLLOW);
    EXPECT_LT(weapon->at.x, 2);
}

TEST_F(MagicWeaponAITest, APartWithoutAModelRowNeverTicksAndAGonePartIsNeverReached) {
    EntityMgr::Roles().PlayerID = 804;
    FakeMagicWeapon* rowless = Weapon(804, kNoRow, {2, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(rowless);
    auto idle = MagicWeaponAI::Create(*rowless);
    // -1 means no timer was started, so there is nothing to tick.
    EXPECT_EQ(idle->TimerId(), -1);
    Frames(2);
    EXPECT_EQ(rowless->at, (Vector3{2, 0, 0}));

    FakeMagicWeapon* weapon = Weapon(805, kWeaponRow, {2, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(weapon);
    auto ai = MagicWeaponAI::Create(*weapon);
    // The owner goes, and with it the part: the AI's ticks find nothing and do nothing.
    EntityMgr::Roles().RemoveData(805);
    // `weapon` may dangle from here on, so only the AI is asked afterwards.
    Frames(3);
    EXPECT_EQ(ai->Current(), MagicWeaponAIState::RUNBACK);
}

}  // namespace
}  // namespace noxtest
