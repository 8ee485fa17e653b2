// The entity and actor base: the model's appearance (spawn, capsule stand-in, scale), reload
// and its failure, dispose, turning, material and particle restore, scale tween and masks.
#include <gtest/gtest.h>

#include <cmath>

#include "EntityFixture.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/scene/Transform.h"

namespace noxtest {
namespace {

// Reads the turn from the model's transform, in degrees. Euler angles have two names for straight
// ahead, 0 and 360, so tests that expect 0 fold the result before they compare it.
float Yaw(const Entity& e) { return e.Prefab()->transform()->eulerAngles().y; }

// Picks the first renderer under the model that doesn't draw particles. The cast filter is needed
// because a ParticleSystemRenderer is a Renderer too and could come first in the list. The result
// is null for a model with particles only, and the tests dereference it unchecked, so they use it
// on roles whose model has a body renderer.
engine::Renderer* BodyRenderer(const Entity& e) {
    for (engine::Renderer* r : e.Prefab()->GetComponentsInChildren<engine::Renderer>(true))
        if (!dynamic_cast<engine::ParticleSystemRenderer*>(r)) return r;
    return nullptr;
}

// The tests use the result without a null check where they read sizes, so the role's model must
// carry a particle system.
engine::ParticleSystem* Particles(const Entity& e) { return e.Prefab()->GetComponentInChildren<engine::ParticleSystem>(true); }

// PlainRole is used here and not EntityRole because the row scale also goes into the particle
// sizes of its model. A part entity puts that scale on the transform only, so the check of
// startSizeMultiplier would not hold for it.
TEST_F(EntityTest, AModelIsSpawnedUnderTheEntityScaledByItsRow) {
    PlainRole* role = SpawnAs<PlainRole>(11);
    ASSERT_TRUE(role);
    // Comparing the whole list proves two things: the create callback got the right id, and it ran
    // once.
    EXPECT_EQ(created, (std::vector<int64_t>{11}));
    EXPECT_EQ(role->gameObject()->name(), "11");
    engine::GameObject* model = role->Prefab();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->transform()->parent(), role->transform());
    EXPECT_EQ(model->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(Particles(*role)->startSizeMultiplier(), 1.0f);  // 0.5 x row scale 2
    // Entity and model are separate objects with a layer each, so setting one does not cover the
    // other. Both are checked.
    EXPECT_EQ(role->gameObject()->layer(), LayerHelper::Role());
    EXPECT_EQ(model->layer(), LayerHelper::Role());
    // The HVS lists of the row go to the "player" renderer's block.
    EXPECT_FLOAT_EQ(BodyRenderer(*role)->propertyBlock().GetVector("_Hue").w, 0.4f);
    EXPECT_FLOAT_EQ(role->EffectScale(), 1.5f);
    EXPECT_FLOAT_EQ(role->HartOffectY(), 1.2f);
    EXPECT_FLOAT_EQ(role->GetBillboardHeight(), 1.8f);
}

// With kNoRow there is no bundle to wait for, so creation must finish before create returns. That
// is why no frames are run here, unlike for roles with a model row.
TEST_F(EntityTest, ARecordWithoutModelRowGetsACapsuleAtOnce) {
    Record(12, RoleType::Entity, kNoRow);
    ASSERT_EQ(EntityMgr::Roles().GetData(12)->Model(), nullptr);
    EntityMgr::create(EntityMgr::Roles().GetData(12), [this](int64_t id) { created.push_back(id); });
    // Spawned and initialised inside the call, once.
    EXPECT_EQ(created, (std::vector<int64_t>{12}));
    EntityRole* role = EntityMgr::Roles().GetRole<EntityRole>(12);
    ASSERT_TRUE(role && role->Prefab());
    EXPECT_EQ(role->Prefab()->name(), "Capsule");
    EXPECT_EQ(role->Prefab()->GetComponent<engine::Collider>(), nullptr);
    // Without a row to read, the model scale, effect scale and billboard height all fall back to
    // 1.
    EXPECT_EQ(role->Prefab()->transform()->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(role->EffectScale(), 1);
    EXPECT_FLOAT_EQ(role->BillBoardHight(), 1);
    // A repeated initialisation must not run the create callback again, so the list stays at one
    // id.
    role->initilized();
    EXPECT_EQ(created.size(), 1u);
}

// A missing row fails inside reloadRole itself, before any frame runs. The caller hears it through
// its callback and Lua through one command carrying the role's id, while the model on show is left
// alone.
TEST_F(EntityTest, AFailedReloadKeepsTheOldModelAndReportsFalse) {
    EntityRole* role = Spawn(13);
    ASSERT_TRUE(role);
    engine::GameObject* old = role->Prefab();
    std::vector<bool> results;
    role->reloadRole(kNoRow, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(role->Prefab(), old);
    ASSERT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete)[0].roleId, 13);
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete)[0].value, "false");
    // The model shown (or being loaded) is not reloaded again: no second command.
    role->reloadRole(kNoRow, [&](bool ok) { results.push_back(ok); });
    // The repeated request is dropped without an answer: its callback isn't run, not even with
    // false. Code that waits for the callback must not count on it when it asks for the same model
    // twice.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete).size(), 1u);
}

TEST_F(EntityTest, AReloadSwapsTheModelAndUndoesWhatWasDoneToTheOldCopy) {
    EntityRole* role = Spawn(14);
    ASSERT_TRUE(role);
    // The refs let the test look at the old copy after the role has let go of it. A ref turns
    // false once its object is really destroyed, so the later check also shows that the copy
    // survived the swap.
    engine::Ref<engine::GameObject> old(role->Prefab());
    engine::Ref<engine::ParticleSystem> oldParticles(Particles(*role));
    engine::Ref<engine::Renderer> oldBody(BodyRenderer(*role));
    // Colours the old body before the reload, so that there is something for the swap to undo.
    role->EyeGlowColor(engine::Color::red());
    std::vector<bool> results;
    role->reloadRole(kKnight, [&](bool ok) { results.push_back(ok); });
    // Loading takes some frames. The limit of 30 turns a load that never answers into a failed
    // assertion instead of an endless loop.
    for (int i = 0; i < 30 && results.empty(); ++i) Frames(1);
    ASSERT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete).back().value, "true");
    ASSERT_TRUE(role->Prefab());
    EXPECT_NE(role->Prefab(), old.get());
    // Only the start of the name is compared: find returns 0 when the name begins with "knight",
    // whatever follows it.
    EXPECT_EQ(role->Prefab()->name().find("knight"), 0u);
    EXPECT_EQ(role->Prefab()->layer(), LayerHelper::Role());
    // The old copy went back to its pool with its particles unscaled and its hit colour reset.
    ASSERT_TRUE(oldParticles && oldBody && old);
    EXPECT_FLOAT_EQ(oldParticles->startSizeMultiplier(), 0.5f);
    EXPECT_EQ(oldBody->propertyBlock().GetColor("_HitColor"), (engine::Color{0, 0, 0, 1}));
    EXPECT_NE(old->transform()->parent(), role->transform());
    // The hit colour now records the new model's renderers.
    role->EyeGlowColor(engine::Color::green());
    EXPECT_EQ(BodyRenderer(*role)->propertyBlock().GetColor("_HitColor"), engine::Color::green());
}

// The type sent on dispose is looked up in the registered records, not remembered by the entity.
// Entity 15 has a record and sends its type as "13". Entity 16 was made from a record that the
// registry doesn't hold, so it sends "0" although that record has the same type.
TEST_F(EntityTest, DisposeSendsTheTypeOrZeroWhenTheRecordIsGoneAndIsIdempotent) {
    Record(15, RoleType::Partner, kNoRow);
    EntityMgr::create(EntityMgr::Roles().GetData(15), nullptr);
    // A static entity made for a record that was never registered: it has no record to read.
    auto unregistered = DataCachePoolMgr::GetCacheRoleData();
    unregistered->ID = 16;
    unregistered->SetType(static_cast<int32_t>(RoleType::Partner));
    Actor* withRecord = EntityMgr::Roles().GetRole(15);
    Actor* withoutRecord = StaticEntityMgr::create<EntityRole>(unregistered, nullptr);
    ASSERT_TRUE(withRecord && withoutRecord);
    engine::Ref<engine::GameObject> object(withRecord->gameObject());
    withRecord->Dispose();
    // The second call must do nothing. A repeated notification would show up below as a third
    // destroy command.
    withRecord->Dispose();
    EXPECT_TRUE(withRecord->IsDispose());
    // The object is marked destroyed at once, but the ref to it stays true until the frame ends,
    // as the check after Frames(1) shows.
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(object);  // destroyed at the end of the frame
    withoutRecord->Dispose();
    std::vector<EntityCommandSink::Call> destroyed = sink->Of(LuaCallCmd::onEntityDestroyComplete);
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[0].roleId, 15);
    EXPECT_EQ(destroyed[0].value, "13");
    EXPECT_EQ(destroyed[1].roleId, 16);
    EXPECT_EQ(destroyed[1].value, "0");
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(EntityTest, LookAtFacesEveryYawIncludingZero) {
    EntityRole* role = Spawn(17);
    ASSERT_TRUE(role);
    // Starting from 90 makes the next step meaningful: a turn to yaw 0 that was skipped as "no
    // angle" would leave the role at 90.
    role->LookAt(90.0f);
    EXPECT_NEAR(Yaw(*role), 90, 0.01);
    role->LookAt(engine::Vector3{0, 0, 1});
    EXPECT_NEAR(std::fmod(Yaw(*role) + 360, 360), 0, 0.01);
    // Height plays no part in the turn. For {-1, 5, 0} only x = -1 and z = 0 count, which is -90
    // degrees and reads back as 270.
    role->LookAt(engine::Vector3{-1, 5, 0});
    EXPECT_NEAR(Yaw(*role), 270, 0.01);
    role->LookAt(engine::Vector3{0, 3, 0});  // no horizontal part: nothing
    EXPECT_NEAR(Yaw(*role), 270, 0.01);
    // Facing another role by id, also straight ahead.
    EntityRole* other = Spawn(18);
    ASSERT_TRUE(other);
    role->SetPosition(engine::Vector3{0, 0, 0});
    other->SetPosition(engine::Vector3{0, 0, 5});
    role->LookAtId(18);
    role->doLookAtId();
    Frames(40);  // a role turns there through its mover
    // Adding 180 moves the expected yaw away from the wrap. A yaw of 359.9 gives 179.9 and one of
    // 0.1 gives 180.1, so both pass, while a plain comparison with 0 would reject the first.
    EXPECT_NEAR(std::fmod(Yaw(*role) + 180, 360), 180, 0.2);
}

// An angle is valid when it lies at least 30 degrees from the random angle, measured the short way
// round. Against 100, 71 is 29 away and rejected, while 70 and 130 are exactly 30 away and
// accepted. Across zero, 10 and 355 differ by 345, which is 15 the short way, so 355 is rejected.
TEST_F(EntityTest, HasValildAngleRejectsTheWindowAroundTheRandomAngleAcrossZero) {
    EntityRole* role = Spawn(19, kNoRow);
    ASSERT_TRUE(role);
    struct Case {
        float around, angle;
        bool valid;
    };
    for (const Case& c : {Case{100, 120, false}, Case{100, 130, true}, Case{100, 70, true}, Case{100, 71, false},
                          Case{10, 355, false}, Case{10, 5, false}, Case{10, 180, true}, Case{10, 40, true},
                          Case{350, 15, false}, Case{350, 20, true}, Case{0, 360, false}}) {
        role->SetRandomAroundAngle(c.around);
        // The cases share one assertion, so the message names the pair that failed.
        EXPECT_EQ(role->HasValildAngle(c.angle), c.valid) << c.around << " " << c.angle;
    }
}

TEST_F(EntityTest, KickPlacesTheEntityJustAboveThePointWithoutGround) {
    EntityRole* role = Spawn(20, kNoRow);
    ASSERT_TRUE(role);
    role->Kick(engine::Vector3{3, 4, 5});
    // With no ground to land on, the point's own height is used plus 0.05, so 4 becomes 4.05.
    EXPECT_EQ(role->Position(), (engine::Vector3{3, 4.05f, 5}));
    // The invalid vector marks "no position". Both Kick and SetPosition must ignore it and leave
    // the entity where the first kick put it.
    role->Kick(MathHelper::Invalid3);
    role->SetPosition(MathHelper::Invalid3);
    EXPECT_EQ(role->Position(), (engine::Vector3{3, 4.05f, 5}));
}

TEST_F(EntityTest, TransparencyCyclesRestoreMaterialsAndNeverShrinkParticles) {
    PlainRole* role = SpawnAs<PlainRole>(21);
    ASSERT_TRUE(role);
    engine::Renderer* body = BodyRenderer(*role);
    auto skin = std::make_shared<engine::Texture2D>("skin", 4, 4);
    // Two slots, of which only the first has a texture, show that the swap covers the whole
    // material list and carries the texture over.
    body->SetSharedMaterials({std::make_shared<engine::Material>("Nox/Role/Body"), std::make_shared<engine::Material>("Nox/Role/Hair")});
    body->sharedMaterials()[0]->SetMainTexture(skin);
    // This copies the list of shared pointers, so later comparisons with it are by identity: the
    // renderer must get back the very same materials, not equal ones.
    const auto original = body->sharedMaterials();
    engine::ParticleSystem* particles = Particles(*role);
    // One round would not be enough to show drift clearly. If each return to normal also divided
    // by the row scale of 2, the particle size would run 1.0, 0.5, 0.25, 0.125 over the three
    // rounds.
    for (int i = 0; i < 3; ++i) {
        role->ChangeToTransparent();
        ASSERT_EQ(body->sharedMaterials().size(), 2u);
        EXPECT_NE(body->sharedMaterials()[0], original[0]);
        EXPECT_EQ(body->sharedMaterials()[0]->mainTexture(), skin);
        EXPECT_FLOAT_EQ(body->sharedMaterials()[1]->GetColor("_Color").a, 0.15f);
        role->ChangeToNormal();
        EXPECT_EQ(body->sharedMaterials(), original);
        EXPECT_FLOAT_EQ(particles->startSizeMultiplier(), 1.0f);
    }
    // ChangeMaterial reuses the materials it made, and normal gives back the originals.
    role->ChangeMaterial("Nox/Role/Flash", engine::Color::red(), engine::Color::blue());
    // Keeps the pointers of the first change. The second change uses the same shader and another
    // first colour, so it must recolour these objects through _Color1 and not make new ones.
    const auto made = body->sharedMaterials();
    role->ChangeMaterial("Nox/Role/Flash", engine::Color::green(), engine::Color::blue());
    ASSERT_EQ(body->sharedMaterials().size(), 2u);
    EXPECT_EQ(made[0]->mainTexture(), skin);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(body->sharedMaterials()[i], made[i]);
        EXPECT_EQ(made[i]->GetColor("_Color1"), engine::Color::green());
    }
    role->ChangeToNormal();
    EXPECT_EQ(body->sharedMaterials(), original);
    // Dispose divides the spawn's scaling back exactly once before the copy goes.
    engine::Ref<engine::ParticleSystem> kept(particles);
    role->Dispose();
    ASSERT_TRUE(kept);
    // The spawn turned 0.5 into 1.0, and one division by 2 gives 0.5 again. A second division
    // would leave 0.25 on a copy that is to be reused.
    EXPECT_FLOAT_EQ(kept->startSizeMultiplier(), 0.5f);
}

// A row scale of 0 would make the model vanish and turn any product with it into 0. It is treated
// as 1 and logged as a warning, so a later tween to 2 ends at 2.
TEST_F(EntityTest, ScaleToARowScaleOfZeroKeepsScaleOneAndLogs) {
    EntityRole* role = Spawn(22, kFlat);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->Prefab()->transform()->localScale(), engine::Vector3::one());
    role->DoScaleTo(2, 0.1f);
    Frames(10);
    EXPECT_EQ(role->Prefab()->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "has scale 0"));
    EXPECT_FLOAT_EQ(role->GetBillboardHeight(), 4);  // height 2 x target scale 2
}

// A billboard that records what the actor asks of it.
class FakeBillboard : public engine::Component, public IActorBillboard {
public:
    void Load() override { ++loads; }
    // Only counts and destroys nothing, so the test can still read the board after the actor has
    // been disposed.
    void Dispose() override { ++disposes; }
    engine::Vector3 getPos() const override { return {1, 2, 3}; }
    void setColorHex(BillboardType, const std::string&) override {}
    void setColor(BillboardType, const std::string&) override {}
    void setSize(BillboardType, int32_t) override {}
    void setAni(BillboardType, bool) override {}
    void setBillboardActive(BillboardType, bool) override {}
    void set(BillboardType, const std::string& text) override { lastText = text; }
    void add(BillboardType, const std::string&) override {}
    void remove(BillboardType, const std::string&) override {}
    void refresh(BillboardType) override {}
    void SetBodyMask(bool m) override { mask = m; }
    void SetBodyMaskAll(bool m) override { maskAll = m; }
    void ChangeHight(float h) override { height = h; }
    // Accepts the speed for one type only, which is enough for the actor to ask for a new sort.
    // The test expects exactly one.
    bool setPartSpeed(BillboardType type, float) override { return type == BillboardType::EffectNodeTitle; }
    void startResort() override { ++resorts; }
    int loads = 0, disposes = 0, resorts = 0;
    bool mask = false, maskAll = false;
    float height = 0;
    std::string lastText;
};

TEST_F(EntityTest, MasksAndTheBillboardFollowTheActor) {
    FakeBillboard* board = nullptr;
    // The factory must be in place before Spawn, because the billboard is made and loaded while
    // the entity is created.
    Actor::SetBillboardFactory([&board](Actor&) {
        board = engine::GameObject::Create("Billboard")->AddComponent<FakeBillboard>();
        return board;
    });
    EntityRole* role = Spawn(23);
    ASSERT_TRUE(role && board);
    EXPECT_EQ(board->loads, 1);
    role->set(BillboardType::Name, "Ann");
    EXPECT_EQ(board->lastText, "Ann");
    EXPECT_EQ(role->getBillboardPos(), (engine::Vector3{1, 2, 3}));
    role->SetBillBoardSpeed(0.5f);
    EXPECT_EQ(board->resorts, 1);
    role->OnRoleScale(0);
    // The 0 handed to OnRoleScale does not shrink the billboard to nothing: it is told the row's
    // height, 1.8.
    EXPECT_FLOAT_EQ(board->height, 1.8f);

    engine::Renderer* body = BodyRenderer(*role);
    // The two masks are kept apart, and the body is drawn only when both are off. A single shared
    // flag would let SetBodyMask(false) show a body that the other mask still hides.
    role->SetBodyMaskAll(true);
    EXPECT_FALSE(body->enabled());
    EXPECT_TRUE(board->maskAll);
    role->SetBodyMask(false);  // the all-mask still holds
    EXPECT_FALSE(body->enabled());
    // Lifting the all-mask first leaves the body mask to hide the renderer alone in the next
    // check.
    role->SetBodyMaskAll(false);
    role->SetBodyMask(true);
    EXPECT_FALSE(body->enabled());
    EXPECT_TRUE(board->mask);
    role->SetBodyMask(false);
    EXPECT_TRUE(body->enabled());

    role->Dispose();
    EXPECT_EQ(board->disposes, 1);
    EXPECT_EQ(role->billboard(), nullptr);
}

}  // namespace
}  // namespace noxtest
