#pragma once
// The line effect (etype 4): a cross-shaped strip from the caster's point to the target's,
// which grows towards the target at the record's moveSpeed (the whole way in about 1 /
// moveSpeed seconds, whatever the distance) and, once it has reached it, follows the distance
// exactly every frame. It keeps the simple effect's loading, timers, sound and ending, and
// skips its sizing, placement, shake, colour, rotation and random facing. Main thread.
#include <memory>

#include "platform/engine/math/Vector.h"
#include "presentation/effects/SimpleEffect.h"

namespace engine {
class Mesh;
}

class LineEffect : public SimpleEffect {
public:
    void onRoleSpawned(const std::string& url, bool success, engine::GameObject* o) override;

    // An actor's point: its node raised by half its character controller's height when it is
    // a role, else its node position (zero without an actor or node).
    engine::Vector3 CasterPosiiton() const;
    engine::Vector3 TargetPosition() const;

    // The strip: two unit quads along z, one flat and one upright, half width 1 / thickness.
    static std::shared_ptr<engine::Mesh> BuildStrip(float thickness);

    // ---- read by tests ----
    float Dist() const { return _dist; }
    bool Linked() const { return _linked; }

protected:
    void Update() override;

private:
    engine::Vector3 _scale = engine::Vector3::one();
    float _dist = 0;
    float _thickness = 4;
    bool _linked = false;
    bool started_ = false;
};
