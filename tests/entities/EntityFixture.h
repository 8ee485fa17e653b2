#pragma once
// Entities on a fresh engine with the pool service: model rows and their bundles (a hero with
// a "player" renderer, a particle system and a particle renderer, a knight, a model whose row
// scale is 0), Lua commands recorded, and the role registries, the queue and the record pools
// emptied after each test.
#include <memory>
#include <string>
#include <vector>

#include "core/lua/IVelaLua.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/Actor.h"
#include "entities/EntityRole.h"
#include "entities/Role.h"
#include "entities/registry/RolesPool.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "resources/pools/PoolFixture.h"
#include "resources/tables/ModelConfig.h"
#include "resources/tables/ModelInfo.h"

namespace noxtest {

// A role without parts: the entity base's own spawn step (the particle systems of the model
// scaled by its row), for tests of that base.
class PlainRole : public Role {
public:
    std::shared_ptr<RoleData> Data() const override { return RolesPool::FindRecord(id_, this); }
};

// The Lua commands the entities send: (command, role id, second value as text).
class EntityCommandSink : public IVelaLua {
public:
    struct Call {
        LuaCallCmd id;
        int64_t roleId;
        std::string value;
    };
    void call(LuaCallCmd) override {}
    // A boxed role id (command 31) is recorded as the role id.
    void call(LuaCallCmd id, const Variant& v) override { calls.push_back({id, v.AsInt(), ""}); }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
    void callLongBool(LuaCallCmd id, int64_t a, bool b) override { calls.push_back({id, a, b ? "true" : "false"}); }
    void callLongInt(LuaCallCmd id, int64_t a, int32_t b) override { calls.push_back({id, a, std::to_string(b)}); }
    void callLong(LuaCallCmd id, int64_t a) override { calls.push_back({id, a, ""}); }
    void callLongLong(LuaCallCmd id, int64_t a, int64_t b) override { calls.push_back({id, a, std::to_string(b)}); }
    std::vector<Call> Of(LuaCallCmd id) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.id == id) out.push_back(c);
        return out;
    }
    std::vector<Call> calls;
};

class EntityTest : public PoolTest {
protected:
    static constexpr int32_t kHero = 1001;    // hero: row scale 2, HVS lists of four
    static constexpr int32_t kKnight = 1002;  // knight: row scale 1
    static constexpr int32_t kFlat = 1003;    // row scale 0
    static constexpr int32_t kIdleWeapon = 3001;  // a weapon row asking for the second idle
    static constexpr int32_t kNoRow = 404;

    void SetUp() override {
        PoolTest::SetUp();
        std::vector<std::pair<std::string, std::string>> rows = {
            {"1001", R"({"ID":1001,"Model":"hero","Scale":2,"height":1.8,"effectScale":1.5,"hitHeight":1.2,)"
                     R"("hue":[0.1,0.2,0.3,0.4],"saturation":[1,1,1,1],"value":[0.9,0.9,0.9,0.9]})"},
            {"1002", R"({"ID":1002,"Model":"knight","Scale":1,"height":2})"},
            {"1003", R"({"ID":1003,"Model":"knight","Scale":0,"height":2})"},
            {"3001", R"({"ID":3001,"Model":"","isIdle2":true})"},
        };
        if (withFallbackRow) rows.push_back({"4007", R"({"ID":4007,"Model":"knight","Scale":1,"height":1})"});
        Rows configRows = {{"hero", R"({"Id":"hero","ResPath":"Prefabs/Role/Hero","PsNum":0})"},
                           {"knight", R"({"Id":"knight","ResPath":"Prefabs/Role/Knight","PsNum":0})"}};
        AddResources(rows, configRows);
        Table<ModelInfo>(rows);
        Table<ModelConfig>(configRows);
        Bundle("prefabs/role/hero",
               {{"children",
                 {{{"name", "player_body"}, {"components", {{{"type", "MeshRenderer"}}}}},
                  {{"name", "glow"},
                   {"components", {{{"type", "ParticleSystem"}, {"startSize", 0.5}}, {{"type", "ParticleSystemRenderer"}}}}}}}});
        Bundle("prefabs/role/knight", {{"children", {{{"name", "avatar_body"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(LoadTables());
        sink = std::make_shared<EntityCommandSink>();
        VelaLuaCallMgr::Register(sink);
    }

    void TearDown() override {
        for (RolesPool* roles : {&EntityMgr::Roles(), &StaticEntityMgr::Roles()}) {
            roles->PlayerID = 0;
            roles->RemoveAllExceptMe();
            roles->RemoveAll();
        }
        EntityMgr::Release();
        DataCachePoolMgr::Release();
        Actor::SetBillboardFactory(nullptr);
        VelaLuaCallMgr::Release();
        PoolTest::TearDown();
    }

    // Fixtures built on this one add their model rows, resource rows and bundles here (called
    // before the pool service starts).
    virtual void AddResources(Rows& /*modelInfo*/, Rows& /*modelConfig*/) {}

    // A registered record of the role type with that skin, its model resolved.
    std::shared_ptr<RoleData> Record(int64_t id, RoleType type = RoleType::Entity, int32_t skin = kHero,
                                     RolesPool& roles = EntityMgr::Roles()) {
        auto record = DataCachePoolMgr::GetCacheRoleData();
        record->ID = id;
        record->SetType(static_cast<int32_t>(type));
        record->SkinId = skin;
        record->ChangModel(skin);
        roles.AddData(id, record);
        return record;
    }

    // Creates the entity now and runs frames until its model is in place; the entity.
    EntityRole* Spawn(int64_t id, int32_t skin = kHero) {
        Record(id, RoleType::Entity, skin);
        EntityMgr::create(EntityMgr::Roles().GetData(id), [this](int64_t created) { this->created.push_back(created); });
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        return EntityMgr::Roles().GetRole<EntityRole>(id);
    }
    // Makes an entity of class T for a new record of that type, as the manager does, and runs
    // frames until it is initialised; the entity.
    template <class T>
    T* SpawnAs(int64_t id, int32_t skin = kHero, RoleType type = RoleType::Entity) {
        Record(id, type, skin);
        T* made = engine::GameObject::Create(std::to_string(id))->AddComponent<T>();
        EntityMgr::Roles().AddRoleObject(id, made);
        made->SetPosition(MathHelper::Invalid3);
        made->SetData(id, [this](int64_t c) { this->created.push_back(c); });
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        return EntityMgr::Roles().GetRole<T>(id);
    }
    bool Initialised(int64_t id) const {
        Actor* a = EntityMgr::Roles().GetRole(id);
        return a && a->Initilized();
    }

    std::shared_ptr<EntityCommandSink> sink;
    std::vector<int64_t> created;
    bool withFallbackRow = false;
};

}  // namespace noxtest
