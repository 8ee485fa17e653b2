#pragma once
// Effects on the entity fixture: effect templates in bundles with their resource rows (a hit
// spark whose root is also a mesh renderer's object, with a particle system, a mesh and a
// skinned mesh; a sword effect), a sword-carrying role model with a "weapon" bone, a hit sound,
// the timer service, the effect manager released after each test, a recording camera shake and
// a plain test actor with settable values.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entities/EntityFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/EffectCamera.h"
#include "presentation/effects/EffectData.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/IEffectActor.h"
#include "presentation/effects/SimpleEffect.h"
#include "resources/audio/AppAudioWidget.h"
#include "resources/audio/AudioMgr.h"

namespace noxtest {

// An actor that is a plain component: its node is its object's, its model its own object.
class TestActor : public engine::Component, public IEffectActor {
public:
    int64_t ID() const override { return roleId; }
    bool Initilized() const override { return initialised; }
    engine::Vector3 Forward() const override { return turned ? *turned : transform()->forward(); }
    float EffectScale() const override { return effectScale; }
    float SelectedScale() const override { return selectedScale; }
    float BillBoardHight() const override { return billboardHeight; }
    engine::Transform* Transform() const override { return transform(); }
    void SetBillBoardSpeed(float seconds) override { speeds.push_back(seconds); }
    engine::GameObject* Prefab() const override { return gameObject(); }

    int64_t roleId = 0;
    bool initialised = true;
    float effectScale = 1;
    float selectedScale = 1;
    float billboardHeight = 1;
    std::vector<float> speeds;
    std::optional<engine::Vector3> turned;  // a facing of its own, as a role's model has
};

// Records the shakes with the simulated time they happened at.
class RecordingShake : public IEffectCameraShake {
public:
    struct Shake {
        char kind;  // 'Y', 'Z' or 'A'
        float value;
        double at;
    };
    void ShakeY(float amplitude) override { shakes.push_back({'Y', amplitude, engine::Time::time()}); }
    void ShakeZ(float amplitude) override { shakes.push_back({'Z', amplitude, engine::Time::time()}); }
    void ShaKeAny(float time, float, float) override { shakes.push_back({'A', time, engine::Time::time()}); }
    std::vector<Shake> shakes;
};

class EffectTest : public EntityTest {
protected:
    static constexpr int32_t kSwordman = 1010;  // a model with a "weapon" bone, effect scale 2
    static constexpr const char* kSpark = "fx_hit_spark";
    static constexpr const char* kSparkPath = "prefabs/effect/fx_hit_spark";

    void AddResources(Rows& modelInfo, Rows& modelConfig) override {
        modelInfo.push_back({"1010", R"({"ID":1010,"Model":"swordman","Scale":1,"height":2,"effectScale":2,"selectScale":0.8})"});
        modelConfig.push_back({"swordman", R"({"Id":"swordman","ResPath":"Prefabs/Role/Swordman","PsNum":0})"});
        modelConfig.push_back({kSpark, R"({"Id":"fx_hit_spark","ResPath":"Prefabs/Effect/fx_hit_spark","PsNum":1})"});
        modelConfig.push_back({"fx_sword_weapon", R"({"Id":"fx_sword_weapon","ResPath":"Prefabs/Effect/fx_sword","PsNum":0})"});
        modelConfig.push_back({"hit", R"({"Id":"hit","ResPath":"audio/hit","PsNum":1})"});
        Bundle("prefabs/role/swordman",
               {{"children",
                 {{{"name", "body"},
                   {"components", {{{"type", "MeshRenderer"}}}},
                   {"children", {{{"name", "hand"}, {"children", {{{"name", "weapon"}}}}}}}}}}});
        Bundle(kSparkPath,
               {{"components", {{{"type", "MeshRenderer"}}}},
                {"children",
                 {{{"name", "spark"}, {"components", {{{"type", "ParticleSystem"}, {"startSize", 0.5}}}}},
                  {{"name", "mesh"}, {"components", {{{"type", "MeshRenderer"}}}}},
                  {{"name", "skin"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}}}}});
        Bundle("prefabs/effect/fx_sword", {{"children", {{{"name", "blade"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
        AssetBundle("audio/hit", "hit.audio", R"({"length":1})");
    }

    void SetUp() override {
        EntityTest::SetUp();
        VelaTimer::TimerMgr::Initilize();
        AudioMgr::Reset();
        EffectMgr::Initilize();
    }
    void TearDown() override {
        EffectMgr::Release();
        EffectCamera::SetShakeProvider(nullptr);
        EffectMgr::AddShowEffectNum(-EffectMgr::GetShowEffectCount());
        AppAudioWidget::Release();
        AudioMgr::Reset();
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }

    EffectMgr* Mgr() { return EffectMgr::Instance(); }

    // A record from the pool: uniqueID, id, bind type, bundle; showType 2 (no template) for an
    // empty bundle.
    std::shared_ptr<EffectData> Data(int32_t uniqueID, int32_t bindtype = 1, const std::string& bundle = "") {
        auto d = Mgr()->GetCacheEffectData();
        d->uniqueID = uniqueID;
        d->id = 100 + uniqueID;
        d->etype = 1;
        d->bindtype = bindtype;
        d->bundle = bundle;
        d->showType = bundle.empty() ? 2 : 0;
        d->poolType = 1;
        return d;
    }

    TestActor* MakeActor(const std::string& name, engine::Vector3 position, float yaw) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        return o->AddComponent<TestActor>();
    }

    // Runs frames until the effect's template is in place (or the bound passes).
    bool RunUntilLoaded(SimpleEffect* effect, int maxFrames = 30) {
        engine::Ref<SimpleEffect> ref(effect);
        for (int i = 0; i < maxFrames && ref.get() && !ref->EffectObject(); ++i) Frames(1);
        return ref.get() && ref->EffectObject();
    }

    void WithShake() {
        shake = std::make_shared<RecordingShake>();
        EffectCamera::SetShakeProvider([s = shake] { return s.get(); });
    }

    std::shared_ptr<RecordingShake> shake;
};

}  // namespace noxtest
