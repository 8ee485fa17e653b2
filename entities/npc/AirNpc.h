#pragma once
// The flying NPC: no animator and no state machine; it stands where it is placed, on layer
// Teleporter, with a solid collider made from its model row in place of a character
// controller. Turned only through its own node (SetBodyRotate). Main thread.
#include "entities/npc/Npc.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Collider;
}

class AirNpc : public Npc {
public:
    engine::Collider* PointCollider() const { return _collider.get(); }
    // The model arrival: an empty object stands in for a model that did not come, it gets the
    // clip-event receiver, then the role's spawn. The loading flag is cleared first, so a
    // later Dispose withdraws no finished load.
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // Layer Npc puts the tree on Npc; any other layer is setLayer.
    void ChangeLayer(int32_t layer) override;
    // The entity's own node (not the model) turns to the yaw (degrees).
    void SetBodyRotate(float angle) override;
    // Forgets the role to face; no mover is made or told.
    void clearLookAtId() override { lookAtId_ = 0; }

protected:
    // Renderers, billboard, then addPointCollider: no animator, state machine or controller.
    void buildRole() override;
    void setLayer() override;
    void addPointCollider();

    engine::Ref<engine::Collider> _collider;
};
