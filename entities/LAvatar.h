#pragma once
// The main player's own avatar: a net avatar whose moves are synchronised, with hooks for the
// master's runs and attacks (nothing here). Main thread.
#include <cstdint>

#include "entities/NetAvatar.h"

class LAvatar : public NetAvatar {
public:
    virtual void onRunComplete() {}
    virtual void onMasterAttack(int64_t /*skillGUID*/) {}
    virtual void onMasterAttackComplete(int64_t /*skillGUID*/) {}
    // The position-sync entry is dropped first, then the avatar's disposal.
    void Dispose() override;
};
