/*
 * Keeps records and entities in two maps under the same ids, so either can be present alone.
 * Removal takes the entity first, while its record can still be looked up, and recycles the record
 * last. Bulk removal runs through the same path one id at a time.
 */
#include "entities/registry/RolesBasePool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "entities/Actor.h"
#include "entities/data/DataCachePoolMgr.h"
#include "platform/engine/Log.h"

void RolesBasePool::AddData(int64_t id, const std::shared_ptr<RoleData>& record) {
    if (!record) {
        engine::Debug::LogError("RolesPool.AddData: no record for id " + std::to_string(id));
        return;
    }
    roleDatas_.emplace(id, record);
}

void RolesBasePool::AddRoleObject(int64_t id, Actor* entity) { roles_[id] = engine::Ref<Actor>(entity); }

void RolesBasePool::RemoveData(int64_t id) {
    if (auto at = roles_.find(id); at != roles_.end()) {
        // Copied because the erase destroys the map's own Ref. With the entry gone before Dispose,
        // a nested removal of this id finds no entity to dispose twice.
        engine::Ref<Actor> entity = at->second;
        roles_.erase(at);
        if (Actor* a = entity.get()) a->Dispose();
    }
    if (auto at = roleDatas_.find(id); at != roleDatas_.end()) {
        std::shared_ptr<RoleData> record = std::move(at->second);
        roleDatas_.erase(at);
        DataCachePoolMgr::RecycleRoleData(record);
    }
}

std::shared_ptr<RoleData> RolesBasePool::GetData(int64_t id) const {
    auto at = roleDatas_.find(id);
    return at == roleDatas_.end() ? nullptr : at->second;
}

Actor* RolesBasePool::GetRole(int64_t id) const {
    auto at = roles_.find(id);
    return at == roles_.end() ? nullptr : at->second.get();
}

void RolesBasePool::RemoveAll() {
    // The ids are copied first, since RemoveData erases from the map being walked.
    std::vector<int64_t> ids;
    ids.reserve(roles_.size());
    for (const auto& [id, entity] : roles_) ids.push_back(id);
    for (int64_t id : ids) RemoveData(id);
    DataCachePoolMgr::Release();
}

void RolesBasePool::logBadCast(const char* wanted, int64_t id) {
    int status = 0;
    // The buffer comes from malloc, hence the free below; on failure the raw type name is logged
    // instead.
    char* readable = abi::__cxa_demangle(wanted, nullptr, nullptr, &status);
    const std::string name = status == 0 && readable ? readable : wanted;
    std::free(readable);
    engine::Debug::LogError("the entity is not a " + name + " id:" + std::to_string(id));
}
