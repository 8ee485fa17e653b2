#pragma once
// The scripts' handle on a toggle: its state, interactable flag, label colour, check graphic,
// selection and value-changed listeners. Every operation does nothing (or gives the listed
// default) without a toggle. Main thread.
#include <functional>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace VelaUI {

class VelaToggle : public engine::Component {
public:
    static VelaToggle* Create(engine::GameObject* go);

    // Takes the toggle on the object and the first text on it or its active descendants.
    virtual void init();
    // The check graphic's object, looked up once and kept; null without toggle or graphic.
    engine::GameObject* getGraphicGo();
    // The label: the text kept, else the first on the object or its active descendants, else
    // the first direct child (inactive ones too) with a text; kept once found. Null without
    // toggle.
    engine::Text* getTextComponent();
    // The label's colour; white without a label.
    engine::Color color();
    void setColor(engine::Color c);
    bool isOn() const;
    // Through the toggle: its value-changed listeners hear a change.
    void setIsOn(bool on);
    bool interactable() const;
    void setInteractable(bool on);
    void Select();
    void setEnabled(bool on);
    void addValueChanged(std::function<void(bool)> listener);
    // Removes every value-changed listener and forgets the toggle and the label.
    void Dispose();

    engine::Toggle* toggle() const { return element_.get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::Toggle> element_;    // _mElement
    engine::Ref<engine::Text> text_;         // _mText
    engine::Ref<engine::GameObject> graphicGo_;  // _graphicGo
};

}  // namespace VelaUI
