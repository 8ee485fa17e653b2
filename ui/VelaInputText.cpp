/*
 * Forwards script calls to the input field that init looks up and keeps as a reference. Listeners
 * and the validator are stored on the field itself, not here, so a call made before init has found
 * a field is dropped and not replayed later. Dispose ends the link, and the calls then fall back
 * to their defaults until init runs again.
 */
#include "ui/VelaInputText.h"

#include "ui/BasicControl.h"

namespace VelaUI {

VelaInputText* VelaInputText::Create(engine::GameObject* go) { return CreateControl<VelaInputText>(go); }

void VelaInputText::init() { inputText_ = engine::Ref<engine::InputField>(GetComponent<engine::InputField>()); }

std::string VelaInputText::getText() const { return inputText_ ? inputText_->text() : std::string(); }

void VelaInputText::setText(const std::string& text) {
    if (engine::InputField* f = inputText_.get()) f->SetText(text);
}

int32_t VelaInputText::characterLimit() const { return inputText_ ? inputText_->characterLimit() : 0; }

void VelaInputText::setCharacterLimit(int32_t limit) {
    if (engine::InputField* f = inputText_.get()) f->SetCharacterLimit(limit);
}

bool VelaInputText::isFocused() const { return inputText_ && inputText_->isFocused(); }

void VelaInputText::interactable(bool on) {
    if (engine::InputField* f = inputText_.get()) f->SetInteractable(on);
}

void VelaInputText::Select() {
    if (engine::InputField* f = inputText_.get()) f->Select();
}

void VelaInputText::addEndEdit(std::function<void(const std::string&)> listener) {
    if (engine::InputField* f = inputText_.get()) f->onEndEdit.AddListener(std::move(listener));
}

void VelaInputText::addValueChange(std::function<void(const std::string&)> listener) {
    if (engine::InputField* f = inputText_.get()) f->onValueChanged.AddListener(std::move(listener));
}

void VelaInputText::setValidateInput(engine::InputField::OnValidateInput validator) {
    if (engine::InputField* f = inputText_.get()) f->onValidateInput = std::move(validator);
}

// The field is cleaned through the reference, so the Reset has to come last. OnDestroy runs this
// again after an explicit Dispose; that second pass finds no field and changes nothing.
void VelaInputText::Dispose() {
    if (engine::InputField* f = inputText_.get()) {
        f->onValidateInput = nullptr;
        f->onEndEdit.RemoveAllListeners();
    }
    inputText_.Reset();
}

}  // namespace VelaUI
