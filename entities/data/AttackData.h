#pragma once
// An attack or skill cast a role is to perform, filled by the scripts and handed to the role's
// state machine; pooled by DataCachePoolMgr. Main thread.
#include <cstdint>
#include <string>

#include "core/data/TypeRegistry.h"
#include "entities/data/CachePooled.h"
#include "entities/data/RoleConstants.h"

class AttackData : public CachePooled {
    NOX_TYPE(AttackData)
    int64_t Launther = 0;       // role id of the attacker
    int64_t skillGUID = 0;      // id of this cast, handed back with the attack commands
    int32_t animator = 0;       // value of the animator's "action" parameter
    int32_t canBreak = 0;       // AttackBreakType: whether a hit may break the attack
    int32_t forceHit = 0;       // ForceHitType
    bool isNormal = false;      // a normal attack rather than a skill
    bool isForceCast = false;   // replaces the running cast and drops the queued ones
    int32_t cloudMoveOrRotate = 0;  // 0 neither move nor turn, 1 move, 2 turn, 3 both

    bool isSkill() const { return !isNormal; }
    // Always empty: the record carries no description text.
    std::string getInfoString() const { return {}; }
    void SetDispose(bool value) { isDispose_ = value; }
    bool IsDispose() const { return isDispose_; }
    // Every field 0 or false, the disposed flag set.
    void Dispose() {
        *this = AttackData();
        isDispose_ = true;
    }

private:
    bool isDispose_ = false;
};

NOX_DESCRIBE(AttackData) {
    t.Field("Launther", &AttackData::Launther);
    t.Field("skillGUID", &AttackData::skillGUID);
    t.Field("animator", &AttackData::animator);
    t.Field("canBreak", &AttackData::canBreak);
    t.Field("forceHit", &AttackData::forceHit);
    t.Field("isNormal", &AttackData::isNormal);
    t.Field("isForceCast", &AttackData::isForceCast);
    t.Field("cloudMoveOrRotate", &AttackData::cloudMoveOrRotate);
    t.Private("_isDispose", &AttackData::isDispose_);
}
