#pragma once
// The parameters of one effect, filled by the scripts field by field. The 29 fields below, in
// this order, are the contract with the scripts (bound to Lua one by one).
//
// Records are pooled (EffectMgr's record pool) and shared: the scripts, the pool and every live
// effect that was given the record may hold it. The live effects count themselves on it
// (effectHolds), so the record is reset and pooled once, when the last of them ends. Main thread.
#include <cstdint>
#include <string>

#include "entities/data/CachePooled.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

class SimpleEffect;

class EffectData : public CachePooled {
public:
    int32_t uniqueID = 0;         // key of the live effect; the id its callbacks report
    int32_t id = 0;               // effect id; the effect's own object is named by its text
    int32_t etype = 0;            // an EffectType value
    int32_t eclass = 0;           // the scripts' own; only reset here
    std::string audio;            // sound name played with the effect; empty for none
    float volume = 0;
    bool audioLoop = false;
    int32_t bindtype = 0;         // an EffectBindType value
    int32_t anchor = 0;           // the scripts' own; only reset here
    std::string bundle;           // model-table id of the template; its last "_" piece names a bone
    float duration = 0;           // seconds until the effect ends by itself; <= 0: until removed
    float offset_height = 0;
    float offset_forward = 0;
    int32_t shaker_force = 0;     // 0: shake only for the main player's (or no caster's) effects
    int32_t shaker_type = 0;      // 0 none, 1 vertical, 2 any direction, 3 depth
    float shaker_delay = 0;       // seconds
    float shaker_timer = 0;       // length of the any-direction shake, seconds
    std::string shaker_repeat;    // comma-separated start times of repeated shakes, seconds
    float shader_amplitude = 0;
    std::string arguments;        // JSON object of kind-specific arguments
    engine::Color color;          // particle start colour; all four 0 keeps the template's
    engine::Vector3 rotate;       // local Euler rotation of the template object, degrees
    bool isRandom = false;        // turn by a random yaw
    int32_t showType = 0;         // 1 counted while shown; 2 no template (an empty object)
    float moveSpeed = 0;          // growth speed of a line effect
    int32_t poolType = 0;         // a VelaBundle::PoolType value
    int32_t poolCount = 0;        // copies the template's pool makes up front
    int32_t poolUserInterval = 0; // use interval handed to the pool, minutes
    bool _isDispose = false;      // set by Dispose

    bool IsDispose() const { return _isDispose; }
    // Every field from uniqueID to poolUserInterval back to zero, false or empty; _isDispose set.
    void Dispose();

    // How many live effects hold the record.
    int32_t EffectHolds() const { return effectHolds_; }

private:
    friend class SimpleEffect;
    friend class EffectMgr;
    int32_t effectHolds_ = 0;
};
