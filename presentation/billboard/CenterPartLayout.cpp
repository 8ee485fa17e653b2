/*
 * Places up to five elements side by side around x = 0 and returns the row's height, from which
 * the caller can work out where the next row starts.
 */
#include "presentation/billboard/CenterPartLayout.h"

#include <algorithm>

namespace {
// The slot's element when it is there and visible.
std::shared_ptr<IPartElement> shown(const std::weak_ptr<IPartElement>& slot) {
    std::shared_ptr<IPartElement> e = slot.lock();
    return e && e->isVisible() ? e : nullptr;
}
}  // namespace

float CenterPartLayout::reSort(float hight) {
    const auto l = shown(left), c = shown(center), r = shown(right), lm = shown(leftMost), rm = shown(rightMost);
    float rowHeight = 0;
    for (const auto& e : {l, c, r})
        if (e) rowHeight = std::max(rowHeight, e->Height());
    // Elements are placed by their middle: a row 0.4 high starting at 1.0 gets y = 1.2.
    const float y = rowHeight / 2 + hight;

    const float cw = c ? c->Width() : 0.0f;
    if (c) c->setLocalPostion({0, y, 0});
    const float lw = l ? l->Width() : 0.0f;
    const float rw = r ? r->Width() : 0.0f;
    if (l) l->setLocalPostion({-(cw + lw) / 2, y, 0});
    if (r) r->setLocalPostion({(cw + rw) / 2, y, 0});
    // With centre 2, left 1 and outer 1 wide, x is -(2 + 2 + 1) / 2 = -2.5; with left hidden it is
    // -1.5.
    if (lm) lm->setLocalPostion({-(cw + 2 * lw + lm->Width()) / 2, y, 0});
    if (rm) rm->setLocalPostion({(cw + 2 * rw + rm->Width()) / 2, y, 0});
    return rowHeight;
}
