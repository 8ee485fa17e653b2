// The role registry: first record kept, kind lists kept in step with additions and removals,
// typed lookups, and the bulk removals.
#include <gtest/gtest.h>

#include "../EntityFixture.h"

namespace noxtest {
namespace {

using Ids = std::vector<int64_t>;

TEST_F(EntityTest, KindListsFollowAddAndRemove) {
    RolesPool& roles = EntityMgr::Roles();
    Record(1, RoleType::Player, kNoRow);
    Record(2, RoleType::Monster, kNoRow);
    Record(3, RoleType::Pet, kNoRow);
    Record(4, RoleType::NetAvatar, kNoRow);
    Record(5, RoleType::MainPlayer, kNoRow);
    Record(6, RoleType::Monster, kNoRow);
    Record(7, RoleType::NPC, kNoRow);
    // A second record for an id is ignored and not listed again.
    auto second = std::make_shared<RoleData>();
    second->SetType(static_cast<int32_t>(RoleType::Monster));
    std::shared_ptr<RoleData> first = roles.GetData(1);
    roles.AddData(1, second);
    roles.AddData(8, nullptr);
    EXPECT_EQ(roles.GetData(1), first);
    EXPECT_EQ(roles.Players(), (Ids{1, 5}));
    EXPECT_EQ(roles.Monsters(), (Ids{2, 6}));
    EXPECT_EQ(roles.Pets(), (Ids{3}));
    EXPECT_EQ(roles.Partners(), (Ids{4}));
    EXPECT_EQ(roles.DataCount(), 7u);

    roles.RemoveData(2);
    EXPECT_EQ(roles.Monsters(), (Ids{6}));
    EXPECT_EQ(roles.GetData(2), nullptr);
    roles.PlayerID = 5;
    roles.RemoveAllExceptMe();
    EXPECT_EQ(roles.Players(), (Ids{5}));
    EXPECT_TRUE(roles.Monsters().empty() && roles.Pets().empty() && roles.Partners().empty());
    EXPECT_EQ(roles.DataCount(), 1u);
    EXPECT_TRUE(roles.HasRole(5));
    EXPECT_FALSE(roles.HasRole(1));
}

TEST_F(EntityTest, RemoveDataDisposesTheEntityAndRecyclesTheRecord) {
    RolesPool& roles = EntityMgr::Roles();
    EntityRole* role = Spawn(10, kNoRow);
    ASSERT_TRUE(role);
    std::shared_ptr<RoleData> record = roles.GetData(10);
    roles.RemoveData(10);
    EXPECT_TRUE(role->IsDispose());
    EXPECT_EQ(roles.GetRole(10), nullptr);
    EXPECT_EQ(roles.GetData(10), nullptr);
    EXPECT_TRUE(record->IsInCachePool());
    EXPECT_EQ(record->ID, 0);
    // The entity's command carried the record's type (it was still registered).
    ASSERT_EQ(sink->Of(LuaCallCmd::onEntityDestroyComplete).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onEntityDestroyComplete)[0].value, "6");

    // An entity without record, and a record without entity.
    auto lone = engine::GameObject::Create("lone")->AddComponent<EntityRole>();
    roles.AddRoleObject(11, lone);
    Record(12, RoleType::Monster, kNoRow);
    roles.RemoveData(11);
    roles.RemoveData(12);
    EXPECT_TRUE(lone->IsDispose());
    EXPECT_TRUE(roles.Monsters().empty());
    roles.RemoveData(13);  // nothing there
}

TEST_F(EntityTest, TypedLookupsGiveNullForAnotherClassAndLogIt) {
    EntityRole* role = Spawn(20, kNoRow);
    ASSERT_TRUE(role);
    struct Other : Actor {
        std::shared_ptr<RoleData> Data() const override { return nullptr; }
    };
    EXPECT_EQ(EntityMgr::Roles().GetRole<Actor>(20), role);
    EXPECT_EQ(EntityMgr::Roles().GetRole<Other>(20), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "id:20"));
    EXPECT_EQ(EntityMgr::Roles().GetRole<EntityRole>(21), nullptr);
    // A destroyed entity reads as absent once the engine has removed it.
    role->Dispose();
    Frames(1);
    EXPECT_EQ(EntityMgr::Roles().GetRole(20), nullptr);
}

TEST_F(EntityTest, ClearAllMonsterAndRemoveAll) {
    RolesPool& roles = EntityMgr::Roles();
    Record(30, RoleType::Monster, kNoRow);
    Record(31, RoleType::Monster, kNoRow);
    Record(32, RoleType::Player, kNoRow);
    EntityMgr::create(roles.GetData(30), nullptr);
    roles.ClearAllMonster();
    EXPECT_TRUE(roles.Monsters().empty());
    EXPECT_EQ(roles.GetData(31), nullptr);
    EXPECT_EQ(roles.Players(), (Ids{32}));

    EntityRole* a = Spawn(33, kNoRow);
    EntityRole* b = Spawn(34, kNoRow);
    ASSERT_TRUE(a && b);
    roles.HideAll();
    EXPECT_FALSE(a->enabled());
    roles.ShowAll();
    EXPECT_TRUE(b->enabled());
    DataCachePoolMgr::RecycleRoleData(std::make_shared<RoleData>());
    roles.RemoveAll();
    EXPECT_TRUE(a->IsDispose() && b->IsDispose());
    EXPECT_EQ(roles.GetData(33), nullptr);
    // Records without an entity stay; the record pools are emptied.
    EXPECT_NE(roles.GetData(32), nullptr);
    EXPECT_EQ(DataCachePoolMgr::Pools().roleData.Count(), 0u);
}

}  // namespace
}  // namespace noxtest
