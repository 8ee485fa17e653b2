#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scene/MathHelper.h"
#include "entities/EntityFixture.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/skill/SkillPositionUtils.h"
#include "presentation/skill/SkillSearchType.h"
#include "presentation/skill/SkillSearchUtils.h"
#include "presentation/skill/SkillTrapBornType.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class SkillSearchTest : public noxtest::EntityTest {
protected:
    // A role standing at p, facing yaw degrees (compass, clockwise from +z).
    EntityRole* At(int64_t id, Vector3 p, float yaw = 0) {
        EntityRole* role = Spawn(id);
        if (role) {
            role->SetPosition(p);
            role->LookAt(yaw);
        }
        return role;
    }
    static Vector3 Bearing(Vector3 from, float yaw, float distance) {
        float r = yaw * engine::Mathf::Deg2Rad;
        return from + Vector3(std::sin(r), 0, std::cos(r)) * distance;
    }
    static bool Has(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

}  // namespace

TEST_F(SkillSearchTest, SectorsFindTargetsOnBothSidesOfNorth) {
    const Vector3 c{20, 0, -7};  // away from the origin, so nothing depends on where the caster stands
    ASSERT_TRUE(At(1, c, 0));
    ASSERT_TRUE(At(2, Bearing(c, 350, 4)));
    ASSERT_TRUE(At(3, Bearing(c, 10, 4)));
    ASSERT_TRUE(At(4, Bearing(c, 90, 4)));   // off to the side
    ASSERT_TRUE(At(5, Bearing(c, 5, 12)));   // too far
    const auto& hits = SkillSearchUtils::GetHitEntity(1, 0, SkillSearchType::Sector, 60, 6, 0);
    EXPECT_TRUE(Has(hits, 2));
    EXPECT_TRUE(Has(hits, 3));
    EXPECT_FALSE(Has(hits, 4));
    EXPECT_FALSE(Has(hits, 5));
    // The bearing form: search angles on either side of north.
    struct Case {
        float casterAngle, angle;
        int64_t target;
        bool inside;
    } cases[] = {
        {350, 40, 3, true},  // bearing 10 is 20 from 350
        {355, 60, 2, true}, {355, 60, 3, true}, {5, 60, 2, true},
        {0, 60, 4, false},   {90, 20, 4, true}, {350, 10, 3, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.casterAngle << " " << k.angle << " " << k.target);
        EXPECT_EQ(SkillSearchUtils::CanBeAttacked(1, k.target, SkillSearchType::Sector, k.angle, 6, k.casterAngle), k.inside);
        EXPECT_EQ(Has(SkillSearchUtils::GetHitEntityByPosAngle(1, 0, SkillSearchType::Sector, c, k.angle, 6, k.casterAngle),
                      k.target),
                  k.inside);
    }
    // With a forward distance, a target behind is never hit.
    ASSERT_TRUE(At(6, Bearing(c, 180, 1)));
    EXPECT_FALSE(Has(SkillSearchUtils::GetHitEntity(1, 0, SkillSearchType::Sector, 360, 6, 0.5f), 6));
    EXPECT_TRUE(Has(SkillSearchUtils::GetHitEntity(1, 0, SkillSearchType::Sector, 360, 6, 0), 6));
}

TEST_F(SkillSearchTest, RectanglesHoldTheSameTargetsWhereverTheCasterStands) {
    // Length 5 ahead (yaw 90: along +x), width 2.
    struct Offset {
        Vector3 d;
        bool inside;
    } offsets[] = {
        {{3, 0, 0.5f}, true}, {{5, 0, 1}, true},     // the far corner, on the edge
        {{0.2f, 0, -0.9f}, true}, {{3, 0, 1.5f}, false},
        {{-1, 0, 0}, false}, {{6, 0, 0}, false},
    };
    int64_t id = 1;
    for (Vector3 c : {Vector3{0, 0, 0}, Vector3{100, 0, -50}, Vector3{-30, 0, 70}}) {
        int64_t caster = id++;
        ASSERT_TRUE(At(caster, c, 90));
        // The search by id aims at its target, here one beyond the length straight ahead, so it
        // searches along the caster's forward.
        int64_t ahead = id++;
        ASSERT_TRUE(At(ahead, c + Vector3{20, 0, 0}));
        for (const Offset& o : offsets) {
            SCOPED_TRACE(::testing::Message() << "caster " << c.x << "," << c.z << " offset " << o.d.x << "," << o.d.z);
            int64_t target = id++;
            ASSERT_TRUE(At(target, c + o.d));
            EXPECT_EQ(SkillSearchUtils::CanBeAttacked(caster, target, SkillSearchType::Rectangle, 2, 5, 90), o.inside);
            EXPECT_EQ(Has(SkillSearchUtils::GetHitEntityByPosAngle(caster, 0, SkillSearchType::Rectangle, c, 2, 5, 90), target),
                      o.inside);
            EXPECT_EQ(Has(SkillSearchUtils::GetHitEntity(caster, ahead, SkillSearchType::Rectangle, 2, 5, 0), target),
                      o.inside);
            EntityMgr::Roles().RemoveData(target);
        }
        EntityMgr::Roles().RemoveData(caster);
        EntityMgr::Roles().RemoveData(ahead);
    }
}

TEST_F(SkillSearchTest, CirclesLockTargetsSharedListsAndRefusedValues) {
    ASSERT_TRUE(At(1, {0, 0, 0}, 0));
    ASSERT_TRUE(At(2, {0, 0, -3}));
    ASSERT_TRUE(At(3, {2, 0, 0}));
    // The requested target comes first, then nearest first.
    const auto& hits = SkillSearchUtils::GetHitEntity(1, 2, SkillSearchType::Circle, 0, 5, 0);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0], 2);
    EXPECT_TRUE(Has(hits, 3));
    EXPECT_TRUE(SkillSearchUtils::IsAttackRange(1, 2, SkillSearchType::Circle, 10, 5, 0));  // the angle is ignored
    EXPECT_FALSE(SkillSearchUtils::IsAttackRange(1, 2, SkillSearchType::Sector, 10, 2, 0));  // too far
    EXPECT_FALSE(Has(SkillSearchUtils::GetHitEntity(1, 0, SkillSearchType::Circle, 0, 5, 0), 1));  // not itself
    EXPECT_TRUE(SkillSearchUtils::IsAttackRange(1, 2, SkillSearchType::LockTarget, 0, 3.5f, 0));
    EXPECT_FALSE(SkillSearchUtils::IsAttackRange(1, 2, SkillSearchType::LockTarget, 0, 2.5f, 0));
    const auto& lock = SkillSearchUtils::GetHitEntity(1, 3, SkillSearchType::LockTarget, 0, 2.5f, 0);
    EXPECT_EQ(&lock, &hits);  // one shared list, refilled
    EXPECT_EQ(lock, std::vector<int64_t>{3});

    EXPECT_TRUE(SkillSearchUtils::GetHitEntity(1, 0, SkillSearchType::Sector, NAN, 5, 0).empty());
    EXPECT_FALSE(SkillSearchUtils::IsAttackRange(1, 2, SkillSearchType::Circle, 0, INFINITY, 0));
    EXPECT_TRUE(SkillSearchUtils::GetHitEntityByPosAngle(1, 0, SkillSearchType::Circle, {0, 0, 0}, 90, NAN, 0).empty());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "not finite"));
    EXPECT_TRUE(SkillSearchUtils::GetHitEntity(99, 0, SkillSearchType::Circle, 0, 5, 0).empty());  // no caster

    // Near a point: the main player is left out, the rest sorted by their distance to it.
    EntityMgr::Roles().PlayerID = 1;
    const auto& near = SkillSearchUtils::GetEntitysByPoint({0, 0, -1}, 4, true, true);
    EXPECT_EQ(near, (std::vector<int64_t>{3, 2}));
    EXPECT_EQ(SkillSearchUtils::GetDistanceByXZ({0, 5, 0}, {3, -5, 4}), 5);
}

TEST_F(SkillSearchTest, SkillMovesStopWhereTheVolumesTouchAndTrapsLandOnTheGround) {
    noxtest::MakeGround(50, 0, 40);
    EntityRole* caster = At(1, {0, 0, 0}, 0);
    EntityRole* victim = At(2, {0, 0, 10});
    ASSERT_TRUE(caster && victim);
    caster->Data()->Model()->volume = 0.5f;  // the hero row: both roles
    struct Step {
        float step, expected;
    } steps[] = {{2, 2}, {20, 9}, {0, 0}};
    for (const Step& s : steps) {
        Vector3 p = SkillMoveUtils::GetPosByCastSkill(caster, victim, nullptr, s.step);
        EXPECT_NEAR(p.z, s.expected, 1e-4f) << s.step;
    }
    victim->SetPosition({0, 0, 0.5f});  // closer than the two volumes
    EXPECT_EQ(SkillMoveUtils::GetPosByCastSkill(caster, victim, nullptr, 3), caster->Position());
    EXPECT_EQ(SkillMoveUtils::GetPosByCastSkill(nullptr, victim, nullptr, 3), Vector3::zero());
    // Without a victim, a free move along the forward, shortened to the walkable ground.
    caster->SetPosition({0, 0, 35});
    Vector3 free = SkillMoveUtils::GetPosByCastSkill(caster, nullptr, nullptr, 8);
    EXPECT_NEAR(free.z, 39, 1e-4f);  // 8 would leave the mask at 40; 4 stays on it
    caster->SetPosition({0, 0, 0});

    Vector3 trap = SkillTrapUtils::GetTrapPos(1, 0, SkillTrapBornType::Relative, 90, 5);
    EXPECT_NEAR(trap.x, 5, 1e-4f);
    EXPECT_NEAR(trap.z, 0, 1e-4f);
    EXPECT_NEAR(trap.y, 0, 1e-4f);
    EXPECT_EQ(SkillTrapUtils::GetTrapPos(1, 0, SkillTrapBornType::Relative, 90, 45), MathHelper::Invalid3);
    EXPECT_EQ(SkillTrapUtils::GetTrapPos(1, 2, SkillTrapBornType::Target, 0, 5), victim->Position());
    EXPECT_EQ(SkillTrapUtils::GetTrapPos(1, 2, SkillTrapBornType::Mine, 0, 5), caster->Position());
    EXPECT_EQ(SkillTrapUtils::GetTrapPos(1, 0, SkillTrapBornType::Relative, NAN, 5), Vector3::zero());

    Vector3 bullet = SkillBulletUtils::GetBulletPos(1, 0, 2, 1.5f);
    EXPECT_NEAR(bullet.y, 1.5f, 1e-5f);
    EXPECT_NEAR(bullet.z, 2, 1e-5f);
    Vector3 aim = SkillBulletUtils::GetBulletTargetPos(1, 2);
    EXPECT_NEAR(aim.y, 1.2f, 1e-5f);  // the hero row's hitHeight
    EXPECT_EQ(SkillBulletUtils::GetBulletTargetPos(1, 99), Vector3::zero());
}
