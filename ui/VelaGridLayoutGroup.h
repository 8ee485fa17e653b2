#pragma once
// Folds and unfolds the rows of a grid layout on its object by tweening the cell height to 0
// and back to the cell size captured when the grid was found (at creation, or at the first
// setMin). A height asked for before the grid was found waits and is applied at creation,
// with the width kept. Cell sizes change through UILayoutTweens (a 0 s tween: on the next
// update). On an object without a grid layout the operations do nothing and one warning names
// the object. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
}

namespace VelaUI {

class VelaGridLayoutGroup : public engine::Component {
public:
    static constexpr int32_t kOutBack = 27;

    // The object's control, added when missing. Null for a null object.
    static VelaGridLayoutGroup* Create(engine::GameObject* go);

    void setMin(int32_t easeType);
    void setMax(int32_t easeType);
    void setTo(float x, float y);

    engine::GridLayoutGroup* grid() const { return glg_.get(); }
    engine::Vector2 orgCellSize() const { return orgCellSize_; }
    engine::Vector2 needToV2() const { return needToV2_; }

protected:
    void Awake() override;

private:
    void CellTo(engine::Vector2 size, int32_t easeType);
    void WarnNoGrid();

    engine::Ref<engine::GridLayoutGroup> glg_;  // glg
    bool isInit_ = false;                       // isInit (kept, unused)
    engine::Vector2 orgCellSize_;               // orgCellSize
    engine::Vector2 needToV2_;                  // needToV2: (0, 0) for none
    bool warned_ = false;
};

}  // namespace VelaUI
