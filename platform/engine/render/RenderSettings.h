#pragma once
// The scene's render settings that scripts change at run time: fog (on, mode, colour, density,
// linear start and end distances) and the ambient light colour. Nothing is drawn headless; the
// values read back as set. A new engine starts from the defaults below. Main thread.
#include <cstdint>

#include "platform/engine/math/Color.h"

namespace engine {

// The engine's fog modes, by their engine numbers.
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(Color color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(Color color);

    // Back to the defaults: no fog, ExponentialSquared, grey fog (0.5, 0.5, 0.5, 1), density
    // 0.01, distances 0 and 300, ambient (0.2, 0.2, 0.2, 1).
    static void Reset();
};

}  // namespace engine
