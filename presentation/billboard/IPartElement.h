#pragma once
// What a billboard row needs of an element: its size in the billboard's local units, whether
// it shows, where it goes, and its mask. Every billboard part implements it (BasePart).
#include "platform/engine/math/Vector.h"

class IPartElement {
public:
    virtual ~IPartElement() = default;
    virtual float Height() = 0;
    virtual float Width() = 0;
    virtual bool isVisible() = 0;
    // Places the element's object at that local position under the billboard.
    virtual void setLocalPostion(engine::Vector3 pos) = 0;
    // Moves the element to the masked ("NoMainCamera") or the normal ("Title") layer.
    virtual void SetBodyMask(bool isMask) = 0;
    virtual bool isMask() const = 0;
};
