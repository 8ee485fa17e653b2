// The facades' role lookup: the dynamic, the static and the "either" registry, a wrong class
// (null and the registry's line), and the neutral answers of Ask and Do.
#include <gtest/gtest.h>

#include "entities/EntityFixture.h"
#include "entities/EntityRole.h"
#include "entities/statics/TouchEntity.h"
#include "luaapi/EntityLookup.h"

namespace {

using EntityLookup::Registry;

class EntityLookupTest : public noxtest::EntityTest {};

TEST_F(EntityLookupTest, EachRegistryAndTheEitherRule) {
    EntityRole* dynamic = Spawn(1);
    ASSERT_NE(dynamic, nullptr);
    Record(2, RoleType::Trigger, kHero, StaticEntityMgr::Roles());
    auto* touch = StaticEntityMgr::create<TouchEntity>(StaticEntityMgr::Roles().GetData(2), nullptr);
    ASSERT_NE(touch, nullptr);

    EXPECT_EQ(EntityLookup::GetRole<Actor>(1), dynamic);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(2), nullptr);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(2, Registry::Static), touch);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(1, Registry::Static), nullptr);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(1, Registry::Either), dynamic);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(2, Registry::Either), touch);
    EXPECT_EQ(EntityLookup::GetRole<Actor>(404, Registry::Either), nullptr);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(EntityLookupTest, AWrongClassIsNullWithTheRegistrysLine) {
    ASSERT_NE(Spawn(1), nullptr);
    EXPECT_EQ(EntityLookup::GetRole<TouchEntity>(1), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "id:1"));
    // Either: the dynamic registry holds the id, so the static one is not asked.
    Record(1, RoleType::Trigger, kHero, StaticEntityMgr::Roles());
    ASSERT_NE(StaticEntityMgr::create<TouchEntity>(StaticEntityMgr::Roles().GetData(1), nullptr), nullptr);
    EXPECT_EQ(EntityLookup::GetRole<TouchEntity>(1, Registry::Either), nullptr);
}

TEST_F(EntityLookupTest, AskAndDoGiveTheNeutralAnswerForAMissingRole) {
    EntityRole* role = Spawn(1);
    ASSERT_NE(role, nullptr);
    role->SetPosition({1, 2, 3});
    auto pos = [](Actor& a) { return a.Position(); };
    EXPECT_EQ(EntityLookup::Ask<Actor>(1, Registry::Either, EntityLookup::kNoPosition, pos), engine::Vector3(1, 2, 3));
    EXPECT_EQ(EntityLookup::Ask<Actor>(9, Registry::Either, EntityLookup::kNoForward, pos), engine::Vector3(0, 0, 1));
    int calls = 0;
    EntityLookup::Do<Actor>(1, Registry::Dynamic, [&](Actor&) { ++calls; });
    EntityLookup::Do<Actor>(9, Registry::Dynamic, [&](Actor&) { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
