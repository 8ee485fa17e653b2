/*
 * Gives role states their shared lookups and hit-record handling. Everything starts from ownerID_
 * and is looked up anew per call, so results can turn null between two calls and need checking
 * each time. A state that refuses a hit pairs HitRecord with ReturnHit.
 */
#include "entities/states/RoleStateBase.h"

#include "entities/DynamicEntity.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/StateFlagsString.h"

RoleStateBase::RoleStateBase(StateFlags flag) : BaseState(StateFlagsString::FlagsToString(flag)) {}

std::shared_ptr<RoleData> RoleStateBase::Data() const { return EntityMgr::Roles().GetData(ownerID_); }

DynamicEntity* RoleStateBase::Owner() const { return EntityMgr::Roles().GetRole<DynamicEntity>(ownerID_); }

DynamicEntity* RoleStateBase::Master() const {
    if (!Owner()) return nullptr;
    std::shared_ptr<RoleData> record = Data();
    return record ? EntityMgr::Roles().GetRole<DynamicEntity>(record->MasterId) : nullptr;
}

Role* RoleStateBase::OwnerRole() const { return dynamic_cast<Role*>(Owner()); }

// The temporary shared pointer lives until the inner call returns, so the raw pointer stays valid
// throughout it.
bool RoleStateBase::IsMonster(const Actor* actor) { return actor && IsMonster(actor->Data().get()); }

bool RoleStateBase::IsMonster(const RoleData* record) {
    if (!record) return false;
    switch (record->Type()) {
        case RoleType::Monster:
        case RoleType::CityDragon:
        case RoleType::EscapeMonster:
        case RoleType::Altar:
            return true;
        default:
            return false;
    }
}

// Null covers a missing request, a missing argument and an argument of another type alike, so
// callers need a single check.
std::shared_ptr<BeAttackData> RoleStateBase::HitRecord(const std::shared_ptr<FSMArgs>& data) {
    if (!data) return nullptr;
    const FSMArg* first = data->GetParam(0);
    if (!first) return nullptr;
    const auto* record = std::get_if<std::shared_ptr<BeAttackData>>(first);
    return record ? *record : nullptr;
}

void RoleStateBase::ReturnHit(const std::shared_ptr<BeAttackData>& record) {
    if (record) DataCachePoolMgr::RecycleBeAttackData(record);
}
