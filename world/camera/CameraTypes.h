#pragma once
// The player camera's enumerations: the five handler modes, how the focal point follows, and
// the touch filter's results and slot states.
#include <cstdint>

enum class CameraHandlerType : int32_t { Free = 1, Fixed = 2, Trun = 3, Fall = 4, Sky = 5 };
enum class FollowType : int32_t { Smooth = 1, Fixed = 2 };
enum class TouchType : int32_t { None = 0, Drag = 1, Zoom = 2 };
enum class TouchPoint : int32_t { None = 0, Scene = 1, UI = 2 };
enum class TouchState : int32_t { Idle = 0, Wolking = 1 };
// The direction a camera shake moves in: along the node's own x, y or z, or anywhere.
enum class ShakeDir : int32_t { e_shakedir_x = 0, e_shakedir_y = 1, e_shakedir_z = 2, e_shakedir_any = 3 };
