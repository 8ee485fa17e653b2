#pragma once
// One step of a pass along a path, for the lists whose entries fire once per pass (events,
// delays): the stretch from the percentage processed on the step before to the new one. That
// last percentage is left out (it was checked then), except on the first step after Reset
// (the start of a pass). A percentage that has not moved, or has jumped further than the
// list's threshold, checks nothing.
#include <cmath>

class PassRange {
public:
    // Restarts the pass at p: the next step includes entries at p.
    void Reset(float p) {
        last_ = p;
        includeLast_ = true;
    }
    float last() const { return last_; }

    // Steps to p and records it; false when nothing is to be checked.
    bool Advance(float p, float jumpThreshold) {
        if (p == last_) return false;
        from_ = last_;
        includeFrom_ = includeLast_;
        to_ = p;
        last_ = p;
        includeLast_ = false;
        return std::fabs(p - from_) <= jumpThreshold;
    }
    bool forward() const { return to_ > from_; }
    // Whether an entry at e lies on the stretch of the last Advance.
    bool Contains(float e) const {
        if (forward()) return (e > from_ || (includeFrom_ && e == from_)) && e <= to_;
        return (e < from_ || (includeFrom_ && e == from_)) && e >= to_;
    }

private:
    float last_ = 0;
    bool includeLast_ = false;
    float from_ = 0, to_ = 0;
    bool includeFrom_ = false;
};
