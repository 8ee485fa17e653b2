#pragma once
// A mask: children of its object are drawn only inside its graphic's rectangle, and the mask's
// own graphic is shown only when showMaskGraphic is set. Headless nothing is drawn, so the
// component keeps its switches for the controls that read them. Main thread.
//
// Description: {"showMaskGraphic": b}.
#include "platform/engine/scene/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

protected:
    void OnDeserialize(const json::Value& fields) override {
        showMaskGraphic_ = json::ReadBool(fields, "showMaskGraphic", showMaskGraphic_);
    }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
