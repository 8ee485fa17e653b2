#pragma once
// Plays the states of an animator controller on layer 0: the current state (by its full-path
// hash), its normalised time, float parameters, and a flag that says whether misuse is logged.
//
// Play asks for a state; like the engine's animator, the request takes effect at the next
// evaluation: the component's own frame update while it is enabled, or an explicit Update(dt)
// (Update(0) applies it at once). A controller, when one is set, supplies the states (the
// default state is the first current state) and clip lengths for the normalised time; without
// one, the description field "state" names the first state and every requested state is
// accepted. Nothing is posed or skinned. Main thread.
//
// Description: {"type": "Animator", "state": "Idle", "logWarnings": true}
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/scene/Component.h"

namespace engine {

class AnimatorController;

class Animator : public Component {
public:
    static constexpr const char* kBaseLayer = "Base Layer";

    // A name's 32-bit hash (FNV-1a of its UTF-8 bytes, as a signed int); 0 for "".
    static int32_t StringToHash(const std::string& name);
    // The full-path hash of a layer-0 state: StringToHash("Base Layer." + stateName).
    static int32_t StateHash(const std::string& stateName);

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Sets the controller; the current state becomes its default state (none for null).
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 for a parameter never set.
    float GetFloat(const std::string& name) const;

    // Requests the state of that full-path hash on layer 0 at normalizedTime [0..1]. Another
    // layer, or (with a controller) a hash that names none of its states, is refused, with a
    // warning when logWarnings is on.
    void Play(int32_t stateHash, int32_t layer = 0, float normalizedTime = 0);
    void Play(const std::string& stateName, int32_t layer = 0, float normalizedTime = 0) {
        Play(StateHash(stateName), layer, normalizedTime);
    }
    // Evaluates now: applies a requested state, then advances the normalised time by
    // deltaTime [s, >= 0] over the state's clip length (when the controller gives one).
    void Update(float deltaTime);

    // The full-path hash of layer 0's current state; 0 before any state.
    int32_t currentStateFullPathHash() const { return currentHash_; }
    float normalizedTime() const { return normalizedTime_; }
    bool hasPendingPlay() const { return pending_; }

    bool logWarnings() const { return logWarnings_; }
    void SetLogWarnings(bool on) { logWarnings_ = on; }

protected:
    void Update() override;
    // "state": the first state's name (no controller); "logWarnings": bool.
    void OnDeserialize(const json::Value& fields) override;

private:
    float clipLength(int32_t hash) const;

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, float> floats_;
    int32_t currentHash_ = 0;
    float normalizedTime_ = 0;
    bool pending_ = false;
    int32_t pendingHash_ = 0;
    float pendingTime_ = 0;
    bool logWarnings_ = true;
};

}  // namespace engine
