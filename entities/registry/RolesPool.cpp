/*
 * Adds lists of ids by kind to the base registry, filed by the record's role type. The lists hold
 * ids only and are changed beside the records in AddData and RemoveData. Bulk removals gather
 * their ids first and then call RemoveData for each.
 */
#include "entities/registry/RolesPool.h"

#include <algorithm>

#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"

std::vector<int64_t>* RolesPool::listOf(RoleType type) {
    switch (type) {
        case RoleType::Player:
        case RoleType::MainPlayer: return &players_;
        case RoleType::Monster: return &monsters_;
        case RoleType::Pet: return &pets_;
        case RoleType::Partner:
        case RoleType::NetAvatar:
        case RoleType::Avatar: return &partner_;
        default: return nullptr;
    }
}

void RolesPool::AddData(int64_t id, const std::shared_ptr<RoleData>& record) {
    // A null record or a repeated id skips the lists, so a second add does not list the id twice.
    if (!record || roleDatas_.count(id)) {
        RolesBasePool::AddData(id, record);
        return;
    }
    RolesBasePool::AddData(id, record);
    if (std::vector<int64_t>* list = listOf(record->Type())) list->push_back(id);
}

void RolesPool::RemoveData(int64_t id) {
    // The list is chosen by the record's type, so this must precede the base removal, which drops
    // the record.
    if (std::shared_ptr<RoleData> record = GetData(id))
        if (std::vector<int64_t>* list = listOf(record->Type())) list->erase(std::remove(list->begin(), list->end(), id), list->end());
    RolesBasePool::RemoveData(id);
}

void RolesPool::RemoveAllExceptMe() {
    std::vector<int64_t> ids;
    for (const auto& [id, record] : roleDatas_)
        if (id != PlayerID) ids.push_back(id);
    for (int64_t id : ids) RemoveData(id);
}

void RolesPool::ClearAllMonster() {
    // A copy, because RemoveData erases from monsters_ during the loop.
    const std::vector<int64_t> ids = monsters_;
    for (int64_t id : ids) RemoveData(id);
}

void RolesPool::HideAll() {
    for (const auto& [id, entity] : roles_)
        if (Actor* a = entity.get()) a->SetEnabled(false);
}

void RolesPool::ShowAll() {
    for (const auto& [id, entity] : roles_)
        if (Actor* a = entity.get()) a->SetEnabled(true);
}

std::shared_ptr<RoleData> RolesPool::FindRecord(int64_t id, const Actor* entity) {
    RolesPool& dynamic = EntityMgr::Roles();
    RolesPool& fixed = StaticEntityMgr::Roles();
    // Both registries may hold the same id, so the entity itself decides which is asked first.
    // Without an entity the queued one goes first.
    const bool isStatic = entity && fixed.GetRole(id) == entity;
    RolesPool& home = isStatic ? fixed : dynamic;
    RolesPool& other = isStatic ? dynamic : fixed;
    if (std::shared_ptr<RoleData> record = home.GetData(id)) return record;
    return other.GetData(id);
}
