#pragma once
// A recycling list along one axis on the content rectangle of a scroll rect: N views made from
// a template and, while the content scrolls, the view that left the window moved to the other
// end and re-bound (through the position callback) to the data index it now stands for. It
// knows nothing of the data; the component that configures it on the same object implements
// IInfiniteScrollSetup and subscribes to the position callback.
//
// S, the item pitch, is the template's size along the axis plus the spacing, computed once the
// first time it is needed with a template set. Data index i sits at axis offset S·i: anchored
// (S·i, 0) in a horizontal list, (0, -S·i) in a vertical one. P, the axis position, is the
// content's anchored x (horizontal) or minus its anchored y (vertical); it falls as the list
// scrolls forward.
//
// Initilize refuses (logged, the scroll stays uninitialised and does nothing) a missing
// template, N below 1, or a pitch not above 0. Backward recycling stops at data index 0, so an
// elastic overscroll at the top binds nothing before it; forward recycling stops at the last
// item the content's length (when above 0) has room for. A frame that must recycle more than N
// views ends as stepping would while binding each view once. Main thread.
#include <cstdint>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VelaUI {

// Configures an infinite or sort scroll on the same object (called in component order).
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    // The scroll is configured; the views are about to be made.
    virtual void OnPostSetupItems() = 0;
    // A view was made.
    virtual void OnInitItem(engine::GameObject* item) = 0;
    // A view must show data index index (both 0-based).
    virtual void OnUpdateItem(int32_t slot, int32_t index, engine::GameObject* item) = 0;
};

// slot: the view's number (its name as an integer); index: the data index it now stands for.
using OnItemPositionChange = DelegateList<void(int32_t slot, int32_t index, engine::GameObject* item)>;

enum class Direction : int32_t { Vertical = 0, Horizontal = 1 };

class InfiniteScroll : public engine::Component {
public:
    static constexpr int32_t OutRange = 100000000;
    static const engine::Vector2 OutVerticalPos;
    static const engine::Vector2 OutHorizontalPos;

    // Configuration, set by the owner before Initilize.
    engine::Ref<engine::RectTransform> m_ItemBase;
    int32_t m_instantateItemCount = 9;
    int32_t spacing = 0;
    Direction direction = Direction::Vertical;
    OnItemPositionChange onUpdateItem;

    // Finds the setup components and the parent's scroll rect, makes the N views and tells the
    // setup components. Returns whether the scroll is now initialised.
    bool Initilize();
    // Re-binds the views from the first visible one onwards.
    void refresh();
    // Scrolls so that data index index is at the start of the window (not past the end).
    void moveByIndex(int32_t index);
    // Puts view k at offset S·k, binds it to index k, and starts the data at 0.
    void initGird();
    engine::Vector2 getOutPosition() const {
        return direction == Direction::Horizontal ? OutHorizontalPos : OutVerticalPos;
    }

    engine::RectTransform* RectTransform();
    float AnchoredPosition();
    // The pitch S; -1 while no template is set.
    float ItemScale();

    // State, for tests and owners.
    bool isInit() const { return isInit_; }
    const std::vector<engine::Ref<engine::RectTransform>>& items() const { return m_itemList_; }
    float diffPreFramePosition() const { return m_diffPreFramePosition_; }
    int32_t currentItemNo() const { return m_currentItemNo_; }
    engine::Vector2 viewSize() const { return m_viewSize_; }
    engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }

    // The view's number: its name read as an integer (0, logged, for another name).
    static int32_t SlotOf(engine::RectTransform* view);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Recycle();
    void Place(engine::RectTransform* view, float offset) const;
    float AxisOf(engine::RectTransform* view) const;
    bool Visible(engine::RectTransform* view) const;
    void Raise(engine::RectTransform* view, int32_t index);

    std::vector<engine::Ref<engine::RectTransform>> m_itemList_;
    float m_diffPreFramePosition_ = 0;  // D
    int32_t m_currentItemNo_ = 0;       // c
    engine::Vector2 m_viewSize_{0, 0};
    float scaleFactor_ = 1;
    bool isInit_ = false;
    engine::Rect parentRect_;
    engine::Ref<engine::RectTransform> m_rectTransform_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    float m_itemScale_ = -1;
};

}  // namespace VelaUI
