#pragma once
// Role parts on live roles: the entity fixture plus a rider body with every weapon point and
// "hest", a bare body with only "weapon", weapons of each type, a wing, a horse with both
// seats, a pony with none, and companion models with their ModelPos; the real part classes
// installed, fixed-frame timers running, and a recording player camera.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/PartEntity.h"
#include "entities/player/NetPlayer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/camera/IPlayerCamera.h"
#include "presentation/parts/RenderCacheHelper.h"
#include "presentation/parts/RoleParts.h"

namespace noxtest {

// Notes the focal-offset calls.
class RecordingCamera : public IPlayerCamera {
public:
    engine::Transform* GetTransform() override { return nullptr; }
    void SetDefaultFocalOffset(bool on) override { focal.push_back(on); }
    std::vector<bool> focal;
};

class PartsTest : public EntityTest {
protected:
    static constexpr int32_t kRider = 1101;        // every weapon point and "hest"; not fixed on attack
    static constexpr int32_t kRiderFixed = 1102;   // the same body, fixed on attack
    static constexpr int32_t kBare = 1103;         // only "weapon"
    static constexpr int32_t kSword = 2001, kStaff = 2002, kWhisk = 2003, kOddType = 2004, kNoWeaponRow = 2099;
    static constexpr int32_t kWing = 2101, kWingTwo = 2102;  // the second one's bundle is loaded on first use
    static constexpr int32_t kHorse = 2201, kPony = 2202, kMule = 2203;
    static constexpr int32_t kOrb = 2301, kShield = 2302;
    static constexpr int32_t kMissingBundle = 2901;  // a row whose bundle does not exist

    void AddResources(Rows& modelInfo, Rows& modelConfig) override {
        auto row = [&](int32_t id, const std::string& model, const std::string& extra) {
            modelInfo.push_back({std::to_string(id), R"({"ID":)" + std::to_string(id) + R"(,"Model":")" + model +
                                                         R"(","Scale":1)" + extra + "}"});
        };
        row(kRider, "rider", R"(,"height":1.6)");
        row(kRiderFixed, "rider", R"(,"height":1.6,"onAttackIsFixedWeapon":true)");
        row(kBare, "bare", R"(,"height":1.7)");
        row(kSword, "blade", R"(,"weaponType":1)");
        row(kStaff, "blade", R"(,"weaponType":2)");
        row(kWhisk, "blade", R"(,"weaponType":3)");
        row(kOddType, "blade", R"(,"weaponType":7)");
        row(kWing, "wing", "");
        row(kWingTwo, "wing2", "");
        row(kHorse, "horse", R"(,"height":2.5)");
        row(kPony, "pony", R"(,"height":1.2)");
        row(kMule, "horse", R"(,"height":2.2)");
        row(kOrb, "orb", R"(,"ModelPos":[0.5,2,0.25])");
        row(kShield, "orb", R"(,"ModelPos":[1,3,0])");
        row(kMissingBundle, "lost", "");
        for (const char* name : {"rider", "bare", "blade", "wing", "wing2", "horse", "pony", "orb", "lost"}) {
            std::string path = std::string("Prefabs/Parts/") + name;
            modelConfig.push_back({name, R"({"Id":")" + std::string(name) + R"(","ResPath":")" + path + R"(","PsNum":0})"});
        }
    }

    static nlohmann::json Point(const char* name, nlohmann::json position = {0, 0, 0}) {
        return {{"name", name}, {"position", position}};
    }
    static nlohmann::json Mesh(const char* name) { return {{"name", name}, {"components", {{{"type", "MeshRenderer"}}}}}; }

    void SetUp() override {
        EntityTest::SetUp();
        Bundle("prefabs/parts/rider",
               {{"children",
                 {Mesh("player_body"), Point("weapon", {0.3, 1, 0.2}), Point("weapon2", {0, 1.2, -0.2}),
                  Point("weapon3", {0.1, 1.2, -0.2}), Point("weapon4", {-0.1, 1.2, -0.2}), Point("hest", {0, 1.3, -0.1})}}});
        Bundle("prefabs/parts/bare", {{"children", {Mesh("avatar_body"), Point("weapon", {0.3, 1, 0.2})}}});
        Bundle("prefabs/parts/blade",
               {{"children",
                 {Mesh("blade_mesh"), Mesh("blade_glow_mesh"),
                  {{"name", "sparks"},
                   {"components", {{{"type", "ParticleSystem"}}, {{"type", "ParticleSystemRenderer"}}}}}}}});
        Bundle("prefabs/parts/wing", {{"children", {Mesh("wing_mesh")}}});
        Bundle("prefabs/parts/wing2", {{"children", {Mesh("wing2_mesh")}}});
        Bundle("prefabs/parts/horse",
               {{"children", {Mesh("horse_mesh"), {{"name", "saddle"}, {"position", {0, 1.2, 0}}, {"rotation", {0, 10, 0}}},
                              Point("saddle2", {0, 1.2, -0.8})}}});
        Bundle("prefabs/parts/pony", {{"children", {Mesh("pony_mesh")}}});
        Bundle("prefabs/parts/orb", {{"children", {Mesh("orb_mesh")}}});
        VelaTimer::TimerMgr::Initilize();
        RoleParts::Install();
        camera = std::make_shared<RecordingCamera>();
        IPlayerCamera::Register(camera);
    }

    void TearDown() override {
        IPlayerCamera::Register(nullptr);
        RoleParts::Uninstall();
        EntityTest::TearDown();
        VelaTimer::TimerMgr::Release();
    }

    // A role of that class on that body (its record set up by setup before it spawns), with
    // frames run until every part request is answered.
    template <class T = EntityRole>
    T* SpawnWith(int64_t id, RoleType type, int32_t skin, const std::function<void(RoleData&)>& setup = {}) {
        std::shared_ptr<RoleData> record = Record(id, type, skin);
        if (setup) setup(*record);
        EntityMgr::create(record, [this](int64_t made) { this->created.push_back(made); });
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        Settle();
        return EntityMgr::Roles().GetRole<T>(id);
    }
    // Frames until no part of any role is loading (at most 30).
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            bool loading = false;
            for (int64_t id : created)
                if (auto* role = EntityMgr::Roles().GetRole<PartEntity>(id))
                    for (const auto& [flag, part] : role->Parts()) loading = loading || part->IsLoading();
            if (!loading) return;
            Frames(1);
        }
    }
    // The named child of a tree, or null.
    static engine::Transform* Child(engine::GameObject* root, const std::string& name);

    std::shared_ptr<RecordingCamera> camera;
};

inline engine::Transform* PartsTest::Child(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    std::vector<engine::Transform*> all = root->GetComponentsInChildren<engine::Transform>(true);
    for (engine::Transform* t : all)
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

// Command 22 as (role id, part flag) pairs in order.
inline std::vector<std::pair<int64_t, int32_t>> PartLoads(const EntityCommandSink& sink) {
    std::vector<std::pair<int64_t, int32_t>> out;
    for (const auto& c : sink.Of(LuaCallCmd::onPartLoadComplete)) out.emplace_back(c.roleId, std::stoi(c.value));
    return out;
}

}  // namespace noxtest
