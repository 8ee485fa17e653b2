#pragma once
// The scripts' handle on a layout element: ignore-layout, minimum and preferred width and
// height. Without a layout element the getters give false and 0 and the setters do nothing.
// Main thread.
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/LayoutElement.h"

namespace VelaUI {

class VelaLayoutElement : public engine::Component {
public:
    static VelaLayoutElement* Create(engine::GameObject* go);

    virtual void init();
    bool ignoreLayout() const { return element_ && element_->ignoreLayout; }
    void setIgnoreLayout(bool on) { if (auto* e = element_.get()) e->ignoreLayout = on; }
    float minHeight() const { return element_ ? element_->minHeight : 0.0f; }
    void setMinHeight(float v) { if (auto* e = element_.get()) e->minHeight = v; }
    float minWidth() const { return element_ ? element_->minWidth : 0.0f; }
    void setMinWidth(float v) { if (auto* e = element_.get()) e->minWidth = v; }
    float preferredHeight() const { return element_ ? element_->preferredHeight : 0.0f; }
    void setPreferredHeight(float v) { if (auto* e = element_.get()) e->preferredHeight = v; }
    float preferredWidth() const { return element_ ? element_->preferredWidth : 0.0f; }
    void setPreferredWidth(float v) { if (auto* e = element_.get()) e->preferredWidth = v; }

protected:
    void OnDestroy() override { element_.Reset(); }

private:
    engine::Ref<engine::LayoutElement> element_;  // _mElement
};

}  // namespace VelaUI
