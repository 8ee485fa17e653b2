#pragma once
// One control point of a camera path: a component on the path object. Its position and its
// two curve handles are relative to the path object (the handles also to the point); the
// world values apply the path object's transform. percentage and normalisedPercentage are
// written by CameraPath::RecalculateStoredValues. Main thread.
#include <cstdint>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

class CameraPathControlPoint : public engine::Component {
public:
    std::string customName;
    int32_t index = 0;
    // Where the point lies in the curve parameter (point k of c curves at k / c): the value
    // at which GetPathPosition with raw percentages gives this point.
    float percentage = 0;
    // The point's share of the path's arc length from the start: its percentage in the
    // terms of a normalised path.
    float normalisedPercentage = 0;

    // customName, or "Point <index>" when it is empty.
    std::string displayName() const;

    engine::Vector3 position() const { return position_; }
    void SetPosition(engine::Vector3 p) { position_ = p; }
    engine::Vector3 worldPosition() const;

    bool splitControlPoints() const { return splitControlPoints_; }
    void SetSplitControlPoints(bool split) { splitControlPoints_ = split; }
    engine::Vector3 forwardControlPoint() const { return forwardControlPoint_; }
    void SetForwardControlPoint(engine::Vector3 handle) { forwardControlPoint_ = handle; }
    // The stored backward handle when the handles are split; otherwise the forward handle
    // mirrored through the point.
    engine::Vector3 backwardControlPoint() const {
        return splitControlPoints_ ? backwardControlPoint_ : -forwardControlPoint_;
    }
    void SetBackwardControlPoint(engine::Vector3 handle) { backwardControlPoint_ = handle; }
    // World position plus the handle turned by the path object's rotation.
    engine::Vector3 forwardControlPointWorld() const;
    engine::Vector3 backwardControlPointWorld() const;

private:
    engine::Vector3 position_;
    bool splitControlPoints_ = false;
    engine::Vector3 forwardControlPoint_;
    engine::Vector3 backwardControlPoint_;
};
