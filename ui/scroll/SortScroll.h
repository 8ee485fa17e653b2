#pragma once
// A list without recycling: one view per entry made from a template on the content rectangle
// of a scroll rect, packed one after another by their own sizes. A view parked out of sight
// (moved to getOutPosition(), far across the axis) takes no room. refresh re-binds every view
// to its own index through the position callback; it does not re-pack. A second Initilize
// replaces the views of the first. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "ui/scroll/InfiniteScroll.h"

namespace VelaUI {

class SortScroll : public engine::Component {
public:
    static constexpr float OutRange = 1000000;
    static const engine::Vector2 OutVerticalPos;
    static const engine::Vector2 OutHorizontalPos;

    engine::Ref<engine::RectTransform> m_ItemBase;
    int32_t m_instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    OnItemPositionChange onUpdateItem;
    int32_t spacing = 0;

    // Makes the views for the setup components and packs them. Returns whether it did.
    bool Initilize();
    void refreshLayout();
    void refresh();
    engine::Vector2 getOutPosition() const {
        return direction == Direction::Horizontal ? OutHorizontalPos : OutVerticalPos;
    }
    float ItemScale();
    engine::RectTransform* RectTransform();

    const std::vector<engine::Ref<engine::RectTransform>>& items() const { return m_itemList_; }
    engine::Vector2 viewSize() const { return m_viewSize_; }

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::RectTransform>> m_itemList_;
    engine::Vector2 m_viewSize_{0, 0};
    float m_itemScale_ = -1;
    engine::Ref<engine::RectTransform> m_rectTransform_;
};

}  // namespace VelaUI
