// The UI model and its parts over the real object pools: body requests and their withdrawal,
// the completion steps, material replacement and its restore, the stand pose, the GPU-animated
// body, hue/saturation/value shifts, the four parts' bind points, mounting, and the release of
// every object at Destroy.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../resources/pools/PoolFixture.h"
#include "PoolUILoader.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "resources/tables/ModelInfo.h"
#include "ui/UISupport.h"
#include "ui/model/NotErrorModel.h"
#include "ui/model/UIModel.h"
#include "ui/model/UIMountPart.h"
#include "ui/model/UIWeaponPart.h"
#include "ui/model/WeaponTypeUIEnum.h"

namespace noxtest {
namespace {

using VelaUI::PartFlags;
using VelaUI::UIModel;
using VelaUI::WeaponTypeUIEnum;
using json = nlohmann::json;

// Hands out a baked-clip player for bodies named "gpubody".
struct GpuFactory : MapPluginFactory {
    struct Player : GpuAnimPlayer {};
    GpuAnimPlayer player;
    // The baked clips lie one after the other: "idle" takes 30 frames from frame 0, "attack" 20
    // frames from frame 30. The tests check these numbers in the renderer's properties.
    GpuFactory() {
        auto asset = std::make_shared<GpuAnimPlayer::GpuAnimationDate>();
        asset->mBoneNum = 2;
        asset->mAnimatClips = {{"idle", 0, 30, {}, {}}, {"attack", 30, 20, {}, {}}};
        player.SetAsset(std::move(asset));
    }
    // The name is searched for "gpubody" rather than compared whole, so an instance whose name
    // carries more than that still matches. Every match gets the same player, which the factory
    // goes on owning.
    VelaCommon::UI::Interface::IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj) override {
        return obj && obj->name().find("gpubody") != std::string::npos ? &player : nullptr;
    }
};

// Builds the JSON of one prefab node; components and children may be left out and are then empty
// arrays.
json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}
json Mesh(const std::string& material = "body_mat") { return json::array({{{"type", "MeshRenderer"}, {"material", material}}}); }

class UIModelTest : public PoolTest {
protected:
    // Bundles and manifest must be written before Start(), and the UI service is set up after it,
    // because its model calls go through the loader to the running pools.
    void SetUp() override {
        PoolTest::SetUp();
        VelaUI::UIPluginFactory::Register(&factory);
        // Shaders are found by name. Registering this one lets the replacement succeed, while
        // "No/Such" stays unknown.
        engine::Shader::Register(std::make_shared<engine::Shader>("UI/RoleTint"));
        const ExtraAssets mat = {{"body_mat.mat", R"({"shader": "Role/Diffuse"})"}};
        // This renderer has the "player" name but sits on the transparent effects layer, so it
        // shows that the name alone does not qualify a renderer for the shifts.
        json fx = Node("player_fx", Mesh());
        fx["layer"] = LayerHelper::TransparentFX();
        // A body with every bind point, renderers that take the shifts and ones that do not.
        Bundle("models/body", {{"components", json::array({{{"type", "Animator"}}, {{"type", "CharacterController"}}})},
                               {"children", json::array({Node("player_skin", Mesh()), Node("cloak", Mesh()), fx,
                                                         Node("player_spark", json::array({{{"type", "ParticleSystemRenderer"}}})),
                                                         Node("bip", json::array(), json::array({Node("weapon"), Node("weapon4"), Node("hest")}))})}},
               mat);
        // A body with only the plain weapon point.
        Bundle("models/plain", {{"components", json::array({{{"type", "Animator"}}})},
                                {"children", json::array({Node("player_skin", Mesh()), Node("weapon")})}},
               mat);
        // This body has no Animator, so the baked-clip player is the only thing that can animate
        // it.
        Bundle("models/gpubody", {{"children", json::array({Node("player_skin", Mesh())})}}, mat);
        for (const char* part : {"parts/staff", "parts/sword", "parts/whisk", "parts/wing", "parts/orb"}) Bundle(part);
        Bundle("parts/horse", {{"components", json::array({{{"type", "Animator"}}})},
                               {"children", json::array({{{"name", "saddle"}, {"position", {0, 1.2, 0.1}}}})}});
        // Unlike the horse, this mount has no "saddle" child to seat a body on.
        Bundle("parts/donkey", {{"components", json::array({{{"type", "Animator"}}})}});
        std::map<std::string, std::vector<std::string>> manifest;
        for (const char* b : {"models/body", "models/plain", "models/gpubody", "parts/staff", "parts/sword", "parts/whisk",
                              "parts/wing", "parts/orb", "parts/horse", "parts/donkey"})
            manifest[b] = {};
        Manifest(manifest);
        ASSERT_TRUE(Start());
        VelaUI::UISupport::initilize(nullptr, nullptr, "", &loader);
        root = engine::GameObject::Create("model_root")->transform();
    }
    void TearDown() override {
        // The models go first, while the UI service and the pools they borrowed from still exist.
        models.clear();
        VelaUI::UISupport::Release();
        engine::Shader::ClearRegistered();
        PoolTest::TearDown();
    }

    // The fixture keeps a share of each model, so a model lives until TearDown even when the test
    // drops its own pointer. Completions of all models go into one counter.
    std::shared_ptr<UIModel> Make() {
        auto model = std::make_shared<UIModel>(root, [this] { ++completions; });
        models.push_back(model);
        return model;
    }
    // Loads finish over several frames. The condition is tested before each frame, so nothing runs
    // if it already holds, and a load that never ends stops after maxFrames instead of hanging the
    // test.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
    // A model with its body loaded.
    std::shared_ptr<UIModel> Loaded(const std::string& body = "models/body") {
        auto model = Make();
        model->ResId(body);
        EXPECT_TRUE(RunUntil([&] { return model->IsComplete(); })) << body;
        return model;
    }
    // This tells only that no request is pending, not that a part was attached. A part that found
    // no bind point counts as arrived too, so tests look at Prefab() afterwards.
    bool PartArrives(UIModel& model, PartFlags flag) {
        return RunUntil([&] { return !model.GetPart(flag)->isLoading; });
    }
    static engine::Renderer* RendererOf(engine::GameObject* body, const std::string& name) {
        // Inactive children are included, since a body may be searched while it lies hidden in its
        // pool.
        for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>(true))
            if (r->gameObject()->name() == name) return r;
        return nullptr;
    }
    // A null object and an object without a parent both give the empty string.
    static std::string ParentName(engine::GameObject* obj) {
        engine::Transform* p = obj ? obj->transform()->parent() : nullptr;
        return p ? p->gameObject()->name() : "";
    }
    // The model table: rows with and without 4-number shift arrays.
    void WriteRows() {
        auto row = [](int32_t id, json hue, json saturation, json value) {
            return std::make_pair(std::to_string(id),
                                  json{{"ID", id}, {"hue", hue}, {"saturation", saturation}, {"value", value}}.dump());
        };
        // Rows 7100 to 7103 follow the order of the cases in the shift test, which counts its id
        // up along with them. Row 7001 is for the reload test.
        Table<ModelInfo>({row(7001, {0.1, 0.2, 0.3, 0.4}, json::array(), json::array()),
                          row(7100, {0.1, 0.2, 0.3, 0.4}, json::array(), json::array()),
                          row(7101, json::array(), {0.5, 0.5, 0.5, 1}, {0.9, 0.9, 0.9, 1}),
                          row(7102, {0.1, 0.2, 0.3}, json::array(), json::array()),
                          row(7103, json::array(), json::array(), json::array())});
        ASSERT_TRUE(LoadTables());
    }

    // The factory and the loader are handed over by address, so they are members that last as long
    // as the test.
    GpuFactory factory;
    PoolLoader loader;
    engine::Transform* root = nullptr;
    int completions = 0;
    std::vector<std::shared_ptr<UIModel>> models;
};

// ---- body requests ----

TEST_F(UIModelTest, BodyRequestsAndTheirCompletions) {
    auto model = Loaded();
    EXPECT_EQ(completions, 1);
    engine::GameObject* body = model->GetBody();
    EXPECT_EQ(body->transform()->parent(), root);
    EXPECT_NE(model->animator(), nullptr);

    // The same id again: nothing is released or requested.
    model->ResId("models/body");
    EXPECT_EQ(model->GetBody(), body);
    // placeholder
    EXPECT_EQ(loader.loads["models/body"], 1);

    // SetResId with the current id answers at once without a reload.
    int lua = 0;
    model->SetResId("models/body", [&] { ++lua; });
    // The count is checked with no frame in between, so the callback ran inside the call.
    EXPECT_EQ(lua, 1);
    EXPECT_EQ(loader.loads["models/body"], 1);

    // A then B while A loads: A is withdrawn, only B arrives, and the Lua callback runs after
    // this and every later completion.
    model->SetResId("models/gpubody", [&] { ++lua; });
    // This call passes no callback, yet the one given with the withdrawn request stays in force.
    // It runs when the plain body arrives, which takes the count from 1 to 2.
    model->ResId("models/plain");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    Frames(3);
    EXPECT_EQ(model->ResId(), "models/plain");
    EXPECT_NE(model->GetBody()->name().find("plain"), std::string::npos);
    // One completion belongs to the first body and one to the plain body; the withdrawn one adds
    // none.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(lua, 2);
    // A withdrawn load may never have made a pool, so a missing pool is read as nothing in use.
    EXPECT_EQ(Pool("models/gpubody") ? Pool("models/gpubody")->UsedCount() : 0, 0);
    EXPECT_EQ(Pool("models/body")->UsedCount(), 0);  // the first body went back
}

TEST_F(UIModelTest, TheSameIdWithAShiftingRowReloads) {
    WriteRows();
    auto model = Make();
    // The row has to be chosen before the body is requested, because it decides whether asking for
    // the same id again reloads.
    model->setModelId(7001);
    model->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    engine::GameObject* first = model->GetBody();
    model->ResId("models/body");  // released, and taken from the pool again
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    // The object is the same one, since the release put it back into the pool just before the
    // request. Two loads and two completions prove that it really went round, and one used object
    // that nothing was taken twice.
    EXPECT_EQ(model->GetBody(), first);
    EXPECT_EQ(Pool("models/body")->UsedCount(), 1);
    EXPECT_EQ(loader.loads["models/body"], 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(UIModelTest, AFailedBodyLoadWarnsAndCompletesNothing) {
    auto model = Make();
    int lua = 0;
    model->SetResId("models/missing", [&] { ++lua; });
    // There is no completion to wait for, so a fixed number of frames gives the failure time to
    // show.
    Frames(10);
    EXPECT_FALSE(model->IsComplete());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(lua, 0);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "models/missing"));
}

// ---- materials ----

TEST_F(UIModelTest, AReplacementShaderIsAppliedAtArrivalAndTheBodyGoesBackWearingItsOwn) {
    // The body's bundle (and its own material) stays loaded after a first use.
    Loaded()->Destroy();
    // The count is taken after one full use, so the bundle's own material is already in it. Taken
    // earlier, that material would look like a leak.
    const int64_t before = engine::Material::LiveCount();
    // Several rounds on the same pooled body make a leak add up, and show that each round starts
    // from the body's own material.
    for (int run = 0; run < 3; ++run) {
        auto model = Make();
        // There is no body yet: shader and colours are kept and applied when it arrives. Channels
        // run from 0 to 255 here and reach the material as 0 to 1, so 255 reads back as 1.0.
        model->changeMaterial("UI/RoleTint", {255, 0, 0, 255}, {0, 0, 255, 255});
        model->ResId("models/body");
        ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
        engine::GameObject* body = model->GetBody();
        engine::Renderer* skin = RendererOf(body, "player_skin");
        ASSERT_EQ(skin->sharedMaterials().size(), 1u);
        EXPECT_EQ(skin->sharedMaterial()->shaderName(), "UI/RoleTint");
        EXPECT_FLOAT_EQ(skin->sharedMaterial()->GetColor("_Color1").r, 1.0f);
        EXPECT_FLOAT_EQ(skin->sharedMaterial()->GetColor("_Color2").b, 1.0f);
        // The particle renderer keeps its materials.
        EXPECT_TRUE(RendererOf(body, "player_spark")->sharedMaterials().empty());
        // A second replacement destroys the first one's materials.
        std::shared_ptr<engine::Material> first = skin->sharedMaterial();
        model->changeMaterial("UI/RoleTint", {0, 255, 0, 255}, {0, 0, 0, 255});
        EXPECT_TRUE(first->IsDestroyed());
        // The test's own share is dropped, so that it does not keep the destroyed material in
        // memory.
        first.reset();

        model->reset();
        // The own material must be back before the body goes to the pool, or the next borrower
        // would get it tinted.
        EXPECT_EQ(skin->sharedMaterial()->shaderName(), "Role/Diffuse");
        EXPECT_EQ(body->transform()->parent() == root, false);  // back in its pool
        model->Destroy();
    }
    EXPECT_EQ(engine::Material::LiveCount(), before + 0) << "replacement materials leaked";
}

TEST_F(UIModelTest, AnUnknownShaderLogsOnceAndChangesNothing) {
    auto model = Loaded();
    engine::Renderer* skin = RendererOf(model->GetBody(), "player_skin");
    // The pointer is kept, so the later comparison shows that the very same material object is
    // still in place, not merely an equal one.
    const auto own = skin->sharedMaterial();
    const int errors = CountLog(engine::LogType::Error);
    model->changeMaterial("No/Such", {1, 2, 3, 4}, {5, 6, 7, 8});
    EXPECT_EQ(CountLog(engine::LogType::Error), errors + 1);
    EXPECT_EQ(skin->sharedMaterial(), own);
}

TEST_F(UIModelTest, EyeGlowIsWrittenAndUndone) {
    auto model = Make();
    model->setEyeGlowColor(1, 0.5f, 0, 1);  // before the body: held
    model->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    engine::Renderer* skin = RendererOf(model->GetBody(), "player_skin");
    EXPECT_FLOAT_EQ(skin->propertyBlock().GetColor("_HitColor").g, 0.5f);
    // The particle renderer is passed over, so its colour reads as zero.
    EXPECT_FLOAT_EQ(RendererOf(model->GetBody(), "player_spark")->propertyBlock().GetColor("_HitColor").g, 0.0f);
    // Undoing writes opaque black into the property instead of removing it, hence the alpha of 1.
    model->resetMaterialsColor();
    const engine::Color reset = skin->propertyBlock().GetColor("_HitColor");
    EXPECT_FLOAT_EQ(reset.r, 0);
    EXPECT_FLOAT_EQ(reset.a, 1);
}

// ---- stand pose and animation ----

TEST_F(UIModelTest, StandPoseFollowsTheBoundWeaponAndIsLeftAloneWhileMounted) {
    auto model = Loaded();
    engine::Animator* animator = model->animator();
    model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
    EXPECT_TRUE(model->WeaponPartEntity()->IsIdle2());
    // The parameter "speed" selects the pose: a staff sets 2, a sword sets it back to 0.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);

    model->ChangePart(PartFlags::Weapon, "parts/sword", WeaponTypeUIEnum::sword);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);

    model->ChangePart(PartFlags::Mount, "parts/horse", 0);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Mount));
    // Neither pose uses 5, so any write to the parameter while mounted would be noticed.
    animator->SetFloat("speed", 5);
    model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 5);  // mounted: kept
    // Off the mount the staff's pose takes over again.
    model->ChangePart(PartFlags::Mount, "", 0);
    // No frame is needed: taking the mount off with an empty id works at once and sets the pose
    // again from the weapon still held.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
}

TEST_F(UIModelTest, AGpuAnimatedBodyStartsInIdleAndIgnoresSpeeds) {
    auto model = Loaded("models/gpubody");
    EXPECT_EQ(model->animator(), nullptr);
    GpuAnimatorWidget* widget = model->gpuAnimator();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->currentClip(), "idle");
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(widget->boneNum(), 2);
    engine::Renderer* skin = RendererOf(model->GetBody(), "player_skin");
    // This is the length of "idle", written to the renderer's property block rather than to an
    // Animator.
    EXPECT_FLOAT_EQ(skin->propertyBlock().GetFloat("_FrameCount"), 30);
    // A baked body has no animator parameters. The call must neither fail nor add an Animator.
    model->setSpeed("speed", 2);
    EXPECT_EQ(model->GetBody()->GetComponent<engine::Animator>(), nullptr);
    model->playMotion("attack");
    EXPECT_EQ(widget->currentClip(), "attack");
    // "attack" follows the 30 frames of "idle" in the baked data, so it starts at frame 30.
    EXPECT_FLOAT_EQ(skin->propertyBlock().GetFloat("_StartFrame"), 30);
    // An unknown clip name is ignored and the current clip goes on.
    model->playMotion("nothing");
    EXPECT_EQ(widget->currentClip(), "attack");

    // Releasing the body disposes the widget.
    engine::Ref<GpuAnimatorWidget> ref(widget);
    model->reset();
    EXPECT_TRUE(widget->isDispose());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(UIModelTest, WithoutAFactoryThereIsNoGpuWidget) {
    // This takes away the factory registered in SetUp. The body must then still load and complete,
    // just without a widget.
    VelaUI::UIPluginFactory::Register(nullptr);
    auto model = Loaded("models/gpubody");
    EXPECT_EQ(model->gpuAnimator(), nullptr);
    EXPECT_EQ(model->GetBody()->GetComponent<GpuAnimatorWidget>(), nullptr);
    model->playMotion("idle");  // nothing to play it on
}

TEST_F(UIModelTest, GpuWidgetWithoutAPlayerLogsAndStaysUnusable) {
    engine::GameObject* go = engine::GameObject::Create("bare");
    auto* widget = go->AddComponent<GpuAnimatorWidget>();
    widget->Init(nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "_iGpuAnimPlayer == null"));
    // Without a player the widget stays inert: playing does nothing, and disposing twice is
    // allowed.
    widget->PlayAnimation("idle", 0);
    EXPECT_FALSE(widget->isPlaying());
    widget->Dispose();
    widget->Dispose();
    EXPECT_TRUE(widget->isDispose());
}

// ---- hue, saturation and value ----

TEST_F(UIModelTest, HueSaturationValueShiftsReachOnlyThePlayerRenderers) {
    struct Case {
        std::vector<float> hue, saturation, value;
        bool shifts;
    };
    const std::vector<Case> cases = {
        {{0.1f, 0.2f, 0.3f, 0.4f}, {}, {}, true},
        {{}, {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}, true},
        {{0.1f, 0.2f, 0.3f}, {}, {}, false},  // three numbers do not count
        {{}, {}, {}, false},
    };
    WriteRows();
    // The id goes up by one with each case, so the first case reads row 7100 and the last row
    // 7103.
    int32_t id = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        auto model = Make();
        model->setModelId(id);
        EXPECT_EQ(model->isChangeHVS(), c.shifts);
        model->ResId("models/body");
        ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
        engine::GameObject* body = model->GetBody();
        const auto& skin = RendererOf(body, "player_skin")->propertyBlock();
        EXPECT_EQ(model->isHVSApplied(), c.shifts);
        // The pooled body comes back with the reverted values of the case before.
        EXPECT_FLOAT_EQ(skin.GetVector("_Hue").w, c.shifts && c.hue.size() == 4 ? 0.4f : 0.0f);
        // The x component tells a written shift from a missing one. In the second case, row 7101,
        // saturation reads 0.5 and value 0.9, while the hue keeps w = 0 because its array is
        // empty.
        EXPECT_EQ(skin.GetVector("_Saturation").x == 0.5f, c.shifts && c.saturation.size() == 4);
        EXPECT_EQ(skin.GetVector("_Value").x == 0.9f, c.shifts && c.value.size() == 4);
        // Each of these fails another condition: "cloak" has no "player" name, "player_fx" is on
        // the effects layer and "player_spark" is a particle renderer.
        for (const char* untouched : {"cloak", "player_fx", "player_spark"})
            EXPECT_FALSE(RendererOf(body, untouched)->propertyBlock().HasProperty("_Hue") ||
                         RendererOf(body, untouched)->propertyBlock().HasProperty("_Saturation"))
                << untouched;
        // The reset undoes the shifts before the body returns to the pool, where the next case
        // picks it up. The neutral values are 0 for hue and 1 for saturation and value.
        model->reset();
        if (c.shifts) {
            const auto& reverted = RendererOf(body, "player_skin")->propertyBlock();
            EXPECT_FLOAT_EQ(reverted.GetVector("_Hue").x, 0);
            EXPECT_FLOAT_EQ(reverted.GetVector("_Saturation").y, 1);
            EXPECT_FLOAT_EQ(reverted.GetVector("_Value").w, 1);
        }
        // A model without a row shifts nothing.
        Frames(1);
        ++id;
    }
    auto none = Make();
    none->setModelId(9999);
    EXPECT_FALSE(none->isChangeHVS());
}

// ---- parts ----

TEST_F(UIModelTest, AWhiskTakesWeapon4OrFallsBackToWeapon) {
    // The first body has both "weapon4" and "weapon", the second only "weapon", so the loop covers
    // the preferred point and the fallback.
    for (const char* bodyId : {"models/body", "models/plain"}) {
        auto model = Loaded(bodyId);
        model->ChangePart(PartFlags::Weapon, "parts/whisk", WeaponTypeUIEnum::whisk);
        ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
        engine::GameObject* whisk = model->GetPart(PartFlags::Weapon)->Prefab();
        EXPECT_EQ(ParentName(whisk), std::string(bodyId) == "models/body" ? "weapon4" : "weapon") << bodyId;
        EXPECT_NE(whisk->GetComponent<VelaUI::NotErrorModel>(), nullptr);
        EXPECT_EQ(model->WeaponPartEntity()->IsIdle2(), false);
        // The point is chosen anew for each weapon: on the first body the staff goes to "weapon"
        // although the whisk before it hung on "weapon4".
        model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
        ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
        EXPECT_EQ(ParentName(model->GetPart(PartFlags::Weapon)->Prefab()), "weapon");
        model->Destroy();
    }
}

TEST_F(UIModelTest, PartPositionsBeforeAndAfterArrival) {
    auto model = Loaded();
    // There is no wing yet, so the position is kept for its arrival. The later call finds the wing
    // attached and moves it at once.
    model->setPartLocalPosition(PartFlags::Wing, {0, 0.5f, -0.2f});
    model->ChangePart(PartFlags::Wing, "parts/wing", 0);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Wing));
    engine::GameObject* wing = model->GetPart(PartFlags::Wing)->Prefab();
    EXPECT_EQ(ParentName(wing), "hest");
    EXPECT_FLOAT_EQ(wing->transform()->localPosition().y, 0.5f);
    model->setPartLocalPosition(PartFlags::Wing, {0, 0.7f, 0});
    EXPECT_FLOAT_EQ(wing->transform()->localPosition().y, 0.7f);
    // Across a body change the wing keeps its place.
    model->ResId("models/plain");
    // The wing is hidden as soon as the old body is given up, so it is not seen hanging loose
    // while the next body loads.
    EXPECT_FALSE(wing->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    // The plain body has no "hest": the wing goes back to its pool.
    EXPECT_EQ(model->GetPart(PartFlags::Wing)->Prefab(), nullptr);
    EXPECT_EQ(Pool("parts/wing")->UsedCount(), 0);
}

TEST_F(UIModelTest, AMagicWeaponPointIsMadeOnceUnderAPooledBody) {
    // The prefab has no "magicWeapon" node, so the first round creates it. The second round gets
    // the same body back from the pool with the node still on it, and must reuse it instead of
    // adding another.
    for (int run = 0; run < 2; ++run) {
        auto model = Loaded();
        model->ChangePart(PartFlags::MagicWeapon, "parts/orb", 0);
        ASSERT_TRUE(PartArrives(*model, PartFlags::MagicWeapon));
        EXPECT_EQ(ParentName(model->GetPart(PartFlags::MagicWeapon)->Prefab()), "magicWeapon");
        int points = 0;
        // The comparison adds 1 for each child of that name, so a second node would make the sum
        // 2.
        for (engine::Transform* c : model->GetBody()->transform()->children()) points += c->gameObject()->name() == "magicWeapon";
        EXPECT_EQ(points, 1);
        model->Destroy();
        Frames(1);
    }
}

TEST_F(UIModelTest, TheMountSeatsTheBodyAndKeepsItsPlaceAcrossBodies) {
    auto model = Make();
    // Scale, rotation, sit style and motion are all set before there is a mount or a body. Each is
    // kept and applied once its target is there.
    model->setPartVLocalScale(PartFlags::Mount, {1.5f, 1.5f, 1.5f});
    model->setPartRotate(PartFlags::Mount, {0, 90, 0});
    model->setMountSitStyle("action", 3);
    model->playMountMotion("run");  // before the mount loads
    model->ChangePart(PartFlags::Mount, "parts/horse", 0);
    // The mount arrives before any body: it waits hidden.
    ASSERT_TRUE(PartArrives(*model, PartFlags::Mount));
    engine::GameObject* horse = model->GetPart(PartFlags::Mount)->Prefab();
    ASSERT_NE(horse, nullptr);
    EXPECT_FALSE(horse->activeSelf());

    model->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    EXPECT_TRUE(model->GetIsMount());
    EXPECT_TRUE(horse->activeSelf());
    // The seated chain is root, horse, saddle, body: the mount takes the body's place under the
    // root and the body hangs below it.
    EXPECT_EQ(horse->transform()->parent(), root);
    EXPECT_EQ(ParentName(model->GetBody()), "saddle");
    EXPECT_FLOAT_EQ(horse->transform()->localScale().x, 1.5f);
    EXPECT_NEAR(horse->transform()->localEulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(model->animator()->GetFloat("action"), 3);
    EXPECT_TRUE(horse->GetComponent<engine::Animator>()->GetBool("run"));
    // The part's clip events of that name have a receiver.
    engine::AnimationEvent reset;
    reset.functionName = "resetEvent";
    EXPECT_TRUE(horse->GetComponent<engine::Animator>()->RaiseEvent(reset));

    // Rotating turns the mount, not the body.
    model->Rotate({0, 1, 0}, 30);
    // The angle is subtracted: the mount stood at 90 degrees and a turn of 30 leaves it at 60.
    EXPECT_NEAR(horse->transform()->localEulerAngles().y, 60, 1e-3);

    // A new body: the old one is dismounted and released; the mount re-attaches with its scale.
    engine::GameObject* first = model->GetBody();
    model->ResId("models/plain");
    // The old body leaves within the call, before the new one arrives. It must come off the saddle
    // first, or it would go on hanging from the mount after its release.
    EXPECT_EQ(first->transform()->parent() == root, false);
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    EXPECT_EQ(ParentName(model->GetBody()), "saddle");
    EXPECT_FLOAT_EQ(horse->transform()->localScale().y, 1.5f);
    // Attaching again applies the rotation set through setPartRotate, so the earlier turn to 60 is
    // lost and the mount is back at 90.
    EXPECT_NEAR(horse->transform()->localEulerAngles().y, 90, 1e-3);

    // Dismounting puts the body back under the root.
    model->ChangePart(PartFlags::Mount, "", 0);
    // Getting off needs no load, so the body is under the root again right after the call.
    EXPECT_EQ(model->GetBody()->transform()->parent(), root);
    EXPECT_FALSE(model->GetIsMount());
}

TEST_F(UIModelTest, AMountWithoutASaddleStillTakesItsPlace) {
    auto model = Loaded();
    model->setPartLocalPosition(PartFlags::Mount, {0, 0, 2});
    model->setPartVLocalScale(PartFlags::Mount, {2, 2, 2});
    model->playMountMotion("run");
    model->ChangePart(PartFlags::Mount, "parts/donkey", 0);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Mount));
    engine::GameObject* donkey = model->GetPart(PartFlags::Mount)->Prefab();
    // Without a seat the mount and the body stand side by side under the root. Position, scale and
    // the motion asked for earlier are applied to the mount all the same.
    EXPECT_EQ(donkey->transform()->parent(), root);
    EXPECT_FLOAT_EQ(donkey->transform()->localPosition().z, 2);
    EXPECT_FLOAT_EQ(donkey->transform()->localScale().x, 2);
    EXPECT_TRUE(donkey->GetComponent<engine::Animator>()->GetBool("run"));
    EXPECT_EQ(model->GetBody()->transform()->parent(), root);  // not seated
    // Motions now go to the mount's animator at once.
    model->playMountMotion("jump");
    EXPECT_TRUE(donkey->GetComponent<engine::Animator>()->GetBool("jump"));
}

TEST_F(UIModelTest, TheSameIdTwiceSendsOneRequest) {
    auto model = Loaded();
    model->ChangePart(PartFlags::Wing, "parts/wing", 0);
    model->ChangePart(PartFlags::Wing, "parts/wing", 0);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Wing));
    // The second call with the same id finds the first still pending and adds nothing to it.
    EXPECT_EQ(loader.loads["parts/wing"], 1);
    // Another id while one is pending withdraws the first.
    model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
    model->ChangePart(PartFlags::Weapon, "parts/sword", WeaponTypeUIEnum::sword);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
    // These frames give the withdrawn staff time to turn up, should its request still be alive.
    Frames(3);
    EXPECT_EQ(Pool("parts/staff") ? Pool("parts/staff")->UsedCount() : 0, 0);
    EXPECT_NE(model->GetPart(PartFlags::Weapon)->Prefab()->name().find("sword"), std::string::npos);
}

TEST_F(UIModelTest, APartArrivingWithoutABodyAttachesToTheNextBody) {
    auto model = Make();
    model->setPartLocalPosition(PartFlags::Weapon, {0.1f, 0, 0});
    model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
    ASSERT_TRUE(PartArrives(*model, PartFlags::Weapon));
    engine::GameObject* staff = model->GetPart(PartFlags::Weapon)->Prefab();
    ASSERT_NE(staff, nullptr);
    EXPECT_FALSE(staff->activeSelf());
    // With no body to hang on, the part stays hidden and without a parent, but the model keeps it.
    EXPECT_EQ(staff->transform()->parent(), nullptr);
    model->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    EXPECT_TRUE(staff->activeSelf());
    EXPECT_EQ(ParentName(staff), "weapon");
    EXPECT_FLOAT_EQ(staff->transform()->localPosition().x, 0.1f);
    // The stand pose needs an animator, so it too waits for the body: the staff sets 2 only now.
    EXPECT_FLOAT_EQ(model->animator()->GetFloat("speed"), 2);
}

TEST_F(UIModelTest, DestroyGivesEverythingBackAndLateAnswersDoNothing) {
    auto model = Loaded();
    model->ChangePart(PartFlags::Weapon, "parts/staff", WeaponTypeUIEnum::staff);
    model->ChangePart(PartFlags::Wing, "parts/wing", 0);
    model->ChangePart(PartFlags::Mount, "parts/horse", 0);
    model->ChangePart(PartFlags::MagicWeapon, "parts/orb", 0);
    // Everything has to be loaded before Destroy, so that the zero counts below mean given back
    // and not never taken.
    ASSERT_TRUE(RunUntil([&] {
        for (auto& [flag, part] : model->parts())
            if (part->isLoading) return false;
        return true;
    }));
    EXPECT_EQ(Pool("models/body")->UsedCount(), 1);
    // A request still pending at Destroy.
    model->ResId("models/plain");
    // Destroy has two things to deal with here: the parts left over from the first body and the
    // request for the plain body, which must not complete any more.
    model->Destroy();
    EXPECT_TRUE(model->parts().empty());
    Frames(5);
    EXPECT_EQ(completions, 1);
    for (const char* path : {"models/body", "parts/staff", "parts/wing", "parts/horse", "parts/orb"}) {
        // The pool has to exist, which proves that the object was really loaded once; only then
        // does a use count of 0 mean that it came back.
        ASSERT_NE(Pool(path), nullptr) << path;
        EXPECT_EQ(Pool(path)->UsedCount(), 0) << path;
    }
    EXPECT_EQ(Pool("models/plain") ? Pool("models/plain")->UsedCount() : 0, 0);

    // A model dropped while its body loads: the answer finds nobody.
    auto gone = Make();
    gone->ResId("models/gpubody");
    // The fixture's list and the local pointer are the only owners the test has. The load must not
    // keep the model alive or call into it, so the completions stay at 1 and the body is not left
    // in use.
    models.clear();
    gone.reset();
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Pool("models/gpubody") ? Pool("models/gpubody")->UsedCount() : 0, 0);
}

}  // namespace
}  // namespace noxtest
