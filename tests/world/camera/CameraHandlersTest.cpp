// The five handler modes: which angles each takes from scripts, the drag and the zoom of Free
// and Fixed, the rotation delay of a touch and the pinch dead zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/camera/CameraFixture.h"

using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Sends touches and mouse moves through the engine's input to a player camera and reads the
// resulting angle and distance. Touch tests queue their fingers again for each frame; the desktop
// fixture turns pixel moves into a held drag. Angle.x is the yaw and Angle.y the pitch, and ten
// mouse pixels count as one unit, or 5 degrees. Expected values follow from the state left by
// earlier frames, so the steps within a test cannot be reordered.
class CameraHandlersTest : public camtest::CameraTest {
protected:
    Touch Finger(int32_t id, Vector2 at, TouchPhase phase, Vector2 delta = {}) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.deltaPosition = delta;
        t.phase = phase;
        return t;
    }
};

TEST_F(CameraHandlersTest, UpdateAngleTakesWhatEachModeTakes) {
    struct Case {
        CameraHandlerType mode;
        Vector2 expected;
    };
    // Starting from (1, 2) and given (30, 20), Free takes just the yaw, Fixed and Sky take both,
    // and Trun and Fall take neither.
    const std::vector<Case> cases = {
        {CameraHandlerType::Free, {30, 2}}, {CameraHandlerType::Fixed, {30, 20}}, {CameraHandlerType::Trun, {1, 2}},
        {CameraHandlerType::Fall, {1, 2}},  {CameraHandlerType::Sky, {30, 20}},
    };
    PlayerCameraWidget* camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        camera->ChangeMode(c.mode);
        // This has to follow ChangeMode, which can set the angle itself, as it does for Fixed.
        camera->Angle = {1, 2};
        camera->UpdateAngle(30, 20);
        EXPECT_EQ(camera->Angle, c.expected);
    }
    camera->ChangeMode(CameraHandlerType::Free);
    // Free ignored the pitch in UpdateAngle but accepts it through this call.
    camera->UpdateAngleY(12);
    EXPECT_EQ(camera->Angle.y, 12);
}

TEST_F(CameraHandlersTest, TouchTurnsOnlyAfterTheRotationDelay) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->mobileRotationDelay = 0.2f;
    camera->Angle = {0, 10};
    input().AddTouch(Finger(0, {400, 400}, TouchPhase::Began));
    Frames(1);
    int movedFrames = 0;
    // The position stays the same and the turn comes from the delta alone, so a missing turn is
    // due to the delay and not to a finger at rest.
    auto move = [&] {
        input().AddTouch(Finger(0, {400, 400}, TouchPhase::Moved, {10, 0}));
        Frames(1);
        ++movedFrames;
    };
    for (int i = 0; i < 6; ++i) move();  // 6 x 1/30 s: the touch has lasted just under 0.2 s
    EXPECT_EQ(camera->Angle.x, 0) << "still inside the delay after " << movedFrames << " frames";
    move();
    move();
    EXPECT_GT(camera->Angle.x, 0);
    EXPECT_EQ(camera->rotationSmoothing, 5) << "the first drag slows the smoothing";
}

TEST_F(CameraHandlersTest, PinchZoomsOutsideTheDeadZoneEveryFrameWhileHeld) {
    PlayerCameraWidget* camera = MakeCamera();
    const float start = camera->distance;
    auto pinch = [&](float apart, TouchPhase phase) {
        input().AddTouch(Finger(0, {500, 400}, phase));
        input().AddTouch(Finger(1, {500 + apart, 400}, phase));
        Frames(1);
    };
    // The first frame sets the base spread of 300. At 305 the change is 5 and nothing happens, but
    // the base stays, so 310 counts as 10 and zooms by 0.5. The same 310 zooms again, because
    // zooming does not move the base either. A frame with both fingers stationary makes 310 the
    // new base, and the next frame changes nothing.
    pinch(300, TouchPhase::Began);
    EXPECT_EQ(camera->distance, start);
    pinch(305, TouchPhase::Moved);
    EXPECT_EQ(camera->distance, start) << "5 pixels is inside the dead zone of 7";
    pinch(310, TouchPhase::Moved);
    EXPECT_NEAR(camera->distance, start - 0.5f, 1e-5f);
    pinch(310, TouchPhase::Moved);
    EXPECT_NEAR(camera->distance, start - 1.0f, 1e-5f) << "a held spread keeps zooming";
    pinch(310, TouchPhase::Stationary);
    pinch(310, TouchPhase::Moved);
    EXPECT_NEAR(camera->distance, start - 1.0f, 1e-5f) << "both still: the spread was taken again";
    // 100 is 210 below the base, far outside the dead zone, so each frame zooms out until the
    // distance is held at its maximum.
    for (int i = 0; i < 20; ++i) pinch(100, TouchPhase::Moved);
    EXPECT_EQ(camera->distance, camera->maxDistance) << "pinching in zooms out to the limit";
}

class DesktopHandlersTest : public camtest::CameraTest {
protected:
    DesktopHandlersTest() { platform = engine::RuntimePlatform::WindowsPlayer; }
    // Holds the mouse button and moves the mouse by (dx, dy) pixels in one frame.
    void Drag(float dx, float dy, float scroll = 0) {
        // The button stays down after the call, so a test that wants a frame without a drag must
        // release it itself.
        input().SetMouseButton(0, true);
        mouse_ = {mouse_.x + dx, mouse_.y + dy};
        input().SetMousePosition(mouse_);
        if (scroll != 0) input().AddScroll(scroll);
        Frames(1);
    }
    void SetUp() override {
        camtest::CameraTest::SetUp();
        // One frame at the starting position makes the first Drag measure just its own dx and dy,
        // not a jump from wherever the mouse was.
        input().SetMousePosition(mouse_);
        Frames(1);
    }
    Vector2 mouse_{800, 450};
};

TEST_F(DesktopHandlersTest, FreeDragWrapsTheYawAndHoldsThePitch) {
    PlayerCameraWidget* camera = MakeCamera();
    // 179 + 5 = 184, which wraps to -176. The pitch starts on its upper limit of 85, so moving
    // down the screen cannot raise it. 40 pixels up would be four units, but one is the most a
    // frame may count, hence 80 and not 65.
    camera->Angle = {179, 85};
    Drag(10, 0);  // "Mouse X" 1: +5 degrees
    EXPECT_NEAR(camera->Angle.x, -176, 1e-4f);
    Drag(0, -10);  // down the screen: the pitch would pass 85
    EXPECT_EQ(camera->Angle.y, 85);
    Drag(0, 40);  // a large move is clamped to one unit: 5 degrees
    EXPECT_EQ(camera->Angle.y, 80);
}

TEST_F(DesktopHandlersTest, ZeroDeltaDragSkipsTheZoomOfThatFrame) {
    PlayerCameraWidget* camera = MakeCamera();
    const engine::Vector2 angle = camera->Angle;
    const float start = camera->distance;
    // A held button without movement still counts as a drag, so the wheel step of this frame is
    // lost and the distance stays.
    Drag(0, 0, 1);
    EXPECT_EQ(camera->Angle, angle);
    EXPECT_EQ(camera->distance, start);
    input().SetMouseButton(0, false);
    input().AddScroll(1);  // no drag: the wheel zooms in by one
    Frames(1);
    EXPECT_EQ(camera->distance, start - 1);
}

TEST_F(DesktopHandlersTest, FixedTurnsOnlyTheYaw) {
    PlayerCameraWidget* camera = MakeCamera();
    camera->ChangeMode(CameraHandlerType::Fixed);
    EXPECT_EQ(camera->Angle, camera->originLookAtRotation);
    Drag(10, 10);
    // The yaw gains 5 from the horizontal move. The vertical move, which would change the pitch in
    // Free, leaves it at 40.
    EXPECT_EQ(camera->Angle, Vector2(5, 40));
    camera->ChangeMode(CameraHandlerType::Sky);
    Drag(10, 10);
    EXPECT_EQ(camera->Angle, camera->originLookAtRotation) << "Sky takes no input";
}

TEST_F(DesktopHandlersTest, ShakeLockIgnoresInput) {
    PlayerCameraWidget* camera = MakeCamera();
    // The drag and the wheel step come in the same frame; the check is on the angle, which would
    // change on both axes without the lock.
    camera->shakeLock = true;
    const engine::Vector2 angle = camera->Angle;
    Drag(10, 10, 1);
    EXPECT_EQ(camera->Angle, angle);
}

}  // namespace
