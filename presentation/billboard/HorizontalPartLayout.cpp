#include "presentation/billboard/HorizontalPartLayout.h"

#include <algorithm>

HorizontalPartLayout& HorizontalPartLayout::addElemet(const std::shared_ptr<IPartElement>& element) {
    if (!element) return *this;
    const bool held = std::any_of(elemetLst.begin(), elemetLst.end(),
                                  [&](const std::weak_ptr<IPartElement>& e) { return e.lock() == element; });
    if (!held) elemetLst.push_back(element);
    return *this;
}

float HorizontalPartLayout::reSort(float hight) {
    // Pass one: the visible elements' total width and the row height. Widths are read once,
    // so an element measuring itself for the first time is measured here.
    float total = 0, rowHeight = 0;
    for (const auto& weak : elemetLst) {
        std::shared_ptr<IPartElement> e = weak.lock();
        if (!e || !e->isVisible()) continue;
        total += e->Width();
        rowHeight = std::max(rowHeight, e->Height());
    }
    float r = total / 2;
    for (const auto& weak : elemetLst) {
        std::shared_ptr<IPartElement> e = weak.lock();
        if (!e || !e->isVisible()) continue;
        const float w = e->Width();
        e->setLocalPostion({w / 2 - r, rowHeight / 2 + hight, 0});
        r -= w;
    }
    return rowHeight;
}
