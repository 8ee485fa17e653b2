#pragma once
// A recycling list of a known length (Max data items) over an InfiniteScroll on the content
// rectangle of a scroll rect. Lua receives each view's slot and data index 1-based.
//
// The content and the template are anchored and pivoted at the top left; Max sizes the content
// to Max pitches along the axis. A second Initilize replaces the views of the first; the
// position callback stays subscribed once. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "ui/scroll/InfiniteScroll.h"

struct lua_State;

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VelaUI {

class LimitScrollControl : public engine::Component, public IInfiniteScrollSetup {
public:
    using OnItemInit = std::function<void(engine::GameObject* item)>;
    // slot and index 1-based.
    using OnItemPositionChange = std::function<void(int32_t slot, int32_t index, engine::GameObject* item)>;

    // The control on go (with an InfiniteScroll added when missing), set up by init; none for none.
    static LimitScrollControl* Create(engine::GameObject* go);
    // Destroys the control on go (at the end of the frame) and disposes it now.
    static void Destory(engine::GameObject* go);

    void init();
    void Initilize(engine::GameObject* item, int32_t count, int32_t maxCount, OnItemInit initCall,
                   OnItemPositionChange onItemUpdate);
    int32_t Max() const { return max_; }
    void SetMax(int32_t value);
    void MoveByStep(int32_t value);
    void setSpaceing(int32_t spacing);
    void refresh();
    engine::Vector2 getOutPosition() const;
    void Dispose();

    void OnPostSetupItems() override;
    void OnInitItem(engine::GameObject* item) override;
    void OnUpdateItem(int32_t slot, int32_t index, engine::GameObject* item) override;

    InfiniteScroll* scroll() const { return minfiniteScroll_.get(); }
    engine::ScrollRect* scrollRect() const { return mScrollRect_.get(); }

    // Registers "VelaUI.LimitScrollControl".
    static void Bind(lua_State* L);

private:
    void AnchorTopLeft(engine::RectTransform* rect) const;

    int32_t max_ = 0;
    int32_t defaultMax_ = 0;
    engine::Ref<InfiniteScroll> minfiniteScroll_;
    engine::Ref<engine::ScrollRect> mScrollRect_;
    engine::Ref<engine::RectTransform> mrectTransform_;
    OnItemPositionChange onUpdateItem_;
    OnItemInit onInitItemHandler_;
};

}  // namespace VelaUI
