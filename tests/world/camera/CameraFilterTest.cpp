// The touch filter: which touches drag or zoom the camera, and which touch turns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/EventSystem.h"
#include "world/camera/CameraFilterHelper.h"
#include "world/camera/CameraFixture.h"

using engine::Touch;
using engine::TouchPhase;

namespace {

// Feeds lists of touches, frame by frame, to the camera's touch filter and compares its answer
// with a table. Finger builds one touch, and a case holds the touches of its frames plus the
// answer expected in each. The filter remembers fingers between frames, so the order of frames
// matters and each case starts with a new filter. The desktop tests at the end put the mouse
// button in the place of a touch.
Touch Finger(int32_t id, float x, float y, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = {x, y};
    t.phase = phase;
    return t;
}

// frames and expected run side by side and must have the same length, since the loop uses one
// index for both.
struct FilterCase {
    std::string name;
    bool eventSystem;                        // a UI event system with a button at (0..100, 0..100)
    std::vector<std::vector<Touch>> frames;  // the touches of each frame, in list order
    std::vector<TouchType> expected;         // the filter's answer in each frame
    int32_t sceneFinger;                     // the finger GetSceneTouchID gives in the last frame (-1: none)
};

class CameraFilterTest : public camtest::CameraTest {};

TEST_F(CameraFilterTest, TableOfTouches) {
    // The button covers 0 to 100 on both axes, so (50, 50) is on the UI and (400, 400) in the
    // scene. What decides is where a touch began: the first case ends at (600, 400) and still
    // gives None. Two scene fingers give Zoom, while one scene finger beside a UI finger gives
    // Drag, whatever their ids or list order.
    const std::vector<FilterCase> cases = {
        {"begun on the UI, slides into the scene: never drags", true,
         {{Finger(0, 50, 50, TouchPhase::Began)}, {Finger(0, 400, 400, TouchPhase::Moved)}, {Finger(0, 600, 400, TouchPhase::Moved)}},
         // The only touch, now outside the UI, is what the adapter would take; the filter's None
         // keeps the handlers from using it.
         {TouchType::None, TouchType::None, TouchType::None}, 0},
        {"two scene fingers zoom before either moves", true,
         {{Finger(0, 400, 400, TouchPhase::Began), Finger(1, 700, 400, TouchPhase::Began)}},
         {TouchType::Zoom}, 0},
        {"one scene finger drags", true,
         {{Finger(0, 400, 400, TouchPhase::Began)}, {Finger(0, 420, 400, TouchPhase::Moved)}},
         {TouchType::Drag, TouchType::Drag}, 0},
        {"swapped touch order: the scene finger is found by its id", true,
         {{Finger(1, 50, 50, TouchPhase::Began), Finger(0, 400, 400, TouchPhase::Began)}},
         {TouchType::Drag}, 0},
        {"scene finger 1 beside a UI finger 0 drags with finger 1", true,
         {{Finger(0, 50, 50, TouchPhase::Began), Finger(1, 400, 400, TouchPhase::Began)}},
         {TouchType::Drag}, 1},
        {"no event system: a touch over the button counts as the scene", false,
         {{Finger(0, 50, 50, TouchPhase::Began)}},
         {TouchType::Drag}, 0},
        {"a lifted finger resets its slot", true,
         {{Finger(0, 400, 400, TouchPhase::Began)}, {}, {Finger(0, 50, 50, TouchPhase::Began)}},
         {TouchType::Drag, TouchType::None, TouchType::None}, -1},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* es = nullptr;
        if (c.eventSystem) {
            es = engine::GameObject::Create("EventSystem");
            auto* events = es->AddComponent<engine::EventSystem>();
            events->RegisterRaycastTarget(engine::GameObject::Create("button"), engine::Rect(0, 0, 100, 100));
        }
        CameraFilterHelper filter;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // Touches are queued before the frame that delivers them. An empty list means that the
            // finger is up, which frees its slot for a new touch with the same id.
            for (const Touch& t : c.frames[f]) input().AddTouch(t);
            Frames(1);
            EXPECT_EQ(filter.Filter(), c.expected[f]) << "frame " << f;
        }
        const TouchAdapter& scene = filter.GetSceneTouchID();
        // A valid adapter does not mean that the camera may move: the first case expects None and
        // yet a valid finger 0.
        EXPECT_EQ(scene.isVauild, c.sceneFinger >= 0);
        if (c.sceneFinger >= 0) EXPECT_EQ(scene.touch.fingerId, c.sceneFinger);
        EXPECT_EQ(&filter.GetSceneTouchID(), &scene) << "one adapter, reused";
        // The event system must be gone before the next case, because one case depends on there
        // being none. The frame after Destroy lets the removal take place.
        if (es) engine::Object::Destroy(es);
        Frames(1);
    }
}

class DesktopFilterTest : public camtest::CameraTest {
protected:
    // The platform is chosen in the constructor because gtest runs it before SetUp, where the
    // engine is started.
    DesktopFilterTest() { platform = engine::RuntimePlatform::WindowsPlayer; }
};

TEST_F(DesktopFilterTest, MouseButtonDragsOnlyWhileHeld) {
    CameraFilterHelper filter;
    Frames(1);
    EXPECT_EQ(filter.Filter(), TouchType::None);
    input().SetMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(filter.Filter(), TouchType::Drag);
    // The held mouse button takes slot 0 alone, so it cannot look like the second finger of a
    // zoom.
    EXPECT_EQ(filter.slot(1).Point, TouchPoint::None);
    input().SetMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(filter.Filter(), TouchType::None);
    // The release has to clear the slot as well as the answer, or the next press would start from
    // old state.
    EXPECT_EQ(filter.slot(0).Statu, TouchState::Idle);
}

}  // namespace
