#pragma once
// A camera path: the curve through its control points and the six point lists placed along
// it, all components of the path object (Awake adds the lists it does not find).
//
// Percentages run from 0 (start) to 1 (end). A raw percentage is the curve parameter: curve k
// of c covers k/c to (k + 1)/c. A normalised path maps percentages through a table so that
// equal steps cover equal arc lengths; every GetPath* value first maps its percentage with
// ParsePercentage unless asked for the raw value. RecalculateStoredValues rebuilds the arc
// lengths and the table, and must follow changes of points, handles or the loop flag
// (changing the interpolation does it itself). Main thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "world/camerapath/CameraPathControlPoint.h"

class CameraPathOrientationList;
class CameraPathFOVList;
class CameraPathTiltList;
class CameraPathSpeedList;
class CameraPathEventList;
class CameraPathDelayList;

class CameraPath : public engine::Component {
public:
    enum class Interpolation : int32_t { Linear = 0, SmoothStep = 1, CatmullRom = 2, Hermite = 3, Bezier = 4 };
    // World units between the stored samples of the curve.
    static constexpr float kStoredPointResolution = 0.1f;

    float hermiteTension = 0;
    float hermiteBias = 0;
    bool interpolateNextPath = false;
    // Raised by AddPoint with the new point; the field-of-view, orientation and tilt lists
    // add an entry fixed to it.
    DelegateList<void(CameraPathControlPoint*)> PointAddedEvent;

    bool looped() const { return looped_; }
    void SetLooped(bool looped) { looped_ = looped; }
    Interpolation interpolation() const { return interpolation_; }
    // Recalculates the stored values when the interpolation changes.
    void SetInterpolation(Interpolation interpolation);
    bool normalised() const { return normalised_; }
    void SetNormalised(bool normalised) { normalised_ = normalised; }
    CameraPath* nextPath() const { return nextPath_.get(); }
    void SetNextPath(CameraPath* next) { nextPath_ = next; }

    int32_t realNumberOfPoints() const { return static_cast<int32_t>(points_.size()); }
    int32_t numberOfPoints() const { return realNumberOfPoints() + (looped_ ? 1 : 0); }
    int32_t numberOfCurves() const { return realNumberOfPoints() < 2 ? 0 : numberOfPoints() - 1; }
    // The point at index, wrapped by the curve count on a looped path and clamped to
    // 0..curve count on an open one; null when there is no point.
    CameraPathControlPoint* GetPoint(int32_t index) const;
    // Appends the point (a component of the path object) and raises PointAddedEvent.
    void AddPoint(CameraPathControlPoint* point);
    // Removes every control point and destroys its component.
    void ClearPoints();

    // Samples each curve every kStoredPointResolution world units and rebuilds the arc
    // length, the samples, the normalisation table, the points' percentages and the bounds;
    // then the lists place their entries again.
    void RecalculateStoredValues();

    // Builds a path object (a CameraPath and a CameraPathAnimator with its control points and
    // lists) from the text of a camera-path XML file. On failure (a missing required element,
    // a value that does not parse, a point index outside an open path) destroys what it built,
    // puts the reason with the first bad element in error and returns null; logs nothing.
    static engine::GameObject* InstanceForXML(std::string_view xml, std::string* error = nullptr);

    // Maps a percentage: 0 and 1 stay; a looped path takes it modulo 1, an open one clamps it
    // to 0..1; a normalised path then maps it through the table to a raw percentage.
    float ParsePercentage(float p) const;
    // World position; with fewer than two points logs "Not enough points to define a curve"
    // and gives the zero vector.
    engine::Vector3 GetPathPosition(float p, bool ignoreNormalising = false) const;
    // The orientation list's rotation (relative to the path object).
    engine::Quaternion GetPathRotation(float p, bool ignoreNormalising = false) const;
    // Unit direction of travel in world space; forward when the path does not move there.
    engine::Vector3 GetPathDirection(float p, bool ignoreNormalising = false) const;
    float GetPathTilt(float p, bool ignoreNormalising = false) const;
    float GetPathFOV(float p, bool ignoreNormalising = false) const;
    // The speed list's speed times the ease.
    float GetPathSpeed(float p, bool ignoreNormalising = false) const;
    float GetPathEase(float p, bool ignoreNormalising = false) const;
    // a + (b − a) × t with t clamped to 0..1.
    static float GetPathPercentage(float a, float b, float t);
    // The percentage (normalised when the path is) of the stored sample nearest to a world
    // position; 0 before the first recalculation.
    float GetNearestPoint(engine::Vector3 worldPosition) const;

    float pathLength() const { return pathLength_; }
    int32_t storedValueArraySize() const { return static_cast<int32_t>(normalisedPercentages_.size()); }
    const std::vector<float>& normalisedPercentages() const { return normalisedPercentages_; }
    const engine::Bounds& bounds() const { return bounds_; }

    CameraPathOrientationList* orientationList() const { return orientationList_.get(); }
    CameraPathFOVList* fovList() const { return fovList_.get(); }
    CameraPathTiltList* tiltList() const { return tiltList_.get(); }
    CameraPathSpeedList* speedList() const { return speedList_.get(); }
    CameraPathEventList* eventList() const { return eventList_.get(); }
    CameraPathDelayList* delayList() const { return delayList_.get(); }

protected:
    void Awake() override;

private:
    // World position and world handles of one control point.
    struct Knot {
        engine::Vector3 position, forward, backward;
    };
    Knot KnotOf(const CameraPathControlPoint* point) const;
    void RecalculateLists();
    // Wrapped or clamped point index, as GetPoint.
    int32_t PointIndex(int32_t index) const;
    // The curve at a raw percentage, the points read through knotAt(index).
    template <class KnotAt>
    engine::Vector3 Evaluate(float raw, const KnotAt& knotAt) const;

    std::vector<engine::Ref<CameraPathControlPoint>> points_;
    bool looped_ = false;
    Interpolation interpolation_ = Interpolation::Bezier;
    bool normalised_ = true;
    engine::Ref<CameraPath> nextPath_;

    float pathLength_ = 0;
    std::vector<float> sampleRaw_;       // raw percentage of each stored sample
    std::vector<float> sampleArc_;       // arc length from the start to each sample
    std::vector<engine::Vector3> samplePosition_;
    std::vector<float> normalisedPercentages_;  // raw percentage at arc fraction i / size
    engine::Bounds bounds_;
    std::vector<Knot> knots_;  // scratch of RecalculateStoredValues

    engine::Ref<CameraPathOrientationList> orientationList_;
    engine::Ref<CameraPathFOVList> fovList_;
    engine::Ref<CameraPathTiltList> tiltList_;
    engine::Ref<CameraPathSpeedList> speedList_;
    engine::Ref<CameraPathEventList> eventList_;
    engine::Ref<CameraPathDelayList> delayList_;
};
