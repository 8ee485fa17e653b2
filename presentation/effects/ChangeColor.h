#pragma once
// Moves a colour from a start colour to a final one over a time, applies it each frame
// (doChange), calls back at the end and removes itself. The step per frame is the frame time
// of the frame Execute runs in divided by the time; the time passed is summed from the
// engine's smoothed frame time, and the colour is not snapped to the final one. A time of 0
// or less reaches the final colour on the first frame. Started by Execute. Main thread.
#include <functional>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"

class ChangeColor : public engine::Component {
public:
    virtual void Execute(engine::Color color, float seconds, std::function<void()> onComplete);

    bool changing() const { return _changing; }
    engine::Color curColor() const { return _curColor; }

protected:
    virtual void doChange() {}
    void Update() override;

    std::function<void()> _onComplete;
    bool _changing = false;
    engine::Color _curColor{0, 0, 0, 0};
    engine::Color _finalColor{0, 0, 0, 0};
    engine::Color _startColor{0, 0, 0, 0};
    float _passTime = 0;
    float _curValue = 0;
    float _step = 0;
    float _dur = 0;
};
