#pragma once
// Base of the six point lists of a camera path: a component on the path object that keeps
// its entries (components of the same object) in order of their percent, places new entries
// and finds the two entries around a percentage. Entries whose component is gone are
// skipped and dropped at the next recalculation. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "world/camerapath/CameraPathPoint.h"

class CameraPath;

class CameraPathPointList : public engine::Component {
public:
    // Whether the path applies this list's values.
    bool listEnabled = true;

    int32_t count() const { return static_cast<int32_t>(points_.size()); }
    // The entry at index (in percent order); null past the ends or when it is gone.
    CameraPathPoint* pointAt(int32_t index) const {
        return index >= 0 && index < count() ? points_[static_cast<size_t>(index)].get() : nullptr;
    }

    // Places an entry fixed to a control point.
    void AddPoint(CameraPathPoint* entry, CameraPathControlPoint* fixedTo);
    // Places a free entry between two control points at a fraction of the way.
    void AddPoint(CameraPathPoint* entry, CameraPathControlPoint* a, CameraPathControlPoint* b, float curvePercentage);
    // Places an entry at a raw path percentage.
    void AddPoint(CameraPathPoint* entry, float percent);
    // Removes every entry and destroys its component.
    virtual void Clear();

    // Drops entries that are gone, places free entries from their control points, stores
    // each entry's world position and sorts by percent. CameraPath calls it after it has
    // recalculated its stored values.
    virtual void RecalculatePoints();
    // While held, new entries are only appended, not placed; releasing places them all at
    // once. For building a path with many entries, where placing after every entry would
    // cost the square of their number.
    void HoldRecalculation(bool hold);

    // The entries around p: from = the last entry at or before p, to = the next one, t = the
    // fraction of the way (clamped to 0..1). On an open path p before the first entry gives
    // the first and after the last the last (from = to, t = 0); a looped path blends from the
    // last entry over the end to the first. from = -1 when the list is empty.
    struct Span {
        int32_t from = -1, to = -1;
        float t = 0;
    };
    Span Around(float p) const;

protected:
    void Awake() override;
    CameraPath* path() const { return path_.get(); }
    void Insert(CameraPathPoint* entry);
    void Sort();

    std::vector<engine::Ref<CameraPathPoint>> points_;

private:
    engine::Ref<CameraPath> path_;
    bool held_ = false;
};
