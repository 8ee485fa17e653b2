#include "platform/engine/ui/Text.h"

#include "platform/engine/JsonFields.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::OnDeserialize(const json::Value& fields) {
    Graphic::OnDeserialize(fields);
    text_ = json::ReadString(fields, "text", text_);
}

}  // namespace engine
