#pragma once
// The pick-up effect (etype 3): a drop's effect placed in the world at the spawn position that
// flies to its picker (the target) in one second along a quadratic curve rising above it, then
// disposes itself. It keeps no caster and has no camera shake, colour, rotation, random
// facing or begin callback. Without a target it stays where it was placed and ends by its end
// timer.
//
// Ending its flight it disposes itself without telling the manager: the manager's entry for
// it is then dead and is dropped at the next Remove or spawn of its id. It is also the agent
// of a pick-up mover (TheMove) that nothing in the client drives. Main thread.
#include <cstdint>

#include "entities/move/IMoveAgent.h"
#include "platform/engine/scene/Object.h"
#include "presentation/effects/SimpleEffect.h"

class IMove;

class PickUpEffect : public SimpleEffect, public IMoveAgent {
public:
    static constexpr float kFlightSeconds = 1.0f;

    void Initilize(std::shared_ptr<EffectData> record, EffectActorRef caster, EffectActorRef target,
                   engine::Vector3 initPosition, float factor) override;
    void Initilize(std::shared_ptr<EffectData> record, engine::Vector3 initPosition, float factor) override;
    void onRoleSpawned(const std::string& url, bool success, engine::GameObject* o) override;
    // Placed in the world under the effect root at the spawn position, lifted by the record's
    // offset_height and a little more.
    void setPosition() override;
    void Dispose() override;

    // The pick-up mover on the own object (added when missing), with this effect as its agent.
    IMove* TheMove();

    // ---- IMoveAgent ----
    engine::GameObject* Prefab() const override { return gameObject(); }
    engine::Vector3 Position() const override;
    void SetPosition(engine::Vector3 position) override;
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnBreakMove() override {}
    void OnMoveReached(bool) override { Dispose(); }
    void OnMoveUpdate() override {}
    void OnDodgeReached() override {}
    int64_t GetID() const override { return id; }

    // ---- read by tests ----
    float RandomAngle() const { return _randomAngle; }
    float RandomDistance() const { return _randomDistance; }
    float RandomHeight() const { return _randomHeight; }
    bool Flying() const { return _fly; }
    // The curve's control point for the target's position T.
    engine::Vector3 ControlPoint(engine::Vector3 T) const;

protected:
    void Update() override;

private:
    void startFlight();

    engine::Ref<engine::Transform> _trans;
    IMove* _move = nullptr;
    engine::Ref<engine::Component> moveComponent_;
    float _randomAngle = 0;
    float _randomDistance = 10;
    float _randomHeight = 1;
    bool _fly = false;
    float _timer = 0;
    float _attenuation = 0;
};
