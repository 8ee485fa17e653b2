#pragma once
// The engine's smoothed frame time: the frame delta averaged over recent frames (each frame
// moves it a fifth of the way to the new delta; a clock's first frame takes its delta as is),
// so steady frames give the frame step. Read from the current clock; 0 before its first
// frame. Main thread.
namespace engine {

class SmoothTime {
public:
    static float smoothDeltaTime();
};

}  // namespace engine
