#pragma once
// Fades a baked copy of a role's mesh away: when it starts it tweens the alpha of "_Color1" of
// its mesh renderer's material from its current value to 0 over 0.8 s (writing the whole
// colour at each step) and destroys its own object when the tween ends. Without a mesh
// renderer or material the object is destroyed at once. Registered as "RoleFade".
#include <memory>

#include "platform/engine/scene/Component.h"

namespace tween {
class Tween;
}

class RoleFade : public engine::Component {
public:
    static constexpr float kSeconds = 0.8f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<tween::Tween> tween_;
};
