#pragma once
// The destructible altar: Idle, Dead (AltarDeadState) and Destroy only, so it can neither
// move, be hit nor attack (those requests answer Invalid). Main thread.
#include "entities/monster/Monster.h"

class AltarEntity : public Monster {
protected:
    void createFSMState() override;
};
