// Touch points, gather fields and cover triggers: who is reported on enter and exit, the
// ignore rule, and the collider each class builds from its row.
#include <gtest/gtest.h>

#include "StaticsFixture.h"
#include "entities/statics/CoverEntity.h"
#include "entities/statics/GatherEntity.h"
#include "entities/statics/PortalPoint.h"
#include "entities/statics/TouchEntity.h"
#include "entities/statics/TriggerGather.h"
#include "entities/states/ActionFrameEvent.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"

namespace noxtest {
namespace {

// Moves visitors in and out of trigger areas and compares the Lua calls caught by the sink with
// what each area should report. An area with id 7 is made at the origin and a visitor far away;
// Enter and Leave move the visitor and run two frames each, so the trigger events reach the area.
// Touch points, portals and covers live in the static registry, gather fields in the queue's
// registry, which is why clean-up between cases has to cover both. The later tests look at the
// collider, layer and model that an area sets up from its row. This id stands for the visitor in
// the report tests.
constexpr int64_t kPlayer = 500;

enum class Area { Touch, Portal, Gather, Cover };
enum class Who { MainPlayer, NoRecord, EarlyRobot, Monster, NetPet, Pet };

// One line of the report matrix. Enter and exit are separate flags because an area may report a
// visitor coming in and stay silent when it goes.
struct ReportCase {
    const char* name;
    Area area;
    Who who;
    bool enter;
    bool exit;
};

// Turns the enums of the matrix into live objects and into the Lua commands expected from them.
class TouchAreasTest : public StaticsTest {
protected:
    // The areas share id 7, so the previous one has to be removed from its registry before the
    // next is made.
    Actor* MakeArea(Area area) {
        switch (area) {
            case Area::Touch: return MakeStatic<TouchEntity>(7, RoleType::Teleporter);
            case Area::Portal: return MakeStatic<PortalPoint>(7, RoleType::Trigger);
            case Area::Gather: return MakeQueued<TriggerGather>(7, RoleType::TriggerGather);
            case Area::Cover: return MakeStatic<CoverEntity>(7, RoleType::CoverTrigger);
        }
        return nullptr;
    }
    // The main player needs more than its role type: its id is also set as PlayerID in the entity
    // registry. That value outlives the visitor, so the tests put it back to 0 after each case.
    // NoRecord gives a visitor whose Data() is null.
    Visitor* MakeWho(Who who, int64_t id) {
        switch (who) {
            case Who::MainPlayer: EntityMgr::Roles().PlayerID = id; return MakeVisitor(id, RoleType::MainPlayer);
            case Who::NoRecord: return MakeVisitor(id, RoleType::None);
            case Who::EarlyRobot: return MakeVisitor(id, RoleType::EarlyRobot);
            case Who::Monster: return MakeVisitor(id, RoleType::Monster);
            case Who::NetPet: return MakeVisitor(id, RoleType::NetPet);
            case Who::Pet: return MakeVisitor(id, RoleType::Pet);
        }
        return nullptr;
    }
    // Touch points and portals share one pair of commands; gather fields and covers have their
    // own.
    static LuaCallCmd EnterCmd(Area a) {
        return a == Area::Gather ? LuaCallCmd::onEntityEnterField
               : a == Area::Cover ? LuaCallCmd::OnPlayerTouchCover
                                  : LuaCallCmd::onPlayerTouchPoint;
    }
    static LuaCallCmd ExitCmd(Area a) {
        return a == Area::Gather ? LuaCallCmd::onEntityLeaveField
               : a == Area::Cover ? LuaCallCmd::OnPlayerTouchCoverExit
                                  : LuaCallCmd::onPlayerTouchPointExit;
    }
};

// Touch points report an enter for the main player, an early robot and a visitor without a record,
// but an exit for the main player only. Gather fields report both ways for the main player and a
// missing record, and ignore early robots. Covers report monsters as well as the main player, and
// neither kind of pet.
TEST_F(TouchAreasTest, ReportMatrix) {
    const ReportCase cases[] = {
        {"touch: main player", Area::Touch, Who::MainPlayer, true, true},
        {"touch: no record", Area::Touch, Who::NoRecord, true, false},
        {"touch: early robot", Area::Touch, Who::EarlyRobot, true, false},
        {"touch: monster", Area::Touch, Who::Monster, false, false},
        {"portal: main player", Area::Portal, Who::MainPlayer, true, true},
        {"gather: main player", Area::Gather, Who::MainPlayer, true, true},
        {"gather: no record", Area::Gather, Who::NoRecord, true, true},
        {"gather: early robot", Area::Gather, Who::EarlyRobot, false, false},
        {"cover: monster", Area::Cover, Who::Monster, true, true},
        {"cover: main player", Area::Cover, Who::MainPlayer, true, true},
        {"cover: net pet", Area::Cover, Who::NetPet, false, false},
        {"cover: pet", Area::Cover, Who::Pet, false, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* area = MakeArea(c.area);
        ASSERT_TRUE(area && area->Initilized());
        Visitor* v = MakeWho(c.who, kPlayer);
        // Cleared after both objects are made, so only calls caused by the moves are counted.
        sink->calls.clear();
        Enter(v);
        Leave(v);
        const auto enters = sink->Of(EnterCmd(c.area));
        const auto exits = sink->Of(ExitCmd(c.area));
        // The sizes are asserted, not just expected, because the code below indexes the first
        // element.
        ASSERT_EQ(enters.size(), c.enter ? 1u : 0u);
        ASSERT_EQ(exits.size(), c.exit ? 1u : 0u);
        if (c.enter) {
            // The call carries the area's id as the role and the visitor's id as text, here 7 and
            // "500".
            EXPECT_EQ(enters[0].roleId, 7);
            EXPECT_EQ(enters[0].value, std::to_string(kPlayer));
        }
        // Fresh registries for the next case.
        engine::Object::DestroyImmediate(v->gameObject());
        // The area sits in one registry or the other depending on the case, so both are emptied of
        // id 7.
        for (RolesPool* roles : {&EntityMgr::Roles(), &StaticEntityMgr::Roles()}) {
            roles->PlayerID = 0;
            roles->RemoveData(7);
        }
        Frames(1);
    }
}

// The ignored id works once. The first enter is dropped, its exit is still reported, and the
// second enter goes through. The sink is not cleared in between, so the final count of 1 also
// proves that the first enter added nothing.
TEST_F(TouchAreasTest, AnIgnoredIdIsSwallowedOnceOnEnter) {
    for (Area a : {Area::Touch, Area::Cover}) {
        Actor* area = MakeArea(a);
        Visitor* v = MakeWho(Who::MainPlayer, kPlayer);
        // The areas are held as Actor pointers, and the setter is called on the concrete class;
        // the cast is unchecked, so it has to match what MakeArea built for this value.
        if (a == Area::Touch)
            static_cast<TouchEntity*>(area)->setIgnoreId(kPlayer);
        else
            static_cast<CoverEntity*>(area)->setIgnoreId(kPlayer);
        sink->calls.clear();
        Enter(v);
        Leave(v);
        EXPECT_TRUE(sink->Of(EnterCmd(a)).empty());
        EXPECT_EQ(sink->Of(ExitCmd(a)).size(), 1u);  // exits are never swallowed
        Enter(v);
        EXPECT_EQ(sink->Of(EnterCmd(a)).size(), 1u);
        engine::Object::DestroyImmediate(v->gameObject());
        EntityMgr::Roles().PlayerID = 0;
        StaticEntityMgr::Roles().RemoveData(7);
        Frames(1);
    }
}

// The default ignored id is -1 and not 0: with 0 as the default, a role whose id is 0 would lose
// its first enter.
TEST_F(TouchAreasTest, ARoleWithIdZeroIsReportedOnItsFirstEnter) {
    auto* cover = MakeStatic<CoverEntity>(7, RoleType::CoverTrigger);
    EXPECT_EQ(cover->IgnoreId(), -1);
    Visitor* v = MakeWho(Who::Monster, 0);
    Enter(v);
    ASSERT_EQ(sink->Of(LuaCallCmd::OnPlayerTouchCover).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::OnPlayerTouchCover)[0].value, "0");
}

// The capsule comes straight from the row: volume 1 is the radius, height 2 the height, and the
// centre is half the height so that it stands on the ground.
TEST_F(TouchAreasTest, TouchPointsAreTriggersOnTheTeleporterLayerWithABillboardFlag) {
    auto* touch = MakeStatic<TouchEntity>(7, RoleType::Teleporter);
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(touch->TheCollider());
    ASSERT_TRUE(capsule);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_FLOAT_EQ(capsule->radius(), 1);
    EXPECT_FLOAT_EQ(capsule->height(), 2);
    EXPECT_EQ(capsule->center(), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(touch->gameObject()->layer(), LayerHelper::Teleporter());
    EXPECT_TRUE(touch->IsInitBillboard());
    EXPECT_TRUE(touch->Visible());
}

TEST_F(TouchAreasTest, ABoxRowGivesABoxAndAControllerIsReplaced) {
    // The role template may bring a controller: it goes, and the row's shape comes instead.
    std::shared_ptr<RoleData> record = Record(8, RoleType::Teleporter, kBoxRow, StaticEntityMgr::Roles());
    engine::GameObject* object = engine::GameObject::Create("8");
    // The controller is added before the entity and SetData is called last, so it is already there
    // when the entity builds its collider.
    object->AddComponent<engine::CharacterController>();
    auto* touch = object->AddComponent<TouchEntity>();
    StaticEntityMgr::Roles().AddRoleObject(8, touch);
    touch->SetData(8, nullptr);
    for (int i = 0; i < 30 && !touch->Initilized(); ++i) Frames(1);
    EXPECT_EQ(object->GetComponent<engine::CharacterController>(), nullptr);
    auto* box = dynamic_cast<engine::BoxCollider*>(touch->TheCollider());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    // Height is the row's plain 1, without the tenfold stretch of the blocking box; the depth is
    // again 0.5 for a row width of 0.2.
    EXPECT_EQ(box->size(), (engine::Vector3{2, 1, 0.5f}));
    EXPECT_EQ(box->center(), (engine::Vector3{0, 0.5f, 0}));
}

TEST_F(TouchAreasTest, AMissingRowLogsTheIdAndMakesNoCollider) {
    auto* touch = MakeStatic<TouchEntity>(9, RoleType::Teleporter, kNoRow);
    EXPECT_EQ(touch->TheCollider(), nullptr);
    EXPECT_EQ(touch->gameObject()->GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "StaticEnitiy ::: Data.ID = 9 Data.Skin = 404 not found"));
}

// Three cases: no row and no collider, no row but a collider of its own, and a row to build from.
// Unlike a touch point, a gather entity logs no error when its row is absent.
TEST_F(TouchAreasTest, GatherCollidersNeedARowOnlyWhenOneIsMade) {
    // Without a row and without a collider: nothing, silently.
    auto* bare = MakeQueued<GatherEntity>(10, RoleType::GatherEntity, kNoRow);
    // MakeQueued looks the entity up by id and class and may return null, so this is checked
    // before use.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->TheCollider(), nullptr);
    EXPECT_FALSE(HasLog(engine::LogType::Error, "StaticEnitiy"));
    EXPECT_EQ(bare->gameObject()->layer(), LayerHelper::Role());
    EXPECT_TRUE(bare->Prefab()->GetComponent<ActionFrameEvent>());

    // Without a row, a collider already there is made a trigger.
    Record(11, RoleType::GatherEntity, kNoRow);
    engine::GameObject* object = engine::GameObject::Create("11");
    auto* own = object->AddComponent<engine::BoxCollider>();
    auto* kept = object->AddComponent<GatherEntity>();
    EntityMgr::Roles().AddRoleObject(11, kept);
    kept->SetData(11, nullptr);
    // No frame runs between SetData and this check: an existing collider must be taken over at
    // once, without waiting for the model.
    EXPECT_EQ(kept->TheCollider(), own);
    EXPECT_TRUE(own->isTrigger());

    // A capsule made from a row is at least 0.5 wide.
    auto* made = MakeQueued<GatherEntity>(12, RoleType::GatherEntity, kHero);
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(made->TheCollider());
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
    EXPECT_TRUE(capsule->isTrigger());
}

// The kick's height of 7 must survive unchanged, and the invalid position must leave the cover
// where the first kick put it.
TEST_F(TouchAreasTest, CoversAndGatherFieldsSitOnTheTeleporterLayerAndCoversKickExactly) {
    auto* cover = MakeStatic<CoverEntity>(13, RoleType::CoverTrigger);
    auto* field = MakeQueued<TriggerGather>(14, RoleType::TriggerGather);
    EXPECT_EQ(cover->gameObject()->layer(), LayerHelper::Teleporter());
    EXPECT_EQ(field->gameObject()->layer(), LayerHelper::Teleporter());
    cover->Kick({3, 7, 4});
    EXPECT_EQ(cover->Position(), (engine::Vector3{3, 7, 4}));
    cover->Kick(MathHelper::Invalid3);
    EXPECT_EQ(cover->Position(), (engine::Vector3{3, 7, 4}));
}

TEST_F(TouchAreasTest, ChangeBodyReloadsTheModelOfTheNewFashion) {
    auto* touch = MakeStatic<TouchEntity>(15, RoleType::Teleporter, kHero);
    ASSERT_TRUE(touch->Prefab());
    // The record changes at once: the fashion id and the row it resolves to are checked before any
    // frame runs. The loaded model id and the prefab are checked only after the reload has ended,
    // with at most 30 frames of waiting.
    touch->ChangeBody(kKnight);
    std::shared_ptr<RoleData> record = StaticEntityMgr::Roles().GetData(15);
    EXPECT_EQ(record->FashionId, kKnight);
    ASSERT_TRUE(record->Model());
    EXPECT_EQ(record->Model()->ID, kKnight);
    for (int i = 0; i < 30 && touch->IsReloading(); ++i) Frames(1);
    EXPECT_EQ(touch->LoadModelId(), kKnight);
    EXPECT_TRUE(touch->Prefab()->transform()->Find("avatar_body"));
}

}  // namespace
}  // namespace noxtest
