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
    // Pass one: the visible elements' total width and the row height. Each width is read once
    // (a bar measures its renderer's world box to answer), and pass two places the elements
    // by the widths kept here.
    float total = 0, rowHeight = 0;
    widths_.clear();
    for (const auto& weak : elemetLst) {
        std::shared_ptr<IPartElement> e = weak.lock();
        if (!e || !e->isVisible()) continue;
        const float w = e->Width();
        widths_.push_back(w);
        total += w;
        rowHeight = std::max(rowHeight, e->Height());
    }
    float r = total / 2;
    size_t i = 0;
    for (const auto& weak : elemetLst) {
        if (i == widths_.size()) break;
        std::shared_ptr<IPartElement> e = weak.lock();
        if (!e || !e->isVisible()) continue;
        const float w = widths_[i++];
        e->setLocalPostion({w / 2 - r, rowHeight / 2 + hight, 0});
        r -= w;
    }
    return rowHeight;
}
