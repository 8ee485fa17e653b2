/*
 * Keeps one view per entry and lays the views out by their actual sizes. Initilize copies the
 * template, lets the setup components prepare each copy, then calls refreshLayout, which also
 * sizes the content. After a view is resized, parked or brought back, refreshLayout must be called
 * again, as nothing here does so by itself. refresh only raises the position callback for the
 * views.
 */
#include "ui/scroll/SortScroll.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace VelaUI {

// Parking uses the cross axis: x in a vertical list, y in a horizontal one. refreshLayout
// recognises a parked view by that coordinate.
const engine::Vector2 SortScroll::OutVerticalPos{1000000.0f, 0};
const engine::Vector2 SortScroll::OutHorizontalPos{0, 1000000.0f};

engine::RectTransform* SortScroll::RectTransform() {
    if (!m_rectTransform_) m_rectTransform_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_rectTransform_.get();
}

float SortScroll::ItemScale() {
    if (m_itemScale_ < 0 && m_ItemBase) {
        const engine::Vector2 size = m_ItemBase->sizeDelta();
        m_itemScale_ = (direction == Direction::Horizontal ? size.x : size.y) + static_cast<float>(spacing);
    }
    return m_itemScale_;
}

// The checks come first, so a refused second run keeps the earlier views.
bool SortScroll::Initilize() {
    const std::string where = "SortScroll.Initilize on " + name() + ": ";
    if (!m_ItemBase || m_instantateItemCount < 1) {
        engine::Debug::LogError(where + "needs a template and a view count of at least 1");
        return false;
    }
    engine::Transform* parent = transform()->parent();
    engine::ScrollRect* scroll = parent ? parent->GetComponent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* own = RectTransform();
    if (!scroll || !own) {
        engine::Debug::LogError(where + "needs a rect transform under a scroll rect");
        return false;
    }
    // A second run replaces the views of the first.
    for (const auto& view : m_itemList_)
        if (view) engine::Object::Destroy(view->gameObject());
    m_itemList_.clear();

    const std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    scroll->SetHorizontal(direction == Direction::Horizontal);
    scroll->SetVertical(direction == Direction::Vertical);
    scroll->SetContent(own);
    if (auto* r = scroll->GetComponent<engine::RectTransform>()) m_viewSize_ = r->sizeDelta();
    ItemScale();

    engine::GameObject* item = m_ItemBase->gameObject();
    item->SetActive(false);
    // Turns empty if a setup callback destroys this component; no member may be used after that.
    engine::Ref<SortScroll> self(this);
    for (IInfiniteScrollSetup* setup : setups) {
        setup->OnPostSetupItems();
        if (!self) return false;
    }
    for (int32_t k = 0; k < m_instantateItemCount; ++k) {
        engine::GameObject* copy = engine::Instantiate(item, transform());
        if (!copy) break;
        copy->SetName(std::to_string(k));
        m_itemList_.emplace_back(copy->GetComponent<engine::RectTransform>());
        copy->SetActive(true);
        for (IInfiniteScrollSetup* setup : setups) {
            setup->OnInitItem(copy);
            if (!self) return false;
        }
    }
    // Comes after all the OnInitItem calls, so that sizes set there are counted in the layout.
    refreshLayout();
    return true;
}

// Views 50, 80 and 30 high go to y = 0, -50 and -130, and the content becomes 160 high. With the
// second one parked, the third goes to -50 and the content is 80.
void SortScroll::refreshLayout() {
    const bool h = direction == Direction::Horizontal;
    float sum = 0;
    for (const auto& ref : m_itemList_) {
        engine::RectTransform* view = ref.get();
        if (!view) continue;
        const engine::Vector2 at = view->anchoredPosition();
        // To bring a view back, its cross coordinate must be set below OutRange before the next
        // layout; the layout then resets it to 0.
        if ((h ? at.y : at.x) >= OutRange) continue;  // parked
        view->SetAnchoredPosition(h ? engine::Vector2{sum, 0} : engine::Vector2{0, -sum});
        sum += h ? view->sizeDelta().x : view->sizeDelta().y;
    }
    if (engine::RectTransform* own = RectTransform()) {
        engine::Vector2 size = own->sizeDelta();
        if (h) size.x = sum;
        else size.y = sum;
        own->SetSizeDelta(size);
    }
}

void SortScroll::refresh() {
    // A callback may change the list, so the loop walks a copy. Parked views are bound too, and a
    // destroyed one is skipped without shifting the indices after it.
    const std::vector<engine::Ref<engine::RectTransform>> views = m_itemList_;
    engine::Ref<SortScroll> self(this);
    for (size_t k = 0; k < views.size(); ++k) {
        engine::RectTransform* view = views[k].get();
        if (!view) continue;
        onUpdateItem.Invoke(InfiniteScroll::SlotOf(view), static_cast<int32_t>(k), view->gameObject());
        if (!self) return;
    }
}

void SortScroll::OnDestroy() {
    m_ItemBase.Reset();
    onUpdateItem.Clear();
    m_itemList_.clear();
}

}  // namespace VelaUI
