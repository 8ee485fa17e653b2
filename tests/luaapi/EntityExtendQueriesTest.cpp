// EntityExtend's creation, removal, lookups and questions, driven from Lua as the scripts call
// them: the creation queue, the static classes by role type, the neutral answers, the ground
// lift, the view masks and touch picking.
#include <gtest/gtest.h>

#include "EntityExtendFixture.h"
#include "entities/monster/Monster.h"
#include "entities/player/MainPlayer.h"
#include "entities/statics/BombermanBombEntity.h"
#include "entities/statics/BoxHinderEntity.h"
#include "entities/statics/CoverEntity.h"
#include "entities/statics/TouchEntity.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Camera.h"

using engine::Vector3;

namespace {

// Covers the way from a pooled role record to a living entity and the questions scripts ask about
// it. A created id first waits in a queue that is worked off over frames, while static creation
// registers its role within the call, in a registry of its own. Records are filled in Lua, and
// results are read both from Lua answers and from the C++ registries. Id 404 stands for a missing
// role throughout. Camera is called by the tests that need a view; until then there is none, which
// some answers depend on.
class EntityExtendQueriesTest : public noxtest::EntityExtendTest {
protected:
    // A camera at (0, 1, -10) looking along +z.
    PlayerCameraWidget* Camera() {
        PlayerCameraWidget* widget = PlayerCameraWidget::CreateMianCamera();
        engine::Transform* t = PlayerCameraWidget::GetTransform();
        t->SetPosition({0, 1, -10});
        t->SetRotation(engine::Quaternion::identity());
        return widget;
    }
};

TEST_F(EntityExtendQueriesTest, CreateTwiceBeforeTheFirstIsBuiltQueuesOnce) {
    EntityMgr::initilize();
    // The callback notes whether the entity exists at the moment it runs, not just that it ran.
    // The two records share an id but differ in skin, so the survivor can be told.
    Run(R"(
        calls, present = 0, {}
        local function made(id) calls = calls + 1; present[calls] = EntityExtend.HasEntity(id) end
        first = EntityExtend.GetRoleData()
        first.ID = 77; first.type = 6; first.SkinId = 1001
        second = EntityExtend.GetRoleData()
        second.ID = 77; second.type = 6; second.SkinId = 1002
        a = EntityExtend.create(first, made)
        b = EntityExtend.create(second, made))");
    EXPECT_EQ(Eval<bool>("a"), true);
    EXPECT_EQ(Eval<bool>("b"), true);
    EXPECT_EQ(EntityMgr::WaitingCount(), 1u);
    EXPECT_EQ(Eval<bool>("second:IsDispose()"), true);  // back in its pool
    // The first record stays registered; the second request answers true as well but its record,
    // with skin 1002, is dropped.
    EXPECT_EQ(EntityMgr::Roles().GetData(77)->SkinId, kHero);
    EXPECT_EQ(Eval<int>("first.Model.ID"), kHero);
    ASSERT_TRUE(RunFramesUntil([] { return EntityMgr::Roles().GetRole(77) != nullptr; }));
    // A few frames beyond the build give a wrongly kept second callback time to show up in the
    // count.
    Frames(3);
    EXPECT_EQ(Eval<int>("calls"), 1);
    EXPECT_EQ(Eval<bool>("present[1]"), true);  // called once the entity is there
}

TEST_F(EntityExtendQueriesTest, DestroyingAWaitingIdForgetsItAndItsRecord) {
    Run(R"(
        local r = EntityExtend.GetRoleData()
        r.ID = 78; r.type = 6; r.SkinId = 1001
        EntityExtend.create(r, function(id) made = id end))");
    ASSERT_TRUE(EntityMgr::IsQueued(78));
    Run("EntityExtend.DestoryEntity(78)");
    EXPECT_FALSE(EntityMgr::IsQueued(78));
    EXPECT_EQ(EntityMgr::Roles().GetData(78), nullptr);
    // Started only after the removal. If the id were still waiting, these frames would give it a
    // chance to be built and to call back.
    EntityMgr::initilize();
    Frames(5);
    EXPECT_EQ(Eval<bool>("made == nil"), true);
}

TEST_F(EntityExtendQueriesTest, CreateStaticPicksTheClassByRoleType) {
    // Lambdas without captures convert to this plain function pointer. The cast also accepts a
    // derived class, and a null role gives false, so a failed creation is reported as a mismatch
    // and not a crash.
    struct Row {
        int type;
        bool (*is)(Actor*);
    };
    const Row rows[] = {
        {7, [](Actor* a) { return dynamic_cast<TouchEntity*>(a) != nullptr; }},
        {10, [](Actor* a) { return dynamic_cast<TouchEntity*>(a) != nullptr; }},
        {11, [](Actor* a) { return dynamic_cast<TouchEntity*>(a) != nullptr; }},
        {43, [](Actor* a) { return dynamic_cast<CoverEntity*>(a) != nullptr; }},
        {59, [](Actor* a) { return dynamic_cast<BoxHinderEntity*>(a) != nullptr; }},
        {61, [](Actor* a) { return dynamic_cast<BombermanBombEntity*>(a) != nullptr; }},
        {12, [](Actor* a) { return dynamic_cast<EntityRole*>(a) != nullptr; }},
    };
    // Each row gets an id of its own, 501 to 507, so no creation meets a role left by the row
    // before.
    int64_t id = 500;
    for (const Row& row : rows) {
        ++id;
        Run("local r = EntityExtend.GetRoleData() r.ID = " + std::to_string(id) + " r.type = " +
            std::to_string(row.type) + " r.SkinId = 1001 answer = EntityExtend.createStatic(r)");
        // The answer is false even though the role is registered, so it does not tell a script
        // that creation failed.
        EXPECT_EQ(Eval<bool>("answer"), false) << row.type;
        EXPECT_TRUE(row.is(StaticEntityMgr::Roles().GetRole(id))) << row.type;
    }
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(EntityExtendQueriesTest, CreateStaticWithNoSkinLogsAndStillCreates) {
    Run("local r = EntityExtend.GetRoleData() r.ID = 601 r.type = 10 r.SkinId = -1 r.FashionId = 3 "
        "answer = EntityExtend.createStatic(r)");
    EXPECT_EQ(Eval<bool>("answer"), false);
    // The line ends with the record's own values: fashion 3, skin -1 and id 601.
    EXPECT_TRUE(HasLog(engine::LogType::Error,
                       "lua创建静态实体错误 请检查SwapPoint表对应的npc_type在npc表是否存在 : fid:3 sid:-1 id:601"));
    EXPECT_NE(StaticEntityMgr::Roles().GetRole<TouchEntity>(601), nullptr);
}

TEST_F(EntityExtendQueriesTest, LookupsAndTheirNeutralAnswers) {
    EntityRole* role = Spawn(1);
    ASSERT_NE(role, nullptr);
    role->Kick({3, 0, 4});
    Run("local r = EntityExtend.GetRoleData() r.ID = 2 r.type = 10 r.SkinId = 1001 EntityExtend.createStatic(r)");
    // With role 1 at x 3, z 4, the flat difference to this point is 2 and 1, hence the root of 5
    // below; the height of 2 must not count.
    StaticEntityMgr::Roles().GetRole(2)->SetPosition({1, 2, 3});

    EXPECT_EQ(Vec("EntityExtend.GetEntityPos(2)"), "1.00,2.00,3.00");  // the static registry's
    EXPECT_EQ(Vec("EntityExtend.GetEntityPos(404)"), "0.00,0.00,0.00");
    EXPECT_EQ(Vec("EntityExtend.GetEntityForward(404)"), "0.00,0.00,1.00");
    EXPECT_EQ(Vec("EntityExtend.GetEntityRotation(404)"), "0.00,0.00,0.00");
    EXPECT_EQ(Eval<bool>("EntityExtend.GetEntityRole(1) ~= nil and EntityExtend.GetEntityRole(404) == nil"), true);
    // A missing role counts as at the origin.
    EXPECT_NEAR(Eval<double>("EntityExtend.GetEntityDistance(1, 404)").value_or(-1), 5.0, 0.01);
    EXPECT_NEAR(Eval<double>("EntityExtend.GetEntityDistanceByXZ(1, 2)").value_or(-1), std::sqrt(4.0 + 1.0), 1e-4);
    // Both x and z are 0.05 off, inside the 0.1 tolerance, and the y of 9 is ignored.
    EXPECT_EQ(Eval<bool>("EntityExtend.GetEntityVector3Equal(1, 3.05, 9, 3.95, 0.1)"), true);
    EXPECT_EQ(Eval<bool>("EntityExtend.getMainPlayerRoadPath() == nil"), true);
    EXPECT_EQ(Eval<bool>("EntityExtend.HasEntity(1) and not EntityExtend.HasEntity(404)"), true);
    EXPECT_EQ(Eval<bool>("EntityExtend.RoleIsMask(404)"), true);
    // Checked before the wrong-class call, which does log: asking for a missing id is an ordinary
    // question and must stay silent.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    // A wrong class: nothing, and the registry's line.
    Run("EntityExtend.DropToMainPlayer(1)");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "id:1"));
}

TEST_F(EntityExtendQueriesTest, AStaticRoleWhoseModelIsGoneIsRemoved) {
    Run("local r = EntityExtend.GetRoleData() r.ID = 3 r.type = 12 r.SkinId = 1001 EntityExtend.createStatic(r)");
    // The role is registered before its model has loaded, so the test waits for the model to have
    // something to destroy.
    ASSERT_TRUE(RunFramesUntil([] { return StaticEntityMgr::Roles().GetRole(3)->Prefab() != nullptr; }));
    EXPECT_EQ(Eval<bool>("EntityExtend.HasStaticEntity(3)"), true);
    // Just the model is destroyed, not the role. Afterwards the answer turns false and both the
    // role and its record are out of the registry.
    engine::Object::Destroy(StaticEntityMgr::Roles().GetRole(3)->Prefab());
    Frames(1);
    EXPECT_EQ(Eval<bool>("EntityExtend.HasStaticEntity(3)"), false);
    EXPECT_EQ(StaticEntityMgr::Roles().GetRole(3), nullptr);
    EXPECT_EQ(StaticEntityMgr::Roles().GetData(3), nullptr);
}

TEST_F(EntityExtendQueriesTest, GroundPosLiftsTheGroundButNotTheMissingPosition) {
    // This point stands for "no position" and must come back exactly; a lift would make its height
    // -9999.95.
    EXPECT_EQ(Vec("EntityExtend.GetGroundPos(-10000, -10000, -10000)"), "-10000.00,-10000.00,-10000.00");
    // The given height of 7 is replaced by the ground's 0 plus a lift of 0.05. Without ground
    // below, the lift is added to the given height, making 7.05.
    EXPECT_EQ(Vec("EntityExtend.GetGroundPos(2, 7, 3)"), "2.00,0.05,3.00");
    // Off the ground: the point itself, lifted.
    EXPECT_EQ(Vec("EntityExtend.GetGroundPos(200, 7, 3)"), "200.00,7.05,3.00");
    EXPECT_EQ(Eval<bool>("EntityExtend.IsInvaildPosition(200, 0, 0) and not EntityExtend.IsInvaildPosition(1, 0, 1)"),
              true);
}

TEST_F(EntityExtendQueriesTest, MasksByDistanceInFrontOfOrBehindTheCamera) {
    // Asked before any role is placed, because the answer without a main player is "masked".
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(1)"), true);  // no main player
    MainPlayer* me = Place<MainPlayer>(10, RoleType::MainPlayer, {0, 0, 0});
    ASSERT_NE(me, nullptr);
    EntityMgr::Roles().PlayerID = 10;
    ASSERT_NE(Place<Monster>(11, RoleType::Monster, {0, 0, 10}), nullptr);
    // The two monsters are equally far from the player, on opposite sides, so once the camera
    // exists their answers differ by where they stand to the view and not by distance.
    ASSERT_NE(Place<Monster>(12, RoleType::Monster, {0, 0, -10}), nullptr);
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(11)"), true);  // no camera yet
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(10)"), false);
    Camera();
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(11)"), false);  // in front, 10 away
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(12)"), true);   // behind, 10 away
    EXPECT_EQ(Eval<bool>("EntityExtend.ObserveActorIsMask(11, 12)"), true);  // 20 away
    EXPECT_EQ(Eval<bool>("EntityExtend.ObserveActorIsMask(12, 11)"), true);
    EXPECT_EQ(Eval<bool>("EntityExtend.ObserveActorIsMask(11, 10)"), false);  // the main player
    EXPECT_EQ(Eval<bool>("EntityExtend.ObserveActorIsMask(404, 11)"), true);
    // Monster 11 was visible a moment ago from the same spot, so the body mask alone is enough to
    // hide it.
    EntityMgr::Roles().GetRole(11)->SetBodyMask(true);
    EXPECT_EQ(Eval<bool>("EntityExtend.ActorIsMask(11)"), true);
}

TEST_F(EntityExtendQueriesTest, TouchPickingPrefersTheFirstUnmaskedRole) {
    constexpr int32_t kLayer = 9;
    // Both roles stand on the camera's axis, at z 0 and z 5, with the wall in front at z -3. One
    // ray therefore meets wall, 21 and 22 in that order.
    for (int64_t id : {21, 22}) {
        Monster* m = Place<Monster>(id, RoleType::Monster, {0, 0, id == 21 ? 0.0f : 5.0f});
        ASSERT_NE(m, nullptr);
        m->gameObject()->SetLayer(kLayer);
        m->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({2, 4, 1});
    }
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(kLayer);
    wall->transform()->SetPosition({0, 0, -3});
    wall->AddComponent<engine::BoxCollider>()->SetSize({2, 4, 0.5f});
    Camera();
    // The point lies at the camera's height of 1 straight ahead, so the ray through its screen
    // position runs along the z axis.
    const Vector3 screen = PlayerCameraWidget::GetCamera()->WorldToScreenPoint({0, 1, 0});
    // The call is left open on purpose: each check appends its own ray length and layer mask, then
    // the closing bracket. A picked role answers with its id as text, another object with its
    // name.
    const std::string pick = "EntityExtend.GetHits(" + std::to_string(screen.x) + ", " + std::to_string(screen.y);
    // The wall is nearest but no role; role 21 is the first role.
    EXPECT_EQ(Eval<std::string>(pick + ", 100, " + std::to_string(1 << kLayer) + ")"), "21");
    // Masking one role after the other moves the pick on to the next: first 22, then, with no
    // unmasked role left, back to the nearest hit.
    EntityMgr::Roles().GetRole(21)->SetBodyMask(true);
    EXPECT_EQ(Eval<std::string>(pick + ", 100, " + std::to_string(1 << kLayer) + ")"), "22");
    EntityMgr::Roles().GetRole(22)->SetBodyMask(true);
    EXPECT_EQ(Eval<std::string>(pick + ", 100, " + std::to_string(1 << kLayer) + ")"), "wall");  // the first hit
    EXPECT_EQ(Eval<bool>(pick + ", 100, " + std::to_string(1 << 3) + ") == nil"), true);  // another layer
    // The wall's near face is more than 6 units from the camera, so a length of 2 hits nothing.
    EXPECT_EQ(Eval<bool>(pick + ", 2, " + std::to_string(1 << kLayer) + ") == nil"), true);  // too short
}

}  // namespace

namespace {

TEST_F(EntityExtendQueriesTest, RecordSwitchesReachTheRoleAndItsRecord) {
    EntityRole* role = Spawn(1);
    ASSERT_NE(role, nullptr);
    // Each switch is set from Lua and read back from the shared record, where attribute 3 appears
    // as BeHitDown. SetActive is the exception and acts on the game object. The job change for 404
    // must pass without an error line.
    Run(R"(EntityExtend.ChangeBoolAttr(1, 3, true) EntityExtend.ChangeNeedDoDeath(1, true)
           EntityExtend.ChangeIsInDazuo(1, true) EntityExtend.ChangeMainJob(1, 4)
           EntityExtend.ChangeMainJob(404, 4) EntityExtend.SetActive(1, false))");
    std::shared_ptr<RoleData> record = EntityMgr::Roles().GetData(1);
    EXPECT_TRUE(record->BeHitDown());
    EXPECT_TRUE(record->IsNeedDoDeath());
    EXPECT_TRUE(record->IsInDazuo());
    EXPECT_EQ(record->MainJob, 4);
    EXPECT_FALSE(role->gameObject()->activeSelf());
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
