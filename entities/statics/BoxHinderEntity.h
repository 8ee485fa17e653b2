#pragma once
// The blocking box of the grid mini-game (role type 59, made on the static path): a solid
// collider on the layer AirWallMask (a capsule or box ten times the model row's height), and
// an animator on the model whose triggers Lua fires by name (PlayStaticMotion). Main thread.
#include <string>

#include "entities/statics/StaticEntity.h"

namespace engine {
class Animator;
}

class BoxHinderEntity : public StaticEntity {
public:
    // The static entity's build, then the animator (setAnimationWidget).
    void buildRole() override;
    void setLayer() override;
    // Placed exactly at target; the invalid position is ignored.
    void Kick(engine::Vector3 target) override;
    // As the static entity's, except that the collider stays solid.
    void addPointCollider() override;
    // Radius max(volume, 0.01), height ten times the row's height, centre half the height up.
    void addCapsuleCollider() override;
    // (max(volume, 0.5), ten times the height, max(width, 0.5)), centre half the height up.
    void addBoxCollider() override;

    engine::Animator* TheAnimator() const;
    // Fires the animator trigger; false (logged) without an animator.
    bool PlayStaticMotion(const std::string& trigger);

protected:
    // Gets or adds the animator on the model object.
    void setAnimationWidget();

    engine::Ref<engine::Animator> _animator;
};
