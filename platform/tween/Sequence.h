#pragma once
// Tweens and callbacks on one timeline, run as one tween: its duration is where its last part
// ends, and it loops, delays, completes and is killed as any tween. Append puts a part after
// everything so far, Join starts it with the part appended or inserted last, Insert at a given
// time; intervals lengthen the timeline, callbacks run when the timeline passes their time.
// Parts at the same time run in the order they were added. Parts with endless loops are
// refused (logged). A part's start value is read when the part begins. Parts are stepped by
// the sequence only; do not add them to the manager. Main thread.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    bool Append(std::shared_ptr<Tween> part);
    bool Join(std::shared_ptr<Tween> part);
    bool Insert(float atSeconds, std::shared_ptr<Tween> part);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float atSeconds, std::function<void()> callback);
    size_t partCount() const { return parts_.size(); }
    bool IsSequence() const override { return true; }
    void Release() override;

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    struct Part {
        std::shared_ptr<Tween> tween;    // null for a callback
        std::function<void()> callback;
        float start = 0;
        float length = 0;
        float consumed = 0;
        bool done = false;
    };
    float total_ = 0;
    float lastStart_ = 0;
    float done_ = 0;
    std::vector<Part> parts_;

    bool Place(float at, Part part);
    void Rewind();
};

}  // namespace tween
