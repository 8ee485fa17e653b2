#pragma once
// A list without recycling over a SortScroll on the content rectangle of a scroll rect: one
// view per entry, packed by their own sizes, parked views taking no room. Lua receives each
// view's slot and index 1-based.
//
// refreshAll re-binds every view while the list is out of sight: on an active object the
// viewport is parked for one frame, the list is scrolled to normalized position 0 in the next
// frame and the viewport comes back after that frame's task ("doMoveByStep", "reShow"). On an
// inactive object it re-binds and scrolls at once, without parking. A control disabled or
// disposed while the re-show is pending puts the viewport back at once. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/NamedRoutines.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "ui/scroll/SortScroll.h"

struct lua_State;

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VelaUI {

class SortScrollControl : public engine::Component, public IInfiniteScrollSetup {
public:
    using OnItemInit = std::function<void(engine::GameObject* item)>;
    using OnItemPositionChange = std::function<void(int32_t slot, int32_t index, engine::GameObject* item)>;

    static SortScrollControl* Create(engine::GameObject* go);
    static void Destory(engine::GameObject* go);

    void init();
    void Initilize(engine::GameObject* item, int32_t count, OnItemInit initCall, OnItemPositionChange onItemUpdate);
    // Sets the normalized position along the axis to value in the next frame (active objects only).
    void MoveByStep(float value);
    void refresh();
    void refreshAll();
    engine::Vector2 getOutPosition() const;
    void Dispose();

    void OnPostSetupItems() override;
    void OnInitItem(engine::GameObject* item) override;
    void OnUpdateItem(int32_t slot, int32_t index, engine::GameObject* item) override;

    SortScroll* scroll() const { return minfiniteScroll_.get(); }
    engine::ScrollRect* scrollRect() const { return mScrollRect_.get(); }
    engine::Vector2 setUpPosition() const { return mpos_; }
    bool reShowPending() const { return reShowPending_; }

    // Registers "VelaUI.SortScrollControl".
    static void Bind(lua_State* L);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Active() const;
    void SetNormalized(float value);
    void PutViewportBack();
    engine::Routine doMoveByStep(float value);
    engine::Routine reShow();

    int32_t max_ = 0;
    int32_t defaultMax_ = 0;
    engine::Ref<SortScroll> minfiniteScroll_;
    engine::Ref<engine::ScrollRect> mScrollRect_;
    engine::Ref<engine::RectTransform> mrectTransform_;
    OnItemPositionChange onUpdateItem_;
    OnItemInit onInitItemHandler_;
    engine::Ref<engine::RectTransform> mParentTransform_;
    engine::Vector2 mpos_;
    engine::NamedRoutines routines_;
    bool reShowPending_ = false;
};

}  // namespace VelaUI
