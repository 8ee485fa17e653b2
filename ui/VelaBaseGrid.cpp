/*
 * Lays out a scroll view's content and decides whether it may scroll. A refresh collects the
 * children, lets the subclass place them and write the content's own size, then compares that size
 * with the parent's, so each step depends on the one before. The Refs to the content, its parent
 * and the scroll rect are filled on first use.
 */
#include "ui/VelaBaseGrid.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace VelaUI {
namespace {
// An existing grid is returned as it is, with no fresh layout; call refresh for that.
template <class T>
T* GetOrAddGrid(engine::GameObject* go) {
    if (!go) return nullptr;
    T* grid = go->GetComponent<T>();
    return grid ? grid : go->AddComponent<T>();
}
float At(engine::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// The lookup repeats while the Ref is empty, so a parent that appears later is still found. Once
// held, it is not looked up again, even if the object moves to another parent.
engine::RectTransform* VelaBaseGrid::Parent() {
    if (!parent_) {
        engine::Transform* p = transform() ? transform()->parent() : nullptr;
        if (p) parent_ = engine::Ref<engine::RectTransform>(p->GetComponent<engine::RectTransform>());
    }
    return parent_.get();
}

engine::RectTransform* VelaBaseGrid::Trans() {
    if (!trans_) trans_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return trans_.get();
}

engine::ScrollRect* VelaBaseGrid::scrollRect() {
    if (!scrollRect_) {
        engine::Transform* p = transform() ? transform()->parent() : nullptr;
        if (p) scrollRect_ = engine::Ref<engine::ScrollRect>(p->GetComponent<engine::ScrollRect>());
    }
    return scrollRect_.get();
}

void VelaBaseGrid::refresh() {
    FindAllChild();
    doLayout();
    needMove();
}

void VelaBaseGrid::FindAllChild() {
    // Cleared before the early return so that no pointers from the previous pass remain.
    childs_.clear();
    engine::Transform* self = transform();
    if (!self) return;
    for (engine::Transform* child : self->children()) {
        engine::GameObject* go = child->gameObject();
        // Tests the whole chain of ancestors: under an inactive parent the list stays empty and
        // the content shrinks to 0 along its axis.
        if (!go->activeInHierarchy()) continue;
        if (auto* rect = go->GetComponent<engine::RectTransform>()) childs_.push_back(rect);
    }
}

void VelaBaseGrid::NeedMoveAlong(int axis) {
    engine::ScrollRect* scroll = scrollRect();
    engine::RectTransform* parent = Parent();
    engine::RectTransform* own = Trans();
    if (!scroll || !parent || !own) return;
    // The comparison is strict. With a parent of 300, content of 250 is clamped, while content of
    // 300 or 330 gets the remembered type.
    if (At(parent->sizeDelta(), axis) > At(own->sizeDelta(), axis))
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    else
        scroll->SetMovementType(static_cast<engine::ScrollRect::MovementType>(moveType_));
}

void VelaBaseGrid::Awake() {
    // Must be read before refresh, which may set Clamped and would otherwise make that the
    // remembered type.
    if (engine::ScrollRect* scroll = scrollRect()) moveType_ = static_cast<int32_t>(scroll->movementType());
    refresh();
}

VelaHorizontalGrid* VelaHorizontalGrid::Create(engine::GameObject* go) { return GetOrAddGrid<VelaHorizontalGrid>(go); }

// Each child starts where the previous one ends: widths 100 and 50 give x = 0 and 100 and a
// content width of 150. The content's height is kept.
void VelaHorizontalGrid::doLayout() {
    engine::RectTransform* own = Trans();
    float sum = 0;
    for (engine::RectTransform* child : childs_) {
        if (!child->gameObject()->activeSelf()) continue;
        child->SetAnchoredPosition({sum, 0});
        sum += child->sizeDelta().x;
    }
    if (own) own->SetSizeDelta({sum, own->sizeDelta().y});
}

VelaVerticalGrid* VelaVerticalGrid::Create(engine::GameObject* go) { return GetOrAddGrid<VelaVerticalGrid>(go); }

// Offsets are negative because children run downward: heights 40 and 60 give y = 0 and -40 and a
// content height of 100.
void VelaVerticalGrid::doLayout() {
    engine::RectTransform* own = Trans();
    float sum = 0;
    for (engine::RectTransform* child : childs_) {
        if (!child->gameObject()->activeSelf()) continue;
        child->SetAnchoredPosition({0, -sum});
        sum += child->sizeDelta().y;
    }
    if (own) own->SetSizeDelta({own->sizeDelta().x, sum});
}

}  // namespace VelaUI
