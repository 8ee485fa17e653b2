// Role parts on live roles: the model life cycle (no id, the id still loading, the old model
// kept until the new one arrives, command 22 once per arrival, failed loads asked for again),
// the weapon's bind point rule, transparency and back, and a body reload around bound parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PartsFixture.h"
#include "entities/states/AttackState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "presentation/parts/MountPart.h"
#include "presentation/parts/ShaderPropertyHelpr.h"
#include "presentation/parts/WeaponPart.h"
#include "presentation/parts/WingPart.h"

namespace noxtest {
namespace {

// An entity role that notes every onPartLoad.
class ListeningRole : public EntityRole {
public:
    // Stores the flag and does not call the base version. The log and command 22 are separate
    // channels: a failed load reaches this list while the sink stays as it was.
    void onPartLoad(PartFlags flag) override { loads.push_back(flag); }
    std::vector<PartFlags> loads;
};

// A skill attack standing in a chosen phase.
class PhaseState : public AttackState {
public:
    // Takes the SkillAttack flag, so once added to an FSM it is reached with
    // ChangeState("SkillAttack").
    PhaseState() : AttackState(StateFlags::SkillAttack) {}
    // Empty, so the phase stays where the test put it and does not advance while frames run.
    void Execute(const std::shared_ptr<FSMArgs>&) override {}
    AttackActionState AttackStateFlag() const override { return phase; }
    AttackActionState phase = AttackActionState::Casting;
};

class RolePartTest : public PartsTest {
protected:
    // Builds the role by hand because SpawnWith leaves the choice of component class to
    // EntityMgr::create. The object is registered before SetData, and the callback has to push the
    // id into created, because Settle looks only at the roles listed there. The setup runs on the
    // record before SetData, so ids set in it are loaded as part of the spawn. The result comes
    // from a lookup, so callers assert it before use.
    ListeningRole* Listening(int64_t id, int32_t skin, const std::function<void(RoleData&)>& setup = {}) {
        std::shared_ptr<RoleData> record = Record(id, RoleType::Entity, skin);
        if (setup) setup(*record);
        auto* made = engine::GameObject::Create(std::to_string(id))->AddComponent<ListeningRole>();
        EntityMgr::Roles().AddRoleObject(id, made);
        made->SetData(id, [this](int64_t c) { this->created.push_back(c); });
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        Settle();
        return EntityMgr::Roles().GetRole<ListeningRole>(id);
    }
    // Gives "(root)" for a null model as well as for one without a parent, so that answer alone
    // does not prove that the model exists.
    static std::string ParentName(engine::GameObject* model) {
        engine::Transform* parent = model ? model->transform()->parent() : nullptr;
        return parent ? parent->gameObject()->name() : "(root)";
    }
};

TEST_F(RolePartTest, APartLoadsBindsAndReportsEachArrivalOnce) {
    ListeningRole* role = Listening(501, kRider, [](RoleData& r) { r.WingId = kWing; });
    ASSERT_TRUE(role);
    RolePartBase* wing = role->GetPart(PartFlags::Wing);
    ASSERT_TRUE(wing && wing->Prefab());
    EXPECT_EQ(ParentName(wing->Prefab()), "hest");
    EXPECT_EQ(wing->Prefab()->layer(), role->gameObject()->layer());
    // LoadModelId is the id in flight, not the one on show: it is 0 here although the kWing model
    // is bound.
    EXPECT_EQ(wing->LoadModelId(), 0);
    // Command 22 carries the part flag as text, which PartLoads turns back into a number; 5 is the
    // wing.
    EXPECT_EQ(PartLoads(*sink), (std::vector<std::pair<int64_t, int32_t>>{{501, 5}}));
    // Taken as a baseline, so the check after loadPart(0) counts one more report whatever the
    // spawn itself has added to the list.
    const size_t heard = role->loads.size();

    // No id: reported at once, the model stays, no command 22.
    wing->loadPart(0);
    EXPECT_EQ(role->loads.size(), heard + 1);
    EXPECT_EQ(role->loads.back(), PartFlags::Wing);
    engine::GameObject* first = wing->Prefab();
    EXPECT_TRUE(first);

    // Another model: asking again while it loads is ignored; the old model stays until the
    // new one has arrived.
    wing->ChangePart(kWingTwo);
    EXPECT_TRUE(wing->IsLoading());
    EXPECT_EQ(wing->LoadModelId(), kWingTwo);
    wing->ChangePart(kWingTwo);
    // The bundle of kWingTwo is loaded on first use, which leaves a span of frames where the old
    // wing can be seen still in place. After Settle this pointer is only compared, not followed.
    EXPECT_EQ(wing->Prefab(), first);
    EXPECT_TRUE(first->activeInHierarchy());
    Settle();
    EXPECT_FALSE(wing->IsLoading());
    ASSERT_TRUE(wing->Prefab());
    EXPECT_NE(wing->Prefab(), first);
    EXPECT_EQ(ParentName(wing->Prefab()), "hest");
    // One pair from the spawn and one from the change. A second pair for kWingTwo would mean that
    // the repeated request had started a load of its own.
    EXPECT_EQ(PartLoads(*sink), (std::vector<std::pair<int64_t, int32_t>>{{501, 5}, {501, 5}}));
    // ChangePart also writes the new id into the role's record.
    EXPECT_EQ(role->Data()->WingId, kWingTwo);
    // The id shown loads and binds a new copy.
    engine::GameObject* second = wing->Prefab();
    // Only an id still in flight is ignored. Asking for the id already on show is a real request,
    // so the arrivals go from two to three.
    wing->ChangePart(kWingTwo);
    Settle();
    EXPECT_NE(wing->Prefab(), second);
    EXPECT_EQ(PartLoads(*sink).size(), 3u);
}

TEST_F(RolePartTest, AFailedLoadIsReportedWithoutTheScriptsAndCanBeAskedForAgain) {
    ListeningRole* role = Listening(502, kRider, [](RoleData& r) { r.WingId = kWing; });
    ASSERT_TRUE(role);
    RolePartBase* wing = role->GetPart(PartFlags::Wing);
    engine::GameObject* shown = wing->Prefab();
    ASSERT_TRUE(shown);
    // Drops the reports made during the spawn, so the counts below start at zero.
    role->loads.clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // This id has a model row and a resource path but no bundle, so the request starts
        // normally and fails some frames later.
        wing->ChangePart(kMissingBundle);
        EXPECT_TRUE(wing->IsLoading()) << attempt;  // the same id is requested again
        Settle();
        EXPECT_FALSE(wing->IsLoading());
        // The id in flight has to be cleared on failure too. If it stayed at 2901, the second pass
        // would look like a repeat of a running request and be ignored.
        EXPECT_EQ(wing->LoadModelId(), 0);
        EXPECT_EQ(wing->Prefab(), shown) << "the shown model stays";
    }
    // The role hears one report for each failed attempt, while command 22 stays at the single
    // arrival from the spawn.
    EXPECT_EQ(role->loads, (std::vector<PartFlags>{PartFlags::Wing, PartFlags::Wing}));
    EXPECT_EQ(PartLoads(*sink).size(), 1u);
    // A row that does not exist answers at once.
    wing->ChangePart(kNoRow);
    EXPECT_FALSE(wing->IsLoading());
    // Two failed loads plus this immediate answer make three. No frame is run in between, so the
    // report comes from inside ChangePart.
    EXPECT_EQ(role->loads.size(), 3u);
}

TEST_F(RolePartTest, AModelArrivingAfterTheBodyIsGoneGoesBackAndIsReported) {
    ListeningRole* role = Listening(503, kRider);
    ASSERT_TRUE(role);
    RolePartBase* wing = role->GetPart(PartFlags::Wing);
    wing->ChangePart(kWing);
    ASSERT_TRUE(wing->IsLoading());
    // Destroyed at once and while the wing is still in flight, so the model arrives in a later
    // frame with no body to bind to.
    engine::Object::DestroyImmediate(role->Body());
    role->loads.clear();
    Settle();
    EXPECT_FALSE(wing->Prefab());
    // The role is still told, exactly once, so whoever waits for the part is not left waiting.
    EXPECT_EQ(role->loads, (std::vector<PartFlags>{PartFlags::Wing}));
    // This role was spawned without a wing or weapon id, so no earlier command 22 could be in the
    // sink.
    EXPECT_TRUE(PartLoads(*sink).empty());
    EXPECT_EQ(wing->LoadModelId(), 0);
}

TEST_F(RolePartTest, TheWeaponPointFollowsClassStateMeditationMountAndRows) {
    // One row of the bind point table. Each case sets all of these values, because the same player
    // and record are used throughout and a value left out would carry over from the case before.
    struct Case {
        const char* name;
        int32_t mainJob;
        const char* state;  // "Idle", "Run" or "SkillAttack"
        AttackActionState phase;
        bool dazuo;
        bool mounted;
        // The fashion id is only written to the record and no new body is asked for. kRiderFixed
        // uses the same "rider" model as kRider, so the two differ in the flag and not in the
        // points they offer.
        int32_t fashion;  // the body row read for "fixed on attack"
        int32_t weapon;
        const char* point;
    };
    const AttackActionState casting = AttackActionState::Casting;
    // In hand means "weapon"; at rest the point follows the weapon type: type 1 (kSword) gives
    // "weapon2", type 2 (kStaff) "weapon3" and type 3 (kWhisk) "weapon4". For example, kStaff with
    // main job 1 is in hand while casting, but goes to "weapon3" once the phase is Backing or End,
    // or when the body row is fixed on attack. Type 7 has no point of its own on the body and ends
    // up on "weapon".
    const std::vector<Case> cases = {
        {"idle in hand", 0, "Idle", casting, false, false, 0, kSword, "weapon"},
        {"main job 1 idles with the weapon at rest", 1, "Idle", casting, false, false, 0, kSword, "weapon2"},
        {"running: at rest", 0, "Run", casting, false, false, 0, kSword, "weapon2"},
        {"meditating: at rest", 0, "Idle", casting, true, false, 0, kStaff, "weapon3"},
        {"mounted player: at rest", 0, "Idle", casting, false, true, 0, kWhisk, "weapon4"},
        {"attacking: in hand", 1, "SkillAttack", casting, false, false, 0, kStaff, "weapon"},
        {"attack backing: at rest", 1, "SkillAttack", AttackActionState::Backing, false, false, 0, kStaff, "weapon3"},
        {"attack ended: at rest", 1, "SkillAttack", AttackActionState::End, false, false, 0, kStaff, "weapon3"},
        {"fixed on attack (fashion row)", 1, "SkillAttack", casting, false, false, kRiderFixed, kStaff, "weapon3"},
        {"missing row counts as a sword", 1, "Run", casting, false, false, 0, kNoWeaponRow, "weapon2"},
        {"no type point: the attack point", 1, "Run", casting, false, false, 0, kOddType, "weapon"},
    };
    NetPlayer* player = SpawnWith<NetPlayer>(504, RoleType::Player, kRider, [](RoleData& r) { r.SetWeaponId(kSword); });
    ASSERT_TRUE(player);
    auto* weapon = dynamic_cast<WeaponPart*>(player->GetPart(PartFlags::Weapon));
    ASSERT_TRUE(weapon && weapon->Prefab());
    EXPECT_TRUE(weapon->IsBinded());
    EXPECT_EQ(ParentName(weapon->Prefab()), "weapon") << "a player idles with the weapon in hand";
    auto phaseState = std::make_shared<PhaseState>();
    FSMWidget* fsm = player->FSM();
    // Has to be added before the loop, whose attack cases enter it by name.
    fsm->AddState(phaseState);
    std::shared_ptr<RoleData> record = player->Data();
    for (const Case& c : cases) {
        // This is the player's live record, so BindPoint answers from the values written here
        // without the weapon being requested again by the test.
        record->MainJob = c.mainJob;
        record->SetIsInDazuo(c.dazuo);
        record->FashionId = c.fashion;
        record->SetWeaponId(c.weapon);
        // Set before the state is entered, so the attack already stands in the right phase when
        // the weapon is asked.
        phaseState->phase = c.phase;
        fsm->ChangeState(c.state);
        // Stops the test if the FSM did not take the state, since the point would then be judged
        // for the wrong one.
        ASSERT_EQ(fsm->CurrentStateFlag, c.state) << c.name;
        auto* mount = dynamic_cast<MountPart*>(player->GetPart(PartFlags::Mount));
        if (c.mounted && !mount->Prefab()) {
            mount->ChangePart(kPony);
            Settle();
            fsm->ChangeState(c.state);
        }
        // Takes away the pony left by the mounted case; otherwise the attack cases after it would
        // run on a mounted player.
        if (!c.mounted && mount->Prefab()) mount->UnPart();
        ASSERT_EQ(player->GetIsMount(), c.mounted) << c.name;
        // Entered again after any mount change, so the point is read with this case's state and
        // mount both in force.
        fsm->ChangeState(c.state);
        engine::Transform* point = weapon->BindPoint();
        ASSERT_TRUE(point) << c.name;
        EXPECT_EQ(point->gameObject()->name(), c.point) << c.name;
    }
    // A body with only "weapon" falls back to it for every type.
    record->MainJob = 1;
    record->SetWeaponId(kStaff);
    player->ChangeBody(kBare);
    // The body is replaced some frames after the request and the old one stays until then, so the
    // name tells when the new one is in.
    for (int i = 0; i < 30 && player->Body()->name().find("bare") == std::string::npos; ++i) Frames(1);
    Settle();
    fsm->ChangeState("Run");
    ASSERT_TRUE(weapon->BindPoint());
    // Main job 1, running with a type 2 weapon, would rest on "weapon3", which this body lacks.
    EXPECT_EQ(weapon->BindPoint()->gameObject()->name(), "weapon");
    // The name alone would also fit the old body's "weapon"; this shows that the point was looked
    // up on the new one.
    EXPECT_TRUE(weapon->BindPoint()->IsChildOf(player->Body()->transform()));
}

TEST_F(RolePartTest, AttacksMoveTheWeaponToTheHandAndIdlingPutsItBack) {
    NetPlayer* player = SpawnWith<NetPlayer>(505, RoleType::Player, kRider, [](RoleData& r) {
        r.SetWeaponId(kStaff);
        r.MainJob = 1;
    });
    ASSERT_TRUE(player);
    auto* weapon = dynamic_cast<WeaponPart*>(player->GetPart(PartFlags::Weapon));
    ASSERT_TRUE(weapon && weapon->Prefab());
    // Main job 1 idles with the weapon at rest, and a staff rests on "weapon3".
    EXPECT_EQ(ParentName(weapon->Prefab()), "weapon3");
    auto phaseState = std::make_shared<PhaseState>();
    player->FSM()->AddState(phaseState);
    player->FSM()->ChangeState("SkillAttack");
    // The test makes the onAttack and InIdle calls itself after each state change, since those are
    // what move the model between points.
    weapon->onAttack(9);
    EXPECT_EQ(ParentName(weapon->Prefab()), "weapon");
    player->FSM()->ChangeState("Idle");
    weapon->InIdle();
    EXPECT_EQ(ParentName(weapon->Prefab()), "weapon3");
    // A zero local position puts the model right on its point, here (0.1, 1.2, -0.2) on the rider,
    // with no offset carried over from the hand.
    EXPECT_EQ(weapon->Prefab()->transform()->localPosition(), engine::Vector3{});
}

TEST_F(RolePartTest, TransparencyTouchesOnlyCachedRenderersAndNormalPutsEverythingBack) {
    EntityRole* role = SpawnWith(506, RoleType::Entity, kRider, [](RoleData& r) { r.SetWeaponId(kSword); });
    ASSERT_TRUE(role);
    RolePartBase* weapon = role->GetPart(PartFlags::Weapon);
    ASSERT_TRUE(weapon && weapon->Prefab());
    auto mesh = Child(weapon->Prefab(), "blade_mesh")->gameObject()->GetComponent<engine::Renderer>();
    auto glow = Child(weapon->Prefab(), "blade_glow_mesh")->gameObject()->GetComponent<engine::Renderer>();
    auto sparks = Child(weapon->Prefab(), "sparks")->gameObject()->GetComponent<engine::Renderer>();
    // Moved to this layer after the weapon has arrived, so the layer must be looked at when the
    // role turns transparent and not only at load time.
    glow->gameObject()->SetLayer(LayerHelper::TransparentFX());
    auto texture = std::make_shared<engine::Material>("tex");
    auto own = std::make_shared<engine::Material>("Nox/Role/Weapon");
    own->SetMainTexture(texture);
    auto second = std::make_shared<engine::Material>("Nox/Role/Glint");
    // Two slots, of which only the first has a main texture: both must be replaced and the slot
    // count kept.
    mesh->SetSharedMaterials({own, second});
    glow->SetSharedMaterials({own});
    sparks->SetSharedMaterials({own});
    // Values already on the renderer before the change. Transparency has to add to this block and
    // later give it back as it was.
    engine::MaterialPropertyBlock before;
    before.SetFloat("_Cutoff", 0.5f);
    before.SetColor("_Color", engine::Color{0.2f, 0.3f, 0.4f, 1});
    mesh->SetPropertyBlock(before);

    role->ChangeToTransparent();
    EXPECT_TRUE(weapon->IsTransparent());
    ASSERT_EQ(mesh->sharedMaterials().size(), 2u);
    EXPECT_EQ(mesh->sharedMaterials()[0], RenderCacheHelper::GetTransparentMaterial());
    EXPECT_EQ(mesh->sharedMaterials()[1], RenderCacheHelper::GetTransparentMaterial());
    EXPECT_EQ(RenderCacheHelper::GetTransparentMaterial()->shaderName(), RenderCacheHelper::kTransparentShader);
    // Both slots share one transparent material, so the texture of the original cannot live in it
    // and is carried by the renderer's own property block.
    EXPECT_EQ(mesh->propertyBlock().GetTexture(ShaderPropertyHelpr::getPropertyId("_MainTex")), texture);
    // Only the fade changes the block's existing values: alpha goes from 1 to 0.15, while _Cutoff
    // keeps its 0.5.
    EXPECT_FLOAT_EQ(mesh->propertyBlock().GetColor("_Color").a, 0.15f);
    EXPECT_FLOAT_EQ(mesh->propertyBlock().GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(glow->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{own})) << "TransparentFX untouched";
    EXPECT_EQ(sparks->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{own})) << "particles untouched";
    EXPECT_TRUE(glow->propertyBlock().isEmpty());
    // Saving again here would record the transparent material as the original, and ChangeToNormal
    // would then put that back.
    role->ChangeToTransparent();  // twice: the first saved state is kept

    role->ChangeToNormal();
    EXPECT_FALSE(weapon->IsTransparent());
    EXPECT_EQ(mesh->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{own, second}));
    // The block had no _MainTex before, so it must be gone again; writing back only the old values
    // would leave it behind.
    EXPECT_FALSE(mesh->propertyBlock().HasProperty("_MainTex"));
    EXPECT_EQ(mesh->propertyBlock().GetColor("_Color"), (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(mesh->propertyBlock().GetFloat("_Cutoff"), 0.5f);
}

TEST_F(RolePartTest, ThePlayCacheTakesOnlyPlayerAndAvatarRenderersWithMaterials) {
    engine::GameObject* root = engine::GameObject::Create("model");
    // Adds a child with a mesh renderer on the given layer, with or without a material, so that
    // each child tests one filter.
    auto add = [&](const char* name, int32_t layer, bool material) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        child->SetLayer(layer);
        auto* r = child->AddComponent<engine::MeshRenderer>();
        if (material) r->SetSharedMaterial(std::make_shared<engine::Material>("m"));
        return r;
    };
    add("weapon_mesh", 0, true);
    // A weapon mesh passes the general cache but not the play cache, although it has a material
    // and an ordinary layer.
    EXPECT_TRUE(RenderCacheHelper::getPlayCache(root->transform()).empty());
    EXPECT_EQ(RenderCacheHelper::getCache(root->transform()).size(), 1u);
    auto* body = add("player_body", 0, true);
    add("avatar_bare", 0, false);
    add("player_fx", LayerHelper::Title(), true);
    add("player_hidden", LayerHelper::NoMainCamera(), true);
    RenderCache play = RenderCacheHelper::getPlayCache(root->transform());
    ASSERT_EQ(play.size(), 2u);
    // The cache is keyed by the renderer's instance id.
    EXPECT_TRUE(play.count(body->GetInstanceID()));
    // getCache also keeps renderers without materials but never NoMainCamera or Title ones.
    EXPECT_EQ(RenderCacheHelper::getCache(root->transform()).size(), 3u);
    // This tree belongs to no role, so the test removes it itself.
    engine::Object::DestroyImmediate(root);
}

TEST_F(RolePartTest, ABodyReloadUnbindsAndBindsThePartsAgain) {
    EntityRole* role = SpawnWith(507, RoleType::Entity, kRider, [](RoleData& r) {
        r.SetWeaponId(kSword);
        r.WingId = kWing;
    });
    ASSERT_TRUE(role);
    RolePartBase* wing = role->GetPart(PartFlags::Wing);
    RolePartBase* weapon = role->GetPart(PartFlags::Weapon);
    ASSERT_TRUE(wing->Prefab() && weapon->Prefab());
    engine::GameObject* oldBody = role->Body();
    role->ChangeBody(kBare);
    // Waits for the swap first; Settle alone watches only the loading of parts and could return
    // while the old body is still there.
    for (int i = 0; i < 30 && role->Body() == oldBody; ++i) Frames(1);
    Settle();
    ASSERT_NE(role->Body(), oldBody);
    // The wing finds no "hest" on the new body: it stays off, inactive at the root.
    EXPECT_EQ(ParentName(wing->Prefab()), "(root)");
    EXPECT_FALSE(wing->Prefab()->activeSelf());
    EXPECT_TRUE(weapon->Prefab()->activeSelf());
    EXPECT_TRUE(weapon->Prefab()->transform()->IsChildOf(role->Body()->transform()));
    // The two are the wing and the weapon from the spawn: a body change moves the existing models
    // over.
    EXPECT_EQ(PartLoads(*sink).size(), 2u) << "no part loaded again";
    role->ChangeBody(kRider);
    for (int i = 0; i < 30 && role->Body()->name().find("rider") == std::string::npos; ++i) Frames(1);
    Settle();
    // The wing that found no point was kept, not dropped, so a body with "hest" brings it back and
    // makes it active again.
    EXPECT_EQ(ParentName(wing->Prefab()), "hest");
    EXPECT_TRUE(wing->Prefab()->activeSelf());
}

}  // namespace
}  // namespace noxtest
