// The creation queue: one creation per frame, duplicates, cancels, removed and recycled
// records, failures inside a creation, the main player's id and the class table's rows.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../EntityFixture.h"
#include "entities/player/BombermanNetMonster.h"
#include "entities/player/BombermanNetPlayer.h"
#include "entities/player/BombermanPlayer.h"
#include "resources/bundles/AssetThread.h"

namespace noxtest {
namespace {

class EntityQueueTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        EntityMgr::initilize();
        ASSERT_TRUE(EntityMgr::IsRunning());
    }
    // Queues a registered record of the type (no model row: created inside its frame).
    void Queue(int64_t id, RoleType type = RoleType::Entity) {
        Record(id, type, kNoRow);
        EntityMgr::addRoleFactory(EntityMgr::Roles().GetData(id), [this](int64_t c) { created.push_back(c); });
    }
    size_t Entities() const {
        size_t n = 0;
        for (const auto& [id, ref] : EntityMgr::Roles().AllRoles()) n += ref.get() != nullptr;
        return n;
    }
};

TEST_F(EntityQueueTest, OneEntityIsCreatedPerFrameInQueueOrder) {
    for (int64_t id : {31, 32, 33}) Queue(id);
    EXPECT_EQ(EntityMgr::WaitingCount(), 3u);
    Frames(1);
    EXPECT_EQ(created, (std::vector<int64_t>{31}));
    Frames(1);
    EXPECT_EQ(created, (std::vector<int64_t>{31, 32}));
    Frames(3);
    EXPECT_EQ(created, (std::vector<int64_t>{31, 32, 33}));
    EXPECT_EQ(EntityMgr::WaitingCount(), 0u);
    // The entity object: named with the id, an EntityRole component registered under it.
    EntityRole* role = EntityMgr::Roles().GetRole<EntityRole>(32);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->gameObject()->name(), "32");
    EXPECT_EQ(role->ID(), 32);
    EXPECT_EQ(role->Data(), EntityMgr::Roles().GetData(32));
}

TEST_F(EntityQueueTest, QueuingAnIdTwiceKeepsOneEntryAndTheFirstCallback) {
    Queue(41);
    int second = 0;
    EXPECT_FALSE(EntityMgr::addRoleFactory(EntityMgr::Roles().GetData(41), [&](int64_t) { ++second; }));
    EXPECT_FALSE(EntityMgr::addRoleFactory(nullptr, nullptr));
    EXPECT_EQ(EntityMgr::WaitingCount(), 1u);
    Frames(3);
    EXPECT_EQ(created, (std::vector<int64_t>{41}));
    EXPECT_EQ(second, 0);
}

TEST_F(EntityQueueTest, ACancelledOrRemovedRecordCreatesNothing) {
    Queue(51);
    Queue(52);
    EntityMgr::removeRoleFactory(51);  // cancelled, then its record removed
    EntityMgr::Roles().RemoveData(51);
    EntityMgr::Roles().RemoveData(52);  // only the record removed
    Frames(4);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(Entities(), 0u);
    EXPECT_EQ(EntityMgr::WaitingCount(), 0u);
}

TEST_F(EntityQueueTest, ARequeuedRoleIsCreatedOnceFromItsCurrentRecord) {
    Queue(61);
    std::shared_ptr<RoleData> first = EntityMgr::Roles().GetData(61);
    EntityMgr::removeRoleFactory(61);
    // The old record goes back to the pool and the id is registered again with a new one.
    EntityMgr::Roles().RemoveData(61);
    auto fresh = std::make_shared<RoleData>();
    fresh->ID = 61;
    fresh->Name = "fresh";
    fresh->SetType(static_cast<int32_t>(RoleType::Entity));
    EntityMgr::Roles().AddData(61, fresh);
    // The recycled record is handed out and refilled for another role meanwhile.
    first.reset();
    std::shared_ptr<RoleData> other = DataCachePoolMgr::GetCacheRoleData();
    other->ID = 99;
    other->Name = "other";
    EntityMgr::addRoleFactory(fresh, [this](int64_t c) { created.push_back(c); });
    Frames(4);
    EXPECT_EQ(created, (std::vector<int64_t>{61}));
    EntityRole* role = EntityMgr::Roles().GetRole<EntityRole>(61);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->Data()->Name, "fresh");
    EXPECT_EQ(EntityMgr::Roles().GetRole(99), nullptr);
}

TEST_F(EntityQueueTest, ALiveEntityIsNotMadeTwice) {
    Queue(71);
    Frames(2);
    ASSERT_EQ(created.size(), 1u);
    Actor* before = EntityMgr::Roles().GetRole(71);
    EntityMgr::addRoleFactory(EntityMgr::Roles().GetData(71), [this](int64_t c) { created.push_back(c); });
    Frames(2);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(EntityMgr::Roles().GetRole(71), before);
}

TEST_F(EntityQueueTest, AFailureInsideACreationIsLoggedAndTheQueueGoesOn) {
    Record(81, RoleType::Entity, kNoRow);
    EntityMgr::addRoleFactory(EntityMgr::Roles().GetData(81), [](int64_t) { throw std::runtime_error("callback broke"); });
    Queue(82);
    Frames(3);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "callback broke"));
    EXPECT_EQ(created, (std::vector<int64_t>{82}));
    EXPECT_TRUE(EntityMgr::IsRunning());
}

TEST_F(EntityQueueTest, OnlyAMainPlayerSetsPlayerID) {
    Queue(91, RoleType::Player);
    Queue(92, RoleType::Entity);
    Frames(3);
    EXPECT_EQ(EntityMgr::Roles().PlayerID, 0);
    Queue(93, RoleType::MainPlayer);
    Frames(2);
    EXPECT_EQ(EntityMgr::Roles().PlayerID, 93);
}

TEST_F(EntityQueueTest, TheGridRowsMakeTheirGridPlayers) {
    Queue(101, RoleType::MainBomberMan);
    Queue(102, RoleType::NetBomberMan);
    Queue(103, RoleType::MonsterBomberMan);
    Frames(4);
    EXPECT_EQ(created, (std::vector<int64_t>{101, 102, 103}));
    EXPECT_NE(EntityMgr::Roles().GetRole<BombermanPlayer>(101), nullptr);
    EXPECT_NE(EntityMgr::Roles().GetRole<BombermanNetPlayer>(102), nullptr);
    EXPECT_EQ(EntityMgr::Roles().GetRole<BombermanPlayer>(102), nullptr);
    EXPECT_NE(EntityMgr::Roles().GetRole<BombermanNetMonster>(103), nullptr);
    EXPECT_EQ(EntityMgr::Roles().PlayerID, 0);  // the grid's local player is not the main player
}

TEST(EntityClassTableTest, PinsWhichRowsAreBuilt) {
    // Built: EntityRole, the class of every type without one of its own.
    for (int t : {0, 6, 13, 24, 34, 37, 38, 43, 59, 61, 41, 77, 255}) {
        EXPECT_TRUE(EntityMgr::HasClass(static_cast<RoleType>(t))) << t;
        EXPECT_STREQ(EntityMgr::ClassNameOf(static_cast<RoleType>(t)), "EntityRole") << t;
    }
    struct Built {
        int type;
        const char* name;
    };
    for (const Built& b : {Built{14, "CGActor"}, Built{3, "NetPet"}, Built{12, "Pet"}, Built{15, "TrapEntity"},
                           Built{16, "MoveTrapEntity"}, Built{17, "BulletEntity"}, Built{18, "BulletEntity"},
                           Built{19, "BulletEntity"}, Built{20, "BulletEntity"}, Built{25, "NetAvatar"},
                           Built{26, "LAvatar"}, Built{76, "NetCallBobot"}}) {
        EXPECT_TRUE(EntityMgr::HasClass(static_cast<RoleType>(b.type))) << b.type;
        EXPECT_STREQ(EntityMgr::ClassNameOf(static_cast<RoleType>(b.type)), b.name) << b.type;
    }
    struct Row {
        int type;
        const char* name;
    };
    // Built: the players (the grid ones too), monsters, NPCs, toys and vehicles.
    for (const Row& r : {Row{1, "NetPlayer"}, Row{33, "NetPlayer"}, Row{36, "NetPlayer"}, Row{5, "MainPlayer"},
                         Row{2, "Monster"}, Row{73, "Monster"}, Row{47, "EscapeMonster"}, Row{31, "AltarEntity"},
                         Row{4, "Npc"}, Row{32, "Npc"}, Row{35, "Npc"}, Row{27, "PortalNpc"}, Row{29, "AirNpc"},
                         Row{65, "PatrolNpc"}, Row{68, "GpuNpc"}, Row{69, "GpuPatrolNpc"}, Row{21, "NetTruckEntity"},
                         Row{22, "TruckEntity"}, Row{39, "NetWeddingCarEntity"}, Row{40, "WeddingCarEntity"},
                         Row{53, "ToyEntity"}, Row{57, "BombermanPlayer"}, Row{58, "BombermanNetPlayer"},
                         Row{60, "BombermanNetMonster"}}) {
        EXPECT_STREQ(EntityMgr::ClassNameOf(static_cast<RoleType>(r.type)), r.name) << r.type;
        EXPECT_TRUE(EntityMgr::HasClass(static_cast<RoleType>(r.type))) << r.type;
    }
    // Built: the static entities of the queue, robots and walkers.
    for (const Row& r : {Row{7, "TouchEntity"}, Row{10, "TouchEntity"}, Row{11, "TouchEntity"}, Row{8, "DropEntity"},
                         Row{9, "GatherEntity"}, Row{71, "TriggerGather"}, Row{23, "Robot"}, Row{28, "Robot"},
                         Row{56, "EarlyRobot"}, Row{30, "Walker"}}) {
        EXPECT_STREQ(EntityMgr::ClassNameOf(static_cast<RoleType>(r.type)), r.name) << r.type;
        EXPECT_TRUE(EntityMgr::HasClass(static_cast<RoleType>(r.type))) << r.type;
    }
}

TEST_F(EntityQueueTest, InitilizeTwiceRunsOneTask) {
    EntityMgr::initilize();
    for (int64_t id : {111, 112}) Queue(id);
    Frames(1);
    EXPECT_EQ(created.size(), 1u);
    // The task stops with the task host and starts again on a new one.
    VelaBundle::AssetThread::Release();
    Frames(1);
    EXPECT_FALSE(EntityMgr::IsRunning());
    VelaBundle::AssetThread::initilize();  // a new host, made by another service
    EXPECT_FALSE(EntityMgr::IsRunning());
    EntityMgr::initilize();
    Frames(2);
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(EntityTest, TouchPointsOfTheStaticPathFindTheirRecord) {
    // A touch point's record registered with the static registry and the entity made on the
    // static path reads it there; made on the queued path, the same record is found through
    // the fallback.
    std::shared_ptr<RoleData> record = Record(121, RoleType::Trigger, kNoRow, StaticEntityMgr::Roles());
    EntityRole* stat = StaticEntityMgr::create<EntityRole>(record, [this](int64_t c) { created.push_back(c); });
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->Data(), record);
    EXPECT_EQ(StaticEntityMgr::Roles().GetRole<EntityRole>(121), stat);
    EXPECT_EQ(created, (std::vector<int64_t>{121}));
    EXPECT_EQ(stat->Position(), MathHelper::Invalid3);

    std::shared_ptr<RoleData> queued = Record(122, RoleType::Trigger, kNoRow, StaticEntityMgr::Roles());
    auto made = engine::GameObject::Create("122")->AddComponent<EntityRole>();
    EntityMgr::Roles().AddRoleObject(122, made);
    made->SetData(122, nullptr);
    EXPECT_EQ(made->Data(), queued);
    EXPECT_EQ(StaticEntityMgr::create<EntityRole>(nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace noxtest
