#pragma once
// The AI of a magic weapon (or guard): follow its master's bind point, or jump back onto it
// when it fell 5 or more behind. Only the main player's weapon changes behaviour; any other
// stays in RUNBACK and sits on its bind point every tick. Nothing moves while the master is
// dead. It ticks on a fixed-rate frame timer when the part's model has a model row (never
// otherwise); the timer holds the AI weakly and the AI reaches its part by its owner's id.
//
// Made by the part when it is first bound (Create) and disposed with it. Main thread.
#include <memory>

#include "entities/ai/MagicWeaponBaseProxy.h"

class MagicWeaponPart;

class MagicWeaponAI : public MagicWeaponBaseProxy, public std::enable_shared_from_this<MagicWeaponAI> {
public:
    // The AI of that part, its behaviours built and its timer set when the row exists.
    static std::shared_ptr<MagicWeaponAI> Create(const MagicWeaponPart& part);
    ~MagicWeaponAI() override;

    void onMasterAttack(int64_t skillGUID) override;
    // One tick (see the .cpp).
    void Execute() override;
    void CreateStates() override;
    // The timer removed (id back to -1), the behaviours dropped, the part forgotten.
    void Dispose() override;

    BaseMagicWeaponAIBehavior* CurrentBehavior() const;

private:
    MagicWeaponAI() = default;
};
