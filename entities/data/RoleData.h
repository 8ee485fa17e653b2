#pragma once
// What a world object is, as the scripts describe it: ids, role type, model and equipment
// ids, speeds and reaction flags. The scripts fill it field by field and hand it to the entity
// manager; the registries, the creation queue and Lua share it (std::shared_ptr), and
// DataCachePoolMgr takes it back through Dispose. Main thread.
//
// Fields behind properties are private (their stored names, "_weaponId" and so on, are in the
// type description): the reaction flags read true for players, net pets and the main player
// whatever was stored, and that read stores true.
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/BaseData.h"
#include "core/data/TypeRegistry.h"
#include "entities/data/CachePooled.h"
#include "entities/data/RoleConstants.h"
#include "entities/data/RoleType.h"
#include "resources/tables/ModelInfo.h"

class RoleData : public BaseData, public CachePooled {
    NOX_TYPE(RoleData)
    static constexpr int32_t kFallbackModelId = 4007;
    static constexpr float kDefaultDeadDelay = 2;

    const VelaUtils::TypeInfo& GetType() const override { return VelaUtils::TypeOf<RoleData>(); }

    std::string Name;        // display name
    int64_t ID = 0;          // role id: the key in every registry, Lua call and message
    int32_t CID = 0;         // the scripts' own configuration id; carried only
    int64_t MasterId = 0;    // owner of a summoned, following or pet role
    int64_t PetId = 0;       // this role's pet
    int32_t etype = 0;       // role type as an integer (behind `type`)
    int32_t SkinId = 0;      // model id of the skin
    int32_t FashionId = 0;   // model id worn over the skin; <= 0: none
    bool isIdle2 = false;    // the weapon asks for the second idle stance
    int32_t MountId = 0;
    int32_t SitStyle = 0;
    int32_t MagicWeaponId = 0;
    int32_t GuardId = 0;
    int32_t WingId = 0;
    float MoveSpeed = 0;     // world units per second
    float Scale = 0;         // carried for the scripts
    float DeadDelay = kDefaultDeadDelay;
    float colliderAddSize = 0;  // extra collider reach of a trap
    int32_t MainJob = 0;     // 1 keeps the first idle stance whatever the weapon

    // Reading gives etype; writing sets etype and the role type (its low byte) together.
    int32_t type() const { return etype; }
    void SetType(int32_t value);
    RoleType Type() const { return type_; }
    // The model row in use; null when neither the asked row nor row 4007 exists.
    const std::shared_ptr<ModelInfo>& Model() const { return model_; }

    int32_t WeaponId() const { return weaponId_; }
    // Stores the id and takes isIdle2 from that model row (false for 0 or a missing row).
    void SetWeaponId(int32_t id);

    bool BeHitMove() { return forcedFlag(beHitMove_); }
    void SetBeHitMove(bool v) { beHitMove_ = v; }
    bool BeHitFloat() { return forcedFlag(beHitFloat_); }
    void SetBeHitFloat(bool v) { beHitFloat_ = v; }
    bool BeHitDown() { return forcedFlag(beHitDown_); }
    void SetBeHitDown(bool v) { beHitDown_ = v; }
    bool BreakSkillAni() { return forcedFlag(breakSkillAni_); }
    void SetBreakSkillAni(bool v) { breakSkillAni_ = v; }
    bool IsNeedDoDeath() const { return isNeedDoDeath_; }
    void SetIsNeedDoDeath(bool v) { isNeedDoDeath_ = v; }
    bool IsInDazuo() const { return isInDazuo_; }
    void SetIsInDazuo(bool v) { isInDazuo_ = v; }
    // Whether Dispose has run on this record at least once.
    bool IsDispose() const { return isDispose_; }

    // Model becomes the row with that id; a missing row is logged ("模型配置(ModelInfo)不存在,ID"
    // + id) and row 4007 is used instead (null when that is missing too).
    void ChangModel(int32_t id);
    // Sets the flag named by the RoleDataAttr code (1 to 4); any other code does nothing.
    void ChangeBoolAttr(int32_t btype, bool value);
    // Resets for reuse: numbers 0 except DeadDelay (2), texts empty, flags false, no model,
    // role type None, record id 0; the disposed flag set.
    void Dispose();

private:
    bool forcedFlag(bool& flag);

    int32_t weaponId_ = 0;
    bool beHitMove_ = false;
    bool beHitFloat_ = false;
    bool beHitDown_ = false;
    bool breakSkillAni_ = false;
    bool isNeedDoDeath_ = false;
    bool isInDazuo_ = false;
    RoleType type_ = RoleType::None;
    std::shared_ptr<ModelInfo> model_;
    bool isDispose_ = false;
};

// In declared order; the fields behind properties under their stored names.
NOX_DESCRIBE(RoleData) {
    t.Base<BaseData>();
    t.Field("Name", &RoleData::Name);
    t.Field("ID", &RoleData::ID);
    t.Field("CID", &RoleData::CID);
    t.Field("MasterId", &RoleData::MasterId);
    t.Field("PetId", &RoleData::PetId);
    t.Field("etype", &RoleData::etype);
    t.Field("SkinId", &RoleData::SkinId);
    t.Field("FashionId", &RoleData::FashionId);
    t.Private("_weaponId", &RoleData::weaponId_);
    t.Field("isIdle2", &RoleData::isIdle2);
    t.Field("MountId", &RoleData::MountId);
    t.Field("SitStyle", &RoleData::SitStyle);
    t.Field("MagicWeaponId", &RoleData::MagicWeaponId);
    t.Field("GuardId", &RoleData::GuardId);
    t.Field("WingId", &RoleData::WingId);
    t.Field("MoveSpeed", &RoleData::MoveSpeed);
    t.Field("Scale", &RoleData::Scale);
    t.Field("DeadDelay", &RoleData::DeadDelay);
    t.Field("colliderAddSize", &RoleData::colliderAddSize);
    t.Private("_beHitMove", &RoleData::beHitMove_);
    t.Private("_BeHitFloat", &RoleData::beHitFloat_);
    t.Private("_BeHitDown", &RoleData::beHitDown_);
    t.Private("_BreakSkillAni", &RoleData::breakSkillAni_);
    t.Private("_isNeedDoDeath", &RoleData::isNeedDoDeath_);
    t.Private("_isInDazuo", &RoleData::isInDazuo_);
    t.Field("MainJob", &RoleData::MainJob);
    t.Private("_type", &RoleData::type_);
    t.Private("_Model", &RoleData::model_);
    t.Private("_isDispose", &RoleData::isDispose_);
}
