#pragma once
// The layout rectangle of a UI object: anchors (fractions of the parent's rectangle), pivot
// (fraction of its own), size delta (size beyond the anchors' span) and the anchored position.
// It sits beside the object's Transform and keeps its anchored position there: the anchored
// position 3D is the transform's local position (the anchor reference point is taken as the
// parent's pivot; nothing lays the parent's rectangle out headless). Offsets are derived the
// engine's way:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// and setting one moves that edge only (size and position change together). Main thread.
//
// Description: {"type": "RectTransform", "anchorMin": [x, y], "anchorMax": [x, y],
//               "pivot": [x, y], "sizeDelta": [w, h]}; the anchored position is the object's
// "position".
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
