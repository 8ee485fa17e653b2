#pragma once
// The loop-grid plug-in: the loop scroll controls' view of the recycling list on an object
// (its vertical or horizontal list component). The plug-in is a small component beside the
// list, made the first time the factory is asked for that list and kept with it; it adds
// nothing else and makes no list. Every member does nothing, or answers 0 and false, once the
// list is gone. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/ui/LoopScrollRect.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/maps/ILoopScrollRect.h"

namespace Ext::UI::LoopGrid {

class NoxLoopGridPlugin : public engine::Component, public VelaCommon::UI::Interface::ILoopScrollRect {
public:
    // The plug-in over obj's vertical (or horizontal) list; null for a null object or one
    // without such a list.
    static NoxLoopGridPlugin* Get(engine::GameObject* obj, bool vertical);

    void InitLoopRect() override;
    void SetInstanceFunc(std::function<void(engine::GameObject*, int32_t)> f) override;
    void SetRenderFunc(std::function<void(int32_t, int32_t)> f) override;
    int32_t GetItemTypeEnd() override;
    bool IsFullFill() override;
    int32_t GetTotalCount() override;
    void GotoTop() override;
    void GotoBottom() override;
    void GotoIndex(int32_t index) override;
    void SetItemCount(int32_t count) override;
    void RefreshLoopRect(bool isForce) override;
    void ReFill(int32_t startIndex) override;
    void ClearLoopRect() override;
    void ReleaseLoopRect() override;
    void SetMovementType(int32_t type) override;

    engine::LoopScrollRect* list() const { return list_.get(); }

private:
    engine::Ref<engine::LoopScrollRect> list_;
};

}  // namespace Ext::UI::LoopGrid
