#pragma once
// The steering of a companion part: a current behaviour out of a set, run on a timer.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>

#include "entities/ai/BaseMagicWeaponAIBehavior.h"
#include "entities/ai/MagicWeaponAIState.h"
#include "entities/ai/MagicWeaponPartRef.h"

class MagicWeaponBaseProxy {
public:
    virtual ~MagicWeaponBaseProxy() = default;

    virtual void onMasterAttack(int64_t /*skillGUID*/) {}
    virtual void Execute() = 0;
    virtual void CreateStates() = 0;
    virtual void Dispose() = 0;

    MagicWeaponAIState Current() const { return _current; }
    int32_t TimerId() const { return _aiTimerId; }

protected:
    int32_t _aiTimerId = -1;
    MagicWeaponAIState _current = MagicWeaponAIState::RUNBACK;
    std::map<MagicWeaponAIState, std::unique_ptr<BaseMagicWeaponAIBehavior>> _behaviors;
    MagicWeaponPartRef _entity;
};
