/*
 * Links a pet to its master through the master's record, skipping the step when the master or
 * either record is absent.
 */
#include "entities/NetPet.h"

#include "entities/EntityRole.h"

void NetPet::initMaster() {
    EntityRole* master = Master();
    std::shared_ptr<RoleData> record = Data();
    if (!master || !record) return;
    if (std::shared_ptr<RoleData> masterRecord = master->Data()) masterRecord->PetId = record->ID;
}
