// The animator: a requested state takes effect at the next evaluation (an explicit Update(0)
// or the frame update while enabled), a controller's states bound what may be played, and the
// warnings flag decides whether a refused play is logged.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorOverrideController.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

using AnimatorTest = noxtest::EngineTest;

// No controller is set here, so any state name can be played and any parameter name is accepted
// without being declared.
TEST_F(AnimatorTest, PlayTakesEffectAtTheNextEvaluation) {
    RegisterBuiltinComponents();
    // The description names the component by its type, so the built-in components are registered
    // before the prefab is built.
    auto description = json::Parse(R"({"name":"m","components":[{"type":"Animator","state":"Idle"}]})");
    GameObject* go = PrefabBuilder::Build(*description);
    auto* animator = go->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));
    // StateHash puts the base layer's name before the state, so it equals the hash of the full
    // path and can be compared with currentStateFullPathHash.
    EXPECT_EQ(Animator::StateHash("Idle"), Animator::StringToHash("Base Layer.Idle"));

    animator->Play("Run");
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));
    // A step of zero applies the pending request without moving any clock, which is why the tests
    // use it to settle a state.
    animator->Update(0);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Run"));

    animator->SetEnabled(false);  // a disabled animator does not evaluate by itself
    animator->Play("Idle");
    Frames(2);
    // The two frames leave the request pending rather than dropping it, so it takes effect on the
    // first frame after the animator is enabled again.
    EXPECT_TRUE(animator->hasPendingPlay());
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));

    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    // A parameter that was never set reads as zero.
    EXPECT_FLOAT_EQ(animator->GetFloat("never"), 0);
}

TEST_F(AnimatorTest, AControllerBoundsTheStatesAndAdvancesNormalisedTime) {
    std::string error;
    auto controller = AnimatorController::FromDescription(
        "c", *json::Parse(R"({"defaultState":"idle","states":[{"name":"idle","length":2,"loop":true},{"name":"hit","length":1}]})"),
        error);
    ASSERT_NE(controller, nullptr) << error;
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    // Setting the controller enters its default state at once, with no evaluation in between.
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("idle"));
    animator->Update(1);
    // One second of a two second clip is 1 / 2 = 0.5. Normalised time counts clip lengths, not
    // seconds.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    // With a controller set, a hash it does not list is refused at the call and leaves nothing
    // pending.
    animator->Play(Animator::StateHash("missing"));
    EXPECT_TRUE(HasLog(LogType::Warning, "State could not be found"));
    animator->Play("hit", 1);  // only layer 0
    EXPECT_FALSE(animator->hasPendingPlay());

    // The warning from the refused play above has to go first, or the count of zero below would
    // fail.
    log.clear();
    animator->SetLogWarnings(false);
    animator->Play(Animator::StateHash("missing"));
    EXPECT_EQ(CountLog(LogType::Warning), 0);
    // The third argument is the normalised start time. Update(0) then enters the state without
    // adding to it, so 0.25 is read back exactly.
    animator->Play("hit", 0, 0.25f);
    animator->Update(0);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("hit"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
}

// ---- parameters, transitions, cross-fades and clip events ----

namespace {
// A role-like controller: idle and run blend on "speed", a one-shot attack leaves at its end,
// "dead" fires from any state; idle loops over 1 s with a step event at 0.45 s, attack (0.6 s)
// raises its hit at 0.3 s and its end event at 0.6 s.
constexpr const char* kRoleController = R"({
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "action", "type": "Float"},
                 {"name": "dead", "type": "Trigger"}, {"name": "armed", "type": "Bool", "default": true},
                 {"name": "combo", "type": "Int", "default": 2}],
  "defaultState": "idle",
  "states": [{"name": "idle", "length": 1, "loop": true, "events": [{"time": 0.45, "function": "OnStep", "string": "l"}]},
             {"name": "run", "length": 0.5, "loop": true, "speed": 2},
             {"name": "attack", "length": 0.6, "events": [{"time": 0.3, "function": "OnHit", "int": 7},
                                                         {"time": 0.6, "function": "OnEnd"}]},
             {"name": "dead", "length": 1}],
  "transitions": [{"to": "dead", "conditions": [{"parameter": "dead", "mode": "If"}]},
                  {"from": "idle", "to": "run", "duration": 0.1, "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]},
                  {"from": "run", "to": "idle", "duration": 0.1, "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.5}]},
                  {"from": "idle", "to": "attack", "conditions": [{"parameter": "action", "mode": "Equals", "threshold": 1}]},
                  {"from": "attack", "to": "idle", "exitTime": 1, "duration": 0.2}],
  "layers": [{"name": "Upper", "states": [{"name": "wave", "length": 2, "loop": true}]}]
})";

// Uses EXPECT because ASSERT needs a function returning void. A broken description therefore comes
// back as null after the failure is recorded.
std::shared_ptr<AnimatorController> RoleController() {
    std::string error;
    auto controller = AnimatorController::FromDescription("role", *json::Parse(kRoleController), error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

// Records the clip events its object receives, with the time of the frame.
struct EventLog {
    // Both lists grow together, one entry per received event, so the same index in names and
    // events means the same event.
    std::vector<std::string> names;
    std::vector<AnimationEvent> events;
    // The handlers keep a pointer to this log, so it must stay at its address and outlive every
    // event the component can still receive.
    void Listen(Component* c, const std::vector<std::string>& methods) {
        for (const std::string& m : methods)
            c->RegisterMessage(m, [this, m](const Variant& a) {
                names.push_back(m);
                // EventOf can give null. An empty event is stored then, which keeps the two lists
                // in step.
                const AnimationEvent* e = Animator::EventOf(a);
                events.push_back(e ? *e : AnimationEvent{});
            });
    }
};

// An empty component that gives EventLog something on the animator's object to register its
// handlers on.
struct Listener : Component {};
}  // namespace

TEST_F(AnimatorTest, TheControllerDescribesLayersParametersAndTransitions) {
    auto controller = RoleController();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->layers().size(), 2u);
    EXPECT_EQ(controller->layers()[1].name, "Upper");
    // The description gives this layer no default state, so its only state is taken.
    EXPECT_EQ(controller->layers()[1].defaultState, "wave");
    EXPECT_EQ(controller->states().size(), 4u);
    // The state names no clip, so the clip name falls back to the state's own name. Overrides are
    // looked up by that name.
    EXPECT_EQ(controller->FindState("run")->clip, "run");
    EXPECT_EQ(controller->FindParameter("combo")->defaultInt, 2);
    EXPECT_EQ(controller->FindParameter("dead")->type, AnimatorParameterType::Trigger);
    EXPECT_EQ(controller->layers()[0].transitions.size(), 5u);
    // Index 4 is the attack to idle entry, the only one with an exitTime. Transitions keep the
    // order of the description.
    EXPECT_TRUE(controller->layers()[0].transitions[4].hasExitTime);

    // Broken descriptions are refused whole, with the reason.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"states":[{"name":"a","length":1}],"transitions":[{"to":"b","exitTime":1}]})", "not listed"},
        {R"({"states":[{"name":"a","length":1}],"transitions":[{"to":"a","conditions":[{"parameter":"x"}]}]})", "declared"},
        {R"({"parameters":[{"name":"s","type":"Float"}],"states":[{"name":"a","length":1}],
             "transitions":[{"to":"a","conditions":[{"parameter":"s","mode":"If"}]}]})", "does not suit"},
        {R"({"states":[{"name":"a","length":1}],"transitions":[{"from":"a","to":"a"}]})", "neither"},
        {R"({"parameters":[{"name":"s","type":"Vector"}],"states":[]})", "type"},
        {R"({"parameters":[{"name":"s"},{"name":"s"}],"states":[]})", "unique"},
        {R"({"states":[],"layers":[{"states":[]}]})", "layer"},
        {R"({"states":[],"layers":[{"name":"U","states":[{"name":"w","length":-1}]}]})", "layer \"U\""},
    };
    // Each text must give null and an error containing the reason beside it. The match is on a
    // fragment, so the wording around it may change.
    for (const auto& [text, reason] : bad) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromDescription("c", *json::Parse(text), error), nullptr) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
}

TEST_F(AnimatorTest, ParametersAreTypedByTheControllerAndMisuseIsRefused) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(RoleController());
    // The defaults can be read as soon as the controller is set, before any evaluation.
    EXPECT_TRUE(animator->GetBool("armed"));  // declared defaults
    EXPECT_EQ(animator->GetInteger("combo"), 2);
    animator->SetInteger("combo", 5);
    animator->SetBool("armed", false);
    EXPECT_EQ(animator->GetInteger("combo"), 5);
    EXPECT_FALSE(animator->GetBool("armed"));

    animator->SetFloat("missing", 1);
    EXPECT_TRUE(HasLog(LogType::Warning, "Parameter 'missing' does not exist"));
    // A setter of the wrong type changes nothing: speed still reads 0 afterwards, not 3.
    animator->SetInteger("speed", 3);  // a float
    EXPECT_TRUE(HasLog(LogType::Warning, "is a Float, not a Int"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
    animator->SetTrigger("dead");
    // A trigger is read through GetBool. No evaluation runs between set and reset, so no
    // transition can use it up first.
    EXPECT_TRUE(animator->GetBool("dead"));
    animator->ResetTrigger("dead");
    EXPECT_FALSE(animator->GetBool("dead"));
}

TEST_F(AnimatorTest, DampedFloatsFollowTheSmoothDampFormula) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    // One step from 0 towards 1 with dampTime 0.12 and dt 1/30, worked by hand.
    const float omega = 2 / 0.12f, dt = 1 / 30.0f, x = omega * dt;
    // Here x = 16.667 / 30 = 0.5556, so e is 1 / 1.7440 = 0.5734. The new value is 1 + (-1 -
    // 0.5556) * 0.5734, about 0.108.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -1, temp = omega * change * dt;
    // The damped overload moves the parameter by one step per call, so it has to be called once
    // per time step. A single call does not reach the target.
    animator->SetFloat("speed", 1, 0.12f, dt);
    EXPECT_NEAR(animator->GetFloat("speed"), 1 + (change + temp) * e, 1e-6);

    float previous = animator->GetFloat("speed");
    for (int i = 0; i < 30; ++i) {  // rises without overshoot, close after 2 x dampTime
        animator->SetFloat("speed", 1, 0.12f, dt);
        EXPECT_GE(animator->GetFloat("speed"), previous);
        EXPECT_LE(animator->GetFloat("speed"), 1.0f);
        previous = animator->GetFloat("speed");
        // With the step before the loop, i == 7 is the ninth step, 9 / 30 = 0.3 s in.
        if (i == 7) EXPECT_GT(previous, 0.9f);
    }
    EXPECT_NEAR(previous, 1, 1e-3);
    animator->SetFloat("speed", 3, 0, dt);  // no damping time: at once
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3);
}

TEST_F(AnimatorTest, CrossFadesReportTheNextStateAndFinishOnTheClock) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(RoleController());
    const int32_t run = Animator::StateHash("run"), idle = Animator::StateHash("idle");

    // The fade time is in seconds, not in clip lengths: 0.2 s is six frames of 1/30 s.
    animator->CrossFadeInFixedTime("run", 0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));  // applied at the next evaluation
    Frames(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    // During a fade the state being left stays current and the target is reported only as next.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, idle);
    AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_EQ(next.fullPathHash, run);
    EXPECT_TRUE(next.IsName("run"));
    EXPECT_TRUE(next.IsName("Base Layer.run"));
    // run: 0.5 s at speed 2, so one frame is 1/30 x 2 / 0.5 of the clip.
    EXPECT_NEAR(next.normalizedTime, (1 / 30.0) * 4, 1e-5);
    Frames(5);  // 6 frames = 0.2 s: the fade is over
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->currentStateFullPathHash(), run);
    // A hash of 0 stands for no state, here because no fade is running.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
    // The state keeps the time it gathered while fading in: 0.2 s * 2 / 0.5 = 0.8, not a restart
    // from 0.
    EXPECT_NEAR(animator->normalizedTime(), 0.2 * 4, 1e-4);

    // The upper layer plays on its own.
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, Animator::StringToHash("Upper.wave"));
    // Six frames are 0.2 s of a two second clip, so 0.1. The fade on layer 0 does not touch this
    // layer's clock.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 6 / 30.0 / 2, 1e-5);
    // A layer index outside the two existing layers gives an empty info.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).fullPathHash, 0);
}

TEST_F(AnimatorTest, TransitionsFollowParametersExitTimesAndTriggers) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(RoleController());
    auto current = [&] { return animator->currentStateFullPathHash(); };

    // 1 is above the 0.5 threshold. Update(0) starts the fade to run but leaves it at its
    // beginning, so IsInTransition can be seen.
    animator->SetFloat("speed", 1);
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The step equals the fade's duration of 0.1 s, so it completes exactly here.
    animator->Update(0.1f);
    EXPECT_EQ(current(), Animator::StateHash("run"));
    animator->SetFloat("speed", 0);
    // One evaluation both starts and finishes a fade when its step covers the whole duration.
    animator->Update(0.1f);
    EXPECT_EQ(current(), Animator::StateHash("idle"));

    animator->SetFloat("action", 1);  // no duration: at once
    animator->Update(0.3f);
    EXPECT_EQ(current(), Animator::StateHash("attack"));
    // Cleared while attack plays, or idle would lead straight back into attack as soon as it
    // became current again.
    animator->SetFloat("action", 0);
    animator->Update(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));  // exit time 1 not reached (0.5)
    animator->Update(0.4f);
    // The 0.2 s and 0.4 s steps add up to the 0.6 s length, so the exit time has been reached. The
    // zero step lets transitions be checked without using up any of the 0.2 s fade.
    animator->Update(0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, Animator::StateHash("idle"));
    // Finishes the fade, so idle is current before the trigger is set.
    animator->Update(0.2f);

    animator->SetTrigger("dead");  // any state, and the trigger is used up
    animator->Update(0);
    EXPECT_EQ(current(), Animator::StateHash("dead"));
    // Taking the transition resets the trigger, so its condition no longer holds on the next
    // evaluation.
    EXPECT_FALSE(animator->GetBool("dead"));
    animator->Update(0);
    EXPECT_EQ(current(), Animator::StateHash("dead"));  // no transition to itself
}

TEST_F(AnimatorTest, ClipEventsReachTheObjectOnTheSimulatedClock) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(RoleController());
    // This local hides the fixture's own log of engine messages for the rest of the test.
    EventLog log;
    log.Listen(go->AddComponent<Listener>(), {"OnStep", "OnHit", "OnEnd"});

    Frames(13);  // 0.433 s of the 1 s idle loop
    EXPECT_TRUE(log.names.empty());
    // Frame 13 ends at 0.433 s and frame 14 at 0.467 s, so the event at 0.45 s falls between them.
    Frames(1);  // crosses 0.45 s
    ASSERT_EQ(log.names.size(), 1u);
    EXPECT_EQ(log.events[0].stringParameter, "l");
    // Now 44 frames, 1.467 s: the only new crossing is at 1.45 s.
    Frames(30);  // one more loop: one more step
    EXPECT_EQ(log.names.size(), 2u);
    // From 1.467 s to 4.467 s the clip passes 2.45, 3.45 and 4.45 s. Each crossing raises its own
    // event even within one step, so 2 + 3 = 5.
    animator->Update(3.0f);  // three loops in one evaluation
    EXPECT_EQ(log.names.size(), 5u);

    log.names.clear();
    log.events.clear();
    animator->Play("attack");
    animator->Update(0);
    // Stops just short of the hit at 0.3 s. The next step reaches 0.31 s and raises it.
    animator->Update(0.29f);
    EXPECT_TRUE(log.names.empty());
    animator->Update(0.02f);
    animator->Update(0.5f);  // past the end of a clip that does not loop: its end event
    // An event placed exactly at the clip's length is still raised when the step runs beyond it:
    // 0.31 + 0.5 = 0.81 s, past 0.6 s.
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnHit", "OnEnd"}));
    EXPECT_EQ(log.events[0].intParameter, 7);
    // The time of a clip that does not loop is not clamped at 1: 0.81 / 0.6 is about 1.35.
    EXPECT_GT(animator->normalizedTime(), 1.0f);
    // Only once; the fade back to idle plays idle's events too.
    animator->Update(0.5f);
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnHit", "OnEnd", "OnStep"}));

    // The test hook raises an event by hand; an object without a receiver reports false.
    AnimationEvent hand;
    // RaiseEvent looks up the receiver by function name, so a name no handler was registered for
    // gives false.
    hand.functionName = "OnEnd";
    EXPECT_TRUE(animator->RaiseEvent(hand));
    hand.functionName = "Nobody";
    EXPECT_FALSE(animator->RaiseEvent(hand));
}

TEST_F(AnimatorTest, AnOverrideClipReplacesTheStateClip) {
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    auto controller = RoleController();
    animator->SetController(controller);
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    AnimationEvent swing;
    swing.time = 0.1f;
    swing.functionName = "OnSwing";
    // The key is the clip name used by the controller, not the name of the replacement. The
    // replacement brings its own length, loop flag and events.
    overrides->Set("idle", std::make_shared<AnimationClip>("idle2", 2.0f, true, std::vector<AnimationEvent>{swing}));
    animator->SetOverrideController(overrides);
    EventLog log;
    log.Listen(go->AddComponent<Listener>(), {"OnStep", "OnSwing"});
    animator->Update(1.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);  // the 2 s clip
    // The 1 s step would have crossed OnStep at 0.45 s in the original clip. Its absence shows
    // that the events are replaced along with the length.
    EXPECT_EQ(log.names, std::vector<std::string>{"OnSwing"});
    // Null removes the override. The animator shares the override object, so the original length
    // shows at once without setting it again.
    overrides->Set("idle", nullptr);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, AClipEventNobodyReceivesIsReportedOncePerFunction) {
    GameObject* go = GameObject::Create("walker");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(RoleController());
    // Four steps make 2 s, which crosses 0.45 s and 1.45 s.
    for (int i = 0; i < 4; ++i) animator->Update(0.5f);  // idle's OnStep fires twice
    EXPECT_EQ(animator->unreceivedEvents(), std::vector<std::string>{"OnStep"});
    int reports = 0;
    // This is the fixture's log. Each matching message adds 1 to the sum, so the same report given
    // twice would show as 2.
    for (const auto& e : log) reports += e.type == LogType::Warning && e.message.find("'OnStep' has no receiver") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // A receiver silences it.
    EventLog heard;
    heard.Listen(go->AddComponent<Listener>(), {"OnHit", "OnEnd"});
    animator->SetFloat("action", 1);
    // 1.2 s covers the 0.6 s attack and its 0.2 s fade out. The action stays at 1, so idle can
    // lead into attack again, but six steps are too few for a second OnHit.
    for (int i = 0; i < 6; ++i) animator->Update(0.2f);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"OnHit", "OnEnd"}));
    // The list still holds OnStep from before. OnHit and OnEnd had a receiver and were not added.
    EXPECT_EQ(animator->unreceivedEvents().size(), 1u);
}
