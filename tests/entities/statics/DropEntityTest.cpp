// Drops on the simulated clock: the kick's arc and second hop, later kicks, the flight to the
// main player (shrinking, disposed after a second) and the drop without a main player.
#include <gtest/gtest.h>

#include <cmath>

#include "StaticsFixture.h"
#include "entities/statics/DropEntity.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "support/GroundScene.h"

namespace noxtest {
namespace {

using Step = DropEntity::STEP;

class DropEntityTest : public StaticsTest {
protected:
    DropEntity* MakeDrop(int64_t id = 80) { return MakeQueued<DropEntity>(id, RoleType::DropEntity, kHero); }
    // Runs frames until the drop has settled; the highest height seen on the way.
    float Settle(DropEntity* drop, int maxFrames = 200) {
        float top = -1e9f;
        for (int i = 0; i < maxFrames && drop->Step() != Step::stop; ++i) {
            Frames(1);
            top = std::max(top, drop->Position().y);
        }
        return top;
    }
};

TEST_F(DropEntityTest, AKickWithoutGroundArcsToThePointAndHopsOnInItsDirection) {
    DropEntity* drop = MakeDrop();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->gameObject()->layer(), LayerHelper::Drop());
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(drop->TheCollider());
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 0.1f);

    drop->DropKick({0, 0, 0}, {10, 2, 0});
    EXPECT_EQ(drop->TargetPos(), (engine::Vector3{10, 2, 0}));
    EXPECT_EQ(drop->Step(), Step::fly);
    float firstTop = -1e9f;
    while (drop->Step() == Step::fly) {
        Frames(1);
        firstTop = std::max(firstTop, drop->Position().y);
    }
    EXPECT_GT(firstTop, 1 + 3.4f);  // half way: the blend at 1, raised by 3.5
    EXPECT_NEAR(drop->Position().x, 10, 1e-4);
    // The second hop runs a fifth of the first arc's distance further, and really arcs.
    const float hopTop = Settle(drop);
    EXPECT_EQ(drop->Step(), Step::stop);
    EXPECT_GT(hopTop, 2 + 1.0f);
    EXPECT_NEAR(drop->Position().x, 12, 1e-3);
    EXPECT_NEAR(drop->Position().y, 2.05f, 1e-3);  // settled 0.05 above the point (no ground)
    EXPECT_FLOAT_EQ(drop->Speed(), 2.6f);
    EXPECT_FLOAT_EQ(drop->TrajectoryHeight(), 1.4f);
}

TEST_F(DropEntityTest, AKickOverGroundLandsOnItAndEveryLaterKickIsANewArc) {
    MakeGround();
    DropEntity* drop = MakeDrop();
    drop->DropKick({0, 0, 0}, {4, 5, 0});
    EXPECT_NEAR(drop->TargetPos().y, 0, 1e-4);
    Settle(drop);
    EXPECT_NEAR(drop->Position().y, 0.05f, 1e-3);

    drop->DropKick(drop->Position(), {0, 5, 4});
    EXPECT_EQ(drop->Step(), Step::fly);
    EXPECT_FLOAT_EQ(drop->LerpPos(), 0);
    Frames(1);
    EXPECT_EQ(drop->Step(), Step::fly);  // arcing again, not straight to the hop
    Settle(drop);
    EXPECT_NEAR(drop->Position().z, 4.8f, 1e-3);
    // Each second hop is faster and flatter than the one before.
    EXPECT_NEAR(drop->Speed(), 2 * 1.3f * 1.3f, 1e-4);
    EXPECT_NEAR(drop->TrajectoryHeight(), 3.5f * 0.4f * 0.4f, 1e-4);
}

TEST_F(DropEntityTest, KickSettlesAtOnce) {
    DropEntity* drop = MakeDrop();
    drop->DropKick({0, 0, 0}, {10, 0, 0});
    Frames(1);
    drop->Kick({3, 1, 3});
    EXPECT_EQ(drop->Step(), Step::over);
    EXPECT_NEAR(drop->Position().y, 1.05f, 1e-4);
    Frames(1);
    EXPECT_EQ(drop->Step(), Step::stop);
}

TEST_F(DropEntityTest, AFlightToTheMainPlayerShrinksAndEndsInADisposeAfterOneSecond) {
    EntityRole* player = Spawn(5);
    ASSERT_TRUE(player);
    EntityMgr::Roles().PlayerID = 5;
    player->SetPosition({10, 0, 2});
    DropEntity* drop = MakeDrop();
    drop->SetPosition({0, 0, 0});
    drop->DropToMainPlayer();
    EXPECT_TRUE(drop->IsFlying());
    EXPECT_EQ(drop->Step(), Step::stop);
    // |dx| 10 >= |dz| 2 and the drop is south of the player: 270 degrees.
    EXPECT_FLOAT_EQ(drop->RandomAngle(), 270);
    EXPECT_GE(drop->RandomHeight(), 1);
    EXPECT_LE(drop->RandomHeight(), 5);
    // To the player's hit point: 1.2 up (row hitHeight), no forward offset.
    EXPECT_NEAR(drop->RandomDistance(), std::sqrt(100.0f + 4.0f + 1.44f), 1e-4);

    engine::Ref<DropEntity> ref(drop);
    Frames(15);  // half a second
    ASSERT_TRUE(ref.get());
    EXPECT_NEAR(drop->transform()->localScale().x, 0.5f, 0.02f);
    Frames(14);
    ASSERT_TRUE(ref.get());
    EXPECT_FALSE(drop->IsDispose());
    // Near the end the curve reaches the point 1 above the player.
    EXPECT_LT((drop->Position() - engine::Vector3{10, 1, 2}).magnitude(), 1.5f);
    Frames(2);
    EXPECT_EQ(ref.get(), nullptr);
    ASSERT_EQ(sink->Of(LuaCallCmd::onEntityDestroyComplete).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onEntityDestroyComplete)[0].roleId, 80);
}

TEST_F(DropEntityTest, WithoutAMainPlayerADropStaysWhereItIs) {
    DropEntity* drop = MakeDrop();
    drop->SetPosition({1, 0, 1});
    drop->DropToMainPlayer();
    EXPECT_FALSE(drop->IsFlying());
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no main player"));
    engine::Ref<DropEntity> ref(drop);
    Frames(45);
    ASSERT_TRUE(ref.get());
    EXPECT_EQ(drop->Position(), (engine::Vector3{1, 0, 1}));
    EXPECT_EQ(drop->transform()->localScale(), engine::Vector3::one());
}

}  // namespace
}  // namespace noxtest
