#pragma once
// The scripts' handle on a scroll rect: enable state (with the mask and image of its object),
// movement type, content, elasticity, axes, inertia, normalised positions and end of drag. An
// enable state given before init found a scroll rect is kept and applied by init. The first
// time the image is found it gets alpha 0.05 with its RGB kept (a near-invisible hit area).
// Without a scroll rect the getters give false, 0, movement type 2 (clamped), no content and
// the normalised position (1, 1). Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine {
class Image;
class Mask;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VelaUI {

class VelaScrollRect : public engine::Component {
public:
    static VelaScrollRect* Create(engine::GameObject* go);

    virtual void init();
    bool Enabled() const;
    void setEnabled(bool on);
    int32_t movementType() const;
    // 0 unrestricted, 1 elastic, 2 clamped; other codes are refused (logged).
    void setMovementType(int32_t type);
    engine::RectTransform* content() const;
    void setContent(engine::RectTransform* content);
    float elasticity() const;
    void setElasticity(float v);
    bool horizontal() const;
    void setHorizontal(bool on);
    bool vertical() const;
    void setVertical(bool on);
    bool Inertia() const;
    void setInertia(bool on);
    engine::Vector2 normalizedPosition() const;
    void setNormalizedPosition(engine::Vector2 p);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    // Passes an end of drag on to the scroll rect; nothing without an event.
    void onEndDrag(engine::PointerEventData* e);
    void Dispose();

    engine::ScrollRect* scrollRect() const { return element_.get(); }
    engine::Image* image() const { return image_.get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::ScrollRect> element_;  // _mElement
    bool isSetEnable_ = false;                 // _isSetEnable
    bool enable_ = false;                      // _enable
    engine::Ref<engine::Mask> mask_;           // _mask
    engine::Ref<engine::Image> image_;         // _image
};

}  // namespace VelaUI
