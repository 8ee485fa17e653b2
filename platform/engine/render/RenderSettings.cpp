/*
 * Keeps one process-wide set of fog and ambient values behind plain getters and setters. Each
 * accessor goes through Current(), so a write is seen by the next read from anywhere. Values are
 * stored as given: nothing is clamped, and a fog start beyond the fog end is kept.
 */
#include "platform/engine/render/RenderSettings.h"

namespace engine {
namespace {
// These initialisers are what Reset returns to, so a field added with its own initialiser is reset
// too.
struct Settings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
Settings& Current() {
    static Settings settings;
    return settings;
}
}  // namespace

bool RenderSettings::fog() { return Current().fog; }
void RenderSettings::SetFog(bool on) { Current().fog = on; }
FogMode RenderSettings::fogMode() { return Current().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { Current().fogMode = mode; }
Color RenderSettings::fogColor() { return Current().fogColor; }
void RenderSettings::SetFogColor(Color color) { Current().fogColor = color; }
float RenderSettings::fogDensity() { return Current().fogDensity; }
void RenderSettings::SetFogDensity(float density) { Current().fogDensity = density; }
float RenderSettings::fogStartDistance() { return Current().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { Current().fogStart = distance; }
float RenderSettings::fogEndDistance() { return Current().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { Current().fogEnd = distance; }
Color RenderSettings::ambientLight() { return Current().ambient; }
void RenderSettings::SetAmbientLight(Color color) { Current().ambient = color; }
void RenderSettings::Reset() { Current() = Settings{}; }

}  // namespace engine
