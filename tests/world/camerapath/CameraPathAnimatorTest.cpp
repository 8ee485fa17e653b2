// The animator over whole runs: timing, finishing, delays, jumps, play modes, next paths and
// orientation modes.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraPathFixture.h"
#include "support/VectorExpect.h"

using engine::Quaternion;
using engine::Vector3;
using Modes = CameraPathAnimator::animationModes;
using Look = CameraPathAnimator::orientationModes;

namespace {

// Drives a path animator through whole plays at thirty frames a second and checks where the
// animated object is, which events come out and in what order. A test builds a path, adds its
// speed, delay or event entries, makes the animator and then calls Play. Record appends that
// animator's events to the shared events list, so it has to be attached before Play for "started"
// to be seen. Positions are read from the shared camera's transform, so a test that uses several
// animators in turn must not leave an earlier one playing.
class CameraPathAnimation : public noxtest::CameraPathTest {
protected:
    // Runs frames until the animator stops playing, at most limit; returns the frames run.
    int RunUntilStopped(CameraPathAnimator* a, int limit = 1000) {
        int n = 0;
        // The limit ends the loop for a mode that never stops by itself. A pause also clears
        // isPlaying, so the loop returns there too, which the zero-delay test relies on.
        while (a->isPlaying() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Leaves the entry's type at its default, which broadcasts the name; Record then lists it as
    // "custom " followed by that name.
    CameraPathEvent* BroadcastAt(CameraPath* path, float percent, const std::string& name) {
        auto* e = AddEntry<CameraPathEvent>(path);
        e->eventName = name;
        path->eventList()->AddPoint(e, percent);
        return e;
    }
    // The time is in seconds. Zero is a special value: it pauses the animator until Play is called
    // again instead of holding it for a while.
    CameraPathDelay* DelayAt(CameraPath* path, float percent, float time) {
        auto* d = AddEntry<CameraPathDelay>(path);
        d->time = time;
        path->delayList()->AddPoint(d, percent);
        return d;
    }
};

TEST_F(CameraPathAnimation, OnceOverFiftyUnitsAtTenTakesFiveSecondsAndFinishesOnceOnTheFrameAfterTheEnd) {
    CameraPath* path = MakePath({{0, 0, 0}, {50, 0, 0}});
    CameraPathAnimator* a = MakeAnimator(path, 10);
    Record(a);
    a->Play();
    EXPECT_FLOAT_EQ(a->pathTime(), 5);  // known before the first advance
    int reached = -1, finished = -1;
    // The run needs 150 frames; the other fifty would reveal a second finish.
    for (int frame = 1; frame <= 200; ++frame) {
        Frames(1);
        // Only the first frame that meets each condition is kept, so the two numbers can be
        // compared below.
        if (reached < 0 && a->percentage() >= 1) reached = frame;
        if (finished < 0 && Count("finished") > 0) finished = frame;
    }
    // Fifty units at 10 a second are 150 frames; the tolerance is one and a half frames either
    // way.
    EXPECT_NEAR(reached / 30.0, 5.0, 1.5 / 30);
    EXPECT_EQ(finished, reached + 1);
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_FALSE(a->isPlaying());
    noxtest::ExpectNear(camera->transform()->position(), {50, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"started", "point 0", "point 1", "finished"}));
}

TEST_F(CameraPathAnimation, PlayWithoutAnAnimationObjectLogsTheErrorWithThePathNameAndStops) {
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}}, CameraPath::Interpolation::Linear, false, "cpa_7");
    CameraPathAnimator* a = MakeAnimator(path);
    // Cleared before Record and Play, so that Play itself meets the missing object.
    a->animationObject = nullptr;
    Record(a);
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    // No "started" comes first: Play gives up before the run begins.
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});
    ASSERT_EQ(CountLog(engine::LogType::Error), 1);
    const std::string& message = log.back().message;
    EXPECT_NE(message.find("nothing to animate"), std::string::npos);
    // The path name is looked for after the first line break, so finding it in the headline alone
    // is not enough. For a message without a break, npos + 1 wraps to 0 and the whole text is
    // searched.
    EXPECT_NE(message.substr(message.find('\n') + 1).find("cpa_7"), std::string::npos);
    // The error belongs to the Play call and must not come back with each frame.
    Frames(3);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
}

TEST_F(CameraPathAnimation, APathOfLengthZeroFinishesOnTheNextFrameWithoutDividingByZero) {
    // Both points lie at the same place, so there is one curve and its length is 0.
    CameraPath* path = MakePath({{2, 0, 0}, {2, 0, 0}});
    CameraPathAnimator* a = MakeAnimator(path);
    Record(a);
    a->Play();
    EXPECT_EQ(path->pathLength(), 0);
    Frames(1);
    // With no distance to cover, the first frame goes straight to the end; the finish follows one
    // frame later, as on a path with length.
    EXPECT_FLOAT_EQ(a->percentage(), 1);
    Vector3 p = camera->transform()->position();
    // A division of zero by zero would give NaN here, so this is checked before the position is
    // compared.
    EXPECT_FALSE(std::isnan(p.x));
    noxtest::ExpectNear(p, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(CameraPathAnimation, ASpeedEntryOfZeroIsRaisedToTheMinimumCameraSpeed) {
    CameraPath* path = MakePath({{0, 0, 0}, {50, 0, 0}});
    auto* s = AddEntry<CameraPathSpeed>(path);
    s->SetSpeed(0);
    path->speedList()->AddPoint(s, 0.0f);
    CameraPathAnimator* a = MakeAnimator(path);
    a->Play();
    // The single entry sets the speed for the whole path. Raised to 0.01, it takes 50 / 0.01 =
    // 5000 seconds, where a speed of 0 would have no finite time.
    EXPECT_NEAR(a->pathTime(), 50 / 0.01f, 1);
}

TEST_F(CameraPathAnimation, ADelayOfTwoSecondsHoldsTheObjectInPlaceAndAnEventThereFiresOnce) {
    CameraPath* path = MakePath({{0, 0, 0}, {30, 0, 0}});
    DelayAt(path, 0.5f, 2);
    BroadcastAt(path, 0.5f, "mid");
    CameraPathAnimator* a = MakeAnimator(path, 10);
    Record(a);
    a->Play();
    int frames = 0;
    // Stops at the first frame in which the delay is running. The limit of 100 is well above the
    // 45 frames that 15 units at 10 a second take.
    while (a->delayTime() <= 0 && frames < 100) {
        Frames(1);
        ++frames;
    }
    ASSERT_GT(a->delayTime(), 0);
    EXPECT_NEAR(frames / 30.0, 1.5, 1.5 / 30);
    EXPECT_EQ(Count("custom mid"), 1);
    const Vector3 held = camera->transform()->position();
    // A frame moves the object a third of a unit, so it may be held slightly off the exact middle.
    EXPECT_NEAR(held.x, 15, 0.5f);
    Frames(57);  // two seconds less a few frames
    EXPECT_EQ(camera->transform()->position(), held);
    // 57 + 5 = 62 frames pass the 60 of the delay, so the object has to be moving again.
    Frames(5);
    EXPECT_GT(camera->transform()->position().x, held.x);
    EXPECT_EQ(Count("custom mid"), 1);
    // The 62 frames of the hold were run by hand and are added to those before and after it.
    frames += 62 + RunUntilStopped(a);
    // Three seconds of travel and two of delay, within three frames.
    EXPECT_NEAR(frames / 30.0, 5.0, 3.0 / 30);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(CameraPathAnimation, ADelayOfZeroPausesUntilPlayAndDoesNotFireAgain) {
    CameraPath* path = MakePath({{0, 0, 0}, {30, 0, 0}});
    DelayAt(path, 0.5f, 0);
    CameraPathAnimator* a = MakeAnimator(path, 10);
    Record(a);
    a->Play();
    // Returns at the pause, halfway along the path, not at the end.
    RunUntilStopped(a);
    EXPECT_EQ(Count("paused"), 1);
    // One frame covers about 0.011 of this path, so the pause may come up to a frame late.
    EXPECT_NEAR(a->percentage(), 0.5f, 0.02f);
    const Vector3 held = camera->transform()->position();
    Frames(30);
    EXPECT_EQ(camera->transform()->position(), held);
    a->Play();
    EXPECT_EQ(Count("started"), 1);  // resumed, not started again
    RunUntilStopped(a);
    // The object resumes from the very place of the delay, so an entry that fired again would
    // pause it a second time and the path would never finish.
    EXPECT_EQ(Count("paused"), 1);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(CameraPathAnimation, TheStartDelayHoldsAtTheStartAndTheEndDelayNeverFires) {
    CameraPath* path = MakePath({{0, 0, 0}, {30, 0, 0}});
    auto* start = AddEntry<CameraPathDelay>(path);
    start->time = 1;
    path->delayList()->SetIntroPoint(start);
    auto* end = AddEntry<CameraPathDelay>(path);
    end->time = 0;  // would pause, were it fired
    path->delayList()->SetOutroPoint(end);
    CameraPathAnimator* a = MakeAnimator(path, 10);
    Record(a);
    a->Play();
    // The first frame already raises the start delay, after at most one frame's step of a third of
    // a unit.
    Frames(1);
    EXPECT_GT(a->delayTime(), 0);
    const Vector3 held = camera->transform()->position();
    EXPECT_LT(held.x, 0.5f);
    // 26 frames are run by now, four short of the one second delay.
    Frames(25);
    EXPECT_EQ(camera->transform()->position(), held);
    const int frames = 26 + RunUntilStopped(a);
    // One second of delay and three of travel. The end entry adds nothing to the total.
    EXPECT_NEAR(frames / 30.0, 4.0, 3.0 / 30);
    EXPECT_EQ(Count("paused"), 0);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(CameraPathAnimation, WithoutAnyCameraInTheSceneItWarnsAndMovesThePlainObjectInUpdate) {
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    // The animator is added directly, and the warning is in the log as soon as AddComponent
    // returns, before an object is assigned.
    auto* a = path->gameObject()->AddComponent<CameraPathAnimator>();
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "Warning: There are no cameras in the scene"));
    // Keeps the animator from starting by itself in the frame loop, so that the run begins with
    // the Play below.
    a->playOnStart = false;
    a->animationObject = crate->transform();
    a->SetPathSpeed(50);
    a->Play();
    EXPECT_FALSE(a->isCamera());
    RunUntilStopped(a);
    noxtest::ExpectNear(crate->transform()->position(), {10, 0, 0});
}

TEST_F(CameraPathAnimation, AFrameStepOverHalfThePathFiresNoEventsAndOneOverATenthNoDelays) {
    // One unit at 20 units a second: two thirds of the path per frame.
    CameraPath* fast = MakePath({{0, 0, 0}, {1, 0, 0}}, CameraPath::Interpolation::Linear, false, "Fast");
    // The first step ends near 0.67 and passes 0.3, but a step that long fires no events.
    BroadcastAt(fast, 0.3f, "skipped");
    CameraPathAnimator* a = MakeAnimator(fast, 20);
    Record(a);
    a->Play();
    RunUntilStopped(a);
    EXPECT_EQ(Count("custom skipped"), 0);
    EXPECT_EQ(Count("finished"), 1);

    // A fifth of the path per frame: events fire, delays do not.
    events.clear();
    CameraPath* quick = MakePath({{0, 0, 0}, {1, 0, 0}}, CameraPath::Interpolation::Linear, false, "Quick");
    BroadcastAt(quick, 0.1f, "seen");
    // A step of 6 / 30 = 0.2 is over the tenth allowed for delays and under the half allowed for
    // events, so of two entries at the same place only the event fires. Had the zero delay fired,
    // it would have paused the run.
    DelayAt(quick, 0.1f, 0);
    CameraPathAnimator* b = MakeAnimator(quick, 6);
    Record(b);
    b->Play();
    RunUntilStopped(b);
    EXPECT_EQ(Count("custom seen"), 1);
    EXPECT_EQ(Count("paused"), 0);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(CameraPathAnimation, PlayModesTurnAtTheirBoundariesWithTheirEvents) {
    struct Case {
        Modes mode;
        float start;
        std::vector<std::string> firstEvents;  // the run's first events
        const char* boundary;                  // raised at an end, counted over the run
        int boundaries;
        bool playing;
    } cases[] = {
        {Modes::loop, 0, {"started", "point 0", "point 1", "looped"}, "looped", 3, true},
        {Modes::reverse, 1, {"started", "point 1", "point 0", "finished"}, "finished", 1, false},
        {Modes::reverseLoop, 1, {"started", "point 1", "point 0", "looped"}, "looped", 3, true},
        // Ping-pong turns short of each end (at 1 − step, then step): the end points are not
        // reported again at the turns.
        {Modes::pingPong, 0, {"started", "point 0", "pingpong", "pingpong"}, "pingpong", 4, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Ten units at 50 a second: six frames a pass.
        CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}}, CameraPath::Interpolation::Linear, false, "Mode" + std::to_string(n++));
        CameraPathAnimator* a = MakeAnimator(path, 50);
        a->animationMode = c.mode;
        // Seeking comes before Record, so that nothing it raises reaches the list. The reverse
        // modes need it to start from the far end.
        a->Seek(c.start);
        events.clear();
        Record(a);
        a->Play();
        // Three passes of six frames and half a pass more give three loops. Ping-pong turns a step
        // early, its passes are shorter, and a fourth turn fits in.
        Frames(21);
        ASSERT_GE(events.size(), c.firstEvents.size());
        // Only the beginning is compared, because the looping modes go on adding events until the
        // run is cut off.
        EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + c.firstEvents.size()), c.firstEvents);
        EXPECT_EQ(Count(c.boundary), c.boundaries);
        EXPECT_EQ(a->isPlaying(), c.playing);
        EXPECT_GE(a->percentage(), 0);
        EXPECT_LE(a->percentage(), 1);
        // A looping animator would otherwise play on through the next case's frames and add its
        // events to the same list.
        a->Stop();
    }
}

TEST_F(CameraPathAnimation, AFinishedPathStartsItsNextPathAndStopsItself) {
    CameraPath* first = MakePath({{0, 0, 0}, {10, 0, 0}}, CameraPath::Interpolation::Linear, false, "First");
    CameraPath* second = MakePath({{10, 0, 0}, {20, 0, 0}}, CameraPath::Interpolation::Linear, false, "Second");
    first->SetNextPath(second);
    CameraPathAnimator* a = MakeAnimator(first, 50);
    CameraPathAnimator* b = MakeAnimator(second, 50);
    Record(a);
    std::vector<std::string> firstEvents;
    int secondFinished = 0;
    // Counted by a handler of its own, since the events list records only the first animator.
    b->AnimationFinishedEvent.Add([&] { ++secondFinished; });
    a->Play();
    RunUntilStopped(a);
    EXPECT_EQ(Count("finished"), 1);
    // The hand-over happens one frame after the finish: the next path starts, and the first
    // animator stops and returns to 0.
    Frames(1);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(Count("stopped"), 1);
    EXPECT_FLOAT_EQ(a->percentage(), 0);
    RunUntilStopped(b);
    EXPECT_EQ(secondFinished, 1);
    noxtest::ExpectNear(camera->transform()->position(), {20, 0, 0});
    Frames(5);
    EXPECT_FALSE(a->isPlaying());  // stopped at 0: it does not hand over again
    EXPECT_EQ(Count("started"), 1);
}

TEST_F(CameraPathAnimation, OrientationModesTurnTheObjectAndTheCameraTakesThePathsFieldOfView) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({5, 0, 10});
    struct Case {
        Look mode;
        bool useTarget;
        Vector3 forward;  // the object's forward at percentage 0.5
    } cases[] = {
        {Look::custom, false, Quaternion::Euler(0, 45, 0) * Vector3::forward()},
        {Look::mouselook, false, Quaternion::Euler(0, 45, 0) * Vector3::forward()},  // no pointer input
        {Look::target, true, Vector3::forward()},
        {Look::followpath, false, Vector3::right()},
        {Look::reverseFollowpath, false, Vector3::left()},
        {Look::fixedOrientation, false, Vector3::back()},
        {Look::twoDimentions, false, Vector3::forward()},
        {Look::none, false, Quaternion::Euler(10, 0, 0) * Vector3::forward()},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}}, CameraPath::Interpolation::Linear, false, "Look" + std::to_string(n++));
        // Both ends get the same rotation, so the path's orientation is 45 degrees wherever the
        // object stands.
        path->orientationList()->GetPoint(0)->rotation = Quaternion::Euler(0, 45, 0);
        path->orientationList()->GetPoint(1)->rotation = Quaternion::Euler(0, 45, 0);
        path->fovList()->GetPoint(0)->FOV = 30;
        path->fovList()->GetPoint(1)->FOV = 90;
        CameraPathAnimator* a = MakeAnimator(path);
        a->orientationMode = c.mode;
        a->fixedOrientaion = Vector3::back();
        if (c.useTarget) a->orientationTarget = target->transform();
        // A pitch that the path does not have, so the none mode can show that it leaves the
        // rotation alone.
        camera->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
        camera->fieldOfView = 60;
        a->Seek(0.25f);
        a->Play();
        // A step of no time applies position, rotation and field of view without moving on from
        // 0.25.
        a->Step(0);
        noxtest::ExpectNear(camera->transform()->position(), {2.5f, 0, 0});
        // The target's direction depends on where the object stands: from (2.5, 0, 0) to (5, 0,
        // 10) it is (2.5, 0, 10) before normalising.
        if (c.mode == Look::target) noxtest::ExpectNear(camera->transform()->forward(), Vector3(2.5f, 0, 10).normalized());
        else noxtest::ExpectNear(camera->transform()->forward(), c.forward);
        // The field of view is eased with t * t * (3 - 2t), not linearly. At 0.25 this is 0.15625,
        // which gives 30 + 60 * 0.15625 = 39.375.
        const float fov = 30 + 60 * (0.25f * 0.25f * (3 - 0.5f));
        // The two-dimensional mode writes the same path value to the orthographic size.
        if (c.mode == Look::twoDimentions) EXPECT_NEAR(camera->orthographicSize, fov, 1e-3f);
        else EXPECT_NEAR(camera->fieldOfView, fov, 1e-3f);
        a->Stop();
        // The cases share one camera, so the old animator is removed before the next one is made.
        engine::Object::DestroyImmediate(a);
    }
}

TEST_F(CameraPathAnimation, FollowTransformKeepsToThePathPointNearestItsTargetAndLooksAtIt) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({8, 0, 3});
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    CameraPathAnimator* a = MakeAnimator(path);
    a->orientationMode = Look::followTransform;
    a->orientationTarget = target->transform();
    a->Play();
    Frames(1);
    // The target's x of 8 on a path from 0 to 10 is percentage 0.8. The tolerance allows an error
    // of about a hundredth of the path.
    EXPECT_NEAR(a->percentage(), 0.8f, 0.011f);
    noxtest::ExpectNear(camera->transform()->position(), {8, 0, 0}, 0.11f);
    noxtest::ExpectNear(camera->transform()->forward(), Vector3::forward(), 0.02f);
    // The target crosses to the other side of the path. One frame is enough to jump from 0.8 to
    // 0.2 and turn round, so the place comes from the target and not from the path speed.
    target->transform()->SetPosition({2, 0, -3});
    Frames(1);
    noxtest::ExpectNear(camera->transform()->position(), {2, 0, 0}, 0.11f);
    noxtest::ExpectNear(camera->transform()->forward(), Vector3::back(), 0.02f);
}

TEST_F(CameraPathAnimation, AWorldLookStaysOnItsTargetWhenThePathObjectIsTurned) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 20});
    CameraPath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    path->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // the path now runs along −z
    CameraPathAnimator* a = MakeAnimator(path);
    a->orientationMode = Look::target;
    a->orientationTarget = target->transform();
    a->Play();
    a->Step(0);
    noxtest::ExpectNear(camera->transform()->position(), Vector3::zero());
    // The look direction is a world rotation. Were the path's 90 degrees added to it, the camera
    // would face along x instead of towards the target.
    noxtest::ExpectNear(camera->transform()->forward(), Vector3::forward());
}

}  // namespace
