#pragma once
// The invalid-position marker, tolerant vector comparisons and parabola timing. Pure.
#include "platform/engine/math/Vector.h"

class MathHelper {
public:
    // The value every subsystem uses for "no position".
    static constexpr engine::Vector3 Invalid3{-10000, -10000, -10000};
    static constexpr engine::Vector2 Invalid2{-10000, -10000};

    // All three components at most -9999.
    static bool IsInvalid(engine::Vector3 v);
    // Each component within 0.01 of Invalid2.
    static bool IsInvalid(engine::Vector2 v);
    // Every component in [-1e-8, 1e-8].
    static bool IsZore(engine::Vector3 v);
    static bool IsZore(engine::Vector2 v);
    // Each component differs by less than 0.1 (looser than the engine's vector equality).
    static bool Vector3Equal(engine::Vector3 a, engine::Vector3 b);
    // x and z differ by less than compare; y is ignored.
    static bool Vector3EqualXZ(engine::Vector3 a, engine::Vector3 b, float compare);
    // The flat direction from source to target: (dx, 0, dz) over its length when that is above
    // 1e-5, else zero.
    static engine::Vector3 GetDirByXZ(engine::Vector3 source, engine::Vector3 target);
    // v over its length, or zero when the length is 1e-5 or less.
    static engine::Vector3 Normalize(engine::Vector3 v);
    // The physics gravity's y component times 3 (current engine).
    static float Gravity();
    // sqrt(2 height / |gravity|) for height > 0, else 0. Gravity 0 gives infinity.
    static float Parabolic_CalulateDownTime(float height, float gravity);
    static float Parabolic_CalulateUpTime(float initVelocitySpeed, float gravity);
    static float Parabolic_CalulateVerticalSpeed(float height, float gravity);
};
