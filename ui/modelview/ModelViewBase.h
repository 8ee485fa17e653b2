#pragma once
// What both model views are: a component holding a UIModel, the transform and motion requests
// kept until its body has loaded (replayed in the order position, local position, local scale,
// rotation, motion) and the drag that turns it. The screen view and the scene view add how the
// model is shown. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "ui/DragEventListener.h"

namespace VelaUI {

class UIModel;

// A kept vector: set when its squared length is not below 1e-10; taking it resets it.
struct KeptVector {
    engine::Vector3 v{0, 0, 0};
    bool isSet() const { return v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f; }
    bool take(engine::Vector3& out) {
        if (!isSet()) return false;
        out = v;
        v = {0, 0, 0};
        return true;
    }
};

class ModelViewBase : public engine::Component {
public:
    // Applied to the body at once when it has loaded, otherwise kept (the last request wins).
    void Position(engine::Vector3 p);
    void localPosition(engine::Vector3 p);
    void localScale(engine::Vector3 s);
    void setRotate(float x, float y, float z);  // Euler degrees
    void playMotion(const std::string& motion);
    // The model's configuration id (before ResId: it decides the colour shifts).
    void setModelId(int32_t id);
    // Only when the body has loaded; before that nothing.
    void Rotate(engine::Vector3 axis, float angle);
    void SetCharacterController(bool enabled);
    void Radius(float r);
    void setDragEnable(bool enabled) { dragEnable = enabled; }

    // A drag turns the loaded model about the vertical axis by the pointer's horizontal move,
    // in degrees, the opposite way (a loaded mount turns instead); nothing when dragging is
    // off or no body has loaded.
    void onDrag(const engine::PointerEventData& e);

protected:
    bool loaded() const;
    // Replays the kept transform requests and the kept motion on the loaded body.
    void replayKept();
    // The handler this view subscribes to a drag listener: calls onDrag while the view lives.
    DragEventListener::DragHandler MakeDragHandler();

    std::shared_ptr<UIModel> _mModel;
    bool dragEnable = true;

private:
    KeptVector _mPosition, _mlocalPosition, _mlocalScale, _mRotate;
    std::optional<std::string> _mNeedPlayMotion;
    engine::Vector3 _mAxis{0, 1, 0};
};

}  // namespace VelaUI
