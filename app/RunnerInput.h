#pragma once
// Scripted input for a run of the client: the runner's --input file, a JSON array of events,
// each for one frame of the game, counted from 1 at the first frame that begins with the game
// side (AppMain) in place, after the splash and the launcher's update:
//
//   {"frame": 120, "tap": "SettingsSound"}      a tap (press and release) on the centre of the
//                                                active object of that name or path
//   {"frame": 130, "tap": [640, 360]}           a tap at a screen point (pixels, origin bottom left)
//   {"frame": 140, "text": "hero\n"}            typed text (UTF-8; "\b" backspace, "\n" return)
//   {"frame": 150, "key": "Escape"}             a key pressed in that frame, released in the next
//   {"frame": 160, "drag": "PageView", "by": [-150, 0], "frames": 5}
//                                                a press on the object's centre, a move by `by`
//                                                in even steps over the next frames, the release
//                                                in the last
//   {"frame": 170, "swipe": [900, 300], "by": [300, 0], "frames": 10}
//                                                a finger (id 0) put down at the screen point in
//                                                that frame, moved by `by` in even steps over the
//                                                next frames and lifted in the frame after: engine
//                                                touches, as the scene's cameras read them
//   {"frame": 170, "fling": "BagList", "by": [0, 300], "frames": 3}
//                                                a swipe: the same press and moves, and the
//                                                release one frame after the last move, so
//                                                that what was dragged is let go while moving
//                                                and goes on under its own inertia
//   {"frame": 160, "button": "Shot"}            a press of the immediate-mode GUI button of that
//                                                text (a develop-mode overlay's) in that frame's pass
//   {"frame": 100, "from": "start", "tap": ...}  counted from the run's first frame instead (the
//                                                launcher's screens, before the game exists)
//
// Taps go to the current event system when the frame runs (after the frame's starts), as a
// finger would; a tap with no event system or no such object is logged and skipped. Text and
// keys go to the engine's input for their frames. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

namespace engine {
class Engine;
}

class RunnerInput {
public:
    // Reads the file; false with *error saying what is wrong (the file, an event and why).
    bool Load(const std::string& path, std::string* error);
    // Queues the text and keys and installs the frame hook that makes the taps.
    void Install(engine::Engine& engine);
    size_t eventCount() const { return events_.size(); }

private:
    struct Event {
        int64_t frame = 0;
        enum class Kind { TapObject, TapPoint, Text, Key, Drag, Fling, Swipe, Button } kind = Kind::Text;
        std::string value;  // object name or path, text, key name or button text
        engine::Vector2 point;
        int32_t key = 0;   // the key code, or a drag's, fling's or swipe's frame count (of moves)
        engine::Vector2 start;  // a drag's or fling's press point, found as it begins; a swipe's
        bool fromStart = false;  // counted from the run's first frame, not the game's
        bool ready = false;      // its frame is in the run's numbering (Install)
    };
    // The centre of the named object's rectangle as an overlay canvas shows it; false (logged)
    // when there is no such active object.
    static bool Centre(const Event& e, engine::Vector2& point);
    void Tap(const Event& e) const;
    static void QueueSwipe(const Event& e, engine::Engine& engine);
    static void DragStep(Event& e, int64_t frame);

    std::vector<Event> events_;
};
