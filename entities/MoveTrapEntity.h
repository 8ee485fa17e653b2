#pragma once
// A trap that moves with server-synchronised runs. Main thread.
#include "entities/TrapEntity.h"

class MoveTrapEntity : public TrapEntity {
public:
    // The position-sync entry is dropped first, then the trap's disposal.
    void Dispose() override;

protected:
    // The trap's states, then the synchronised Run in place of the trap's.
    void createFSMState() override;
};
