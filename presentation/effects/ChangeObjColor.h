#pragma once
// Moves "_TintColor" of the object's mesh-renderer material from its current value to the
// given colour. Without a mesh renderer or material nothing is coloured (the time still runs).
#include <memory>

#include "platform/engine/render/Material.h"
#include "presentation/effects/ChangeColor.h"

class ChangeObjColor : public ChangeColor {
public:
    void Execute(engine::Color color, float seconds, std::function<void()> onComplete) override;

protected:
    void doChange() override;

private:
    std::shared_ptr<engine::Material> _mat;
};
