/*
 * Start makes the first localising pass and OnEnable the later ones, both through Localize, which
 * looks up the key and leaves setValue to choose between the text and its input field.
 */
#include "ui/VelaLocalize.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "ui/UISupport.h"

namespace VelaUI {

VelaLocalize* VelaLocalize::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    VelaLocalize* c = go->GetComponent<VelaLocalize>();
    return c ? c : go->AddComponent<VelaLocalize>();
}

void VelaLocalize::setValue(const std::string& value) {
    if (value.empty()) return;
    auto* text = dynamic_cast<engine::Text*>(GetComponent<engine::Graphic>());
    if (!text) return;
    engine::InputField* field = UISupport::FindInParents<engine::InputField>(gameObject());
    // Another text under the field, one that is not its text component, is set directly.
    if (field && field->textComponent() == text) field->SetText(value);
    else text->SetText(value);
}

void VelaLocalize::Localize() {
    // The authored text is stored as the key once, so later passes do not look up the translated
    // text.
    if (key.empty())
        if (auto* text = GetComponent<engine::Text>()) key = text->text();
    if (!key.empty()) setValue(UISupport::Get(key));
}

void VelaLocalize::OnDeserialize(const engine::json::Value& fields) { key = engine::json::ReadString(fields, "key", key); }

void VelaLocalize::Start() {
    mStarted_ = true;
    Localize();
}

void VelaLocalize::OnEnable() {
    // An enable that comes before Start is skipped, leaving the first pass to Start.
    if (mStarted_) Localize();
}

}  // namespace VelaUI
