#pragma once
// Tweens run one after another (with intervals between them) as one tween: its duration is
// the sum of its parts, and it loops, delays, completes and is killed as any tween. Parts with
// endless loops are refused (logged). A part's start value is read when the part begins.
// Parts are stepped by the sequence only; do not add them to the manager. Main thread.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    bool Append(std::shared_ptr<Tween> part);
    void AppendInterval(float seconds);
    size_t partCount() const { return parts_.size(); }

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    struct Part {
        std::shared_ptr<Tween> tween;  // null for an interval
        float length = 0;
        float consumed = 0;
    };
    float total_ = 0;
    float done_ = 0;
    size_t current_ = 0;
    std::vector<Part> parts_;

    void Rewind();
};

}  // namespace tween
