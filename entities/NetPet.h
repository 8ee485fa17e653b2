#pragma once
// Another player's pet: never an enemy; on initialisation it tells its master's record that it
// is the master's pet. Main thread.
#include "entities/FollowEntity.h"

class NetPet : public FollowEntity {
public:
    bool isAbleToEnemy() const override { return false; }

protected:
    // When the master exists, the master's record gets PetId = this record's ID.
    void initMaster() override;
};
