#pragma once
// The touch filter of a camera handler: two touch slots (finger 0 and 1 on a phone, the left
// mouse button elsewhere) that remember whether their touch began over the UI or in the scene,
// and the frame's result: two scene touches zoom, one scene touch drags. A touch that began
// on the UI stays a UI touch until it ends; without a UI event system every touch counts as a
// scene touch. The slots and the one touch adapter are made once: filtering allocates nothing.
// Main thread.
#include <array>

#include "platform/engine/Input.h"
#include "world/camera/CameraTypes.h"

struct TouchItem {
    TouchPoint Point = TouchPoint::None;
    TouchState Statu = TouchState::Idle;
};

// The scene touch of the frame, when there is one (isVauild).
struct TouchAdapter {
    bool isVauild = false;
    engine::Touch touch;
};

class ICameraFilter {
public:
    virtual ~ICameraFilter() = default;
    virtual TouchType Filter() = 0;
    virtual TouchAdapter& GetSceneTouchID() = 0;
};

class CameraFilterHelper : public ICameraFilter {
public:
    // Updates the two slots from this frame's touches (or mouse button 0) and answers Zoom,
    // Drag or None.
    TouchType Filter() override;
    // The touch to turn the camera with: the only touch unless it is over the UI; with more
    // touches, that of the first slot (0, then 1) that holds a scene touch, found by its finger
    // id. The same adapter every time, invalid and cleared when there is none.
    TouchAdapter& GetSceneTouchID() override;

    const TouchItem& slot(int index) const { return _touchs[static_cast<size_t>(index)]; }

private:
    void mark(int index);
    void reset(int index);
    static bool overUI(int index, bool mobile);

    std::array<TouchItem, 2> _touchs;
    TouchAdapter _adapter;
};
