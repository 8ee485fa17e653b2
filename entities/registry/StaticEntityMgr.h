#pragma once
// The registry of static entities and their immediate creation (no queue). Main thread.
#include <memory>
#include <string>

#include "core/scene/MathHelper.h"
#include "entities/Entity.h"
#include "entities/registry/RolesPool.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

class StaticEntityMgr {
public:
    // The registry of static entities (made on first use, lives to the end of the process).
    static RolesPool& Roles() { return *RolesShared(); }
    static const std::shared_ptr<RolesPool>& RolesShared();

    // Makes an object named with the id at MathHelper::Invalid3, adds a T, registers it and
    // calls its SetData. Null (logged) for a null record; a failure inside SetData is logged
    // and the entity stays registered.
    template <class T>
    static T* create(const std::shared_ptr<RoleData>& record, Entity::CreatedCallback created);
};

template <class T>
T* StaticEntityMgr::create(const std::shared_ptr<RoleData>& record, Entity::CreatedCallback created) {
    if (!record) {
        engine::Debug::LogError("StaticEntityMgr.create: no record");
        return nullptr;
    }
    const int64_t id = record->ID;
    engine::GameObject* object = engine::GameObject::Create(std::to_string(id));
    object->transform()->SetPosition(MathHelper::Invalid3);
    T* entity = object->AddComponent<T>();
    Roles().AddRoleObject(id, entity);
    try {
        entity->SetData(id, std::move(created));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "\n  at StaticEntityMgr.create (id " + std::to_string(id) + ")");
    }
    return entity;
}
