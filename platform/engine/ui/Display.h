#pragma once
// The displays a player draws to. A phone has one, the size of the screen; the pointer's
// display-relative position is the zero vector there, which tells a raycaster to use the
// pointer position on display 0 as it is. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/math/Vector.h"

namespace engine {

class Display {
public:
    int32_t systemWidth() const { return Screen::width(); }
    int32_t systemHeight() const { return Screen::height(); }

    // Display 0 only.
    static int32_t count() { return 1; }
    static Display main() { return {}; }
    // (x, y, display index) of a screen position: the zero vector, as on a single display.
    static Vector3 RelativeMouseAt(Vector3 /*position*/) { return {0, 0, 0}; }
};

}  // namespace engine
