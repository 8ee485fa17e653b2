#pragma once
// The material effects of one role, on the role's object. Two slots: the current effect, fed
// from a first-in first-out queue (fades and dissolves must not overlap), and a concurrent
// effect that is replaced at once (hit flashes, effects the scripts start). Each frame a
// finished effect is disposed (the next queued one becomes current); a running one is
// refreshed. Main thread.
#include <deque>
#include <map>
#include <memory>

#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/scene/Component.h"
#include "presentation/effects/BaseRoleEffect.h"

class RoleEffectWidget : public engine::Component {
public:
    // "_HitColor" (0, 0, 0, 1) on every selected renderer.
    void Initilize();
    // Plays at once when idle; a type equal to the current one is ignored; otherwise the type
    // moves to the end of the queue with these arguments.
    void AddEffect(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args);
    // Replaces the current effect (null for a type without an effect); the queue stays.
    void PlayEffect(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args);
    // Replaces the concurrent effect.
    void PlayEffectImm(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args);
    engine::MaterialPropertyBlock& GetPropertyBlock();
    // Disposes both effects and empties the queue. Idempotent.
    void Dispose();

    BaseRoleEffect* CurrentEffect() const { return CurrentEffect_.get(); }
    BaseRoleEffect* ConcurrentEffect() const { return ConcurrentEffect_.get(); }
    const std::deque<RoleEffectType>& queue() const { return _stackEffect; }
    // The stored arguments of a queued type; null when none.
    std::shared_ptr<RoleEffectArgs> queuedArgs(RoleEffectType type) const;

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void PlayNext();

    std::unique_ptr<BaseRoleEffect> CurrentEffect_;
    std::unique_ptr<BaseRoleEffect> ConcurrentEffect_;
    std::unique_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    std::map<RoleEffectType, std::shared_ptr<RoleEffectArgs>> _effectArgsMap;
    std::deque<RoleEffectType> _stackEffect;
};
