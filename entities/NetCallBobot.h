#pragma once
// A summoned robot that follows its master: never an enemy, and drawn off the main camera.
// Main thread.
#include "entities/FollowEntity.h"

class NetCallBobot : public FollowEntity {
public:
    bool isAbleToEnemy() const override { return false; }
    // The whole object goes to layer NoMainCamera.
    void setLayer() override;
};
