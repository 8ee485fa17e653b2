// Recycling follows the content in whole pitches: D (m_diffPreFramePosition) is the content x
// at which the views were last recycled and c (m_currentItemNo) the page offset of the leftmost
// view. Each step to the left moves the leftmost view past the rightmost and binds it to the
// page after the last; each step to the right does the reverse. A jump of k > N steps (a far
// refresh) first advances D and c and rotates the list by the k - N steps whose moves the last
// N steps would overwrite anyway, so it ends exactly as stepping does while binding each view
// once.
#include "ui/PageScrollControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/DragEventListener.h"
#include "ui/UILayoutTweens.h"
#include "ui/UISupport.h"

namespace VelaUI {

// A control already on the object is returned as it is, with its views and callbacks, so asking
// again does not start it over.
PageScrollControl* PageScrollControl::Create(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* c = go->GetComponent<PageScrollControl>();
    return c ? c : go->AddComponent<PageScrollControl>();
}

// The component goes only at the end of the frame, so Dispose runs at once to stop callbacks and
// drags until then. OnDestroy calls Dispose again later, which then finds nothing left to undo.
void PageScrollControl::Destory(engine::GameObject* go) {
    if (!go) return;
    if (auto* c = go->GetComponent<PageScrollControl>()) {
        engine::Object::Destroy(c);
        c->Dispose();
    }
}

// The rect transform is looked up on first use and again whenever the kept reference tests empty.
// Null means the object has none, and callers must allow for that.
engine::RectTransform* PageScrollControl::Rect() {
    if (!rectTransform_) rectTransform_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return rectTransform_.get();
}

// The const_cast is there because Rect() may fill its cache. Without a rect transform the content
// counts as being at 0.
float PageScrollControl::contentX() const {
    auto* self = const_cast<PageScrollControl*>(this);
    engine::RectTransform* r = self->Rect();
    return r ? r->anchoredPosition().x : 0.0f;
}

bool PageScrollControl::snapping() const { return snap_ && snap_->IsActive(); }

// The paging methods divide by the pitch or multiply with it, so they ask here first. NaN fails
// the first test and infinity the second; a template width of 100 with a spacing of -100 gives 0
// and is refused too. The flag keeps a drag from logging the same error on each event.
bool PageScrollControl::PitchOk() {
    const float s = pitch();
    if (s > 0 && std::isfinite(s)) return true;
    if (!pitchLogged_) {
        pitchLogged_ = true;
        engine::Debug::LogError("PageScrollControl on " + name() + ": the page pitch " + std::to_string(s) +
                                " (template width " + std::to_string(itemScale_) + " plus spacing " +
                                std::to_string(spacing_) + ") is not above 0; the pager does not page");
    }
    return false;
}

// The slot number is read back from the name that Initilize gave the view, so views must not be
// renamed. The whole name has to be a number: "3" gives 3, while "3a" logs an error and gives 0.
int32_t PageScrollControl::Number(engine::RectTransform* view) {
    const std::string& n = view->gameObject()->name();
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec != std::errc() || ptr != n.data() + n.size()) {
        engine::Debug::LogError("PageScrollControl: the view \"" + n + "\" is not named by its number");
        return 0;
    }
    return v;
}

void PageScrollControl::Place(engine::RectTransform* view, float x) { view->SetAnchoredPosition({x, childPosY_}); }

// The callback may end the control, so a caller that goes on to touch members or the view list
// must first test its own reference and disposed_.
void PageScrollControl::Render(engine::RectTransform* view, int32_t page) {
    if (!onUpdateItem_) return;
    OnRenderData cb = onUpdateItem_;  // the callback may dispose the control
    cb(Number(view), page);
}

// The y is the one stored by Initilize, so paging moves the content sideways only.
void PageScrollControl::SetContent(float x) {
    if (engine::RectTransform* r = Rect()) r->SetAnchoredPosition({x, posY_});
}

// pageCount here is the number of views to create, not the number of data pages, which refresh
// sets later. The checks come before any change to the views or handlers, so a failed call leaves
// an earlier setup working.
void PageScrollControl::Initilize(engine::GameObject* item, int32_t pageCount, OnInitCall initCall,
                                  OnRenderData onRenderData, ShowPageBar showPageBar) {
    auto* templateRect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* own = Rect();
    engine::Transform* parent = transform()->parent();
    if (!templateRect || !own || !parent) {
        engine::Debug::LogError("PageScrollControl.Initilize on " + name() +
                                ": needs a template and a content with rect transforms under a viewport");
        return;
    }
    // A second Initilize replaces the views of the first.
    if (snap_) snap_->Kill(false);
    snap_.reset();
    // This must follow the kill, whose callback can put the handlers back on, and must come before
    // root_ changes, since Detach works on the viewport stored there.
    Detach();
    for (const auto& view : itemList_)
        if (view) engine::Object::Destroy(view->gameObject());
    itemList_.clear();
    disposed_ = false;
    // Both start at 0 to match the layout made below, where the first view sits at x 0 and stands
    // for page 1. From here on D = -c·S holds as long as the pitch stays the same, because each
    // step changes both.
    diffPreFramePosition_ = 0;
    currentItemNo_ = 0;

    if (engine::Canvas* canvas = UISupport::FindInParents<engine::Canvas>(gameObject()))
        scaleFactor_ = canvas->transform()->localScale().x;
    root_ = engine::Ref<engine::GameObject>(parent->gameObject());
    if (auto* rootRect = parent->GetComponent<engine::RectTransform>()) {
        const engine::Rect r = rootRect->rect();
        const engine::Vector3 p = parent->position();
        const engine::Vector2 pivot = rootRect->pivot();
        // The pivot offset is taken off to get the corner of the window in world units. With a
        // position of 500, pivot 0.5, width 400 and scale 2, x starts at 500 - 0.5·400·2 = 100 and
        // the width is 800. Visible compares views with this stored window.
        parentRect_ = {p.x - pivot.x * r.width * scaleFactor_, p.y - pivot.y * r.height * scaleFactor_, r.width * scaleFactor_,
                       r.height * scaleFactor_};
    }
    initCall_ = std::move(initCall);
    onUpdateItem_ = std::move(onRenderData);
    showPageBar_ = std::move(showPageBar);
    instantateItemCount_ = pageCount > 0 ? pageCount : 0;
    // The width has to be stored before the loop, because pitch() places the copies with it.
    itemScale_ = templateRect->rect().width;
    childPosY_ = templateRect->anchoredPosition().y;
    posY_ = own->anchoredPosition().y;
    engine::Ref<PageScrollControl> self(this);
    for (int32_t i = 1; i <= instantateItemCount_; ++i) {
        engine::GameObject* copy = engine::Instantiate(item, item->transform()->parent());
        if (!copy) break;
        copy->SetName(std::to_string(i));
        auto* rect = copy->GetComponent<engine::RectTransform>();
        // Views stand one pitch apart from 0: with a pitch of 300 the first three are at 0, 300
        // and 600.
        Place(rect, pitch() * static_cast<float>(i - 1));
        itemList_.emplace_back(rect);
        if (initCall_) {
            OnInitCall cb = initCall_;
            cb(copy, i);
            // Attaching after a callback has disposed the control would put handlers back on the
            // viewport, so the method ends here.
            if (!self || disposed_) return;
        }
    }
    Attach();
}

// pageMax_ is the 0-based offset of the last page: 10 pages give 9, and the bar is told 10. A
// count of 0 gives 1, and the bar is told 1; an index of 0 means page 1. The counts are set first
// because Check limits its steps by pageCount_. If a render callback disposes the control on the
// way, the view list and the bar callback are empty, so the later steps bind and report nothing.
void PageScrollControl::refresh(int32_t pageCount, int32_t pageIndex) {
    pageCount_ = pageCount;
    pageMax_ = pageCount == 0 ? 1 : pageCount - 1;
    const int32_t p = pageIndex == 0 ? 1 : pageIndex;
    refreshLayout();
    changPageNum(p);
    if (showPageBar_) {
        ShowPageBar cb = showPageBar_;
        cb(pageCount != 0 ? pageMax_ + 1 : pageMax_, p);
    }
}

// With a pitch of 300, page 3 puts the content at -600. The index is used as given; only the
// recycling in Check is held to the page range.
void PageScrollControl::changPageNum(int32_t pageIndex) {
    if (!PitchOk()) return;
    SetContent(-pitch() * static_cast<float>(pageIndex - 1));
    Check();
}

// A view counts as visible when at least one of its corners lies in the stored window. Size and
// pivot offset are scaled by scaleFactor_ so that both rectangles are in world units.
bool PageScrollControl::Visible(engine::RectTransform* view) const {
    const engine::Rect r = view->rect();
    const engine::Vector3 p = view->transform()->position();
    const engine::Vector2 pivot = view->pivot();
    const float w = r.width * scaleFactor_, h = r.height * scaleFactor_;
    const float x = p.x - pivot.x * w, y = p.y - pivot.y * h;
    const engine::Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (const engine::Vector2& c : corners)
        if (parentRect_.Contains(c)) return true;
    return false;
}

// Binds views again where they stand, for data that changed without a page move. It starts at the
// visible view with the smallest distance from content x 0, or at the leftmost view when none is
// visible, and goes on to the right end of the list. Views before the start keep their place and
// data.
void PageScrollControl::refreshLayout() {
    if (!PitchOk() || itemList_.empty()) return;
    const float s = pitch();
    const size_t n = itemList_.size();
    size_t i0 = 0;
    int64_t best = OutRange;
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* view = itemList_[i].get();
        if (!view || !Visible(view)) continue;
        const auto v = static_cast<int64_t>(std::fabs(view->anchoredPosition().x));
        if (v < best) {
            best = v;
            i0 = i;
        }
    }
    engine::RectTransform* start = itemList_[i0].get();
    if (!start) return;
    const float x0 = start->anchoredPosition().x;
    // The page follows from the position: x 600 with a pitch of 300 gives 600 / 300 + 1 = page 3.
    const auto k0 = static_cast<int32_t>(x0 / s) + 1;
    engine::Ref<PageScrollControl> self(this);
    for (size_t a = 0; i0 + a < n; ++a) {
        engine::RectTransform* view = itemList_[i0 + a].get();
        if (!view) continue;
        Place(view, x0 + s * static_cast<float>(a));
        Render(view, k0 + static_cast<int32_t>(a));
        // Dispose empties the list while n still holds the old size, so going on would index past
        // its end.
        if (!self || disposed_) return;
    }
}

// Keeps the views around the window by moving them from one end of the list to the other, which
// must stay in left to right order. After the left steps x - D is below -S, so the test for right
// steps cannot undo them in the same call.
void PageScrollControl::Check() {
    if (!PitchOk() || itemList_.empty()) return;
    const double s = pitch();
    const double x = contentX();
    const auto n = static_cast<int64_t>(itemList_.size());
    engine::Ref<PageScrollControl> self(this);
    // Left: while x - D < -2S, within the last page.
    if (x - diffPreFramePosition_ < -2 * s) {
        // The division gives a first estimate, and the two loops correct its rounding, so k is the
        // smallest number of steps after which the left condition no longer holds. With S 300, D 0
        // and x -700, k is ceil(100 / 300) = 1.
        int64_t k = static_cast<int64_t>(std::ceil((diffPreFramePosition_ - x - 2 * s) / s));
        while (k > 0 && x - (diffPreFramePosition_ - static_cast<double>(k - 1) * s) >= -2 * s) --k;
        while (x - (diffPreFramePosition_ - static_cast<double>(k) * s) < -2 * s) ++k;
        // The rightmost view may not pass the last page. With 10 pages, 4 views and c 0, at most 6
        // steps remain; with fewer pages than views there are none.
        k = std::min<int64_t>(k, std::max<int64_t>(0, static_cast<int64_t>(pageCount_) - n - currentItemNo_));
        if (k > n) {
            const int64_t skip = k - n;
            diffPreFramePosition_ -= static_cast<double>(skip) * s;
            currentItemNo_ += static_cast<int32_t>(skip);
            // Whole turns of the list change nothing, hence the remainder. Going to x -2700 with S
            // 300, 4 views and 10 pages gives k = 6: two steps are skipped, c becomes 2, and the
            // four steps left bind pages 7 to 10.
            std::rotate(itemList_.begin(), itemList_.begin() + skip % n, itemList_.end());
            k = n;
        }
        for (int64_t step = 0; step < k; ++step) {
            diffPreFramePosition_ -= s;
            // The reference is copied before the erase, which would otherwise take the view away.
            engine::Ref<engine::RectTransform> view = itemList_.front();
            itemList_.erase(itemList_.begin());
            itemList_.push_back(view);
            if (view) {
                // c is still the old value here: with 4 views, c 0 and S 300 the view goes to x
                // 1200 and shows page 5. It is raised only after the callback.
                Place(view.get(), static_cast<float>(s * static_cast<double>(n) + s * currentItemNo_));
                Render(view.get(), currentItemNo_ + static_cast<int32_t>(n) + 1);
                if (!self || disposed_) return;
            }
            ++currentItemNo_;
        }
    }
    // Right: while x - D > 0, down to the first page.
    if (x - diffPreFramePosition_ > 0) {
        // Mirrors the left side. With S 300, 4 views, D -1800, c 6 and x -500, k is 5: one step is
        // skipped, and the other four bind pages 5, 4, 3 and 2, ending at D -300 and c 1.
        int64_t k = static_cast<int64_t>(std::ceil((x - diffPreFramePosition_) / s));
        while (k > 0 && x - (diffPreFramePosition_ + static_cast<double>(k - 1) * s) <= 0) --k;
        while (x - (diffPreFramePosition_ + static_cast<double>(k) * s) > 0) ++k;
        k = std::min<int64_t>(k, std::max<int64_t>(0, currentItemNo_));
        if (k > n) {
            const int64_t skip = k - n;
            diffPreFramePosition_ += static_cast<double>(skip) * s;
            currentItemNo_ -= static_cast<int32_t>(skip);
            // Reverse iterators turn the list the other way, so the rightmost views come to the
            // front.
            std::rotate(itemList_.rbegin(), itemList_.rbegin() + skip % n, itemList_.rend());
            k = n;
        }
        for (int64_t step = 0; step < k; ++step) {
            diffPreFramePosition_ += s;
            engine::Ref<engine::RectTransform> view = itemList_.back();
            itemList_.pop_back();
            itemList_.insert(itemList_.begin(), view);
            // Lowered before use, unlike on the left, because the view takes the page just before
            // the old leftmost one.
            --currentItemNo_;
            if (view) {
                Place(view.get(), static_cast<float>(s * currentItemNo_));
                Render(view.get(), currentItemNo_ + 1);
                if (!self || disposed_) return;
            }
        }
    }
}

// The handlers hold a reference instead of a bare pointer, so an event that comes after the
// control is gone does nothing. They are assigned, not added, so attaching twice still gives one
// call per event.
void PageScrollControl::Attach() {
    engine::GameObject* r = root_.get();
    if (!r) return;
    DragEventListener* l = DragEventListener::Get(r, 0, 0, std::string());
    engine::Ref<PageScrollControl> self(this);
    l->onBeginDrag = [self](const engine::PointerEventData& e) {
        if (PageScrollControl* c = self.get()) c->OnBeginDrag(e);
    };
    l->onEndDrag = [self](const engine::PointerEventData& e) {
        if (PageScrollControl* c = self.get()) c->OnEndDrag(e);
    };
    l->onDrag = [self](const engine::PointerEventData& e) {
        if (PageScrollControl* c = self.get()) c->OnDrag(e);
    };
}

void PageScrollControl::Detach() {
    engine::GameObject* r = root_.get();
    if (!r) return;
    if (auto* l = r->GetComponent<DragEventListener>()) {
        l->onBeginDrag = nullptr;
        l->onEndDrag = nullptr;
        l->onDrag = nullptr;
    }
}

void PageScrollControl::OnBeginDrag(const engine::PointerEventData&) {
    if (pageMax_ < 1) return;
    if (engine::RectTransform* r = Rect()) orgPosition_ = r->anchoredPosition();
}

// A move past 0.3 of a pitch beyond either end is dropped whole, not cut to the limit. With a
// pitch of 300 and pageMax_ 9 the content stays between 90 and -2790. moveDir_ keeps the last
// accepted delta, whose sign chooses the snap page.
void PageScrollControl::OnDrag(const engine::PointerEventData& e) {
    if (pageMax_ < 1 || !PitchOk()) return;
    const double s = pitch();
    const double nx = static_cast<double>(contentX()) + e.delta.x;
    if (nx > 0.3 * s || nx < -(static_cast<double>(pageMax_) + 0.3) * s) return;
    moveDir_ = e.delta.x;
    SetContent(static_cast<float>(nx));
    Check();
}

void PageScrollControl::OnEndDrag(const engine::PointerEventData&) {
    if (pageMax_ < 1 || !PitchOk()) return;
    Detach();
    const double s = pitch();
    const auto f = static_cast<int32_t>(std::floor(std::fabs(contentX() / s)));
    // The snap goes on in the direction of the last move. At x -700 with a pitch of 300, f is 2: a
    // move to the right ends on offset 2 (x -600), any other on offset 3 (x -900). pageMax_ stops
    // it at the last page.
    const int32_t b = moveDir_ > 0 ? std::max(f, 0) : std::min(f + 1, pageMax_);
    engine::Ref<PageScrollControl> self(this);
    snap_ = UILayoutTweens::AnchorPos3D(Rect(), {static_cast<float>(-s * b), posY_, 0}, 0.5f, 1, false, [self, b] {
        if (PageScrollControl* c = self.get()) c->OnMoveEnd(b);
    });
    // Without a tween no end callback will come, so the handlers are put back here.
    if (!snap_) {
        Attach();
        return;
    }
    // A snap killed before it ends gives the drags back (no page bar).
    snap_->OnKill([self] {
        PageScrollControl* c = self.get();
        // Dispose sets disposed_ before it kills the snap, and this test then keeps the handlers
        // off.
        if (!c || c->disposed_ || c->IsDestroyed()) return;
        c->snap_.reset();
        c->Attach();
    });
}

// page is the 0-based offset, so the bar gets page + 1. The snap is cleared first, so snapping()
// is already false inside the bar callback.
void PageScrollControl::OnMoveEnd(int32_t page) {
    if (disposed_) return;
    snap_.reset();
    if (showPageBar_) {
        ShowPageBar cb = showPageBar_;
        cb(pageCount_ != 0 ? pageMax_ + 1 : pageMax_, page + 1);
    }
    if (!disposed_) Attach();
}

// The order matters: disposed_ is set before the kill so that the kill callback does not attach
// again, and Detach needs root_ before it is reset. The view objects are only forgotten here, not
// destroyed.
void PageScrollControl::Dispose() {
    disposed_ = true;
    if (snap_) snap_->Kill(false);
    snap_.reset();
    Detach();
    root_.Reset();
    itemList_.clear();
    onUpdateItem_ = nullptr;
    showPageBar_ = nullptr;
    initCall_ = nullptr;
}

void PageScrollControl::OnDestroy() { Dispose(); }

}  // namespace VelaUI
