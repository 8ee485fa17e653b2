#pragma once
// The recycling scroll list behind the loop scroll controls: a scroll rectangle whose content
// holds pooled cell objects made from one template. Main thread.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace VelaCommon::UI::Interface {

class ILoopScrollRect {
public:
    virtual ~ILoopScrollRect() = default;
    // Builds the cell pool from the template and fills the view.
    virtual void InitLoopRect() = 0;
    // f(cell object, its instance id) for every cell object the pool makes.
    virtual void SetInstanceFunc(std::function<void(engine::GameObject*, int32_t)> f) = 0;
    // f(cell instance id, item index) whenever a cell is shown for an item.
    virtual void SetRenderFunc(std::function<void(int32_t, int32_t)> f) = 0;
    // The index after the last shown item.
    virtual int32_t GetItemTypeEnd() = 0;
    virtual bool IsFullFill() = 0;
    virtual int32_t GetTotalCount() = 0;
    virtual void GotoTop() = 0;
    virtual void GotoBottom() = 0;
    virtual void GotoIndex(int32_t index) = 0;
    // Sets the count; refreshes nothing.
    virtual void SetItemCount(int32_t count) = 0;
    virtual void RefreshLoopRect(bool isForce) = 0;
    virtual void ReFill(int32_t startIndex) = 0;
    virtual void ClearLoopRect() = 0;
    virtual void ReleaseLoopRect() = 0;
    // 0 unrestricted, 1 elastic, 2 clamped.
    virtual void SetMovementType(int32_t type) = 0;
};

}  // namespace VelaCommon::UI::Interface
