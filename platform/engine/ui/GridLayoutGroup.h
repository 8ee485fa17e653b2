#pragma once
// A grid layout group's settings as the UI code reads and sizes them: the constraint (how the
// count is read: a fixed number of columns or of rows, or flexible), the constraint count,
// the cell size and the spacing between cells (units). It places no children headless; code
// that sizes a grid's rectangle reads these values. Main thread.
//
// Description: "constraint" (0, 1, 2), "constraintCount", "cellSize": [w, h], "spacing": [x, y].
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class GridLayoutGroup : public Component {
public:
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    // [Limit: >= 1] smaller values are taken as 1, as the engine does.
    int32_t constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int32_t count) { constraintCount_ = count < 1 ? 1 : count; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
};

}  // namespace engine
