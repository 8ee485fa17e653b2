/*
 * Shakes a transform's local position around where it stood at Begin. Begin draws a list of random
 * offsets, zero at both ends, and Apply only interpolates between neighbours, adding the result to
 * the stored origin so that steps never accumulate.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Transform.h"

namespace tween {
using engine::Vector3;

ShakeTween::ShakeTween(engine::Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut)
    : Tween(duration), target_(target), strength_(strength), vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {
    SetEase(Ease::Linear);
    SetSnapping(snapping);
}

void ShakeTween::Begin() {
    engine::Transform* t = target_.get();
    origin_ = t ? t->localPosition() : Vector3{};
    // Vibrato counts shakes per second: 10 over 0.5 s gives 5, so 6 offsets with 4 random ones
    // between the zeros. The minimum of 2 keeps at least one random offset.
    const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration())));
    offsets_.clear();
    offsets_.push_back({});
    float angle = engine::Random::Range(0, 360);
    for (int i = 1; i < shakes; ++i) {
        // Roughly opposite the last direction, turned by up to the randomness.
        angle += 180 + engine::Random::Range(-randomness_, randomness_);
        const float pitch = engine::Random::Range(-randomness_, randomness_) * 0.5f;
        const Vector3 dir = engine::Quaternion::Euler(pitch, 0, angle) * Vector3{1, 0, 0};
        // With 5 shakes the factors are 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut_ ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
        offsets_.push_back({dir.x * strength_.x * fade, dir.y * strength_.y * fade, dir.z * strength_.z * fade});
    }
    offsets_.push_back({});
}

void ShakeTween::Apply(float eased) {
    engine::Transform* t = target_.get();
    if (!t || offsets_.size() < 2) return;
    const float pos = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // At full progress pos is the last index; the cap keeps i + 1 in range and the fraction
    // becomes 1.
    const size_t i = std::min(static_cast<size_t>(pos), offsets_.size() - 2);
    Vector3 v = origin_ + Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], pos - static_cast<float>(i));
    // Rounds the final position, not the offset, so a fractional origin is rounded too.
    if (snapping()) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    t->SetLocalPosition(v);
}

}  // namespace tween
