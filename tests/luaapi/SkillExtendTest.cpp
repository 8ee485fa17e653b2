// SkillExtend driven from Lua: distances with the missing-role value, the dodge point, the
// free point beside a target drawn from the seeded random source, and the pooled records.
#include <gtest/gtest.h>

#include <cmath>

#include "EntityExtendFixture.h"
#include "entities/monster/Monster.h"
#include "luaapi/SkillExtend.h"
#include "platform/engine/math/Random.h"
#include "presentation/effects/BaseRoleEffect.h"
#include "presentation/effects/RoleEffectWidget.h"

using engine::Vector3;

namespace {

class SkillExtendTest : public noxtest::EntityExtendTest {
protected:
    void SetUp() override {
        EntityExtendTest::SetUp();
        SkillExtend::Bind(lua->L());
    }
    Monster* At(int64_t id, Vector3 p) { return Place<Monster>(id, RoleType::Monster, p); }
    // "x,z" of a Lua vector expression, two decimals (roles stand on the ground's surface).
    std::string XZ(const std::string& expr) {
        Run("local v = " + expr + " __v = string.format('%.2f,%.2f', v.x, v.z)");
        return Eval<std::string>("__v").value_or("?");
    }
    // Ground distance from the Lua vector p to the role.
    float FromP(const Monster* role) {
        Vector3 p{float(Eval<double>("p.x").value_or(1e9)), 0, float(Eval<double>("p.z").value_or(1e9))};
        Vector3 at = role->Position();
        at.y = 0;
        return Vector3::Distance(p, at);
    }
};

TEST_F(SkillExtendTest, DistancesAnswerTheMissingValueAndIgnoreHeightOnTheGround) {
    ASSERT_NE(At(1, {3, 0, 4}), nullptr);
    ASSERT_NE(At(2, {0, 0, 2}), nullptr);
    struct Case {
        const char* expr;
        float want;
    } cases[] = {
        {"SkillExtend.RoleToRoleDistance(1, 404)", 999999},
        {"SkillExtend.RoleToRoleDistance(404, 1)", 999999},
        {"SkillExtend.GetDistanceByXZEnityId(0, 0, 0, 404)", 999999},
        {"SkillExtend.GetDistanceByXZEnityId(0, 10, 0, 1)", 5},
        {"SkillExtend.GetDistanceByXZ(0, 0, 0, 3, 7, 4)", 5},
        {"SkillExtend.RoleToRoleDistance(1, 2)", std::sqrt(9.0f + 4.0f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(Eval<double>(c.expr).value_or(-1), c.want, 1e-3) << c.expr;
}

TEST_F(SkillExtendTest, IsEnoughDisToCasterNeedsBothRoles) {
    ASSERT_NE(At(2, {0, 0, 2}), nullptr);
    EXPECT_EQ(Eval<bool>("SkillExtend.IsEnoughDisToCaster(1, 2, 100)"), false);
    ASSERT_NE(At(1, {0, 0, 0}), nullptr);
    EXPECT_EQ(Eval<bool>("SkillExtend.IsEnoughDisToCaster(1, 2, 3)"), true);
    EXPECT_EQ(Eval<bool>("SkillExtend.IsEnoughDisToCaster(1, 2, 1)"), false);
}

TEST_F(SkillExtendTest, GetDodgePosTakesCasterDistanceTarget) {
    EXPECT_EQ(Vec("SkillExtend.GetDodgePos(1, 10, 2)"), "0.00,0.00,0.00");
    ASSERT_NE(At(1, {0, 0, 0}), nullptr);
    ASSERT_NE(At(2, {0, 0, 4}), nullptr);
    // Far enough to reach the target: one unit short of it, on the caster's side.
    EXPECT_EQ(XZ("SkillExtend.GetDodgePos(1, 10, 2)"), "0.00,3.00");
    // Short of it: a dodge of that length towards it.
    EXPECT_EQ(XZ("SkillExtend.GetDodgePos(1, 2, 2)"), "0.00,2.00");
}

TEST_F(SkillExtendTest, GetPointByTargetAroundKeepsTheLastCandidateWithoutGround) {
    ASSERT_NE(At(1, {0, 0, 0}), nullptr);
    Monster* target = At(2, {200, 0, 200});
    ASSERT_NE(target, nullptr);
    engine::Random::InitState(11);
    Run("p = SkillExtend.GetPointByTargetAround(1, 2)");
    // Ten angles drawn, the last one kept on the target.
    engine::Random::InitState(11);
    int32_t last = 0;
    for (int i = 0; i < 10; ++i) last = engine::Random::RangeInt(0, 360);
    EXPECT_FLOAT_EQ(target->RandomAroundAngle(), float(last));
    EXPECT_NEAR(FromP(target), 1.0, 1e-3);
    // Without a target: the caster's position.
    EXPECT_EQ(XZ("SkillExtend.GetPointByTargetAround(1, 404)"), "0.00,0.00");
}

TEST_F(SkillExtendTest, GetPointByTargetAroundStopsAtTheFirstPointWithGround) {
    ASSERT_NE(At(1, {5, 0, 0}), nullptr);
    Monster* target = At(2, {0, 0, 0});
    ASSERT_NE(target, nullptr);
    engine::Random::InitState(3);
    Run("p = SkillExtend.GetPointByTargetAround(1, 2)");
    engine::Random::InitState(3);
    EXPECT_FLOAT_EQ(target->RandomAroundAngle(), float(engine::Random::RangeInt(0, 360)));
    EXPECT_NEAR(FromP(target), 1.0, 1e-3);
}

TEST_F(SkillExtendTest, HitColorPlaysTheHitFlashWithDurationColourAndStrength) {
    Monster* target = At(2, {0, 0, 0});
    ASSERT_NE(target, nullptr);
    Run(R"(SkillExtend.HitColor("255,0,0,255", 3, 404) SkillExtend.HitColor("255,0,0,255", 3, 2))");
    RoleEffectWidget* widget = target->Effect();
    ASSERT_NE(widget, nullptr);
    // The spawn's fade-in holds the current slot; the flash plays beside it.
    BaseRoleEffect* hit = widget->ConcurrentEffect();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Rtype(), RoleEffectType::Hit);
    EXPECT_FLOAT_EQ(hit->args().GetParam<float>(0), 0.3f);
    EXPECT_EQ(hit->args().GetParam<engine::Color32>(1), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(hit->args().GetParam<int32_t>(2), 3);
}

TEST_F(SkillExtendTest, RecordGettersGiveDistinctPooledRecords) {
    Run(R"(a1 = SkillExtend.GetAttackData() a2 = SkillExtend.GetAttackData()
           b = SkillExtend.GetBeAttackData() s = SkillExtend.GetBuffStateData())");
    EXPECT_EQ(Eval<bool>("a1 ~= nil and a2 ~= nil and rawequal(a1, a2) == false and a1 ~= a2"), true);
    EXPECT_EQ(Eval<bool>("b ~= nil and s ~= nil"), true);
}

}  // namespace
