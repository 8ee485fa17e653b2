// Event points: broadcasts, calls through the allow-list with their argument conversions,
// and the once-per-pass rule.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraPathFixture.h"

using engine::Variant;
using Arg = CameraPathEvent::ArgumentTypes;

namespace {

// A component that records the messages it receives.
class Receiver : public engine::Component {
public:
    // Message name and argument in the order of arrival. The tests clear it between passes.
    std::vector<std::pair<std::string, Variant>> got;

protected:
    void Awake() override {
        // "Refused" is registered as well, so if it does not arrive, the allow-list stopped it and
        // not a missing handler.
        for (const char* m : {"OnCue", "Refused"})
            RegisterMessage(m, [this, m](const Variant& v) { got.emplace_back(m, v); });
    }
};

class CameraPathEvents : public noxtest::CameraPathTest {
protected:
    void SetUp() override {
        CameraPathTest::SetUp();
        // The allow-list is static and outlives the test, which is why TearDown takes the name off
        // again.
        CameraPathEventList::AllowCallMethod("OnCue");
        path = MakePath({{0, 0, 0}, {10, 0, 0}}, CameraPath::Interpolation::Linear, false, "cpa_3");
        target = engine::GameObject::Create("Actor");
        receiver = target->AddComponent<Receiver>();
    }
    void TearDown() override {
        CameraPathEventList::DisallowCallMethod("OnCue");
        CameraPathTest::TearDown();
    }
    // Builds an entry that sends a message to the target instead of broadcasting. The argument is
    // kept as text and converted by its type when the entry fires.
    CameraPathEvent* CallAt(float percent, const std::string& method, Arg type, const std::string& argument) {
        auto* e = AddEntry<CameraPathEvent>(path);
        e->type = CameraPathEvent::Types::Call;
        e->target = target;
        e->methodName = method;
        e->argumentType = type;
        e->methodArgument = argument;
        path->eventList()->AddPoint(e, percent);
        return e;
    }
    // A new pass over the list from 0.2 to p (no more than half the path: no jump).
    void PassTo(float p) {
        // Without the reset the list would still stand at the end of the previous pass, and a move
        // from 0.6 to 0.6 crosses no entry.
        path->eventList()->ResetLastPercentage(0.2f);
        path->eventList()->ProcessEvents(p);
    }
    CameraPath* path = nullptr;
    engine::GameObject* target = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(CameraPathEvents, AnAllowedCallGetsItsArgumentConvertedByItsType) {
    struct Case {
        Arg type;
        std::string text;
        Variant::Kind kind;
        const char* error;  // logged, or null
    } cases[] = {
        {Arg::None, "ignored", Variant::Kind::Nil, nullptr},
        {Arg::Float, " 2.5 ", Variant::Kind::Double, nullptr},
        {Arg::Int, "-42", Variant::Kind::Int, nullptr},
        {Arg::String, "hello 世界", Variant::Kind::Text, nullptr},
        {Arg::Float, "abc", Variant::Kind::Double, "Trellwick: The argument specified is not a float"},  // sent as NaN
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CallAt(0.5f, "OnCue", c.type, c.text);
        receiver->got.clear();
        log.clear();
        PassTo(0.6f);
        // Even the float that does not parse is sent, so there is one message in each case.
        ASSERT_EQ(receiver->got.size(), 1u);
        EXPECT_EQ(receiver->got[0].first, "OnCue");
        const Variant& v = receiver->got[0].second;
        EXPECT_EQ(v.kind(), c.kind);
        if (c.type == Arg::Float) {
            // NaN is not equal to itself, so it needs isnan and not a comparison.
            if (c.error) EXPECT_TRUE(std::isnan(v.AsDouble()));
            else EXPECT_DOUBLE_EQ(v.AsDouble(), 2.5);
        }
        if (c.type == Arg::Int) {
            EXPECT_EQ(v.AsInt(), -42);
        }
        if (c.type == Arg::String) {
            EXPECT_EQ(v.AsText(), "hello 世界");
        }
        EXPECT_EQ(CountLog(engine::LogType::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(HasLog(engine::LogType::Error, c.error));
        }
        // An entry left in the list would fire again in the next case's pass and make two
        // messages.
        path->eventList()->Clear();
    }
}

TEST_F(CameraPathEvents, AnIntegerThatDoesNotParseIsLoggedAndNothingIsSent) {
    // A fraction, an empty text, trailing letters and a number too large for 32 bits. Unlike a bad
    // float, none of them is sent in any form.
    for (const char* text : {"4.5", "", "12abc", "99999999999"}) {
        CallAt(0.5f, "OnCue", Arg::Int, text);
        log.clear();
        PassTo(0.6f);
        EXPECT_TRUE(receiver->got.empty()) << text;
        EXPECT_TRUE(HasLog(engine::LogType::Error, "Trellwick: The argument specified is not an integer")) << text;
        path->eventList()->Clear();
    }
}

TEST_F(CameraPathEvents, AMethodOffTheListIsRefusedAndACallWithoutATargetIsLogged) {
    CallAt(0.4f, "Refused", Arg::String, "x");
    log.clear();
    PassTo(0.6f);
    EXPECT_TRUE(receiver->got.empty());
    ASSERT_EQ(CountLog(engine::LogType::Error), 1);
    // The error has to name the path, the target object and the method, so that the entry can be
    // found in the scene.
    for (const char* name : {"cpa_3", "Actor", "Refused"}) EXPECT_NE(log[0].message.find(name), std::string::npos) << name;

    // The refused entry would otherwise log a second error in the next pass.
    path->eventList()->Clear();
    // Uses a method that is allowed, which leaves the missing target as the only reason for the
    // error.
    CameraPathEvent* lost = CallAt(0.4f, "OnCue", Arg::None, "");
    lost->target = nullptr;
    lost->customName = "cue at the gate";
    log.clear();
    PassTo(0.6f);
    EXPECT_TRUE(receiver->got.empty());
    ASSERT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_EQ(log[0].message,
              "Camera Path Event Error: There is an event call without a specified target. Please check cue at the gate");
}

TEST_F(CameraPathEvents, EachEntryFiresOncePerPassAndBroadcastsReachTheAnimator) {
    // Ten units at 30 a second are steps of a tenth, short enough for events to fire.
    CameraPathAnimator* a = MakeAnimator(path, 30);
    Record(a);
    for (float p : {0.0f, 0.5f, 1.0f}) {
        auto* e = AddEntry<CameraPathEvent>(path);
        e->eventName = "at " + std::to_string(static_cast<int>(p * 10));
        path->eventList()->AddPoint(e, p);
    }
    CallAt(0.5f, "OnCue", Arg::None, "");
    a->Play();
    while (a->isPlaying()) Frames(1);
    Frames(3);
    // At the same percentage a custom event comes before the point's own: "custom at 10" is raised
    // ahead of "point 1".
    EXPECT_EQ(events, (std::vector<std::string>{"started", "custom at 0", "point 0", "custom at 5", "custom at 10", "point 1",
                                                "finished"}));
    EXPECT_EQ(receiver->got.size(), 1u);

    // The same list over a move that stands still or goes back over processed entries.
    CameraPathEventList* list = path->eventList();
    events.clear();
    // Puts the list back to the start after the play left it at the end, so that 0.5 is crossed
    // once more.
    list->ResetLastPercentage(0);
    list->ProcessEvents(0.5f);
    // A move from 0.5 to 0.5 covers nothing, so the entry does not fire again.
    list->ProcessEvents(0.5f);
    EXPECT_EQ(Count("custom at 5"), 1);
    list->ProcessEvents(0.2f);  // back over 0.5 is a new crossing
    EXPECT_EQ(Count("custom at 5"), 1);
    // One call from the play and one from the move from 0 to 0.5. Standing still and going back to
    // 0.2 add none.
    EXPECT_EQ(receiver->got.size(), 2u);
}

}  // namespace
