// The grid mini-game's bomb (flame pieces, "_RGBA", refused reaches) and blocking box (solid
// collider ten times the row's height, kept collider, animator).
#include <gtest/gtest.h>

#include "StaticsFixture.h"
#include "entities/statics/BombermanBombEntity.h"
#include "entities/statics/BoxHinderEntity.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/render/MeshRenderer.h"

namespace noxtest {
namespace {

// Builds bombs and blocking boxes as live entities, calls them the way the game would and reads
// back what they set on their objects. The fixture's MakeStatic records the role, creates the
// entity, runs up to 30 frames until it is initialised and puts it at the origin. One test does
// those steps by hand, because its collider has to be on the object before the entity is. Refused
// calls and absent rows are checked twice, by the logged error and by the state left behind.
class GridStaticsTest : public StaticsTest {};

// Each piece scales along its own axis by 1 plus its two reaches. With top 1, bottom 2, left 3,
// right 4 the row gets 3 + 4 + 1 = 8 and the column 1 + 2 + 1 = 4. The row piece hides only when
// the reach is purely vertical, so a bomb without any reach still shows something.
TEST_F(GridStaticsTest, BombPiecesFollowTheReaches) {
    auto* bomb = MakeStatic<BombermanBombEntity>(61, RoleType::BombermanBomb, kBomb);
    ASSERT_TRUE(bomb->Row() && bomb->Col() && bomb->MeshRender());
    EXPECT_EQ(bomb->TheCollider(), nullptr);
    EXPECT_EQ(bomb->gameObject()->GetComponent<engine::Collider>(), nullptr);

    struct Case {
        int top, bottom, left, right;
        bool rowActive, colActive;
        float rowScale, colScale;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true, false, 1, 1},  // no reach at all: the row piece alone
        {1, 1, 0, 0, false, true, 1, 3},  // column only: the row piece hides
        {0, 0, 2, 1, true, false, 4, 1},
        {1, 2, 3, 4, true, true, 8, 4},
    };
    // One bomb takes the cases in turn, so each call must also undo the one before: the row piece
    // hidden by the second case has to come back in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << c.bottom << c.left << c.right);
        bomb->changeRenderInfo(c.top, c.bottom, c.left, c.right, {5, 0, 6}, {0.5f, 0, 0}, {0, 0, 0.5f});
        EXPECT_EQ(bomb->Position(), (engine::Vector3{5, 0, 6}));
        EXPECT_TRUE(bomb->gameObject()->activeSelf());
        EXPECT_EQ(bomb->Row()->gameObject()->activeSelf(), c.rowActive);
        EXPECT_EQ(bomb->Col()->gameObject()->activeSelf(), c.colActive);
        EXPECT_EQ(bomb->Row()->localScale(), (engine::Vector3{c.rowScale, 1, 1}));
        EXPECT_EQ(bomb->Col()->localScale(), (engine::Vector3{1, c.colScale, 1}));
        EXPECT_EQ(bomb->Row()->localPosition(), (engine::Vector3{0.5f, 0, 0}));
        EXPECT_EQ(bomb->Col()->localPosition(), (engine::Vector3{0, 0, 0.5f}));
        // left, bottom, right, top
        const engine::Vector4 rgba = bomb->MeshRender()->propertyBlock().GetVector("_RGBA");
        // The shader vector has another order than the arguments: top 1, bottom 2, left 3, right 4
        // must arrive as (3, 2, 4, 1).
        EXPECT_EQ(rgba, (engine::Vector4{float(c.left), float(c.bottom), float(c.right), float(c.top)}));
    }
}

// The first call leaves the column at 1 + 1 + 0 = 2. The refused one carries a new position and
// zero vertical reaches, so a partial update would show as a moved bomb or a column back at 1.
TEST_F(GridStaticsTest, ANegativeReachIsRefusedAndTheBombKeepsItsLook) {
    auto* bomb = MakeStatic<BombermanBombEntity>(61, RoleType::BombermanBomb, kBomb);
    bomb->changeRenderInfo(1, 0, 0, 0, {1, 0, 1}, {}, {});
    bomb->changeRenderInfo(0, 0, -1, 0, {9, 0, 9}, {}, {});
    EXPECT_TRUE(HasLog(engine::LogType::Error, "negative reach"));
    EXPECT_EQ(bomb->Position(), (engine::Vector3{1, 0, 1}));
    EXPECT_EQ(bomb->Col()->localScale(), (engine::Vector3{1, 2, 1}));
    bomb->changeRenderInfo(int64_t{3}, int64_t{4});  // the tiling form does nothing
    EXPECT_EQ(bomb->Col()->localScale(), (engine::Vector3{1, 2, 1}));
}

TEST_F(GridStaticsTest, StaticsKickedToTheInvalidPositionStayAndKeepTheirLayers) {
    auto* bomb = MakeStatic<BombermanBombEntity>(61, RoleType::BombermanBomb, kBomb);
    auto* box = MakeStatic<BoxHinderEntity>(59, RoleType::BoxHinder, kBoxRow);
    // The casts give both list elements one type, which the braced list needs.
    for (StaticEntity* e : {static_cast<StaticEntity*>(bomb), static_cast<StaticEntity*>(box)}) {
        e->Kick({2, 3, 4});
        EXPECT_EQ(e->Position(), (engine::Vector3{2, 3, 4}));  // exactly there, no ground snap
        e->Kick(MathHelper::Invalid3);
        EXPECT_EQ(e->Position(), (engine::Vector3{2, 3, 4}));
    }
    // Read after the kicks, so a kick that changed a layer would show here too.
    EXPECT_EQ(bomb->gameObject()->layer(), 0);  // the layer it was made with
    EXPECT_EQ(box->gameObject()->layer(), LayerHelper::AirWallMask());
    EXPECT_EQ(box->Prefab()->layer(), LayerHelper::AirWallMask());
}

// Only the height is multiplied: the centre stays at half the row's own height. The box of height
// 1 becomes 10 tall around y 0.5, from -4.5 to 5.5, and so reaches below the ground as well. Its
// depth is 0.5 although the row's width is 0.2.
TEST_F(GridStaticsTest, BoxHinderCollidersAreSolidAndTenTimesTheRowHeight) {
    auto* box = MakeStatic<BoxHinderEntity>(59, RoleType::BoxHinder, kBoxRow);
    auto* solid = dynamic_cast<engine::BoxCollider*>(box->TheCollider());
    ASSERT_TRUE(solid);
    EXPECT_FALSE(solid->isTrigger());
    EXPECT_EQ(solid->size(), (engine::Vector3{2, 10, 0.5f}));
    EXPECT_EQ(solid->center(), (engine::Vector3{0, 0.5f, 0}));

    // The capsule takes its radius from the volume, 1, and its height from 2 x 10 = 20, centred at
    // y 1.
    auto* round = MakeStatic<BoxHinderEntity>(60, RoleType::BoxHinder, kCapsuleRow);
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(round->TheCollider());
    ASSERT_TRUE(capsule);
    EXPECT_FALSE(capsule->isTrigger());
    EXPECT_FLOAT_EQ(capsule->radius(), 1);
    EXPECT_FLOAT_EQ(capsule->height(), 20);
    EXPECT_EQ(capsule->center(), (engine::Vector3{0, 1, 0}));
}

TEST_F(GridStaticsTest, ABoxHinderKeepsTheColliderItCameWith) {
    Record(62, RoleType::BoxHinder, kBoxRow, StaticEntityMgr::Roles());
    engine::GameObject* object = engine::GameObject::Create("62");
    // The collider goes on before the entity, and SetData comes last, so the entity finds it
    // during its set-up.
    auto* own = object->AddComponent<engine::CapsuleCollider>();
    auto* box = object->AddComponent<BoxHinderEntity>();
    StaticEntityMgr::Roles().AddRoleObject(62, box);
    box->SetData(62, nullptr);
    for (int i = 0; i < 30 && !box->Initilized(); ++i) Frames(1);
    EXPECT_EQ(box->TheCollider(), own);
    EXPECT_FALSE(own->isTrigger());
    // Exactly one collider means that the row's box was not added beside the capsule, even though
    // the row describes one.
    EXPECT_EQ(object->GetComponents<engine::Collider>().size(), 1u);
}

TEST_F(GridStaticsTest, ABoxHinderPlaysMotionsOnItsModelAnimator) {
    auto* box = MakeStatic<BoxHinderEntity>(59, RoleType::BoxHinder, kBoxRow);
    ASSERT_TRUE(box->TheAnimator());
    // The animator belongs to the loaded model, not to the entity's own object.
    EXPECT_EQ(box->TheAnimator()->gameObject(), box->Prefab());
    EXPECT_TRUE(box->PlayStaticMotion("open"));

    // With no row there is no size to build from: the error names the id and the skin, and the
    // collider stays null.
    auto* missing = MakeStatic<BoxHinderEntity>(63, RoleType::BoxHinder, kNoRow);
    EXPECT_EQ(missing->TheCollider(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "StaticEnitiy ::: Data.ID = 63 Data.Skin = 404 not found"));
}

}  // namespace
}  // namespace noxtest
