#pragma once
// Static entities on the entity fixture: model rows with collider sizes (a capsule row, a box
// row), the bomb model with its flame pieces, and visitors: plain actors with a box collider
// on the role layer whose record the test chooses (or none), moved in and out of a trigger.
#include <memory>
#include <string>

#include "entities/EntityFixture.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace noxtest {

// An actor whose record is whatever the test gives it.
class Visitor : public Actor {
public:
    std::shared_ptr<RoleData> Data() const override { return record; }
    std::shared_ptr<RoleData> record;
};

class StaticsTest : public EntityTest {
protected:
    static constexpr int32_t kCapsuleRow = 2001;  // volume 1, height 2
    static constexpr int32_t kBoxRow = 2002;      // colliderType 3, volume 2, height 1, width 0.2
    static constexpr int32_t kBomb = 610093;
    static constexpr engine::Vector3 kAway{30, 0, 30};

    void AddResources(Rows& rows, Rows& config) override {
        rows.push_back({"2001", R"({"ID":2001,"Model":"knight","Scale":1,"height":2,"volume":1})"});
        rows.push_back({"2002", R"({"ID":2002,"Model":"knight","Scale":1,"height":1,"volume":2,"width":0.2,"colliderType":3.7})"});
        rows.push_back({"610093", R"({"ID":610093,"Model":"bomb","Scale":1,"height":1})"});
        config.push_back({"bomb", R"({"Id":"bomb","ResPath":"Prefabs/Role/Bomb","PsNum":0})"});
        Bundle("prefabs/role/bomb",
               {{"children",
                 {{{"name", "flame_x"}}, {{"name", "flame_y"}}, {{"name", "mesh"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
    }

    // A static entity of class T made on the static path, its model in place, at the origin.
    template <class T>
    T* MakeStatic(int64_t id, RoleType type, int32_t skin = kCapsuleRow) {
        std::shared_ptr<RoleData> record = Record(id, type, skin, StaticEntityMgr::Roles());
        T* entity = StaticEntityMgr::create<T>(record, nullptr);
        for (int i = 0; i < 30 && !entity->Initilized(); ++i) Frames(1);
        entity->SetPosition({0, 0, 0});
        return entity;
    }

    // An entity of the queue's class for the type, its model in place, at the origin.
    template <class T>
    T* MakeQueued(int64_t id, RoleType type, int32_t skin = kCapsuleRow) {
        EntityMgr::create(Record(id, type, skin), nullptr);
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        T* entity = EntityMgr::Roles().GetRole<T>(id);
        if (entity) entity->SetPosition({0, 0, 0});
        return entity;
    }

    // A visitor with a 1 x 2 x 1 box, away from everything; with a record of the type unless
    // type is None.
    Visitor* MakeVisitor(int64_t id, RoleType type) {
        engine::GameObject* object = engine::GameObject::Create("visitor" + std::to_string(id));
        object->transform()->SetPosition(kAway);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        box->SetCenter({0, 1, 0});
        Visitor* v = object->AddComponent<Visitor>();
        if (type != RoleType::None) {
            v->record = DataCachePoolMgr::GetCacheRoleData();
            v->record->ID = id;
            v->record->SetType(static_cast<int32_t>(type));
        }
        v->SetData(id, nullptr);
        return v;
    }

    void Enter(Visitor* v) {
        v->transform()->SetPosition({0, 0, 0});
        Frames(2);
    }
    void Leave(Visitor* v) {
        v->transform()->SetPosition(kAway);
        Frames(2);
    }
};

}  // namespace noxtest
