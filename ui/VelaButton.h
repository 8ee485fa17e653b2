#pragma once
// The scripts' handle on a button: its image colour and draw type, and switching the button on
// and off together with the object's pointer listener. Every operation does nothing without
// its widget. Main thread.
#include <cstdint>

#include "platform/engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace VelaUI {

class EventListener;

class VelaButton : public engine::Component {
public:
    // The object's control (added when missing), initialised again. Null for a null object.
    static VelaButton* Create(engine::GameObject* go);

    // Takes the button and the image on the object.
    virtual void init();
    void setColor(float r, float g, float b, float a);
    // Enabling: image white, button and listener on; disabling: image black (full alpha),
    // button and listener off (a disabled listener takes no clicks and reports none). The
    // object's EventListener is looked up while none is held.
    void tryBtnEnable(bool isEnable);
    // The image type code (simple 0, sliced 1, tiled 2, filled 3); other codes are refused.
    void drawType(int32_t dtype);
    void Dispose();

    engine::Button* button() const { return btn_.get(); }
    engine::Image* image() const { return img_.get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::Button> btn_;   // _mBtn
    engine::Ref<engine::Image> img_;    // _mImg
    engine::Ref<EventListener> event_;  // _mEvent
};

}  // namespace VelaUI
