#pragma once
// The portal NPC: no animator and no state machine; it stands on layer Teleporter with a
// trigger collider made from its model row, and tells Lua when the main player walks in
// (command 13, once the NPC is initialised) and out (command 14, at any time). Main thread.
#include "entities/npc/Npc.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Collider;
}

class PortalNpc : public Npc {
public:
    engine::Collider* PointCollider() const { return _collider.get(); }
    // The model arrival: an empty object stands in for a model that did not come, it gets the
    // clip-event receiver, then the role's spawn. The loading flag is cleared first, so a
    // later Dispose withdraws no finished load.
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // Layer Npc puts the tree on Npc; any other layer is setLayer.
    void ChangeLayer(int32_t layer) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    // Renderers, billboard, then addPointCollider: no animator, state machine or controller.
    void buildRole() override;
    void setLayer() override;
    void addPointCollider();

    engine::Ref<engine::Collider> _collider;

private:
    // Whether the collider's object is the main player's entity.
    static bool isMainPlayer(engine::Collider* other);
};
