#pragma once
// A role registry: role id -> record (shared with Lua and the creation queue) and role id ->
// entity component (held by Ref, so a destroyed entity reads as absent). The registry owns
// the entries of its ids: a record leaves through RemoveData, which hands it back to the
// record pool, and an entity is disposed only by RemoveData or RemoveAll. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "entities/data/RoleData.h"
#include "platform/engine/scene/Object.h"

class Actor;

class RolesBasePool {
public:
    using RoleMap = std::map<int64_t, engine::Ref<Actor>>;

    virtual ~RolesBasePool() = default;

    // Adds the record unless the id already has one (the first stays). Null is refused
    // (logged).
    virtual void AddData(int64_t id, const std::shared_ptr<RoleData>& record);
    // Sets the entity of the id, replacing an earlier one.
    virtual void AddRoleObject(int64_t id, Actor* entity);
    // Disposes the id's entity (taken out first) and recycles its record; either may be absent.
    virtual void RemoveData(int64_t id);
    virtual std::shared_ptr<RoleData> GetData(int64_t id) const;

    // The id's entity, or null (also once it was destroyed).
    Actor* GetRole(int64_t id) const;
    // The id's entity as T; null when absent, and null with a logged error when it is of
    // another class.
    template <class T>
    T* GetRole(int64_t id) const;
    bool HasRole(int64_t id) const { return roleDatas_.count(id) || GetRole(id); }
    const RoleMap& AllRoles() const { return roles_; }
    size_t DataCount() const { return roleDatas_.size(); }

    // Removes every id that has an entity (RemoveData), then empties the record pools.
    // Records whose id has no entity stay registered.
    void RemoveAll();

protected:
    static void logBadCast(const char* wanted, int64_t id);

    std::map<int64_t, std::shared_ptr<RoleData>> roleDatas_;
    RoleMap roles_;
};

template <class T>
T* RolesBasePool::GetRole(int64_t id) const {
    Actor* entity = GetRole(id);
    if (!entity) return nullptr;
    T* typed = dynamic_cast<T*>(entity);
    if (!typed) logBadCast(typeid(T).name(), id);
    return typed;
}
