// Recycling follows the content in whole pitches. D (m_diffPreFramePosition) is the axis
// position at which the views were last recycled and c (m_currentItemNo) the data index of the
// first view. Forward: while P - D < -2S, the first view moves past the last and shows c + N.
// Backward: while the nearest integers of P and D differ upwards (halves to even), the last
// view moves before the first and shows c - 1, never below index 0. A frame that needs k > N
// steps first advances D and c and rotates the list by the k - N steps whose moves the last N
// would overwrite anyway, then steps N times: the same end state, each view bound once.
// Forward recycling also stops once the last view shows the last item the content's length
// has room for (length / S), so an overscroll past either end binds no index outside it.
#include "ui/scroll/InfiniteScroll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/UISupport.h"

namespace VelaUI {

const engine::Vector2 InfiniteScroll::OutVerticalPos{1e8f, 1e8f};
const engine::Vector2 InfiniteScroll::OutHorizontalPos{1e8f, 1e8f};

namespace {
// In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
double R(double v) { return std::nearbyint(v); }
}  // namespace

engine::RectTransform* InfiniteScroll::RectTransform() {
    if (!m_rectTransform_) m_rectTransform_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_rectTransform_.get();
}

float InfiniteScroll::AnchoredPosition() {
    engine::RectTransform* r = RectTransform();
    if (!r) return 0;
    const engine::Vector2 p = r->anchoredPosition();
    return direction == Direction::Horizontal ? p.x : -p.y;
}

// Only the negative start value triggers the computation. With a height of 80 and a spacing of 10
// the pitch is 90 from then on, and a later change of template, spacing or direction leaves it as
// it is.
float InfiniteScroll::ItemScale() {
    if (m_itemScale_ < 0 && m_ItemBase) {
        const engine::Vector2 size = m_ItemBase->sizeDelta();
        m_itemScale_ = (direction == Direction::Horizontal ? size.x : size.y) + static_cast<float>(spacing);
        // A pitch that is not above 0 is kept as 0, so that it reads as computed.
        if (!(m_itemScale_ > 0)) m_itemScale_ = 0;
    }
    return m_itemScale_;
}

int32_t InfiniteScroll::SlotOf(engine::RectTransform* view) {
    const std::string& n = view->gameObject()->name();
    int32_t v = 0;
    // from_chars stops at the first character that is no digit, so the end pointer must be checked
    // too: "3" is accepted, while "3 (copy)", an empty name and a number too large for 32 bits are
    // refused.
    auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec != std::errc() || ptr != n.data() + n.size()) {
        engine::Debug::LogError("InfiniteScroll: the view \"" + n + "\" is not named by its number");
        return 0;
    }
    return v;
}

// The other axis is set to 0. AxisOf reads the raw coordinate back, which is negative in a
// vertical list, so its callers take the absolute value.
void InfiniteScroll::Place(engine::RectTransform* view, float offset) const {
    view->SetAnchoredPosition(direction == Direction::Horizontal ? engine::Vector2{offset, 0} : engine::Vector2{0, -offset});
}

float InfiniteScroll::AxisOf(engine::RectTransform* view) const {
    const engine::Vector2 p = view->anchoredPosition();
    return direction == Direction::Horizontal ? p.x : p.y;
}

void InfiniteScroll::Raise(engine::RectTransform* view, int32_t index) {
    onUpdateItem.Invoke(SlotOf(view), index, view->gameObject());
}

// The refusals come before the old views are touched, so a refused second run leaves them in
// place. A successful run makes and places the views but raises no position callback; initGird or
// refresh does the first binding.
bool InfiniteScroll::Initilize() {
    const std::string where = "InfiniteScroll.Initilize on " + name() + ": ";
    if (!m_ItemBase) {
        engine::Debug::LogError(where + "no template is set; the scroll stays uninitialised");
        return false;
    }
    if (m_instantateItemCount < 1) {
        engine::Debug::LogError(where + "the view count " + std::to_string(m_instantateItemCount) +
                                " is below 1; the scroll stays uninitialised");
        return false;
    }
    const float s = ItemScale();
    // Recycle and refresh divide by the pitch, so zero, NaN and infinity must stop here.
    if (!(s > 0) || !std::isfinite(s)) {
        engine::Debug::LogError(where + "the item pitch " + std::to_string(s) + " is not above 0; the scroll stays uninitialised");
        return false;
    }
    engine::Transform* parent = transform()->parent();
    engine::ScrollRect* scroll = parent ? parent->GetComponent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* own = RectTransform();
    if (!scroll || !own) {
        engine::Debug::LogError(where + "needs a rect transform under a scroll rect; the scroll stays uninitialised");
        return false;
    }

    // A second run replaces the views of the first.
    isInit_ = false;
    // isInit_ is already off, so Update, refresh and moveByIndex do nothing if a setup callback
    // reaches them before the new views are complete.
    for (const auto& view : m_itemList_)
        if (view) engine::Object::Destroy(view->gameObject());
    m_itemList_.clear();
    // D and c restart together, but the content stays where it is. If it is already scrolled, the
    // next Update catches up from index 0.
    m_diffPreFramePosition_ = 0;
    m_currentItemNo_ = 0;

    const std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    if (engine::Canvas* canvas = UISupport::FindInParents<engine::Canvas>(gameObject()))
        scaleFactor_ = canvas->transform()->localScale().x;
    scroll->SetHorizontal(direction == Direction::Horizontal);
    scroll->SetVertical(direction == Direction::Vertical);
    scroll->SetContent(own);
    scrollRect_ = engine::Ref<engine::ScrollRect>(scroll);
    if (auto* scrollRect = scroll->GetComponent<engine::RectTransform>()) {
        // The window in world units, from its lower left corner. With position x 400, pivot 0.5,
        // width 600 and scale 0.5, it starts at 400 - 150 = 250 and is 300 wide. Visible compares
        // the corners of the views with it.
        const engine::Rect r = scrollRect->rect();
        const engine::Vector3 p = scroll->transform()->position();
        const engine::Vector2 pivot = scrollRect->pivot();
        parentRect_ = {p.x - pivot.x * r.width * scaleFactor_, p.y - pivot.y * r.height * scaleFactor_, r.width * scaleFactor_,
                       r.height * scaleFactor_};
        m_viewSize_ = scrollRect->sizeDelta();
    }

    engine::GameObject* item = m_ItemBase->gameObject();
    // The template is switched off before it is copied; each copy is switched on only once it is
    // named, placed and listed.
    item->SetActive(false);
    // A setup callback may destroy this component. The reference turns empty then, and the method
    // must return without touching a member.
    engine::Ref<InfiniteScroll> self(this);
    for (IInfiniteScrollSetup* setup : setups) {
        setup->OnPostSetupItems();
        if (!self) return false;
    }
    for (int32_t k = 0; k < m_instantateItemCount; ++k) {
        engine::GameObject* copy = engine::Instantiate(item, transform());
        // A failed copy ends the list early. Recycle takes N from the list's size, not from the
        // configured count.
        if (!copy) break;
        // The name is the view's lasting slot number, which SlotOf parses back. Renaming a view
        // breaks its slot in the callback.
        copy->SetName(std::to_string(k));
        auto* rect = copy->GetComponent<engine::RectTransform>();
        Place(rect, s * static_cast<float>(k));
        m_itemList_.emplace_back(rect);
        copy->SetActive(true);
        for (IInfiniteScrollSetup* setup : setups) {
            setup->OnInitItem(copy);
            if (!self) return false;
        }
    }
    isInit_ = true;
    return true;
}

void InfiniteScroll::Update() {
    if (isInit_) Recycle();
}

// D and c change together, one pitch per index. A forward step needs P more than two pitches below
// D and leaves it more than one pitch below the new D, so the content must come back by over a
// pitch before a backward step follows. Small jitter therefore does not move a view to and fro.
void InfiniteScroll::Recycle() {
    if (m_itemList_.empty()) return;
    const double s = m_itemScale_;
    const double p = AnchoredPosition();
    // An infinite P would keep the correcting loops below running for ever, and the cast to an
    // integer would be undefined.
    if (!std::isfinite(p)) return;
    const auto n = static_cast<int64_t>(m_itemList_.size());
    double d = m_diffPreFramePosition_;
    engine::Ref<InfiniteScroll> self(this);

    // Forward: the number of steps k with p - (d - j·s) < -2s for j < k.
    if (p - d < -2 * s) {
        // The division gives an estimate, and the two loops correct it where rounding put it one
        // off. With S = 100, D = 0 and P = -450 it is ceil(2.5) = 3, which leaves P - D at -150.
        // At P = -200 exactly no step is due.
        auto k = static_cast<int64_t>(std::ceil((d - p - 2 * s) / s));
        while (k > 0 && p - (d - static_cast<double>(k - 1) * s) >= -2 * s) --k;
        while (p - (d - static_cast<double>(k) * s) < -2 * s) ++k;
        // No view goes past the last item the content has room for (an elastic overscroll
        // at the end binds nothing after it).
        if (engine::RectTransform* own = RectTransform()) {
            const double l = direction == Direction::Horizontal ? own->sizeDelta().x : own->sizeDelta().y;
            if (l > 0) {
                // Rounding absorbs the float error in length / S. With length 2000, S = 100, N = 9
                // and c = 10 there is room for 20 items, so 20 - 9 - 10 = 1 step is left, and it
                // binds index 19. Fewer items than views gives a negative number, which becomes 0
                // steps.
                const auto room = static_cast<int64_t>(R(l / s));
                k = std::min<int64_t>(k, std::max<int64_t>(0, room - n - m_currentItemNo_));
            }
        }
        if (k > n) {
            const int64_t skip = k - n;
            d -= static_cast<double>(skip) * s;
            m_currentItemNo_ += static_cast<int32_t>(skip);
            // Whole turns of the list change nothing, hence the remainder: with k = 20 and N = 9,
            // 11 steps are skipped and the list turns by 2.
            std::rotate(m_itemList_.begin(), m_itemList_.begin() + skip % n, m_itemList_.end());
            k = n;
        }
        for (int64_t step = 0; step < k; ++step) {
            d -= s;
            // D, the list and c are all updated before the callback runs, so a callback that reads
            // them sees the finished step.
            m_diffPreFramePosition_ = static_cast<float>(d);
            // A destroyed view still takes its turn in the list; only its placing and binding are
            // left out. Dropping it would shift the indices of the views behind it.
            engine::Ref<engine::RectTransform> view = m_itemList_.front();
            m_itemList_.erase(m_itemList_.begin());
            m_itemList_.push_back(view);
            const int32_t c = m_currentItemNo_;
            ++m_currentItemNo_;
            if (view) {
                // This uses c from before the step: with c = 0 and N = 9 the view goes to offset
                // 9·S and shows index 9.
                Place(view.get(), static_cast<float>(s * static_cast<double>(n + c)));
                Raise(view.get(), c + static_cast<int32_t>(n));
                // The callback may have destroyed the scroll, so nothing may be written after it
                // without this test.
                if (!self || !isInit_) return;
            }
        }
        m_diffPreFramePosition_ = static_cast<float>(d);
    }

    // Backward, whole units, down to data index 0.
    const double rp = R(p);
    if (rp - R(d) > 0 && m_currentItemNo_ > 0) {
        // With S = 100, D = -300, c = 3 and P = -150 the estimate is ceil(1.5) = 2. The steps bind
        // index 2, then 1, and end at D = -100.
        auto k = static_cast<int64_t>(std::ceil((rp - d) / s));
        k = std::max<int64_t>(k, 0);
        while (k > 0 && rp - R(d + static_cast<double>(k - 1) * s) <= 0) --k;
        while (rp - R(d + static_cast<double>(k) * s) > 0) ++k;
        // Each step lowers c by one, so c itself is the limit that keeps the index from going
        // below 0.
        k = std::min<int64_t>(k, m_currentItemNo_);
        if (k > n) {
            const int64_t skip = k - n;
            d += static_cast<double>(skip) * s;
            m_currentItemNo_ -= static_cast<int32_t>(skip);
            // Reverse iterators turn the list the other way: views 0 1 2 turned by one become 2 0
            // 1.
            std::rotate(m_itemList_.rbegin(), m_itemList_.rbegin() + skip % n, m_itemList_.rend());
            k = n;
        }
        for (int64_t step = 0; step < k; ++step) {
            d += s;
            m_diffPreFramePosition_ = static_cast<float>(d);
            engine::Ref<engine::RectTransform> view = m_itemList_.back();
            m_itemList_.pop_back();
            m_itemList_.insert(m_itemList_.begin(), view);
            --m_currentItemNo_;
            if (view) {
                Place(view.get(), static_cast<float>(s * m_currentItemNo_));
                Raise(view.get(), m_currentItemNo_);
                if (!self || !isInit_) return;
            }
        }
        m_diffPreFramePosition_ = static_cast<float>(d);
    }
}

// A view counts as visible when at least one of its four corners lies in the window rectangle that
// Initilize stored.
bool InfiniteScroll::Visible(engine::RectTransform* view) const {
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

// The index is derived from where a view stands, not from c, and D and c stay unchanged. Views
// before the starting one in the list are not re-bound. When no view is visible, the first in the
// list is the start.
void InfiniteScroll::refresh() {
    if (!isInit_ || m_itemList_.empty()) return;
    const float s = m_itemScale_;
    const size_t n = m_itemList_.size();
    size_t i0 = 0;
    int64_t best = OutRange;
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* view = m_itemList_[i].get();
        if (!view || !Visible(view)) continue;
        const auto v = static_cast<int64_t>(std::fabs(AxisOf(view)));
        // The limit starts at OutRange, so a view parked at getOutPosition() is not chosen. On a
        // tie the earlier view wins.
        if (v < best) {
            best = v;
            i0 = i;
        }
    }
    engine::RectTransform* start = m_itemList_[i0].get();
    if (!start) return;
    const float p = std::fabs(AxisOf(start));
    // A view at y = -540 with a pitch of 90 stands for index 6; the next one goes to offset 630
    // and shows 7.
    const auto k = static_cast<int32_t>(R(p / s));
    engine::Ref<InfiniteScroll> self(this);
    for (size_t d = 0; i0 + d < n; ++d) {
        engine::Ref<engine::RectTransform> view = m_itemList_[i0 + d];
        if (!view) continue;
        Place(view.get(), p + s * static_cast<float>(d));
        Raise(view.get(), k + static_cast<int32_t>(d));
        if (!self || !isInit_) return;
    }
}

// Only the content moves here; the views follow at the next Update. A negative index counts as 0.
void InfiniteScroll::moveByIndex(int32_t index) {
    if (!isInit_) return;
    engine::RectTransform* own = RectTransform();
    if (!own) return;
    const bool h = direction == Direction::Horizontal;
    float a = m_itemScale_ * static_cast<float>(std::max(index, 0));
    const float v = h ? m_viewSize_.x : m_viewSize_.y;
    const float l = h ? own->sizeDelta().x : own->sizeDelta().y;
    // With a pitch of 90, index 18 starts at 1620. In a content of 1800 with a window of 400 that
    // would pass the end, so the offset becomes 1400.
    if (a + v > l) a = l - v;
    const engine::Vector2 at = own->anchoredPosition();
    own->SetAnchoredPosition(h ? engine::Vector2{-a, at.y} : engine::Vector2{at.x, a});
}

void InfiniteScroll::initGird() {
    const float s = ItemScale();
    engine::Ref<InfiniteScroll> self(this);
    m_currentItemNo_ = 0;
    // The loop walks a copy because a callback may change the list, for instance by running
    // Initilize again.
    const std::vector<engine::Ref<engine::RectTransform>> views = m_itemList_;
    for (size_t k = 0; k < views.size(); ++k) {
        engine::RectTransform* view = views[k].get();
        if (!view) continue;
        Place(view, s * static_cast<float>(k));
        Raise(view, static_cast<int32_t>(k));
        if (!self) return;
    }
}

// Clearing isInit_ also stops a Recycle or refresh loop whose callback led here. The views are
// only let go of, not destroyed.
void InfiniteScroll::OnDestroy() {
    isInit_ = false;
    m_ItemBase.Reset();
    onUpdateItem.Clear();
    m_itemList_.clear();
}

}  // namespace VelaUI
