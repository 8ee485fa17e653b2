#pragma once
// A curve of keys (time, value, in and out tangents) evaluated the way the engine's curves
// are: a cubic Hermite segment between neighbouring keys, whose end slopes are the first key's
// out tangent and the second key's in tangent; an infinite tangent holds the first key's value
// over the segment. Before the first key the curve holds the first value, after the last the
// last value. An empty curve gives 0. Plain value type; any thread.
#include <cstdint>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0, float outTangent_ = 0)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The curve with the keys (0, value) and (1, value).
    static AnimationCurve Constant(float value) { return Linear(0, value, 1, value); }

    // Inserts the key in time order and returns its index; -1 (nothing added) when a key
    // already sits at that time.
    int32_t AddKey(Keyframe key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int32_t length() const { return static_cast<int32_t>(keys_.size()); }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // ascending, distinct times
};

}  // namespace engine
