#pragma once
// The scripts' handle on an input field: text, character limit, focus, interactable flag,
// selection, end-of-edit and value-changed listeners and the character validator. Every
// operation does nothing (or gives the listed default) without a field. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/InputField.h"

namespace VelaUI {

class VelaInputText : public engine::Component {
public:
    static VelaInputText* Create(engine::GameObject* go);

    virtual void init();
    std::string getText() const;
    void setText(const std::string& text);
    int32_t characterLimit() const;
    void setCharacterLimit(int32_t limit);
    bool isFocused() const;
    void interactable(bool on);
    void Select();
    void addEndEdit(std::function<void(const std::string&)> listener);
    void addValueChange(std::function<void(const std::string&)> listener);
    // Replaces the validator; none removes it.
    void setValidateInput(engine::InputField::OnValidateInput validator);
    engine::InputField* getTextComponent() const { return inputText_.get(); }
    // Removes the validator and the end-of-edit listeners (the value-changed ones stay, and
    // go with the field), then forgets the field.
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::InputField> inputText_;  // _mInputText
};

}  // namespace VelaUI
