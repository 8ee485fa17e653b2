#pragma once
// The layout rectangle of a UI object: anchors (fractions of the parent's rectangle), pivot
// (fraction of its own), size delta (size beyond the anchors' span) and the anchored position.
// It sits beside the object's Transform and keeps its layout there: the transform's local
// position is the anchor reference point inside the parent's rectangle plus the anchored
// position. The reference point is the point of the parent's rect at the anchors interpolated
// by this pivot; with no parent rect transform it is the parent's origin, so the anchored
// position 3D is then the local position itself. The own rect (in local space, relative to the
// pivot) is sized by the anchors' span of the parent's rect plus the size delta. Changing a
// rect's size, pivot or anchors keeps each child's anchored position (children are laid out
// again). Offsets are derived the engine's way:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// and setting one moves that edge only (size and position change together). Main thread.
//
// Description: {"type": "RectTransform", "anchorMin": [x, y], "anchorMax": [x, y],
//               "pivot": [x, y], "sizeDelta": [w, h]}; the object's "position" is its local
// position (the anchored position wherever the reference point is the parent's pivot).
#include <array>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Each setter keeps the anchored position: the rect moves with its new anchors or pivot.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    // The rectangle in local space: x/y are its minimum corner relative to the pivot.
    Rect rect() const;
    // World-space corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The same corners in the object's local space.
    std::array<Vector3, 4> GetLocalCorners() const;
    // Makes the rect `size` wide (or tall) along `axis` with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The parent's rect transform, or null when the parent has none (or there is no parent).
    RectTransform* parentRect() const;

    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Runs `change` keeping this rect's anchored position and every child rect's.
    template <typename F>
    void Relayout(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
