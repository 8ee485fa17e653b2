#pragma once
// Plays the states of an animator controller: per layer the current state (by its full-path
// hash), its normalised time, and during a cross-fade the next state and its time; bool, int,
// float and trigger parameters, damped floats, transitions on parameter conditions or exit
// times, and the clip events of the playing states sent to the components of its object.
//
// Play and CrossFade ask for a state; like the engine's animator, the request takes effect at
// the next evaluation: the component's own frame update while it is enabled, or an explicit
// Update(dt) (Update(0) applies it at once). A controller, when one is set, supplies the states
// (the default state is the first current state), clip lengths for the normalised time, the
// declared parameters and the transitions; without one, the description field "state" names the
// first state, every requested state is accepted and any parameter name is taken. Nothing is
// posed or skinned. Main thread.
//
// Evaluation of one layer, in order: a requested play or cross-fade is applied (and no
// transition is tried on that evaluation); otherwise, outside a cross-fade, the any-state
// transitions and then the current state's are tried in list order and the first whose
// conditions hold (and whose exit time is reached) starts a cross-fade of its duration, using
// up the triggers it tested; then the current (and next) state's time advances by
// deltaTime x speed / clip length, and a finished cross-fade makes the next state current.
// Clip events whose time the playing clip passed, [previous, new) (a clip that does not loop
// also fires the events at its very end, once), are sent afterwards, in order, through
// SendMessage(functionName, argument) whose argument refers to the animator; the receiver reads
// the event with Animator::EventOf(argument) during the call (no copy is made). A handler may
// play, cross-fade or set parameters (the request waits for the next evaluation). An event
// that no component of the object receives is logged as an error, as the engine does.
//
// Damped floats: SetFloat(name, target, dampTime, deltaTime) moves the value along a critically
// damped spring (the smooth-damp of Game Programming Gems 4, 1.10) with a velocity kept per
// parameter: omega = 2 / dampTime, x = omega * dt, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3),
// change = value - target, temp = (velocity + omega * change) * dt,
// velocity = (velocity - omega * temp) * e, value = target + (change + temp) * e. The value
// approaches the target without overshoot, reaching about 98 % of the step after 2 x dampTime;
// a dampTime of 0 or less sets the target at once. An immediate SetFloat zeroes the velocity.
//
// Description: {"type": "Animator", "state": "Idle", "controller": "role_base", "logWarnings": true}
// "controller" names an animator controller asset of a loaded bundle (a dependency of the
// model's bundle); it is looked up when the component awakes, and a missing one is logged.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Variant.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class AnimatorController;
class AnimatorOverrideController;
struct AnimationEvent;
struct AnimatorLayer;
struct AnimatorState;

// What a layer plays: the state's hashes, its normalised time (past 1 for a clip that does not
// loop and has ended; counting whole loops for one that does), clip length [s] and speed.
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    // Whether name is this state's short name or its full path ("Base Layer.Idle").
    bool IsName(const std::string& name) const;
};

class Animator : public Component {
public:
    static constexpr const char* kBaseLayer = "Base Layer";

    // A name's 32-bit hash (FNV-1a of its UTF-8 bytes, as a signed int); 0 for "".
    static int32_t StringToHash(const std::string& name);
    // The full-path hash of a layer-0 state: StringToHash("Base Layer." + stateName).
    static int32_t StateHash(const std::string& stateName);

    Animator();

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Sets the controller; each layer's current state becomes its default state (none for null),
    // the parameters take their declared defaults and any override layer is dropped.
    void SetController(std::shared_ptr<AnimatorController> controller);
    // Installs an override layer (its base becomes the controller, as SetController); null removes it.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const { return overrides_; }
    // Whether a controller (an animation graph) is bound.
    bool hasBoundPlayables() const { return controller_ != nullptr; }
    int32_t layerCount() const;

    // ---- parameters: with a controller, a name it does not declare, or of another type, is
    // refused (a warning when logWarnings is on) ----
    void SetFloat(const std::string& name, float value);
    // Damped towards value; see the formula above. deltaTime [s, >= 0].
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    void SetInteger(const std::string& name, int32_t value);
    void SetBool(const std::string& name, bool value);
    // A trigger stays set until a transition uses it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // 0 / false for a parameter never set.
    float GetFloat(const std::string& name) const;
    int32_t GetInteger(const std::string& name) const;
    // A bool's value, or whether a trigger is set.
    bool GetBool(const std::string& name) const;

    // Requests the state of that full-path hash on the layer at normalizedTime [0..1]. A layer
    // outside the controller's (layer 0 only without one), or (with a controller) a hash that
    // names none of the layer's states, is refused, with a warning when logWarnings is on.
    void Play(int32_t stateHash, int32_t layer = 0, float normalizedTime = 0);
    void Play(const std::string& stateName, int32_t layer = 0, float normalizedTime = 0);
    // Requests a cross-fade to the state over duration seconds [>= 0], starting it at
    // normalizedTimeOffset; refused as Play is. A duration of 0 is a Play.
    void CrossFadeInFixedTime(const std::string& stateName, float duration, int32_t layer = 0,
                              float normalizedTimeOffset = 0);
    // The same with the duration in units of the current state's clip length.
    void CrossFade(const std::string& stateName, float normalizedDuration, int32_t layer = 0,
                   float normalizedTimeOffset = 0);
    // Evaluates now (see above), deltaTime [s, >= 0].
    void Update(float deltaTime);

    // The full-path hash of layer 0's current state; 0 before any state.
    int32_t currentStateFullPathHash() const;
    float normalizedTime() const;
    bool hasPendingPlay() const;
    // Layer's current state; a default info for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // Layer's next state during a cross-fade; a default info (hash 0) otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;

    // Sends one clip event to the object's components at once, as the clip would (a test hook
    // and the way tools raise an event by hand). Returns whether any component received it.
    bool RaiseEvent(const AnimationEvent& event);
    // The event being sent, from a clip-event receiver's argument; null when the argument is not
    // an animator raising an event (a message sent by other code).
    static const AnimationEvent* EventOf(const Variant& argument);

    bool logWarnings() const { return logWarnings_; }
    void SetLogWarnings(bool on) { logWarnings_ = on; }

protected:
    void Update() override;
    // "state": the first state's name (no controller); "controller": asset name; "logWarnings": bool.
    void OnDeserialize(const json::Value& fields) override;
    void Awake() override;

private:
    struct Parameter {
        int kind = 0;  // AnimatorParameterType's value; 0 while untyped (no controller, never set)
        float value = 0;  // floats; ints and bools as numbers; a set trigger as 1
        float velocity = 0;  // of the damped float
    };
    struct LayerPlay {
        const AnimatorLayer* layer = nullptr;  // null without a controller
        std::vector<int32_t> hashes;           // full-path hash of each state
        int32_t current = -1, next = -1;       // state indices in the layer
        int32_t currentHash = 0, nextHash = 0;
        float time = 0, nextTime = 0;          // normalised
        float fadeDuration = 0, fadeElapsed = 0;  // seconds
        bool pending = false;
        int32_t pendingHash = 0;
        float pendingDuration = 0, pendingOffset = 0;
        bool pendingNormalized = false;
    };
    Parameter* parameter(const std::string& name, int kind, bool forWrite);
    const Parameter* findParameter(const std::string& name) const;
    bool request(int32_t layer, int32_t stateHash, float duration, bool normalizedDuration, float offset);
    void evaluateLayer(LayerPlay& play, float deltaTime);
    bool tryTransitions(LayerPlay& play);
    void advance(LayerPlay& play, int32_t index, float& time, float deltaTime);
    float stateLength(const LayerPlay& play, int32_t index) const;
    bool stateLoops(const LayerPlay& play, int32_t index) const;
    const std::vector<AnimationEvent>* stateEvents(const LayerPlay& play, int32_t index) const;
    AnimatorStateInfo info(const LayerPlay& play, int32_t index, int32_t hash, float time) const;
    void warn(const std::string& message) const;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<LayerPlay> layers_;
    std::vector<const AnimationEvent*> firing_;  // reused: the events of one evaluation
    const AnimationEvent* raising_ = nullptr;     // the event RaiseEvent is sending
    std::vector<Ref<Component>> receivers_;       // RaiseEvent's snapshot storage, reused
    std::string controllerName_;                  // from the description, resolved in Awake
    bool logWarnings_ = true;
};

}  // namespace engine
