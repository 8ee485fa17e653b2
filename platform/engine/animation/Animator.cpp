// Layout: one LayerPlay per controller layer (one bare layer without a controller) holds the
// current and next state as indices into the layer's state list, with their full-path hashes
// worked out once when the controller is set, so a frame's evaluation compares integers and
// allocates nothing. Parameters live in one map by name; the controller's declarations type
// them. Clip events are gathered into a reused list during the evaluation and sent after it,
// so a receiver that plays, cross-fades or even swaps the controller never invalidates the
// walk over the states.
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/AnimatorOverrideController.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
// parameter() reads kind 0 as not yet typed, so none of these values may be 0.
constexpr int kFloat = static_cast<int>(AnimatorParameterType::Float);
constexpr int kInt = static_cast<int>(AnimatorParameterType::Int);
constexpr int kBool = static_cast<int>(AnimatorParameterType::Bool);
constexpr int kTrigger = static_cast<int>(AnimatorParameterType::Trigger);
constexpr int kMaxLoopsPerStep = 16;  // clip events of a looping clip fired in one evaluation, at most
constexpr float kFadeEpsilon = 1e-5f;  // a fade ends on the frame whose summed steps reach it

const char* KindName(int kind) {
    switch (kind) {
        case kFloat: return "Float";
        case kInt: return "Int";
        case kBool: return "Bool";
        case kTrigger: return "Trigger";
        default: return "untyped";
    }
}
}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int32_t h = Animator::StringToHash(name);
    // Matches the bare state name or the full path with its layer. Hash 0 means no name, so an
    // empty name does not match an info whose hashes are still 0.
    return h != 0 && (h == shortNameHash || h == fullPathHash);
}

// 32-bit FNV-1a over the bytes of the name, with the product wrapping modulo 2^32. The loop
// variable is unsigned because a signed char would sign-extend bytes from 0x80 up and change the
// hash. The result may be negative.
int32_t Animator::StringToHash(const std::string& name) {
    if (name.empty()) return 0;
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int32_t Animator::StateHash(const std::string& stateName) {
    return StringToHash(std::string(kBaseLayer) + "." + stateName);
}

// One bare layer lets the readers that use layers_.front() work before a controller is set.
Animator::Animator() { layers_.resize(1); }

// The switch silences only the warnings sent through here; the error for an unreceived clip event
// and the warning for a controller not found in Awake are logged regardless.
void Animator::warn(const std::string& message) const {
    if (logWarnings_) Debug::LogWarning(message + " on '" + name() + "'");
}

// Starts over: overrides, parameter values, pending requests and running fades are dropped, even
// when the same controller is set again. Without a controller one bare layer remains, which
// accepts any state hash.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    overrides_.reset();
    layers_.clear();
    parameters_.clear();
    if (!controller_) {
        layers_.resize(1);
        return;
    }
    for (const AnimatorControllerParameter& p : controller_->parameters()) {
        Parameter& q = parameters_[p.name];
        q.kind = static_cast<int>(p.type);
        // All kinds share one float: an Int is converted, a Bool is 1 or 0, and a Trigger starts
        // unset.
        q.value = p.type == AnimatorParameterType::Float  ? p.defaultFloat
                  : p.type == AnimatorParameterType::Int  ? static_cast<float>(p.defaultInt)
                  : p.type == AnimatorParameterType::Bool ? (p.defaultBool ? 1.0f : 0.0f)
                                                          : 0.0f;
    }
    for (const AnimatorLayer& layer : controller_->layers()) {
        LayerPlay play;
        // A plain pointer into the controller, valid only while controller_ holds it; layers_ must
        // be rebuilt whenever the controller changes.
        play.layer = &layer;
        for (size_t i = 0; i < layer.states.size(); ++i) {
            // hashes[i] belongs to states[i]. Requests and transitions use an index found in one
            // list to read the other, so both must keep the same order and length.
            play.hashes.push_back(StringToHash(layer.name + "." + layer.states[i].name));
            if (layer.states[i].name == layer.defaultState) {
                play.current = static_cast<int32_t>(i);
                play.currentHash = play.hashes.back();
            }
        }
        layers_.push_back(std::move(play));
    }
}

// Null returns to the clip data of the controller's own states and leaves the playing states as
// they are.
void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    if (!overrides) {
        overrides_.reset();
        return;
    }
    // With the same controller the layers play on and only the clips change. Otherwise
    // SetController restarts them, and since it also clears overrides_, the new overrides are
    // stored after it.
    if (overrides->runtimeAnimatorController() != controller_) SetController(overrides->runtimeAnimatorController());
    overrides_ = std::move(overrides);
}

int32_t Animator::layerCount() const { return static_cast<int32_t>(layers_.size()); }

// ---- parameters ----

const Animator::Parameter* Animator::findParameter(const std::string& name) const {
    auto at = parameters_.find(name);
    return at == parameters_.end() ? nullptr : &at->second;
}

// Looks a parameter up for typed use. With a controller only declared names exist; without one,
// the first write creates the parameter and fixes its kind. SetFloat("speed", 1) followed by
// SetBool("speed", true) is then refused with a warning and the value stays 1.
Animator::Parameter* Animator::parameter(const std::string& name, int kind, bool forWrite) {
    auto at = parameters_.find(name);
    if (at == parameters_.end()) {
        if (controller_) {
            warn("Animator: Parameter '" + name + "' does not exist");
            return nullptr;
        }
        if (!forWrite) return nullptr;
        at = parameters_.emplace(name, Parameter{}).first;
    }
    Parameter& p = at->second;
    if (p.kind == 0 && !controller_) p.kind = kind;
    // The one mismatch let through is reading a Trigger as a Bool; writing it as a Bool is
    // refused.
    if (p.kind != kind && !(p.kind == kTrigger && kind == kBool && !forWrite)) {
        warn(std::string("Animator: Parameter '") + name + "' is a " + KindName(p.kind) + ", not a " + KindName(kind));
        return nullptr;
    }
    return &p;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = parameter(name, kFloat, true)) {
        p->value = value;
        // A direct set also ends the motion of the damped overload, so a later damped call starts
        // from rest.
        p->velocity = 0;
    }
}

// Moves the value towards the target like a critically damped spring, keeping its velocity between
// calls, so it is meant to be called every frame.
void Animator::SetFloat(const std::string& name, float target, float dampTime, float deltaTime) {
    Parameter* p = parameter(name, kFloat, true);
    if (!p) return;
    // No usable damping time means a jump to the target; it also keeps the division below away
    // from zero.
    if (dampTime <= 0 || !std::isfinite(dampTime)) {
        p->value = target;
        p->velocity = 0;
        return;
    }
    const float dt = std::max(0.0f, deltaTime);
    const float omega = 2.0f / dampTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x). From value 0 at rest to target 1 with dampTime 0.1
    // and deltaTime 0.05, x is 1 and e about 0.368, so the value becomes 1 - 2 * 0.368 = 0.26 and
    // the velocity about 7.4.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p->value - target;
    const float temp = (p->velocity + omega * change) * dt;
    p->velocity = (p->velocity - omega * temp) * e;
    p->value = target + (change + temp) * e;
}

void Animator::SetInteger(const std::string& name, int32_t value) {
    if (Parameter* p = parameter(name, kInt, true)) p->value = static_cast<float>(value);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = parameter(name, kBool, true)) p->value = value ? 1.0f : 0.0f;
}

// The trigger stays set over frames until a transition that has it as a condition fires, or
// ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = parameter(name, kTrigger, true)) p->value = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = parameter(name, kTrigger, true)) p->value = 0;
}

// The getters stay silent: a missing name or another kind reads as 0 or false, with no warning,
// unlike the setters.
float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = findParameter(name);
    return p && p->kind == kFloat ? p->value : 0.0f;
}

int32_t Animator::GetInteger(const std::string& name) const {
    const Parameter* p = findParameter(name);
    return p && p->kind == kInt ? static_cast<int32_t>(p->value) : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = findParameter(name);
    return p && (p->kind == kBool || p->kind == kTrigger) && p->value != 0;
}

// ---- playing ----

bool Animator::request(int32_t layer, int32_t stateHash, float duration, bool normalizedDuration, float offset) {
    const bool layerOk = layer >= 0 && layer < layerCount();
    // A layer with a controller accepts only hashes of its own states; a bare layer has no list to
    // check against and takes any hash.
    const bool stateOk =
        layerOk && (!controller_ || std::find(layers_[layer].hashes.begin(), layers_[layer].hashes.end(), stateHash) !=
                                        layers_[layer].hashes.end());
    if (!stateOk) {
        warn("Animator.Play: State could not be found (hash " + std::to_string(stateHash) + ", layer " +
             std::to_string(layer) + ")");
        return false;
    }
    LayerPlay& play = layers_[layer];
    // Only noted here: evaluateLayer applies it on the next Update, so of several requests for a
    // layer before then the last one wins.
    play.pending = true;
    play.pendingHash = stateHash;
    play.pendingDuration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    play.pendingNormalized = normalizedDuration;
    // The offset is a share of the target clip: 0.5 starts it halfway. NaN and infinity are caught
    // first because clamp would pass NaN through.
    play.pendingOffset = std::isfinite(offset) ? std::clamp(offset, 0.0f, 1.0f) : 0.0f;
    return true;
}

void Animator::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    request(layer, stateHash, 0, false, normalizedTime);
}

// The hash covers the layer's name too, so "Run" on a layer named "Arms" is looked up as
// "Arms.Run" and does not match a "Run" of another layer.
void Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime) {
    // A bare layer has no name and uses the base layer's path. A bad index takes the same way, and
    // request then refuses it with a warning.
    if (layer < 0 || layer >= layerCount() || !layers_[layer].layer) {
        Play(StateHash(stateName), layer, normalizedTime);
        return;
    }
    Play(StringToHash(layers_[layer].layer->name + "." + stateName), layer, normalizedTime);
}

// The duration is in seconds here; CrossFade takes it as a share of the current state's length.
void Animator::CrossFadeInFixedTime(const std::string& stateName, float duration, int32_t layer, float offset) {
    const bool named = layer >= 0 && layer < layerCount() && layers_[layer].layer;
    request(layer, StringToHash((named ? layers_[layer].layer->name : std::string(kBaseLayer)) + "." + stateName),
            duration, false, offset);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int32_t layer, float offset) {
    const bool named = layer >= 0 && layer < layerCount() && layers_[layer].layer;
    // The share becomes seconds only when the request is applied, using the state that is current
    // then.
    request(layer, StringToHash((named ? layers_[layer].layer->name : std::string(kBaseLayer)) + "." + stateName),
            normalizedDuration, true, offset);
}

float Animator::stateLength(const LayerPlay& play, int32_t index) const {
    if (!play.layer || index < 0) return 0;
    const AnimatorState& s = play.layer->states[index];
    // An override clip replaces the state's own length; without one for this clip the state's
    // value holds. stateLoops and stateEvents choose the same way, so length, looping and events
    // come from one source.
    const AnimationClip* clip = overrides_ ? overrides_->Get(s.clip) : nullptr;
    return clip ? clip->length() : s.length;
}

bool Animator::stateLoops(const LayerPlay& play, int32_t index) const {
    if (!play.layer || index < 0) return false;
    const AnimatorState& s = play.layer->states[index];
    const AnimationClip* clip = overrides_ ? overrides_->Get(s.clip) : nullptr;
    return clip ? clip->loop() : s.loop;
}

const std::vector<AnimationEvent>* Animator::stateEvents(const LayerPlay& play, int32_t index) const {
    if (!play.layer || index < 0) return nullptr;
    const AnimatorState& s = play.layer->states[index];
    const AnimationClip* clip = overrides_ ? overrides_->Get(s.clip) : nullptr;
    // The pointer leads into the override clip or the controller's state, so it is good only while
    // that owner lives; Update holds both while it sends the events.
    return clip ? &clip->events() : &s.events;
}

// Moves one state's time and gathers the clip events passed. Time counts passes of the clip, not
// seconds, and is not wrapped: 2.25 is a quarter into the third pass.
void Animator::advance(LayerPlay& play, int32_t index, float& time, float deltaTime) {
    const float length = stateLength(play, index);
    // A state without length, such as that of a bare layer, keeps its time; this also guards the
    // division below.
    if (deltaTime <= 0 || length <= 0) return;
    const float speed = play.layer->states[index].speed;
    const float before = time;
    // With length 2 and speed 1, a step of 0.1 s adds 0.05. A speed of 0 or below counts as 1.
    time += deltaTime * (speed > 0 ? speed : 1) / length;
    if (!std::isfinite(time)) time = before;  // an absurd step leaves the clip where it was
    const std::vector<AnimationEvent>* events = stateEvents(play, index);
    if (!events || events->empty()) return;
    // Clip seconds: [a, b) of the whole play, cut into cycles of the clip.
    const double a = static_cast<double>(before) * length, b = static_cast<double>(time) * length;
    if (!stateLoops(play, index)) {
        if (a >= length) return;
        // The step that reaches the end also takes events lying exactly on it: with length 1, a
        // step from 0.9 to 1.0 fires an event at 1.0. The next step starts at or past the length
        // and returns above, so it does not fire twice.
        const bool ends = b >= length;
        for (const AnimationEvent& e : *events)
            if (e.time >= a && (e.time < b || (ends && e.time <= length))) firing_.push_back(&e);
        return;
    }
    // Whole cycles counted in doubles: a huge step or a tiny clip never overflows an integer.
    const double first = std::floor(a / length);
    const double last = std::min(std::floor(b / length), first + kMaxLoopsPerStep);
    if (!std::isfinite(first) || !std::isfinite(last)) return;
    // Each cycle shifts the event times by its start. With length 1, a step from 1.9 to 2.1 visits
    // cycles 1 and 2, and an event at 0.05 fires as 2.05. Since b is excluded here and included as
    // the next step's a, an event on the border fires once.
    for (double k = first; k <= last; k += 1) {
        const double start = k * length;
        for (const AnimationEvent& e : *events) {
            const double at = start + e.time;
            if (at >= a && at < b && e.time < length) firing_.push_back(&e);
        }
    }
}

// Takes the first transition that holds, in declared order, with those from any state (empty from)
// before those of the current state.
bool Animator::tryTransitions(LayerPlay& play) {
    if (!play.layer || play.current < 0) return false;
    const std::string& currentName = play.layer->states[play.current].name;
    auto holds = [&](const AnimatorTransition& t) {
        for (const AnimatorCondition& c : t.conditions) {
            const Parameter* p = findParameter(c.parameter);
            // A missing parameter reads as 0, so IfNot holds for it and If does not.
            const float v = p ? p->value : 0.0f;
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If: ok = v != 0; break;
                case AnimatorConditionMode::IfNot: ok = v == 0; break;
                case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
                case AnimatorConditionMode::Less: ok = v < c.threshold; break;
                case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
                case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
            }
            if (!ok) return false;
        }
        // Since time is not wrapped, an exit time of 0.9 is met from the first pass's 90 percent
        // on, and one of 2.5 midway through the third pass.
        return !t.hasExitTime || play.time >= t.exitTime;
    };
    auto fire = [&](const AnimatorTransition& t) {
        // Only the triggers named by the transition taken are used up; others stay set for later
        // frames. Layers are evaluated in order, so a trigger used by one layer already reads as
        // unset for those after it.
        for (const AnimatorCondition& c : t.conditions) {
            auto at = parameters_.find(c.parameter);
            if (at != parameters_.end() && at->second.kind == kTrigger) at->second.value = 0;
        }
        for (size_t i = 0; i < play.layer->states.size(); ++i)
            if (play.layer->states[i].name == t.to) {
                // Without a duration the state switches before evaluateLayer advances it, so the
                // new state already receives this frame's step.
                if (t.duration <= 0) {
                    play.current = static_cast<int32_t>(i);
                    play.currentHash = play.hashes[i];
                    play.time = 0;
                } else {
                    play.next = static_cast<int32_t>(i);
                    play.nextHash = play.hashes[i];
                    play.nextTime = 0;
                    play.fadeDuration = t.duration;
                    play.fadeElapsed = 0;
                }
                break;
            }
        return true;
    };
    for (const AnimatorTransition& t : play.layer->transitions)
        if (t.from.empty() && (t.to != currentName || t.canTransitionToSelf) && holds(t)) return fire(t);
    for (const AnimatorTransition& t : play.layer->transitions)
        if (t.from == currentName && holds(t)) return fire(t);
    return false;
}

// One frame of a layer: apply a request or else look for a transition, then advance the playing
// states, then finish a fade that is due. A request takes the place of the transition check for
// that frame.
void Animator::evaluateLayer(LayerPlay& play, float deltaTime) {
    if (play.pending) {
        play.pending = false;
        int32_t index = -1;
        for (size_t i = 0; i < play.hashes.size(); ++i)
            if (play.hashes[i] == play.pendingHash) index = static_cast<int32_t>(i);
        float duration = play.pendingDuration;
        // A share of 0.25 with a current clip of 2 s makes a fade of 0.5 s; a current state
        // without length gives 0 and so a direct switch.
        if (play.pendingNormalized) duration *= stateLength(play, play.current);
        // A fade needs a state to leave and a layer with states; otherwise the request switches at
        // once and drops any running fade.
        if (duration <= 0 || play.current < 0 || !play.layer) {
            play.current = index;
            play.currentHash = play.pendingHash;
            play.time = play.pendingOffset;
            play.next = -1;
            play.nextHash = 0;
        } else {
            // A request during a fade replaces its target and restarts its clock, while the
            // current state plays on from where it is.
            play.next = index;
            play.nextHash = play.pendingHash;
            play.nextTime = play.pendingOffset;
            play.fadeDuration = duration;
            play.fadeElapsed = 0;
        }
    } else if (play.next < 0) {
        // Transitions are checked only outside a fade, so a running fade can be cut short by a
        // request but not by a condition.
        tryTransitions(play);
    }
    advance(play, play.current, play.time, deltaTime);
    if (play.next >= 0) {
        advance(play, play.next, play.nextTime, deltaTime);
        // The frame that starts a fade already counts: with steps of 0.1 s, a fade of 0.25 s ends
        // on the third frame, at 0.3.
        play.fadeElapsed += std::max(0.0f, deltaTime);
        if (play.fadeElapsed + kFadeEpsilon >= play.fadeDuration) {
            play.current = play.next;
            play.currentHash = play.nextHash;
            // The target keeps the time it gained during the fade, so its clip does not jump back
            // when it becomes current.
            play.time = play.nextTime;
            play.next = -1;
            play.nextHash = 0;
        }
    }
}

void Animator::Update(float deltaTime) {
    firing_.clear();
    const std::shared_ptr<AnimatorController> keep = controller_;  // events refer into it
    // The gathered pointers may lead into clips reached through the overrides, so these too must
    // outlive a receiver that replaces them.
    const std::shared_ptr<AnimatorOverrideController> keepOverrides = overrides_;
    for (LayerPlay& play : layers_) evaluateLayer(play, deltaTime);
    if (firing_.empty()) return;
    // Copies: a receiver may swap the controller or raise events itself.
    std::vector<const AnimationEvent*> events;
    // Taking the list out leaves firing_ empty, so a receiver that calls Update on this animator
    // does not clear the list being walked.
    events.swap(firing_);
    for (const AnimationEvent* e : events)
        if (!RaiseEvent(*e) && gameObject() && !e->functionName.empty())
            // As the engine does: a clip event that no component of the object receives is an error.
            Debug::LogError("'" + gameObject()->name() + "' AnimationEvent '" + e->functionName +
                            "' has no receiver: no component of the object answers to it");
    events.clear();
    if (firing_.empty()) firing_.swap(events);  // keep the storage for the next evaluation
}

void Animator::Update() { Update(Time::deltaTime()); }

bool Animator::RaiseEvent(const AnimationEvent& event) {
    if (!gameObject() || event.functionName.empty()) return false;
    // SendMessage's walk over a snapshot of the object's components, with the snapshot kept
    // between events (a receiver that raises another event gets a fresh one), so a frame's clip
    // events allocate nothing.
    const AnimationEvent* outer = raising_;
    // EventOf finds the event through this pointer. It is set only during the sending, and the
    // outer event is put back at the end so that nested calls unwind correctly.
    raising_ = &event;
    std::vector<Ref<Component>> snapshot;
    // Taking the storage out of the member leaves a nested call an empty list of its own, and the
    // walk below is not disturbed by it.
    snapshot.swap(receivers_);
    snapshot.clear();
    // A receiver may add or remove components, so the walk uses these references instead of the
    // live list and skips one that has become null by its turn.
    for (const auto& c : gameObject()->components()) snapshot.emplace_back(c.get());
    const Variant argument(static_cast<Object*>(this));
    // One receiver does not end the walk: every component still present gets the message, and the
    // result tells whether at least one answered.
    bool any = false;
    for (const Ref<Component>& ref : snapshot)
        if (Component* c = ref.get()) any |= c->ReceiveMessage(event.functionName, argument);
    snapshot.clear();
    // A nested call may have left its own storage here; the larger of the two is kept, already
    // emptied of references.
    if (receivers_.capacity() < snapshot.capacity()) receivers_.swap(snapshot);
    raising_ = outer;
    return any;
}

// Lets a receiver get the event from its message argument, which is the animator itself. Null for
// other arguments and once the sending is over, so the pointer must not be kept.
const AnimationEvent* Animator::EventOf(const Variant& argument) {
    if (argument.kind() != Variant::Kind::Object) return nullptr;
    const Animator* animator = dynamic_cast<const Animator*>(argument.AsObject());
    return animator ? animator->raising_ : nullptr;
}

// ---- reading ----

AnimatorStateInfo Animator::info(const LayerPlay& play, int32_t index, int32_t hash, float time) const {
    AnimatorStateInfo i;
    i.fullPathHash = hash;
    i.normalizedTime = time;
    // A bare layer knows only the requested hash and the time, so the other fields keep their
    // defaults.
    if (play.layer && index >= 0) {
        const AnimatorState& s = play.layer->states[index];
        i.shortNameHash = StringToHash(s.name);
        i.length = stateLength(play, index);
        i.speed = s.speed;
        i.loop = stateLoops(play, index);
    }
    return i;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerPlay& play = layers_[layer];
    return info(play, play.current, play.currentHash, play.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    // Outside a fade there is no next state and a default info is returned.
    if (layer < 0 || layer >= layerCount() || layers_[layer].next < 0) return {};
    const LayerPlay& play = layers_[layer];
    return info(play, play.next, play.nextHash, play.nextTime);
}

bool Animator::IsInTransition(int32_t layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

int32_t Animator::currentStateFullPathHash() const { return layers_.front().currentHash; }
float Animator::normalizedTime() const { return layers_.front().time; }
// Until the next Update applies the request, the readers above still report the old state.
bool Animator::hasPendingPlay() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const LayerPlay& p) { return p.pending; });
}

void Animator::OnDeserialize(const json::Value& fields) {
    const std::string state = json::ReadString(fields, "state", "");
    // Sets only the hash, which serves an animator without a controller; SetController rebuilds
    // the layers and with them this value.
    if (!state.empty()) layers_.front().currentHash = StateHash(state);
    logWarnings_ = json::ReadBool(fields, "logWarnings", logWarnings_);
    controllerName_ = json::ReadString(fields, "controller", "");
}

void Animator::Awake() {
    // A controller set from code before Awake wins over the name in the description.
    if (controller_ || controllerName_.empty()) return;
    if (auto controller = AssetBundle::FindLoadedAsset<AnimatorController>(controllerName_))
        SetController(std::move(controller));
    else
        Debug::LogWarning("Animator: controller '" + controllerName_ + "' is in no loaded bundle on '" + name() + "'");
}

}  // namespace engine
