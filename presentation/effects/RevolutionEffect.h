#pragma once
// The revolution effect (etype 5): the simple effect, whose own node spins about its local up
// axis, one turn every rotationTime seconds. Main thread.
#include "presentation/effects/SimpleEffect.h"

class RevolutionEffect : public SimpleEffect {
public:
    void onRoleSpawned(const std::string& url, bool success, engine::GameObject* o) override;

    bool isRotation = false;
    float rotationTime = 3;

protected:
    void Update() override;
};
