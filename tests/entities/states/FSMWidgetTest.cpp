// The state machine: the four answers of a change request, pause and replay, Copy, clip events
// for the current state only, requests from inside Complete, disposal, and the argument pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/data/AttackData.h"
#include "entities/states/BaseState.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;

// A state that writes every call into a shared journal ("Run.Execute"), may refuse, and runs
// hooks on Execute and Complete.
class JournalState : public BaseState {
public:
    // The journal is taken by reference and shared by all four states of the fixture, so the order
    // of calls between different states can be read from one list. It has to outlive the states.
    JournalState(const std::string& name, Journal& journal) : BaseState(name), journal_(journal) {}

    // The answer Allow gives. It is true by default, so a test only touches it to make a state
    // refuse to be left.
    bool allow = true;
    // Both are empty unless a test sets them. They run inside the machine's call, so a hook may
    // ask for another change while one is still in progress.
    std::function<void()> onExecute, onComplete;
    // Keeps the pointer itself, so a test can check that the very same pack arrived and not merely
    // an equal one.
    std::shared_ptr<FSMArgs> lastArgs;

    using BaseState::ChangeState;
    // The note is written before the answer, so a refused request still leaves a trace and shows
    // which state was asked about which target.
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>&) override {
        note("Allow(" + next.ActionFlag() + ")");
        return allow;
    }
    // The note comes before the hook. A change asked for by the hook is therefore journalled after
    // "Execute", which is the order the nesting tests compare.
    void Execute(const std::shared_ptr<FSMArgs>& data) override {
        lastArgs = data;
        note("Execute");
        if (onExecute) onExecute();
    }
    // As in Execute, the note precedes the hook, so whatever the hook triggers appears after
    // "Complete".
    void Complete() override {
        note("Complete");
        if (onComplete) onComplete();
    }
    // The string parameter goes into the note to prove that the event is passed on with its
    // content and not just signalled.
    void EnterIdle(const engine::AnimationEvent& e) override { note("EnterIdle:" + e.stringParameter); }
    void EndSkill(const engine::AnimationEvent&) override { note("EndSkill"); }
    void EnterAttack(const engine::AnimationEvent& e) override { note("EnterAttack:" + e.stringParameter); }
    void EnterAttackBack(const engine::AnimationEvent&) override { note("EnterAttackBack"); }
    void EnterUp(const engine::AnimationEvent&) override { note("EnterUp"); }
    // The movement callbacks leave no note, so a journal comparison stays limited to transitions,
    // pauses, clip events and disposal.
    void OnMoveInit() override {}
    void OnJumpInit() override {}
    void OnJumpReached() override {}
    void OnMoveReached(bool) override {}
    void OnMoveUpdate() override {}
    void OnBreakMove() override {}
    void onDispose() override { note("onDispose"); }
    void Pause() override { note("Pause"); }
    void Resume() override { note("Resume"); }

private:
    // Prefixes the state's own flag, giving entries such as "Idle.Allow(Run)": the state asked
    // first, then the target.
    void note(const std::string& what) { journal_.push_back(ActionFlag() + "." + what); }
    Journal& journal_;
};

class FSMWidgetTest : public noxtest::EngineTest {
protected:
    static constexpr int64_t kOwner = 90000000001LL;  // beyond 32 bits

    // Builds one machine with four recording states and no current state, so each test makes its
    // own first change.
    void SetUp() override {
        EngineTest::SetUp();
        role = engine::GameObject::Create("role");
        fsm = role->AddComponent<FSMWidget>();
        fsm->SetOwnerID(kOwner);
        for (const std::string& name : {StateFlagsString::Idle(), StateFlagsString::Run(), StateFlagsString::Attack(),
                                        StateFlagsString::Dead()}) {
            auto state = std::make_shared<JournalState>(name, journal);
            // The map holds raw pointers and keeps nothing alive. They are valid only as long as a
            // machine still holds the states, so a test that destroys the last machine must not go
            // through S() afterwards.
            states[name] = state.get();
            fsm->AddState(state);
        }
    }
    // at() throws for a name that was never added, where operator[] would insert a null pointer
    // and dereference it.
    JournalState& S(const std::string& name) { return *states.at(name); }
    // The journal since the last call.
    Journal Take() {
        Journal out;
        // The swap empties the journal as it hands it over, so each comparison covers only the
        // calls made since the previous Take.
        out.swap(journal);
        return out;
    }

    engine::GameObject* role = nullptr;
    FSMWidget* fsm = nullptr;
    Journal journal;
    std::map<std::string, JournalState*> states;
};

TEST_F(FSMWidgetTest, AChangeRequestIsAnsweredInvalidSuccessFailOrReEntered) {
    EXPECT_EQ(S("Idle").OwnerID(), kOwner);
    EXPECT_EQ(fsm->CurrentStateFlag, "");
    EXPECT_EQ(fsm->ChangeState("Jump"), FSMChangeStatu::Invalid);  // no such state
    // 24 has no member name, so FlagsToString gives "24", which no state carries.
    EXPECT_EQ(fsm->ChangeState(StateFlagsString::FlagsToString(24)), FSMChangeStatu::Invalid);
    // An Invalid answer leaves the machine as it was, here still without a current state.
    EXPECT_EQ(fsm->CurrentState(), nullptr);

    // It stays false during Run -> Idle below as well. That change succeeds because permission is
    // asked of the state being left and never of the one entered; the flag first matters when Idle
    // itself is to be left.
    S("Idle").allow = false;  // the first request asks nobody
    EXPECT_EQ(fsm->ChangeState("Run"), FSMChangeStatu::Success);
    EXPECT_EQ(Take(), Journal{"Run.Execute"});
    EXPECT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Success);
    // The fixed order of a change: the old state agrees, the old state completes, and only then
    // the new one executes.
    EXPECT_EQ(Take(), (Journal{"Run.Allow(Idle)", "Run.Complete", "Idle.Execute"}));

    auto args = FSMArgs::create({engine::Vector3(1, 0, 2), 3.5f, true});
    EXPECT_EQ(fsm->ChangeState("Run", args), FSMChangeStatu::Fail);  // Idle refuses
    // After a refusal neither Complete nor Execute runs, so the refusing state carries on
    // undisturbed.
    EXPECT_EQ(Take(), Journal{"Idle.Allow(Run)"});
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");
    EXPECT_EQ(fsm->CurrentState(), &S("Idle"));

    S("Idle").allow = true;
    EXPECT_EQ(fsm->ChangeState("Idle", args), FSMChangeStatu::Success);  // same name: no Complete
    EXPECT_EQ(Take(), (Journal{"Idle.Allow(Idle)", "Idle.Execute"}));
    EXPECT_EQ(S("Idle").lastArgs, args);  // handed through unchanged
    // An unknown name is turned down before the current state is asked, hence the empty journal
    // below.
    EXPECT_EQ(fsm->ChangeState("Jump"), FSMChangeStatu::Invalid);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FSMWidgetTest, PauseKeepsTheLastRequestAndResumeReplaysIt) {
    ASSERT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Success);
    // Drops the "Idle.Execute" of the set-up change so that the later comparison starts at the
    // pause.
    Take();
    fsm->Pause();
    EXPECT_TRUE(fsm->Pausing());
    EXPECT_EQ(fsm->ChangeState("Jump"), FSMChangeStatu::Invalid);  // not kept
    EXPECT_EQ(fsm->PausedRequest(), nullptr);
    // The request is only stored. Idle is not asked for permission now, which is why no
    // Allow(Dead) shows up in the journal below.
    EXPECT_EQ(fsm->ChangeState("Dead"), FSMChangeStatu::Pause);
    auto args = FSMArgs::create({int32_t{2}});
    EXPECT_EQ(fsm->ChangeState("Run", args), FSMChangeStatu::Pause);  // the last one wins
    ASSERT_NE(fsm->PausedRequest(), nullptr);
    EXPECT_EQ(fsm->PausedRequest()->Flag, "Run");
    EXPECT_EQ(fsm->CurrentStateFlag, "Idle");

    fsm->Resume();
    EXPECT_FALSE(fsm->Pausing());
    // Resume reaches the current state before the replay, and permission is asked only at replay
    // time. The replaced "Dead" request leaves no trace at all.
    EXPECT_EQ(Take(), (Journal{"Idle.Pause", "Idle.Resume", "Idle.Allow(Run)", "Idle.Complete", "Run.Execute"}));
    EXPECT_EQ(S("Run").lastArgs, args);
    EXPECT_EQ(fsm->PausedRequest(), nullptr);
    fsm->Resume();  // nothing kept: nothing replayed
    // The call is forwarded to whichever state is current, now Run, even though the machine was
    // not paused any more.
    EXPECT_EQ(Take(), Journal{"Run.Resume"});
}

TEST_F(FSMWidgetTest, CopyAdoptsTheStatesAndTheSituationOfAnotherMachine) {
    ASSERT_EQ(fsm->ChangeState("Run"), FSMChangeStatu::Success);
    fsm->Pause();
    // Leaves a kept request behind, so the copy has three things to take over: the current state,
    // the pause and the request.
    ASSERT_EQ(fsm->ChangeState("Dead"), FSMChangeStatu::Pause);
    Take();

    auto* other = engine::GameObject::Create("mount")->AddComponent<FSMWidget>();
    // A different owner id makes it visible which machine the shared states belong to after the
    // copy.
    other->SetOwnerID(7);
    other->Copy(*fsm);
    EXPECT_EQ(other->StateCount(), 4u);
    EXPECT_EQ(other->GetState("Idle"), &S("Idle"));  // shared, re-awoken for the copy
    // There is one state object for both machines, so its owner id changes for the original
    // machine's view too.
    EXPECT_EQ(S("Idle").OwnerID(), 7);
    EXPECT_EQ(other->CurrentState(), &S("Run"));
    EXPECT_EQ(other->CurrentStateFlag, "Run");
    EXPECT_TRUE(other->Pausing());
    ASSERT_NE(other->PausedRequest(), nullptr);
    EXPECT_EQ(other->PausedRequest()->Flag, "Dead");

    other->Resume();  // the kept request is replayed on the copy
    EXPECT_EQ(other->CurrentStateFlag, "Dead");
    // Only the state objects are shared. The current state belongs to each machine, so replaying
    // on the copy does not move the original.
    EXPECT_EQ(fsm->CurrentStateFlag, "Run");
    // A state's own request now drives the copy.
    EXPECT_EQ(S("Dead").ChangeState("Idle"), FSMChangeStatu::Success);
    EXPECT_EQ(other->CurrentStateFlag, "Idle");
    EXPECT_EQ(fsm->CurrentStateFlag, "Run");
    // Copying a machine onto itself must not empty or double its own list, so the count stays at
    // four.
    other->Copy(*other);  // itself: nothing
    EXPECT_EQ(other->StateCount(), 4u);
    // The copy is gone: a shared state's request is answered Invalid, nothing dangles.
    engine::Object::Destroy(other);
    // The destroy is given a frame to take effect before a shared state is used again.
    Frames(1);
    EXPECT_EQ(S("Idle").ChangeState("Run"), FSMChangeStatu::Invalid);
    // The request did not fall back to the original machine, although that one still holds the
    // same states.
    EXPECT_EQ(fsm->CurrentStateFlag, "Run");
}

TEST_F(FSMWidgetTest, ClipEventsReachOnlyTheCurrentStateAndAttackEventsOnlyAnAttack) {
    engine::AnimationEvent e;
    e.stringParameter = "x";
    fsm->resetEvent(e);  // no current state: ignored
    fsm->enterAttackEvent(e);
    EXPECT_TRUE(Take().empty());

    ASSERT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Success);
    Take();
    // The first two events belong to an attack and are dropped in Idle; the other two reach any
    // current state. That leaves two notes out of four events.
    fsm->enterAttackEvent(e);  // not in an attack
    fsm->onEnterAttackBackEvent(e);
    fsm->resetEvent(e);
    fsm->enterUpEvent(e);
    EXPECT_EQ(Take(), (Journal{"Idle.EnterIdle:x", "Idle.EnterUp"}));

    // Through the model: the animator's clip event reaches the receiver, then the machine.
    engine::GameObject* model = engine::GameObject::Create("model");
    // The animator sits on a child object while the machine sits on the role, so the receiver has
    // to carry the event from one to the other.
    model->transform()->SetParent(role->transform());
    auto* receiver = model->AddComponent<RoleActionFrameEvent>();
    receiver->SetFSM(fsm);
    auto* animator = model->AddComponent<engine::Animator>();
    ASSERT_EQ(fsm->ChangeState("Attack"), FSMChangeStatu::Success);
    fsm->Pause();  // events are not held back while paused
    // Clears the notes of the change to Attack and of the pause, leaving only the events raised
    // below.
    Take();
    // The function name decides which receiver method the animator calls, so it is changed before
    // each raise.
    e.functionName = ActionFrameEvent::kEnterAttackEvent;
    e.stringParameter = "hit";
    EXPECT_TRUE(animator->RaiseEvent(e));
    e.functionName = ActionFrameEvent::kEnterAttackBackEvent;
    EXPECT_TRUE(animator->RaiseEvent(e));
    EXPECT_EQ(Take(), (Journal{"Attack.EnterAttack:hit", "Attack.EnterAttackBack"}));

    // A bare model's receiver swallows them; a receiver whose target is gone does nothing.
    receiver->SetFSM(nullptr);
    e.functionName = ActionFrameEvent::kResetEvent;
    animator->RaiseEvent(e);
    EXPECT_TRUE(Take().empty());
    receiver->SetFSM(fsm);
    // The receiver still refers to the machine here and has to notice by itself that it is gone.
    // From this point the test must not use fsm either.
    engine::Object::Destroy(fsm);
    Frames(1);
    // Removes the disposal notes of the states, so that anything left afterwards could only stem
    // from the raised event.
    Take();
    animator->RaiseEvent(e);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FSMWidgetTest, ARequestFromCompleteIsServedAfterTheChangeInProgress) {
    ASSERT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Success);
    FSMChangeStatu nested = FSMChangeStatu::Invalid;
    // The hook stores the answer in a local, since the call happens deep inside the outer
    // ChangeState below.
    S("Idle").onComplete = [&] { nested = S("Idle").ChangeState("Dead"); };
    Take();
    EXPECT_EQ(fsm->ChangeState("Run"), FSMChangeStatu::Success);
    // "Pause" here means that the request was stored, although the machine itself was never
    // paused.
    EXPECT_EQ(nested, FSMChangeStatu::Pause);  // kept, not run inside Complete
    // The stored request is served once Run has executed, so it is Run and not Idle, the state
    // that asked, that must allow it and then completes. The outer call answers Success for its
    // own change, yet the machine is already in Dead when it returns.
    EXPECT_EQ(Take(), (Journal{"Idle.Allow(Run)", "Idle.Complete", "Run.Execute", "Run.Allow(Dead)", "Run.Complete",
                               "Dead.Execute"}));
    EXPECT_EQ(fsm->CurrentStateFlag, "Dead");

    // From Execute a request runs at once, in full.
    S("Idle").onComplete = nullptr;
    // When Execute runs, the change to Run is finished and Run is current, so the nested request
    // can be carried out completely before Execute returns.
    S("Run").onExecute = [&] { nested = S("Run").ChangeState("Attack"); };
    ASSERT_EQ(fsm->ChangeState("Run"), FSMChangeStatu::Success);
    EXPECT_EQ(nested, FSMChangeStatu::Success);
    EXPECT_EQ(fsm->CurrentStateFlag, "Attack");
    EXPECT_EQ(Take(), (Journal{"Dead.Allow(Run)", "Dead.Complete", "Run.Execute", "Run.Allow(Attack)", "Run.Complete",
                               "Attack.Execute"}));

    // States that each ask for the next of a cycle from Complete stop after the limit, with a
    // warning.
    S("Run").onExecute = nullptr;
    // Starts from Idle before the cycle hooks are set, so this change itself triggers none of
    // them.
    ASSERT_EQ(fsm->ChangeState("Idle"), FSMChangeStatu::Success);
    // Together the three hooks never run dry: Idle -> Dead asks for Run, Dead -> Run asks for
    // Idle, Run -> Idle asks for Dead, and Idle -> Dead asks for Run again. Without a limit the
    // ChangeState below would not return.
    S("Idle").onComplete = [&] { S("Idle").ChangeState("Run"); };
    S("Run").onComplete = [&] { S("Run").ChangeState("Dead"); };
    S("Dead").onComplete = [&] { S("Dead").ChangeState("Idle"); };
    ASSERT_EQ(fsm->ChangeState("Dead"), FSMChangeStatu::Success);
    // Each round stores one new request, so exactly one is left over to be dropped when the limit
    // is hit.
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "1 state changes asked from Complete dropped after 64"));
}

TEST_F(FSMWidgetTest, DestructionDisposesEveryStateWithoutCompletingAndTheDriverIsFoundBelow) {
    engine::GameObject* model = engine::GameObject::Create("model");
    model->transform()->SetParent(role->transform());
    // An empty result must not be remembered, or the driver added next would never be found.
    EXPECT_EQ(fsm->AnimationWidget(), nullptr);
    auto* driver = model->AddComponent<AnimatorWidget>();
    EXPECT_EQ(fsm->AnimationWidget(), driver);  // looked up again while none was found, then kept

    ASSERT_EQ(fsm->ChangeState("Run"), FSMChangeStatu::Success);
    Take();
    // Destroys only the component while Run is its current state; the role object stays.
    engine::Object::Destroy(fsm);
    Frames(1);
    Journal j = Take();
    // The order of disposal is not fixed by this test, so the notes are sorted before comparing.
    std::sort(j.begin(), j.end());
    // Each state is disposed exactly once, and there is no "Run.Complete" although Run was
    // current.
    EXPECT_EQ(j, (Journal{"Attack.onDispose", "Dead.onDispose", "Idle.onDispose", "Run.onDispose"}));
}

TEST(FSMArgsTest, ParametersByTypeAndByIndex) {
    // Two floats are packed on purpose, so that a lookup by type alone has to choose between them.
    const FSMArgs run({engine::Vector3(1, 2, 3), 1.5f, 2.0f});
    EXPECT_FLOAT_EQ(run.GetParam<float>(), 2.0f);  // the last float
    EXPECT_EQ(run.GetParam<engine::Vector3>(), engine::Vector3(1, 2, 3));
    // A type that is not in the pack gives its default value, here an empty text.
    EXPECT_EQ(run.GetParam<std::string>(), "");
    EXPECT_EQ(run.GetParam(5), nullptr);
    // An index is checked at both ends, so a negative one gives null just like one past the end.
    EXPECT_EQ(run.GetParam(-1), nullptr);
    EXPECT_EQ(run.Length(), 3);
    // The index counts all arguments and not those of one type: 0 is the vector, 1 is the first
    // float.
    EXPECT_FLOAT_EQ(run.GetParam<float>(1), 1.5f);

    // A default pack has no list at all, and the typed getters must still answer with zero.
    const FSMArgs none;
    EXPECT_FALSE(none.HasList());
    EXPECT_EQ(none.Length(), 0);
    EXPECT_FLOAT_EQ(none.GetParam<float>(), 0);
    EXPECT_EQ(none.GetParam<int32_t>(0), 0);

    auto attack = std::make_shared<AttackData>();
    int called = 0;
    const FSMArgs jump({1.0f, engine::Vector3(0, 0, 5), FSMCallback([&](const engine::Variant&) { ++called; }),
                        int64_t{90000000001LL}, attack, std::string("style")});
    jump.GetParam<FSMCallback>(2)(engine::Variant());
    EXPECT_EQ(called, 1);
    // An id beyond 32 bits comes back whole, so it is not narrowed on its way through the pack.
    EXPECT_EQ(jump.GetParam<int64_t>(3), 90000000001LL);
    EXPECT_EQ(jump.GetParam<std::shared_ptr<AttackData>>(), attack);
    EXPECT_EQ(jump.GetParam<std::string>(5), "style");
}

TEST_F(FSMWidgetTest, AnArgumentOfAnotherTypeGivesTheDefaultAndIsLoggedOnce) {
    const FSMArgs args({int32_t{3}, std::string("x")});
    EXPECT_EQ(args.GetParam<bool>(1), false);
    // The integer 3 is not converted to true: a wrong type gives the default and no conversion.
    EXPECT_EQ(args.GetParam<bool>(0), false);
    // Both reads above missed their type, yet there is one warning, and it names argument 1, the
    // first that was read.
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "argument 1 is a text, not a bool"));
    EXPECT_EQ(args.GetParam<int32_t>(0), 3);
}

TEST(StateFlagsStringTest, NamesAreTheMemberNamesKeptOnce) {
    EXPECT_EQ(StateFlagsString::FlagsToString(4), "BeAttack");
    // A number without a member name becomes its decimal text, so the result is never empty.
    EXPECT_EQ(StateFlagsString::FlagsToString(24), "24");
    EXPECT_EQ(StateFlagsString::FlagsToString(-1), "-1");
    EXPECT_EQ(StateFlagsString::Buff(), "Buff");
    // Compares addresses and not text: both calls return a reference to the same stored string.
    EXPECT_EQ(&StateFlagsString::SkillAttack(), &StateFlagsString::FlagsToString(StateFlags::SkillAttack));
}

}  // namespace
