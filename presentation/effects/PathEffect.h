#pragma once
// The path effect (etype 2): its own node slides onto the caster along world x and z over the
// record's duration, each axis with its own ease from the record's arguments ("x" and "y", the
// tween library's ease numbers, 1 linear; 0 and unknown numbers take the library's default
// ease). A duration of 0 or less does nothing and never ends by itself. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "presentation/effects/SimpleEffect.h"

namespace tween {
class Tween;
}

class PathEffect : public SimpleEffect {
public:
    void playEffect() override;
    void Dispose() override;
    // The integer at key of the record's arguments (a JSON object); 0 without a record, and 0
    // with the reason logged when it cannot be read.
    int32_t getArg(const std::string& key) const;

private:
    std::shared_ptr<tween::Tween> moveX_, moveZ_;
};
