#pragma once
// The main player's pet: a net pet that survives scene loads, with only Idle, the pet's Run and
// SkillAttack, and hooks for its master's runs and attacks (nothing here). Main thread.
#include <cstdint>

#include "entities/NetPet.h"
#include "entities/states/PetRunState.h"

class Pet : public NetPet, public IPetRunListener {
public:
    // Told by the pet's run state when a run ends; nothing here.
    void onRunComplete() override {}
    virtual void onMasterAttack(int64_t /*skillGUID*/) {}
    virtual void onMasterAttackComplete(int64_t /*skillGUID*/) {}
    virtual void StopAI(bool /*stop*/) {}
    // The position-sync entry is dropped first, then the pet's disposal.
    void Dispose() override;

protected:
    // As the net pet's, and the pet's object survives scene loads.
    void initMaster() override;
    void createFSMState() override;
};
