#pragma once
// The layout records a pool keeps on a pooled object (PoolObj::SetRecode), so a copy is shown
// again the way it was made: UIRecord for UI pieces (rect layout or position, scale, active
// flag), ModeRecord for models (scale and active flag at spawn).
#include "platform/engine/math/Vector.h"

namespace VelaBundle {

class Record {
public:
    virtual ~Record() = default;
};

class UIRecord : public Record {
public:
    bool isActive = true;
    engine::Vector3 pos;  // anchored 3D position, or the world position without a rect
    engine::Vector3 scale;
    engine::Vector2 offsetMin, offsetMax, anchorMin, anchorMax, sizeDelta, pivot;
};

class ModeRecord : public Record {
public:
    bool isActive = true;
    engine::Vector3 pos;
    engine::Vector3 scale;
    engine::Vector2 offsetMin, offsetMax;
};

}  // namespace VelaBundle
