// The list keeps three sets of cells: shown_ (one per item in view, in item order), pool_ (idle,
// deactivated, reused last-in first-out) and made_ (every live clone, for Release). Items are
// not objects: an item is an index, and its place along the content is index * step, so the
// shown range follows from the scroll position alone and a jump to any index costs no more
// than a one-cell scroll. An update first settles the cells (gives back, takes, places) and
// collects the callbacks it owes, then makes them; a callback that changes the list therefore
// never meets a half-changed cell set.
#include "platform/engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// The damped overshoot of a drag past an end (the engine's rubber band).
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly and approaches one view length at most: with a view of
    // 300, pulling 300 past the end gives (1 - 1 / 1.55) * 300, about 106. The sign is put back at
    // the end, so both ends share the formula.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* LoopScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

float LoopScrollRect::cellSize() const {
    const GameObject* t = template_.get();
    const RectTransform* r = t ? t->GetComponent<RectTransform>() : nullptr;
    if (!r) return 0;
    return vertical_ ? r->rect().height : r->rect().width;
}

float LoopScrollRect::viewLength() const {
    const RectTransform* v = viewport();
    if (!v) return 0;
    return vertical_ ? v->rect().height : v->rect().width;
}

float LoopScrollRect::contentLength() const {
    if (totalCount_ <= 0) return 0;
    // No gap follows the last item: ten items of 100 with spacing 10 make 10 * 110 - 10 = 1090.
    return std::max(0.0f, static_cast<float>(totalCount_) * step() - spacing_);
}

// A list shorter than its view gets 0, which also keeps the upper bound in Clamp from falling
// below the lower one, as std::clamp requires.
float LoopScrollRect::maxScrollPosition() const { return std::max(0.0f, contentLength() - viewLength()); }

float LoopScrollRect::Clamp(float position) const { return std::clamp(position, 0.0f, maxScrollPosition()); }

void LoopScrollRect::ResolvePaths() {
    auto find = [this](const std::string& path) -> Transform* { return path.empty() ? nullptr : transform()->Find(path); };
    // Only unset references are looked up, so an object set in code wins over a path from the
    // description, and Init can retry what Awake did not find.
    if (!content_)
        if (Transform* t = find(contentPath_)) content_ = Ref<RectTransform>(t->GetComponent<RectTransform>());
    if (!viewport_)
        if (Transform* t = find(viewportPath_)) viewport_ = Ref<RectTransform>(t->GetComponent<RectTransform>());
    if (!template_)
        if (Transform* t = find(templatePath_)) template_ = Ref<GameObject>(t->gameObject());
}

void LoopScrollRect::Awake() { ResolvePaths(); }

bool LoopScrollRect::Init() {
    ResolvePaths();
    RectTransform* content = content_.get();
    GameObject* cell = template_.get();
    if (!content || !cell) {
        Debug::LogError("LoopScrollRect '" + name() + "': needs a content rect transform and a cell template");
        return false;
    }
    // The negated comparison refuses a NaN size as well.
    if (!(cellSize() > 0)) {
        Debug::LogError("LoopScrollRect '" + name() + "': the cell template needs a rect transform with a size above 0 along the list");
        return false;
    }
    if (!cell->isTemplate()) cell->SetActive(false);  // a prefab's template is never in the scene
    // Pinned to the start edge and stretched across the list, which is why LayoutContent can give
    // 0 as the cross size.
    if (vertical_) {
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
    } else {
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
    }
    content->SetPivot({0, 1});
    // Must come before the refill, which refuses to run until this is set.
    initialised_ = true;
    RefillCells(0);
    return true;
}

void LoopScrollRect::SetTotalCount(int32_t count) {
    if (count < 0) {
        Debug::LogError("LoopScrollRect '" + name() + "': item count " + std::to_string(count) + " is below 0");
        return;
    }
    totalCount_ = count;
}

bool LoopScrollRect::SetMovementType(int32_t type) {
    if (type < 0 || type > 2) {
        Debug::LogError("LoopScrollRect '" + name() + "': movement type " + std::to_string(type) +
                        " is not 0 (unrestricted), 1 (elastic) or 2 (clamped)");
        return false;
    }
    movementType_ = static_cast<MovementType>(type);
    return true;
}

bool LoopScrollRect::IsFullFill() const {
    if (shown_.empty()) return false;
    constexpr float kSlack = 1e-3f;
    const float start = static_cast<float>(itemTypeStart()) * step();
    // Ends at the last cell's own edge, without the spacing after it, so a gap lying at either
    // edge of the view counts as not covered.
    const float end = static_cast<float>(itemTypeEnd() - 1) * step() + cellSize();
    return start <= position_ + kSlack && end >= position_ + viewLength() - kSlack;
}

void LoopScrollRect::GotoBottom() {
    if (!initialised_) return;
    // Lets cells show again after ClearCells, which keeps the position and item count but stops
    // UpdateCells.
    filled_ = true;
    velocity_ = 0;
    position_ = maxScrollPosition();
    UpdateCells(false);
}

void LoopScrollRect::GotoIndex(int32_t index) {
    if (!initialised_) return;
    index = std::clamp(index, 0, std::max(0, totalCount_ - 1));
    filled_ = true;
    velocity_ = 0;
    // With ten items of 100, spacing 10 and a view of 300 the largest position is 790, so index 9
    // (at 990) lands on 790 and shows at the far edge.
    position_ = Clamp(static_cast<float>(index) * step());
    UpdateCells(false);
}

void LoopScrollRect::RefreshCells(bool force) {
    if (!force) {
        // Repeated requests before the next late update merge into one refresh.
        refreshPending_ = true;
        return;
    }
    refreshPending_ = false;
    // After ClearCells this fills the list again at the kept position; before Init it stays false
    // and UpdateCells does nothing.
    filled_ = initialised_;
    UpdateCells(true);
}

void LoopScrollRect::RefillCells(int32_t startIndex) {
    if (!initialised_) {
        Debug::LogError("LoopScrollRect '" + name() + "': refill before Init");
        return;
    }
    // Every cell goes through the pool, so an item may come back with another cell: A, B, C are
    // given back in that order and C is taken first. The list must then be emptied, or UpdateCells
    // would keep cells that are also in the pool.
    for (Cell& cell : shown_) GiveBack(cell);
    shown_.clear();
    startIndex = std::clamp(startIndex, 0, std::max(0, totalCount_ - 1));
    filled_ = true;
    velocity_ = 0;
    position_ = Clamp(static_cast<float>(startIndex) * step());
    UpdateCells(true);
}

void LoopScrollRect::ClearCells() {
    for (Cell& cell : shown_) GiveBack(cell);
    shown_.clear();
    filled_ = false;
    refreshPending_ = false;
    velocity_ = 0;
}

void LoopScrollRect::Release() {
    ClearCells();
    // Covers pooled and shown cells alike, since a clone stays listed here wherever it is. The
    // template is not in the list and survives, so a later refill can clone again.
    for (const Ref<GameObject>& cell : made_)
        if (GameObject* g = cell.get()) Object::Destroy(g);
    made_.clear();
    pool_.clear();
}

void LoopScrollRect::SetScrollPosition(float position) {
    if (!std::isfinite(position)) return;
    // An elastic list takes a position past an end as it is; LateUpdate springs it back.
    position_ = movementType_ == MovementType::Clamped ? Clamp(position) : position;
    UpdateCells(false);
}

std::vector<GameObject*> LoopScrollRect::shownCells() const {
    std::vector<GameObject*> out;
    // Destroyed cells are skipped, so a place in the result is not a sure offset from
    // itemTypeStart().
    for (const Cell& cell : shown_)
        if (GameObject* g = cell.object.get()) out.push_back(g);
    return out;
}

void LoopScrollRect::GiveBack(Cell& cell) {
    if (!cell.object.IsLive()) return;
    cell.object.get()->SetActive(false);
    pool_.push_back(cell.object);
}

GameObject* LoopScrollRect::TakeCell(std::vector<Pending>& calls) {
    while (!pool_.empty()) {
        Ref<GameObject> cell = pool_.back();
        pool_.pop_back();
        // Cells destroyed while idle are dropped here, and the search goes on to the next one.
        if (cell.IsLive()) {
            cell.get()->SetActive(true);
            return cell.get();
        }
    }
    GameObject* original = template_.get();
    RectTransform* content = content_.get();
    if (!original || !content) return nullptr;
    GameObject* made = Instantiate(original, content->transform());
    if (!made) return nullptr;
    // A copy is rebuilt from descriptions; the template's layout may have been set in code.
    const RectTransform* from = original->GetComponent<RectTransform>();
    RectTransform* to = made->GetComponent<RectTransform>();
    if (!to) to = made->AddComponent<RectTransform>();
    // With both anchors on one corner the size delta is the cell's full size, and PlaceCell can
    // give plain offsets from the content's top-left corner.
    to->SetAnchorMin({0, 1});
    to->SetAnchorMax({0, 1});
    to->SetPivot({0, 1});
    to->SetSizeDelta(from ? from->rect().size() : Vector2{});
    made->SetActive(true);
    made_.emplace_back(made);
    // Index -1 marks an instance callback. It is queued before UpdateCells adds the render call
    // for the same cell, so a new cell is announced before it is rendered.
    calls.push_back({Ref<GameObject>(made), made->GetInstanceID(), -1});
    return made;
}

void LoopScrollRect::PlaceCell(GameObject* cell, int32_t index) const {
    RectTransform* r = cell->GetComponent<RectTransform>();
    if (!r) return;
    const float along = static_cast<float>(index) * step();
    // The y axis points up, so later items go down: index 3 at a step of 110 sits at (0, -330).
    r->SetAnchoredPosition(vertical_ ? Vector2{0, -along} : Vector2{along, 0});
}

void LoopScrollRect::LayoutContent() const {
    RectTransform* content = content_.get();
    if (!content) return;
    const float length = contentLength();
    content->SetSizeDelta(vertical_ ? Vector2{0, length} : Vector2{length, 0});
    // The content moves against the reading direction, up or left, to bring later items into view.
    content->SetAnchoredPosition(vertical_ ? Vector2{0, position_} : Vector2{-position_, 0});
}

void LoopScrollRect::UpdateCells(bool renderAll) {
    if (!initialised_ || !filled_ || !content_) return;
    // The item count or the view may have changed since the position was set.
    if (movementType_ == MovementType::Clamped) position_ = Clamp(position_);
    LayoutContent();
    // Items whose cell overlaps [position, position + view).
    int32_t first = 0, end = 0;
    const double s = step(), size = cellSize(), view = viewLength();
    if (s > 0 && totalCount_ > 0 && view > 0) {
        // The first item whose far edge lies past the position, up to the first that starts at or
        // after the view's end. With size 100, step 110, view 300 and position 220: floor(120 /
        // 110) + 1 = 2 and ceil(4.73) = 5, so items 2 to 4. The small subtraction keeps rounding
        // from adding an item that merely touches the end.
        const double lo = std::floor((position_ - size) / s) + 1;
        const double hi = std::ceil((position_ + view) / s - 1e-4);
        // Clamped as doubles before the cast, since a far position could exceed int32_t; the end
        // never drops below the start, so the count reserved below is not negative.
        first = static_cast<int32_t>(std::clamp(lo, 0.0, static_cast<double>(totalCount_)));
        end = static_cast<int32_t>(std::clamp(hi, static_cast<double>(first), static_cast<double>(totalCount_)));
    }
    std::vector<Pending> calls;
    std::vector<Cell> kept;
    // Cells are given back before any is taken, so one that scrolls out at one end can serve the
    // item coming in at the other.
    for (Cell& cell : shown_) {
        if (!cell.object.IsLive()) continue;  // destroyed by someone else
        if (cell.index < first || cell.index >= end)
            GiveBack(cell);
        else
            kept.push_back(cell);
    }
    std::vector<Cell> next;
    next.reserve(static_cast<size_t>(end - first));
    // Walks the kept cells in step with the items; both ascend, so one comparison per item finds a
    // match, and a hole left by a destroyed cell is filled from the pool or by a clone.
    size_t k = 0;
    for (int32_t i = first; i < end; ++i) {
        if (k < kept.size() && kept[k].index == i) {
            next.push_back(kept[k++]);
            if (renderAll) calls.push_back({{}, next.back().object.get()->GetInstanceID(), i});
            continue;
        }
        GameObject* cell = TakeCell(calls);
        if (!cell) {
            Debug::LogError("LoopScrollRect '" + name() + "': could not make a cell from the template");
            break;
        }
        PlaceCell(cell, i);
        next.push_back({Ref<GameObject>(cell), i});
        calls.push_back({{}, cell->GetInstanceID(), i});
    }
    shown_ = std::move(next);
    for (const Pending& call : calls) {
        // A callback that throws a standard exception is logged and the rest still run.
        try {
            if (call.index < 0) {
                // An earlier callback of this round may have destroyed the cell.
                GameObject* made = call.made.get();
                if (made && onInstance_) {
                    const InstanceFunc f = onInstance_;  // the callback may replace itself
                    f(made, call.instanceId);
                }
            } else if (onRender_) {
                const RenderFunc f = onRender_;
                f(call.instanceId, call.index);
            }
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

float LoopScrollRect::AlongList(Vector2 screenDelta) const {
    const RectTransform* v = viewport();
    const Vector3 scale = v ? v->transform()->lossyScale() : Vector3::one();
    // Dividing by the scale turns screen distance into content units. Dragging up, or left in a
    // horizontal list, moves towards later items: 50 to the left at scale 2 gives +25.
    if (vertical_) return scale.y != 0 ? screenDelta.y / scale.y : 0;
    return scale.x != 0 ? -screenDelta.x / scale.x : 0;
}

void LoopScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = 0;
    // Makes the first speed sample in LateUpdate count from the start of the drag.
    prevPosition_ = position_;
    dragStartPosition_ = position_;
    dragStartPointer_ = e.position;
}

void LoopScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    // Measured from the drag's start, not from the last event, so the damping below is applied
    // once to the whole pull and does not build up.
    float raw = dragStartPosition_ + AlongList(e.position - dragStartPointer_);
    if (movementType_ == MovementType::Elastic) {
        const float high = maxScrollPosition();
        if (raw < 0) raw = RubberDelta(raw, viewLength());
        else if (raw > high) raw = high + RubberDelta(raw - high, viewLength());
    }
    SetScrollPosition(raw);
}

void LoopScrollRect::OnEndDrag(PointerEventData& e) {
    // No check for an active component here, so a list disabled during a drag does not stay in the
    // dragging state.
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void LoopScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    const Vector2 d = e.scrollDelta;
    // The wheel's main axis drives the list's one axis; wheel up shows earlier items.
    float along = 0;
    if (vertical_)
        along = std::fabs(d.x) > std::fabs(d.y) ? d.x : -d.y;
    else
        along = std::fabs(d.y) > std::fabs(d.x) ? d.y : -d.x;
    SetScrollPosition(position_ + along * scrollSensitivity_);
}

void LoopScrollRect::LateUpdate() {
    // Comes before the filled check because a forced refresh can itself fill a cleared list.
    if (refreshPending_) RefreshCells(true);
    if (!filled_) return;
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        // The speed the list is let go with: the drag's movement, smoothed over its last frames.
        if (inertia_ && dt > 0) velocity_ += ((position_ - prevPosition_) / dt - velocity_) * std::min(1.0f, dt * 10);
        prevPosition_ = position_;
        return;
    }
    const float target = Clamp(position_);
    float next = position_;
    if (movementType_ == MovementType::Elastic && target != position_) {
        velocity_ = 0;  // past an end: the spring takes over
        // Moves a share of the remaining distance each frame: a fifth at 0.02 s with elasticity
        // 0.1. That alone would never quite arrive, hence the snap within half a unit.
        const float k = elasticity_ > 0 ? std::min(1.0f, dt / elasticity_) : 1.0f;
        next += (target - position_) * k;
        if (std::fabs(target - next) < 0.5f) next = target;
    } else if (inertia_ && velocity_ != 0 && dt > 0) {
        // The power makes the slowing independent of frame rate: at rate 0.135 a speed of 1000 is
        // 135 after one second, however many frames that took.
        velocity_ *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        next += velocity_ * dt;
        // An elastic list may run past the end here; the spring branch takes it from the next
        // frame.
        if (movementType_ == MovementType::Clamped && Clamp(next) != next) {
            next = Clamp(next);
            velocity_ = 0;
        }
    } else {
        return;
    }
    if (!std::isfinite(next)) {
        velocity_ = 0;
        return;
    }
    if (next == position_) return;
    position_ = next;
    UpdateCells(false);
}

void LoopScrollRect::OnDeserialize(const json::Value& fields) {
    // Checked at 64 bits before narrowing; a count outside the range is ignored and the current
    // one stays.
    const int64_t count = json::ReadInt(fields, "totalCount", totalCount_);
    if (count >= 0 && count <= std::numeric_limits<int32_t>::max()) totalCount_ = static_cast<int32_t>(count);
    SetSpacing(json::ReadFloat(fields, "spacing", spacing_));
    const int64_t type = json::ReadInt(fields, "movementType", static_cast<int32_t>(movementType_));
    if (type >= 0 && type <= 2) movementType_ = static_cast<MovementType>(type);
    SetElasticity(json::ReadFloat(fields, "elasticity", elasticity_));
    scrollSensitivity_ = json::ReadFloat(fields, "scrollSensitivity", scrollSensitivity_);
    inertia_ = json::ReadBool(fields, "inertia", inertia_);
    SetDecelerationRate(json::ReadFloat(fields, "decelerationRate", decelerationRate_));
    // Only the paths are stored here; ResolvePaths looks the objects up later.
    contentPath_ = json::ReadString(fields, "content", contentPath_);
    viewportPath_ = json::ReadString(fields, "viewport", viewportPath_);
    templatePath_ = json::ReadString(fields, "template", templatePath_);
}

}  // namespace engine
