// The curve and its stored tables.
//
// Curve k of c runs from point k to point k + 1 (a looped path's last curve back to point 0)
// and owns the raw percentages k/c to (k + 1)/c, whatever its length. Equal raw steps
// therefore cover unequal distances; a normalised path evens them out through a table.
//
// RecalculateStoredValues walks each curve in raw sub-steps about kStoredPointResolution
// world units long (the count taken from a coarse length estimate of that curve) and stores
// for every sample its raw percentage, its arc length from the start and its position. The
// total is pathLength. A control point's percentage is k/c (where the raw curve meets it)
// and its normalisedPercentage its arc length over pathLength. The normalisation table has
// one entry per resolution step of arc (n = ceil(pathLength / resolution)): entry i is the raw
// percentage at arc fraction i/n, found by walking the samples once, so ParsePercentage is
// a table read and a blend. The samples also serve the nearest-point search and the bounds.
#include "world/camerapath/CameraPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathFOVList.h"
#include "world/camerapath/CameraPathOrientationList.h"
#include "world/camerapath/CameraPathSpeedList.h"
#include "world/camerapath/CameraPathTiltList.h"

using engine::Vector3;

namespace {

template <class T>
engine::Ref<T> FindOrAdd(engine::GameObject* object) {
    T* existing = object->GetComponent<T>();
    return engine::Ref<T>(existing ? existing : object->AddComponent<T>());
}

// Uniform Catmull-Rom: passes through p1 at t = 0 and p2 at t = 1. p0 and p3 only shape the
// tangents, (p2 - p0) / 2 and (p3 - p1) / 2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Runs from a to b. With tension 0 and bias 0 both weights are 0.5 and the tangents equal
// Catmull-Rom's; tension 1 removes the tangents, leaving a straight smoothstep from a to b.
Vector3 Hermite(Vector3 p0, Vector3 a, Vector3 b, Vector3 p3, float t, float tension, float bias) {
    float t2 = t * t, t3 = t2 * t;
    float k0 = (1 + bias) * (1 - tension) * 0.5f, k1 = (1 - bias) * (1 - tension) * 0.5f;
    Vector3 m0 = (a - p0) * k0 + (b - a) * k1;
    Vector3 m1 = (b - a) * k0 + (p3 - b) * k1;
    return a * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + m1 * (t3 - t2) + b * (-2 * t3 + 3 * t2);
}

Vector3 Bezier(Vector3 a, Vector3 ha, Vector3 hb, Vector3 b, float t) {
    float u = 1 - t;
    return a * (u * u * u) + ha * (3 * u * u * t) + hb * (3 * u * t * t) + b * (t * t * t);
}

}  // namespace

void CameraPath::Awake() {
    engine::GameObject* object = gameObject();
    orientationList_ = FindOrAdd<CameraPathOrientationList>(object);
    fovList_ = FindOrAdd<CameraPathFOVList>(object);
    tiltList_ = FindOrAdd<CameraPathTiltList>(object);
    speedList_ = FindOrAdd<CameraPathSpeedList>(object);
    eventList_ = FindOrAdd<CameraPathEventList>(object);
    delayList_ = FindOrAdd<CameraPathDelayList>(object);
}

void CameraPath::SetInterpolation(Interpolation interpolation) {
    if (interpolation_ == interpolation) return;
    interpolation_ = interpolation;
    RecalculateStoredValues();
}

// On a looped path with 4 curves, 5 becomes 1 and -1 becomes 3. An open path of 4 points has 3
// curves, so 7 becomes 3 and -1 becomes 0.
int32_t CameraPath::PointIndex(int32_t index) const {
    const int32_t c = numberOfCurves();
    if (looped_ && c > 0) {
        if (index >= c) index -= c * (index / c);
        if (index < 0) index += c * ((-index + c - 1) / c);
        return index;
    }
    return std::clamp(index, 0, std::max(c, 0));
}

CameraPathControlPoint* CameraPath::GetPoint(int32_t index) const {
    if (points_.empty()) return nullptr;
    int32_t i = std::min(PointIndex(index), realNumberOfPoints() - 1);
    return points_[static_cast<size_t>(i)].get();
}

// Sets the index before raising the event so handlers can read it. The samples, table and
// percentages do not include the point until RecalculateStoredValues runs.
void CameraPath::AddPoint(CameraPathControlPoint* point) {
    if (!point) return;
    point->index = realNumberOfPoints();
    points_.emplace_back(point);
    PointAddedEvent.Invoke(point);
}

void CameraPath::ClearPoints() {
    for (auto& ref : points_) engine::Object::Destroy(ref.get());
    points_.clear();
}

CameraPath::Knot CameraPath::KnotOf(const CameraPathControlPoint* point) const {
    if (!point) return {};
    return {point->worldPosition(), point->forwardControlPointWorld(), point->backwardControlPointWorld()};
}

// Needs at least two points, since it divides by the curve count. With 4 curves, raw 0.625 gives k
// = 2 and t = 0.5. Raw 1 gives k = 4 and t = 0, which PointIndex resolves to the last point of an
// open path or point 0 of a looped one.
template <class KnotAt>
Vector3 CameraPath::Evaluate(float raw, const KnotAt& knotAt) const {
    const int32_t c = numberOfCurves();
    int32_t k = static_cast<int32_t>(std::floor(raw * static_cast<float>(c)));
    // Rounding in the subtraction can push t slightly outside 0..1, hence the clamp.
    float t = engine::Mathf::Clamp01((raw - static_cast<float>(k) / static_cast<float>(c)) * static_cast<float>(c));
    const Knot a = knotAt(PointIndex(k));
    const Knot b = knotAt(PointIndex(k + 1));
    switch (interpolation_) {
        case Interpolation::Linear: return Vector3::LerpUnclamped(a.position, b.position, t);
        case Interpolation::SmoothStep: return Vector3::LerpUnclamped(a.position, b.position, t * t * (3 - 2 * t));
        case Interpolation::CatmullRom:
            // Beyond the ends of an open path PointIndex repeats the end point as the missing
            // neighbour; a looped path takes the real one from across the seam.
            return CatmullRom(knotAt(PointIndex(k - 1)).position, a.position, b.position, knotAt(PointIndex(k + 2)).position, t);
        case Interpolation::Hermite:
            return Hermite(knotAt(PointIndex(k - 1)).position, a.position, b.position, knotAt(PointIndex(k + 2)).position, t,
                           hermiteTension, hermiteBias);
        case Interpolation::Bezier: break;
    }
    return Bezier(a.position, a.forward, b.backward, b.position, t);
}

Vector3 CameraPath::GetPathPosition(float p, bool ignoreNormalising) const {
    if (realNumberOfPoints() < 2) {
        engine::Debug::LogError("Not enough points to define a curve");
        return Vector3::zero();
    }
    if (!ignoreNormalising) p = ParsePercentage(p);
    const int32_t last = realNumberOfPoints() - 1;
    // Reads the control points live, so a moved point shows at once, while the table behind
    // ParsePercentage dates from the last recalculation.
    return Evaluate(p, [this, last](int32_t i) { return KnotOf(points_[static_cast<size_t>(std::min(i, last))].get()); });
}

float CameraPath::ParsePercentage(float p) const {
    if (p == 0.0f) return 0.0f;
    // Must come before the modulo, which would turn 1 on a looped path into 0, the end into the
    // start.
    if (p == 1.0f) return 1.0f;
    p = looped_ ? p - std::floor(p) : engine::Mathf::Clamp01(p);
    const size_t n = normalisedPercentages_.size();
    if (!normalised_ || n == 0) return p;
    const float fn = static_cast<float>(n);
    // p = 1 can still arrive here, as when an open path is given 1.5. The clamp then picks entry n
    // - 1 with t = 1, giving raw 1 instead of reading past the table.
    size_t i = static_cast<size_t>(std::clamp(std::floor(p * fn), 0.0f, fn - 1));
    // Entry n (arc fraction 1) is the end of the path, raw 1.
    float a = normalisedPercentages_[i];
    float b = i + 1 < n ? normalisedPercentages_[i + 1] : 1.0f;
    if (a == b) return p;
    // With entries 0, 0.1, 0.3, 0.6 and p = 0.375, i is 1 and t is 0.5, so the raw percentage is
    // 0.2.
    float t = engine::Mathf::Clamp01((p - static_cast<float>(i) / fn) * fn);
    return a + (b - a) * t;
}

// Clears everything first, so the early return for a short path leaves empty tables and length 0;
// ParsePercentage then skips the table and GetNearestPoint returns 0.
void CameraPath::RecalculateStoredValues() {
    sampleRaw_.clear();
    sampleArc_.clear();
    samplePosition_.clear();
    normalisedPercentages_.clear();
    pathLength_ = 0;
    // Destroyed points go first: the code below dereferences every entry unchecked, and the
    // renumbering closes the gaps they leave.
    std::erase_if(points_, [](const engine::Ref<CameraPathControlPoint>& r) { return !r.IsLive(); });
    const int32_t count = realNumberOfPoints();
    for (int32_t i = 0; i < count; ++i) points_[static_cast<size_t>(i)]->index = i;
    if (count < 2) {
        for (auto& ref : points_) ref->percentage = ref->normalisedPercentage = 0;
        bounds_ = engine::Bounds(count ? points_[0]->worldPosition() : Vector3::zero(), Vector3::zero());
        RecalculateLists();
        return;
    }
    knots_.clear();
    // Caches world positions and handles once, as the sampling below evaluates the curve many
    // times and would otherwise fetch them from the points each time.
    for (auto& ref : points_) knots_.push_back(KnotOf(ref.get()));
    auto knotAt = [this](int32_t i) { return knots_[static_cast<size_t>(std::min(i, static_cast<int32_t>(knots_.size()) - 1))]; };

    const int32_t c = numberOfCurves();
    const float fc = static_cast<float>(c);
    std::vector<float> pointArc(static_cast<size_t>(count), 0.0f);
    Vector3 previous = Evaluate(0.0f, knotAt);
    sampleRaw_.push_back(0);
    sampleArc_.push_back(0);
    samplePosition_.push_back(previous);
    double arc = 0;  // accumulated in double: 20,000 small steps keep their sum
    for (int32_t k = 0; k < c; ++k) {
        // The arc summed before curve k starts is the arc length at point k.
        if (k < count) pointArc[static_cast<size_t>(k)] = static_cast<float>(arc);
        const float start = static_cast<float>(k) / fc;
        // A coarse estimate of this curve's length sets its sample count.
        constexpr int kCoarse = 16;
        float estimate = 0;
        Vector3 q = Evaluate(start, knotAt);
        for (int s = 1; s <= kCoarse; ++s) {
            Vector3 r = Evaluate(start + static_cast<float>(s) / (kCoarse * fc), knotAt);
            estimate += Vector3::Distance(q, r);
            q = r;
        }
        // An estimate of 2.34 units gives 24 steps. The minimum of 1 makes even a curve of no
        // length add a sample, so there are always at least two, as the table loop needs.
        const int32_t steps = std::max(1, static_cast<int32_t>(std::ceil(estimate / kStoredPointResolution)));
        for (int32_t s = 1; s <= steps; ++s) {
            float raw = (static_cast<float>(k) + static_cast<float>(s) / static_cast<float>(steps)) / fc;
            // Ends the curve on the same k/c value that the next point gets as its percentage, and
            // on exactly 1 for the last curve.
            if (s == steps) raw = static_cast<float>(k + 1) / fc;
            Vector3 here = Evaluate(raw, knotAt);
            arc += Vector3::Distance(previous, here);
            previous = here;
            sampleRaw_.push_back(raw);
            sampleArc_.push_back(static_cast<float>(arc));
            samplePosition_.push_back(here);
        }
    }
    pathLength_ = static_cast<float>(arc);
    // The last point of an open path starts no curve, so the loop never set its arc. A looped path
    // needs nothing here, as its closing curve ends at point 0, which keeps arc 0.
    if (!looped_) pointArc[static_cast<size_t>(count - 1)] = pathLength_;
    for (int32_t i = 0; i < count; ++i) {
        CameraPathControlPoint* point = points_[static_cast<size_t>(i)].get();
        point->percentage = static_cast<float>(i) / fc;
        // When all samples coincide the length is 0, and the raw percentage stands in to avoid
        // dividing by zero.
        point->normalisedPercentage = pathLength_ > 0 ? pointArc[static_cast<size_t>(i)] / pathLength_ : point->percentage;
    }

    // The normalisation table: raw percentage at each arc fraction i / n.
    if (pathLength_ > 0) {
        const size_t n = std::max<size_t>(1, static_cast<size_t>(std::ceil(pathLength_ / kStoredPointResolution)));
        normalisedPercentages_.reserve(n);
        size_t j = 0;  // samples j and j + 1 bracket the wanted arc
        for (size_t i = 0; i < n; ++i) {
            const float want = pathLength_ * static_cast<float>(i) / static_cast<float>(n);
            while (j + 2 < sampleArc_.size() && sampleArc_[j + 1] < want) ++j;
            // The loop condition keeps j + 1 within the samples, so both reads are valid.
            const float a0 = sampleArc_[j], a1 = sampleArc_[j + 1];
            // Coincident samples have equal arcs and would divide by zero; they take the first
            // sample's raw value. Otherwise a wanted arc of 0.25 between 0.2 and 0.3 gives t =
            // 0.5.
            const float t = a1 > a0 ? engine::Mathf::Clamp01((want - a0) / (a1 - a0)) : 0.0f;
            normalisedPercentages_.push_back(sampleRaw_[j] + (sampleRaw_[j + 1] - sampleRaw_[j]) * t);
        }
    }

    Vector3 lo = samplePosition_[0], hi = samplePosition_[0];
    for (const Vector3& s : samplePosition_) {
        lo = Vector3::Min(lo, s);
        hi = Vector3::Max(hi, s);
    }
    // The box encloses the samples, not the handles, which may lie outside it.
    bounds_.SetMinMax(lo, hi);

    // Comes last so that lists placing their entries see the new point percentages and table.
    RecalculateLists();
}

void CameraPath::RecalculateLists() {
    CameraPathPointList* lists[] = {orientationList(), fovList(), tiltList(), speedList(), eventList(), delayList()};
    for (CameraPathPointList* list : lists)
        if (list) list->RecalculatePoints();
}

engine::Quaternion CameraPath::GetPathRotation(float p, bool ignoreNormalising) const {
    if (!ignoreNormalising) p = ParsePercentage(p);
    CameraPathOrientationList* list = orientationList();
    return list ? list->GetOrientation(p) : engine::Quaternion::identity();
}

// Takes the difference of two positions, a thousandth of a curve to each side of p; with 4 curves
// that is 0.00025. p is mapped once here, so the position calls ask for raw values.
Vector3 CameraPath::GetPathDirection(float p, bool ignoreNormalising) const {
    if (realNumberOfPoints() < 2) return Vector3::forward();
    if (!ignoreNormalising) p = ParsePercentage(p);
    const float step = 0.001f / static_cast<float>(numberOfCurves());
    float ahead = p + step, behind = p - step;
    // At p = 0 a looped path looks back across the seam to just below 1. An open path clamps
    // instead, so at its ends the difference is one-sided.
    if (looped_) {
        ahead -= std::floor(ahead);
        behind -= std::floor(behind);
    } else {
        ahead = std::min(ahead, 1.0f);
        behind = std::max(behind, 0.0f);
    }
    Vector3 d = (GetPathPosition(ahead, true) - GetPathPosition(behind, true)).normalized();
    return d == Vector3::zero() ? Vector3::forward() : d;
}

float CameraPath::GetPathTilt(float p, bool ignoreNormalising) const {
    if (!ignoreNormalising) p = ParsePercentage(p);
    CameraPathTiltList* list = tiltList();
    // A disabled list counts as no tilt. GetPathFOV makes no such test, so its caller must check
    // listEnabled, as the animator does.
    return list && list->listEnabled ? list->GetTilt(p) : 0.0f;
}

float CameraPath::GetPathFOV(float p, bool ignoreNormalising) const {
    if (!ignoreNormalising) p = ParsePercentage(p);
    CameraPathFOVList* list = fovList();
    return list ? list->GetValue(p) : CameraPathFOVList::kDefaultFOV;
}

float CameraPath::GetPathEase(float p, bool ignoreNormalising) const {
    if (!ignoreNormalising) p = ParsePercentage(p);
    CameraPathDelayList* list = delayList();
    return list ? list->GetEase(p) : 1.0f;
}

float CameraPath::GetPathSpeed(float p, bool ignoreNormalising) const {
    if (!ignoreNormalising) p = ParsePercentage(p);
    CameraPathSpeedList* list = speedList();
    // p is already raw here, so the ease must skip the mapping or it would be applied twice.
    // Without a speed list the result is 0.
    return (list ? list->GetSpeed(p) : 0.0f) * GetPathEase(p, true);
}

float CameraPath::GetPathPercentage(float a, float b, float t) { return a + (b - a) * engine::Mathf::Clamp01(t); }

// Scans all stored samples, so the cost grows with path length: about 1,000 samples for 100 units.
// The answer is a sample, not a point interpolated between two.
float CameraPath::GetNearestPoint(Vector3 worldPosition) const {
    if (samplePosition_.empty()) return 0.0f;
    size_t best = 0;
    float bestSqr = (samplePosition_[0] - worldPosition).sqrMagnitude();
    for (size_t i = 1; i < samplePosition_.size(); ++i) {
        float d = (samplePosition_[i] - worldPosition).sqrMagnitude();
        // The strict comparison keeps the earliest of equal distances, so at the seam of a looped
        // path, where first and last samples meet, the start wins.
        if (d < bestSqr) {
            bestSqr = d;
            best = i;
        }
    }
    // Returns the arc fraction because ParsePercentage will map it back to raw; passing the result
    // to GetPathPosition then lands at about the same sample.
    if (normalised_ && pathLength_ > 0) return sampleArc_[best] / pathLength_;
    return sampleRaw_[best];
}
