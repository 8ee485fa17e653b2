#pragma once
// The timed fill bar (kind EffectNodeTitle, template "effectNodeTitle"): a bar part, hidden
// until setSpeed (seconds) shows it at 0, fills it to 1 over that time on the tweening
// library's ease-in flash curve, and hides it again (giving its row back) when the fill ends.
// A second setSpeed kills the running fill without completing it and starts the new one, so
// one animation drives the bar and only its end hides the part. A fill asked for before the
// set-up starts at the set-up; one asked for when the billboard is gone does nothing.
// Main thread.
#include <memory>

#include "presentation/billboard/EnergyPart.h"

namespace tween {
template <typename T>
class ValueTween;
}  // namespace tween

class EffectNodePart : public EnergyPart {
public:
    std::string AbsRes() const override { return "effectNodeTitle"; }
    void initilize() override;
    void setSpeed(float dur) override;
    void Dispose() override;

    // The running fill, or null.
    const std::shared_ptr<tween::ValueTween<float>>& Fill() const { return _tween; }
    float WaitingDuration() const { return duration; }

protected:
    friend class BasePart;
    explicit EffectNodePart(BaseBillboardWidget* widget) : EnergyPart(widget, BillboardType::EffectNodeTitle) {}
    void killFill();

    float duration = 0;
    std::shared_ptr<tween::ValueTween<float>> _tween;
};
