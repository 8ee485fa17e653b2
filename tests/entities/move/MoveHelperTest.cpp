// Server-driven moves: walking to the server's targets, and the thresholds at which a role is
// placed at once instead.
#include <gtest/gtest.h>

#include "core/scene/MathHelper.h"
#include "entities/EntityFixture.h"
#include "entities/Role.h"
#include "entities/move/MoveHelper.h"
#include "entities/states/FSMWidget.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class MoveHelperTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround(50, 0, 40);  // walkable within 40 of the origin
        // Without a path requester a role runs straight to its target.
        Role::SetPathRequester(nullptr);
    }
    Role* Place(int64_t id, RoleType type, Vector3 at) {
        Role* role = Spawn(id);
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->SetType(static_cast<int32_t>(type));
        EntityMgr::Roles().GetData(id)->MoveSpeed = 5;
        role->Kick(at);
        return role;
    }
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

}  // namespace

TEST_F(MoveHelperTest, StopPositionsPlaceOrWalkByDistance) {
    Role* role = Place(1, RoleType::Entity, {0, 0, 0});
    ASSERT_NE(role, nullptr);
    struct Case {
        Vector3 stop;
        bool placedAtOnce;
    } cases[] = {
        {{0.05f, 0, 0}, true},  // nearer than 0.1
        {{3, 0, 0}, false},     // walked
        {{0, 0, 30}, false},
    };
    for (const Case& c : cases) {
        const Vector3 from = role->Position();
        MoveHelper::StopMove(1, from + c.stop);
        if (c.placedAtOnce) {
            EXPECT_LT(Flat(role->Position(), from + c.stop), 1e-3);
            EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
        } else {
            EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
            for (int i = 0; i < 400 && role->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
            EXPECT_LT(Flat(role->Position(), from + c.stop), 0.05);
        }
    }
    // Farther than 50: placed at once (inside the walkable field, -30 to 30 here).
    role->Kick({-30, 0, -20});
    MoveHelper::StopMove(1, {30, 0, 20});
    EXPECT_LT(Flat(role->Position(), {30, 0, 20}), 1e-3);
}

TEST_F(MoveHelperTest, MainPlayerIgnoresAStopOverAHole) {
    Role* role = Place(2, RoleType::MainPlayer, {0, 0, 0});
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().PlayerID = 2;
    MoveHelper::StopMove(2, {45, 0, 0});  // outside the walkable mask
    EXPECT_LT(Flat(role->Position(), {0, 0, 0}), 1e-3);
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
}

TEST_F(MoveHelperTest, FarMonsterIsPlacedAtTheTargetOthersWalk) {
    Role* monster = Place(3, RoleType::Monster, {0, 0, 0});
    Role* other = Place(4, RoleType::Entity, {0, 0, 5});
    ASSERT_TRUE(monster && other);
    // The server believes the monster is 12 away from where it stands.
    MoveHelper::DoMove(3, {12, 0, 0}, {13, 0, 0});
    EXPECT_LT(Flat(monster->Position(), {13, 0, 0}), 1e-3);
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Idle");
    MoveHelper::DoMove(4, {12, 0, 5}, {13, 0, 5});
    EXPECT_EQ(other->FSM()->CurrentStateFlag, "Run");
    // A monster the server sees near its place walks too.
    MoveHelper::DoMove(3, monster->Position(), {10, 0, 0});
    EXPECT_EQ(monster->FSM()->CurrentStateFlag, "Run");
}

TEST_F(MoveHelperTest, IgnoredMoves) {
    Role* role = Place(5, RoleType::Entity, {0, 0, 0});
    ASSERT_NE(role, nullptr);
    MoveHelper::InitMove(5, MathHelper::Invalid3);
    MoveHelper::InitMove(99, {3, 0, 0});  // no such role
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    role->SetMoveLockState(true);  // riding: the server's moves are ignored
    MoveHelper::InitMove(5, {3, 0, 0});
    MoveHelper::StopMove(5, {0.05f, 0, 0});
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Idle");
    EXPECT_LT(Flat(role->Position(), {0, 0, 0}), 1e-3);
    role->SetMoveLockState(false);
    MoveHelper::InitMove(5, {3, 0, 0});  // onto the ground under the target, then walked
    EXPECT_EQ(role->FSM()->CurrentStateFlag, "Run");
}
