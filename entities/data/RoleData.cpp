/*
 * Keeps the paired values of a role record in step: the integer type with its byte form, and the
 * weapon id with its stance flag. The stored type then decides how the reaction flags read.
 * Dispose puts the values back to their defaults so that a pooled record carries nothing into its
 * next use.
 */
#include "entities/data/RoleData.h"

#include <string>

#include "platform/engine/Log.h"
#include "resources/tables/ConfMgr.h"

namespace {

std::shared_ptr<ModelInfo> FindModel(int32_t id) {
    if (!ConfMgr::Instance()) return nullptr;
    return ConfMgr::Get<ModelInfo>(id);
}

}  // namespace

void RoleData::SetType(int32_t value) {
    etype = value;
    // Only the low byte counts: 261 (0x105) leaves etype at 261 and the role type at 5,
    // MainPlayer.
    type_ = static_cast<RoleType>(static_cast<uint32_t>(value) & 0xFFu);
}

void RoleData::SetWeaponId(int32_t id) {
    weaponId_ = id;
    std::shared_ptr<ModelInfo> row = id == 0 ? nullptr : FindModel(id);
    isIdle2 = row && row->isIdle2;
}

bool RoleData::forcedFlag(bool& flag) {
    // Writes through the reference, so a flag read once as a player stays true even if the type
    // later changes.
    if (type_ == RoleType::Player || type_ == RoleType::NetPet || type_ == RoleType::MainPlayer) flag = true;
    return flag;
}

void RoleData::ChangModel(int32_t id) {
    model_ = FindModel(id);
    if (model_) return;
    engine::Debug::LogError("模型配置(ModelInfo)不存在,ID" + std::to_string(id));
    model_ = FindModel(kFallbackModelId);
}

void RoleData::ChangeBoolAttr(int32_t btype, bool value) {
    switch (btype) {
        case RoleDataAttr::BeHitMove: beHitMove_ = value; break;
        case RoleDataAttr::BeHitFloat: beHitFloat_ = value; break;
        case RoleDataAttr::BeHitDown: beHitDown_ = value; break;
        case RoleDataAttr::BreakSkillAni: breakSkillAni_ = value; break;
        default: break;
    }
}

void RoleData::Dispose() {
    // The base's record id goes back to 0 with the rest; the pool mark is not part of the
    // record's values and stays as the pool set it.
    static_cast<BaseData&>(*this) = BaseData();
    Name.clear();
    ID = 0;
    CID = 0;
    MasterId = 0;
    PetId = 0;
    etype = 0;
    SkinId = 0;
    FashionId = 0;
    weaponId_ = 0;
    isIdle2 = false;
    MountId = 0;
    SitStyle = 0;
    MagicWeaponId = 0;
    GuardId = 0;
    WingId = 0;
    MoveSpeed = 0;
    Scale = 0;
    DeadDelay = kDefaultDeadDelay;
    colliderAddSize = 0;
    beHitMove_ = beHitFloat_ = beHitDown_ = breakSkillAni_ = false;
    isNeedDoDeath_ = isInDazuo_ = false;
    MainJob = 0;
    type_ = RoleType::None;
    // Drops this record's reference to the shared row.
    model_.reset();
    isDispose_ = true;
}
