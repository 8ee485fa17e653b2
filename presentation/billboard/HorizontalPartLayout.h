#pragma once
// A row of elements side by side in insertion order: the visible ones sit edge to edge,
// centred on x = 0, each vertically centred in the row, whose height is the tallest visible
// element's (0 when none shows). Elements are held weakly: an element that went away takes
// no place. Main thread.
#include <memory>
#include <vector>

#include "presentation/billboard/IPartElement.h"
#include "presentation/billboard/IPartLayout.h"

class HorizontalPartLayout : public IPartLayout {
public:
    // Appends the element unless the row already holds it; the layout, for chaining.
    HorizontalPartLayout& addElemet(const std::shared_ptr<IPartElement>& element);
    float reSort(float hight) override;

    std::vector<std::weak_ptr<IPartElement>> elemetLst;

private:
    // The visible elements' widths of the running arrangement, kept to reuse its storage.
    std::vector<float> widths_;
};
