#pragma once
// A hit a role is to suffer, filled by the scripts and handed to the role's state machine;
// pooled by DataCachePoolMgr. Main thread.
#include <cstdint>

#include "core/data/TypeRegistry.h"
#include "entities/data/CachePooled.h"

class BeAttackData : public CachePooled {
    NOX_TYPE(BeAttackData)
    int64_t beAttackId = 0;     // role that is hit
    int64_t Launther = 0;       // attacker; becomes the role's last attacker
    int64_t skillGUID = 0;      // cast that hit
    int32_t hitstyle = 0;       // HitStyle: Normal 1, Fly 2, Repel 3, Merge 4
    float hitheight = 0;        // height of a fly hit's jump
    float hitbackstep = 0;      // knock-back distance; <= 0: none
    int32_t hitdir = 0;         // HitDir: Forward 1, Back 2, MoveToCaster 3, Relative 4
    float hitbackspeed = 0;     // speed of the knock-back or fly move
    int32_t forceHit = 0;       // ForceHitType::YES moves the role whatever its reaction flags
    bool isDeath = false;       // the hit kills the role

    void SetDispose(bool value) { isDispose_ = value; }
    bool IsDispose() const { return isDispose_; }
    // Every field 0 or false, the disposed flag set.
    void Dispose() {
        *this = BeAttackData();
        isDispose_ = true;
    }

private:
    bool isDispose_ = false;
};

NOX_DESCRIBE(BeAttackData) {
    t.Field("beAttackId", &BeAttackData::beAttackId);
    t.Field("Launther", &BeAttackData::Launther);
    t.Field("skillGUID", &BeAttackData::skillGUID);
    t.Field("hitstyle", &BeAttackData::hitstyle);
    t.Field("hitheight", &BeAttackData::hitheight);
    t.Field("hitbackstep", &BeAttackData::hitbackstep);
    t.Field("hitdir", &BeAttackData::hitdir);
    t.Field("hitbackspeed", &BeAttackData::hitbackspeed);
    t.Field("forceHit", &BeAttackData::forceHit);
    t.Field("isDeath", &BeAttackData::isDeath);
    t.Private("_isDispose", &BeAttackData::isDispose_);
}
