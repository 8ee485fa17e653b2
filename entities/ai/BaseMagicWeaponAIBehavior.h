#pragma once
// One behaviour of a magic weapon's AI: what it does each tick (Execute) and which behaviour
// comes next (Next). It reads its part through a MagicWeaponPartRef and the model row of the
// part's model id, taken when the behaviour is made. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "entities/ai/MagicWeaponAIState.h"
#include "entities/ai/MagicWeaponPartRef.h"
#include "platform/engine/math/Vector.h"

class ModelInfo;

class BaseMagicWeaponAIBehavior {
public:
    static constexpr float MIN_DIS = 1.0f;
    static constexpr float MAX_DIS = 5.0f;

    BaseMagicWeaponAIBehavior(MagicWeaponAIState state, MagicWeaponPartRef entity);
    virtual ~BaseMagicWeaponAIBehavior() = default;

    MagicWeaponAIState GetState() const { return _state; }

    // The straight distance from the part to its bind point; 0 without a part.
    virtual float GetMasterDistance() const;
    // The row's moveSpeed times the smallest whole number not below distance / speedDisRate
    // (a distance of exactly 0 counts as 1), at most maxMoveSpeed. A rate of 0 or less gives
    // the top speed; 0 without a row.
    virtual float GetSpeed() const;
    // The world position of the part's bind point; zero without a part.
    virtual engine::Vector3 GetMasterBelongPoint() const;
    // The name of the master's current state; empty without one.
    virtual std::string MasterFSMState() const;
    virtual void onChangeState() {}
    virtual void MoveForward(float speed);
    virtual void onMasterAttack(int64_t /*skillGUID*/) {}
    virtual void Execute() = 0;
    virtual MagicWeaponAIState Next() = 0;

    // The speed rule on its own, for the row values given.
    static float SpeedFor(float distance, float moveSpeed, float speedDisRate, float maxMoveSpeed);

protected:
    // RUNBACK at MAX_DIS or more, else FOLLOW (the rule of both behaviours).
    MagicWeaponAIState nextByDistance() const;

    MagicWeaponAIState _state;
    MagicWeaponPartRef _entity;
    std::shared_ptr<ModelInfo> _config;
};
