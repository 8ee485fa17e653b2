#pragma once
// A camera component, as far as the UI code reads it: its viewport rectangle (`rect`, 0..1
// of the screen, the whole screen by default) and that rectangle in pixels of the current
// screen size (`pixelRect`). Rendering on or off is the component's enabled flag. Nothing is
// drawn. Main thread.
#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    Rect rect() const { return rect_; }
    // Parts are kept in 0..1 (NaN counts as 0), the size cut to what is left of the screen.
    void SetRect(Rect r);
    // rect scaled by Screen::width() and Screen::height().
    Rect pixelRect() const;

private:
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
