#pragma once
// Stacks the active direct children of a content rectangle in one row (VelaHorizontalGrid) or
// one column (VelaVerticalGrid) by their own sizes, sizes the content to fit, and clamps the
// scroll rect on the parent while the content fits inside the parent (restoring the movement
// type the scroll rect had when the grid was created once it no longer fits). Inactive children
// take no room and keep their positions; children of children are left alone. A grid lays out
// when it is created and on every refresh. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VelaUI {

class VelaBaseGrid : public engine::Component {
public:
    engine::RectTransform* Parent();
    engine::RectTransform* Trans();
    engine::ScrollRect* scrollRect();

    // Finds the children, lays them out, then clamps or frees the scroll rect.
    virtual void refresh();
    // The direct children's rect transforms (active ones only), in hierarchy order.
    virtual void FindAllChild();
    virtual void doLayout() = 0;
    virtual void needMove() = 0;

    const std::vector<engine::RectTransform*>& childs() const { return childs_; }
    int32_t moveType() const { return moveType_; }

protected:
    void Awake() override;
    // Clamps the scroll rect when the parent is larger than the content along the axis (0 x,
    // 1 y), else gives it back the remembered movement type.
    void NeedMoveAlong(int axis);

    std::vector<engine::RectTransform*> childs_;  // _childs (valid until the next refresh)
    engine::Ref<engine::RectTransform> trans_;    // _Trans
    engine::Ref<engine::ScrollRect> scrollRect_;  // _scrollRect
    engine::Ref<engine::RectTransform> parent_;   // _Parent
    int32_t moveType_ = 2;                        // _moveType
};

class VelaHorizontalGrid : public VelaBaseGrid {
public:
    static VelaHorizontalGrid* Create(engine::GameObject* go);
    void refresh() override { VelaBaseGrid::refresh(); }
    void doLayout() override;
    void needMove() override { NeedMoveAlong(0); }
};

class VelaVerticalGrid : public VelaBaseGrid {
public:
    static VelaVerticalGrid* Create(engine::GameObject* go);
    void refresh() override { VelaBaseGrid::refresh(); }
    void doLayout() override;
    void needMove() override { NeedMoveAlong(1); }
};

}  // namespace VelaUI
