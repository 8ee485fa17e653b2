#include "world/camerapath/CameraPathSpeedList.h"

float CameraPathSpeedList::GetSpeed(float p) const {
    const int32_t n = count();
    if (n == 0) return 0.0f;
    auto speedAt = [this](int32_t i) {
        CameraPathSpeed* s = GetPoint(i);
        return s ? s->speed() : CameraPathSpeed::kMinimumSpeed;
    };
    if (n == 1) return speedAt(0);
    if (p >= 1.0f) return speedAt(n - 1);
    p = engine::Mathf::Clamp(p, 0.0f, 0.999f);
    // Speeds hold before the first and after the last entry, also on a looped path: a
    // speed change is authored along the way, not across the path's end.
    CameraPathPoint* first = pointAt(0);
    CameraPathPoint* last = pointAt(n - 1);
    if (first && p < first->percent()) return speedAt(0);
    if (last && p >= last->percent()) return speedAt(n - 1);
    Span s = Around(p);
    float a = speedAt(s.from), b = speedAt(s.to);
    switch (interpolation) {
        case Interpolation::None: return b;
        case Interpolation::Linear: return a + (b - a) * s.t;
        case Interpolation::SmoothStep: break;
    }
    return a + (b - a) * s.t * s.t * (3.0f - 2.0f * s.t);
}
