// UTF-8 is decoded here, beside the field: the engine layer stands alone, so it carries its own
// small decoder and UTF-16 count. Ill-formed bytes are passed over as single units (counted,
// never typed), so a bad injected text cannot break the field.
#include "platform/engine/ui/InputField.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"

namespace engine {
namespace {

// The code point at text[i] and its byte length; 0 and length 1 for an ill-formed byte.
std::pair<char32_t, size_t> Decode(const std::string& text, size_t i) {
    // Bytes are read as unsigned, since a signed char would make values from 0x80 up negative and
    // break the comparisons below.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return {c, 1};
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // The length is checked before the following bytes are read, so a character cut off at the end
    // of the text does not read past it.
    if (n == 0 || i + n > text.size()) return {0, 1};
    // The mask drops the length marks of the lead byte. E2 82 AC starts as 2, and two rounds of
    // six bits make it 0x20AC.
    char32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return {0, 1};
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Two-byte overlong forms need no test here, as lead bytes C0 and C1 already got n = 0.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 1};
    return {cp, n};
}

void Encode(char32_t cp, std::string& out) {
    // There is no check here: the caller must pass a value that Encodable accepts. U+00E9 becomes
    // C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int32_t Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

bool Encodable(char32_t cp) { return cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// The longest prefix of text (whole characters) within limit UTF-16 units.
std::string CutToLimit(const std::string& text, int32_t limit) {
    int32_t units = 0;
    for (size_t i = 0; i < text.size();) {
        auto [cp, len] = Decode(text, i);
        const int32_t u = cp == 0 ? 1 : Units(cp);
        // The cut falls before the character that does not fit: with limit 3, "ab" and an emoji
        // count 2 + 2, so "ab" remains.
        if (units + u > limit) return text.substr(0, i);
        units += u;
        i += len;
    }
    return text;
}

}  // namespace

int32_t InputField::Utf16Length(const std::string& text) {
    int32_t units = 0;
    for (size_t i = 0; i < text.size();) {
        auto [cp, len] = Decode(text, i);
        units += cp == 0 ? 1 : Units(cp);
        i += len;
    }
    return units;
}

void InputField::Set(std::string text, bool notify) {
    // Cutting comes before the comparison, so a text that differs only beyond the limit counts as
    // no change and calls no listener.
    if (characterLimit_ > 0) text = CutToLimit(text, characterLimit_);
    if (text == text_) return;
    text_ = std::move(text);
    if (Text* shown = textComponent_.get()) shown->SetText(text_);
    // Listeners run last, when the stored and the shown text already agree.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetCharacterLimit(int32_t limit) {
    characterLimit_ = std::max(0, limit);
    // Passing the present text again applies the new limit; listeners are called only if that
    // shortens it.
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    if (text) text->SetText(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != gameObject()) system->SetSelectedGameObject(gameObject());
    // Set directly as well, because a field that still holds the selection after a submit is not
    // selected again, and there may be no event system.
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field or moves the selection
    // does not raise the end of edit a second time.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Append(char32_t c) {
    // The validator sees the text without the new character. The position is the text's end, since
    // typing only appends. The checks below apply to the character it returns.
    if (onValidateInput) c = onValidateInput(text_, Utf16Length(text_), c);
    if (!Encodable(c)) return;
    // With limit 5 and four units used, an emoji is refused while a one-unit letter still fits.
    if (characterLimit_ > 0 && Utf16Length(text_) + Units(c) > characterLimit_) return;
    std::string next = text_;
    Encode(c, next);
    Set(std::move(next), true);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t start = text_.size() - 1;
    // Back to the lead byte of the last character (at most three continuation bytes).
    while (start > 0 && text_.size() - start < 4 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
    // If the bytes from start do not form one whole character, only the last byte is removed.
    if (Decode(text_, start).second != text_.size() - start) start = text_.size() - 1;
    Set(text_.substr(0, start), true);
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    // A field that stops being interactable while focused ends its edit before any input is read.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const std::string typed = Input::inputString();
    bool submitted = false, erased = false;
    // Listeners called from the loop may destroy the field; self notices this, and so it must be
    // tested before any member is read.
    Ref<InputField> self(this);
    for (size_t i = 0; i < typed.size() && self && focused_;) {
        auto [cp, len] = Decode(typed, i);
        i += len;
        if (cp == '\n' || cp == '\r') {
            // Submitting clears the focus, so text typed after the line break is dropped unless a
            // listener focuses the field again.
            submitted = true;
            Submit();
        } else if (cp == '\b') {
            erased = true;
            Backspace();
        } else if (cp != 0) {
            Append(cp);
        }
    }
    if (!self || !focused_) return;
    // The same key press can also arrive as "\b" in the typed text; the flag keeps it from
    // removing two characters.
    if (!erased && Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    // Self is tested again because Backspace may have called listeners. The submitted flag stops a
    // second submit when a listener has focused the field again.
    if (!submitted && self && focused_ && Input::GetKeyDown(KeyCode::Return)) Submit();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Awake() {
    Selectable::Awake();
    // A component set before Awake takes precedence over the path from the description.
    if (!textComponent_ && !textComponentPath_.empty()) {
        if (Transform* t = transform()->Find(textComponentPath_)) SetTextComponent(t->GetComponent<Text>());
    }
}

void InputField::OnDeserialize(const json::Value& fields) {
    Selectable::OnDeserialize(fields);
    // The limit is read before the text because Set cuts by it. Clamping in 64 bits keeps a huge
    // number from wrapping in the cast.
    characterLimit_ = static_cast<int32_t>(std::clamp<int64_t>(json::ReadInt(fields, "characterLimit", characterLimit_), 0, INT32_MAX));
    Set(json::ReadString(fields, "text", text_), false);
    // Only the path is kept here; Awake looks up the child.
    textComponentPath_ = json::ReadString(fields, "textComponent", textComponentPath_);
}

}  // namespace engine
