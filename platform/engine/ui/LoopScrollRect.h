#pragma once
// A recycling scroll list: a scroll rectangle (viewport and content rect transforms) whose
// content holds only the cells that are in view, made from one template object and pooled.
// LoopVerticalScrollRect lays items top to bottom, LoopHorizontalScrollRect left to right
// (each in its own header).
//
// Layout: every cell has the template's size; item i sits i * (cell size + spacing) from the
// content's start edge. The scroll position is the distance (UI units) the content has moved
// from the start: 0 shows item 0 at the viewport's start edge, the largest position
// (content length - viewport length, at least 0) shows the last item at its far edge. The
// list takes over the content's anchors and pivot (top-left, stretched across) and each
// cell's (top-left corner of the content); the content's length follows the item count at
// each update.
//
// Cells: the shown items are the ones whose cell overlaps the viewport. An item that leaves
// the view gives its cell back to the pool (deactivated); an item that comes into view takes
// the most recently pooled cell, or a new clone of the template when the pool is empty (the
// instance callback gets the new cell and its instance id). Each time a cell is shown for an
// item the render callback gets the cell's instance id and the item index. A viewport of n
// cells therefore makes n + 1 cells at most, whatever the count.
//
// Callbacks run after the list has finished changing its cells, so a callback may call any
// member (a change it makes is applied at once; the rest of that round's callbacks still run
// with the ids they were given). Movement: unrestricted (no bounds), elastic (dragging past
// an end is damped and springs back after the drag, over about `elasticity` seconds) or
// clamped (never past the ends). Positions chosen by code (go to, refill) are always inside
// the ends, and stop any movement left from a drag. With inertia (the default) a list let go
// while it was moving goes on at the speed of the drag's last frames, slowed by the
// deceleration rate (the share of speed left after a second) until under 1 unit a second; an
// elastic list past an end stops and springs back, a clamped one stops at the end. The content is expected to be a child of the viewport. Dragging and the scroll wheel reach the list through the event system from any
// raycast target on it or below it (cells included). Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class RectTransform;

class LoopScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                       public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using InstanceFunc = std::function<void(GameObject* cell, int32_t instanceId)>;
    using RenderFunc = std::function<void(int32_t instanceId, int32_t itemIndex)>;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    // The visible area; the list's own rect transform when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
    GameObject* cellTemplate() const { return template_.get(); }
    void SetCellTemplate(GameObject* cell) { template_ = Ref<GameObject>(cell); }
    float spacing() const { return spacing_; }
    // [Limit: >= 0] negative values are taken as 0.
    void SetSpacing(float spacing) { spacing_ = spacing > 0 ? spacing : 0; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds > 0 ? seconds : 0; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) {
        inertia_ = on;
        if (!on) velocity_ = 0;
    }
    float decelerationRate() const { return decelerationRate_; }
    // [Limit: 0..1] values outside are clamped; 0 stops at once.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate > 0 ? (rate < 1 ? rate : 1) : 0; }
    // Units a second along the list (positive towards later items); 0 when still.
    float velocity() const { return velocity_; }

    // Checks the content and template (found by their paths from a description first when
    // none is set; an error is logged and false returned without them, or
    // when the template has no size along the list), hides the template and fills from item 0.
    bool Init();
    void SetInstanceFunc(InstanceFunc f) { onInstance_ = std::move(f); }
    void SetRenderFunc(RenderFunc f) { onRender_ = std::move(f); }

    int32_t totalCount() const { return totalCount_; }
    // Refreshes nothing: the cells follow at the next update, refresh or refill. Negative
    // counts are refused (logged).
    void SetTotalCount(int32_t count);
    // The first shown item and the index after the last; both 0 when nothing is shown.
    int32_t itemTypeStart() const { return shown_.empty() ? 0 : shown_.front().index; }
    int32_t itemTypeEnd() const { return shown_.empty() ? 0 : shown_.back().index + 1; }
    // Whether the shown cells cover the whole viewport.
    bool IsFullFill() const;

    void GotoTop() { RefillCells(0); }
    void GotoBottom();
    // Scrolls so that item `index` (clamped to the items) is shown, at the start edge when
    // the list can scroll that far.
    void GotoIndex(int32_t index);
    // Shows every shown cell again (render callback for each): now when force, else in this
    // list's next late update.
    void RefreshCells(bool force);
    // Gives back every cell and fills again with `startIndex` (clamped) at the start edge.
    void RefillCells(int32_t startIndex = 0);
    // Gives every shown cell back to the pool; nothing is shown until the next refill, go to
    // or forced refresh.
    void ClearCells();
    // Clears and destroys every cell the list made.
    void Release();

    MovementType movementType() const { return movementType_; }
    // 0 unrestricted, 1 elastic, 2 clamped; other values are refused (logged, false).
    bool SetMovementType(int32_t type);

    float scrollPosition() const { return position_; }
    // Moves the content (bounded by the movement type) and updates the cells.
    void SetScrollPosition(float position);
    float maxScrollPosition() const;

    // The shown cells in item order.
    std::vector<GameObject*> shownCells() const;
    // Cells made so far and not destroyed (shown and pooled).
    int32_t cellsMade() const { return static_cast<int32_t>(made_.size()); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    explicit LoopScrollRect(bool vertical) : vertical_(vertical) {}
    void Awake() override;
    void LateUpdate() override;
    // "totalCount", "spacing", "movementType", "elasticity", "scrollSensitivity", "inertia",
    // "decelerationRate", and the paths below this object of "content", "viewport" and
    // "template" (the cell template), found when the object wakes or at Init.
    void OnDeserialize(const json::Value& fields) override;

private:
    struct Cell {
        Ref<GameObject> object;
        int32_t index;
    };
    // A callback owed once the cells are settled.
    struct Pending {
        Ref<GameObject> made;  // set for an instance callback
        int32_t instanceId;
        int32_t index;         // for a render callback
    };

    // Finds the content, viewport and template a description named, where none is set.
    void ResolvePaths();
    float cellSize() const;
    float step() const { return cellSize() + spacing_; }
    float viewLength() const;
    float contentLength() const;
    // Position bounded by the ends.
    float Clamp(float position) const;
    // Shows the items in view at the current position; every shown cell is rendered again
    // when renderAll.
    void UpdateCells(bool renderAll);
    GameObject* TakeCell(std::vector<Pending>& calls);
    void GiveBack(Cell& cell);
    void PlaceCell(GameObject* cell, int32_t index) const;
    void LayoutContent() const;
    // Pointer movement along the list in content units (positive towards later items).
    float AlongList(Vector2 screenDelta) const;

    bool vertical_;
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<GameObject> template_;
    float spacing_ = 0;
    float elasticity_ = 0.1f;
    float scrollSensitivity_ = 1;
    MovementType movementType_ = MovementType::Elastic;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float velocity_ = 0;
    float prevPosition_ = 0;  // at the last late update of a drag
    std::string contentPath_, viewportPath_, templatePath_;
    InstanceFunc onInstance_;
    RenderFunc onRender_;
    int32_t totalCount_ = 0;
    float position_ = 0;
    bool filled_ = false;
    bool initialised_ = false;
    bool refreshPending_ = false;
    bool dragging_ = false;
    float dragStartPosition_ = 0;
    Vector2 dragStartPointer_;
    std::vector<Cell> shown_;              // item order
    std::vector<Ref<GameObject>> pool_;    // idle cells, last given back at the end
    std::vector<Ref<GameObject>> made_;
};

}  // namespace engine
