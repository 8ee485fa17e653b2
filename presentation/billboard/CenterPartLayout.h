#pragma once
// A row around a centre element: left and right touch the centre, the outer slots touch the
// inner ones and take their place when those are hidden. The row's height is the tallest
// visible of left, centre and right; the outer slots do not count. Slots are held weakly.
// Main thread.
#include <memory>

#include "presentation/billboard/IPartElement.h"
#include "presentation/billboard/IPartLayout.h"

class CenterPartLayout : public IPartLayout {
public:
    CenterPartLayout& setLeftMost(const std::shared_ptr<IPartElement>& e) { leftMost = e; return *this; }
    CenterPartLayout& setLeft(const std::shared_ptr<IPartElement>& e) { left = e; return *this; }
    CenterPartLayout& setCenter(const std::shared_ptr<IPartElement>& e) { center = e; return *this; }
    CenterPartLayout& setRight(const std::shared_ptr<IPartElement>& e) { right = e; return *this; }
    CenterPartLayout& setRightMost(const std::shared_ptr<IPartElement>& e) { rightMost = e; return *this; }

    float reSort(float hight) override;

    std::weak_ptr<IPartElement> leftMost, left, right, rightMost, center;
};
