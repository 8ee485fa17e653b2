#pragma once
// The base of the world objects that do not move on their own (touch points, drops,
// gatherables, covers, the grid game's bombs and boxes): an actor without a state machine or
// mover whose collision volume is built from its model row once the model is in place.
//
// buildRole: the entity's render set-up, a billboard only when IsInitBillboard, then
// addPointCollider. The base collider is a trigger sized from the row (colliderType 3: a box,
// else a capsule); leaves change the shape, the trigger flag or make none. Main thread.
#include <cstdint>
#include <memory>

#include "entities/Actor.h"

namespace engine {
class Collider;
}

class StaticEntity : public Actor {
public:
    // The record by id, from the registry that holds the entity (the static one for entities
    // made on the static path), else from the other role registry.
    std::shared_ptr<RoleData> Data() const override;

    // Whether buildRole gives the entity a billboard: the application's develop flag here.
    virtual bool IsInitBillboard() const;
    // Builds the collision volume (see the .cpp); run by buildRole once the model is placed.
    virtual void addPointCollider();
    // A capsule: radius max(volume, 0.01), height the row's height, centre half way up.
    virtual void addCapsuleCollider();
    // A box: (max(volume, 0.5), height, max(width, 0.5)), centre half way up.
    virtual void addBoxCollider();
    // The record takes modelId as its fashion, resolves its model again and the entity
    // reloads that model.
    virtual void ChangeBody(int32_t modelId);

    void buildRole() override;

    // The collider built or taken by addPointCollider; null when there is none.
    engine::Collider* TheCollider() const;

protected:
    StaticEntity() = default;

    // Steps 1 and 2 of the collider build: any character controller on the object is
    // destroyed (true when there was one) and _collider takes the object's own collider.
    bool dropControllerTakeCollider();
    // The error of a model row missing for this entity (names the record id and skin).
    void logMissingRow() const;
    // The load answer of the touch, gather and cover objects: nothing loaded -> an empty
    // object stands in; the model gets an animation-event receiver when it has none; then the
    // common spawn step. An answer for a disposed entity goes back to its pool.
    void spawnWithStandIn(engine::GameObject* object);
    // The entity component on the object of a collider that touched this one; null for none.
    static Entity* entityOf(engine::Collider* other);
    // The ignore rule of enter reports: true (report) when ignoreId is kNoIgnore or another
    // id; an equal id swallows this one report and resets ignoreId to kNoIgnore.
    static constexpr int64_t kNoIgnore = -1;
    static bool passIgnore(int64_t& ignoreId, int64_t otherId);
    // The record id reported as the first value of the touch commands (the entity id without
    // a record).
    int64_t reportId() const;
    // The model row of the record, or null.
    const ModelInfo* modelRow() const;
    // Adds the row's shape (colliderType 3: box, else capsule).
    void addRowCollider(const ModelInfo& row);

    engine::Ref<engine::Collider> _collider;
};
