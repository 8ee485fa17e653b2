#pragma once
// Moves the scene's fog colour from its current one to the given colour.
#include "presentation/effects/ChangeColor.h"

class ChangeFog : public ChangeColor {
public:
    void Execute(engine::Color color, float seconds, std::function<void()> onComplete) override;

protected:
    void doChange() override;
};
