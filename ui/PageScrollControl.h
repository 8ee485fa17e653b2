#pragma once
// A horizontal pager on the content rectangle of a page view: N page views made from a
// template, dragged sideways through the viewport's DragEventListener, recycled as they leave
// the window so that any number of data pages shows with N views, and snapped to a whole page
// when a drag ends (a 0.5 s linear move of the content). Lua hears which data page each view
// shows (1-based), which page is current, and each view's creation.
//
// S, the page pitch, is the template's width plus the spacing; page offset k (0-based) sits at
// content x = -S·k. While S is not above 0 the paging operations do nothing (one error is
// logged). Recycling never binds a view to a page outside 1..page count, and a jump over many
// pages binds each view at most once, ending as stepping would. The drag handlers are taken off
// from the end of a drag until the snap ends (completed or killed); Dispose and destruction
// kill a running snap without completing it. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine {
class RectTransform;
}
namespace tween {
class Tween;
}

namespace VelaUI {

class PageScrollControl : public engine::Component {
public:
    using OnInitCall = std::function<void(engine::GameObject* item, int32_t slot)>;
    using OnRenderData = std::function<void(int32_t slot, int32_t page)>;
    using ShowPageBar = std::function<void(int32_t pageCount, int32_t page)>;

    static constexpr int32_t OutRange = 100000000;

    // The control on go, added when missing. Null for a null object.
    static PageScrollControl* Create(engine::GameObject* go);
    // Destroys the control on go (at the end of the frame) and disposes it now.
    static void Destory(engine::GameObject* go);

    void Initilize(engine::GameObject* item, int32_t pageCount, OnInitCall initCall, OnRenderData onRenderData,
                   ShowPageBar showPageBar);
    void refresh(int32_t pageCount, int32_t pageIndex);
    void setSpaceing(int32_t spacing) { spacing_ = static_cast<float>(spacing); }
    bool CanMove() const { return pageMax_ > 0; }
    // Puts the content on page pageIndex (1-based) and recycles the views.
    void changPageNum(int32_t pageIndex);
    void refreshLayout();
    void Check();
    // Takes the drag handlers off, forgets the viewport and the views, kills a running snap
    // (without completing it) and drops the Lua callbacks.
    void Dispose();

    // State, for tests.
    const std::vector<engine::Ref<engine::RectTransform>>& items() const { return itemList_; }
    float pitch() const { return itemScale_ + spacing_; }
    int32_t pageMax() const { return pageMax_; }
    int32_t currentItemNo() const { return currentItemNo_; }
    double diffPreFramePosition() const { return diffPreFramePosition_; }
    float contentX() const;
    bool snapping() const;
    engine::GameObject* root() const { return root_.get(); }
    const std::shared_ptr<tween::Tween>& snapTween() const { return snap_; }

protected:
    void OnDestroy() override;

private:
    engine::RectTransform* Rect();
    bool PitchOk();
    void Attach();
    void Detach();
    void OnBeginDrag(const engine::PointerEventData& e);
    void OnDrag(const engine::PointerEventData& e);
    void OnEndDrag(const engine::PointerEventData& e);
    void OnMoveEnd(int32_t page);
    void SetContent(float x);
    void Place(engine::RectTransform* view, float x);
    void Render(engine::RectTransform* view, int32_t page);
    bool Visible(engine::RectTransform* view) const;
    static int32_t Number(engine::RectTransform* view);

    OnRenderData onUpdateItem_;
    ShowPageBar showPageBar_;
    OnInitCall initCall_;
    std::vector<engine::Ref<engine::RectTransform>> itemList_;  // m_itemList, left to right
    float itemScale_ = 0;
    float spacing_ = 0;
    float childPosY_ = 0;
    float posY_ = 0;
    int32_t instantateItemCount_ = 0;  // N
    int32_t pageIndex_ = 1;
    int32_t pageMax_ = 0;
    int32_t pageCount_ = 0;  // _pageMax
    double diffPreFramePosition_ = 0;  // D
    int32_t currentItemNo_ = 0;        // c
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::GameObject> root_;
    float moveDir_ = 1;
    float scaleFactor_ = 1;
    engine::Rect parentRect_;
    engine::Vector2 orgPosition_;
    std::shared_ptr<tween::Tween> snap_;
    bool disposed_ = false;
    bool pitchLogged_ = false;
};

}  // namespace VelaUI
