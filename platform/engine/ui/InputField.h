#pragma once
// A single-line text input field. The field takes typing while it is focused: it gains focus
// when it gets the event system's selection (a press on it, or Select) or is clicked while
// selected, and loses it on the submit key or when the selection moves elsewhere; either way
// the end-of-edit listeners get the text. While focused, each frame's typed text
// (Input::inputString, and the return and backspace keys) is applied in Update: "\n" or "\r"
// (or the return key) submits, "\b" (or the backspace key) removes the last character, and
// any other character goes through the validator and the character limit and is appended.
//
// The character limit counts UTF-16 code units, as the engine's text does (a CJK character is
// one, an emoji two); 0 means no limit. Setting the text cuts it to the limit at a character
// boundary. A change of text calls the value-changed listeners and shows the text on the text
// component (when there is one). Main thread.
//
// Description: as Selectable's, plus {"text": s, "characterLimit": n, "textComponent":
// "child/path"} (the text graphic below the field that shows its text).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    // (text so far, insertion position in UTF-16 units, typed character) → the character to
    // insert; 0 refuses it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int32_t charIndex, char32_t addedChar)>;

    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    OnValidateInput onValidateInput;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int32_t characterLimit() const { return characterLimit_; }
    // Negative values are taken as 0; the text is cut to the new limit.
    void SetCharacterLimit(int32_t limit);
    bool isFocused() const { return focused_; }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);

    // Focus without a pointer (as a press does): selects the field and focuses it.
    void ActivateInputField();
    // Leaves the focus; a focused field calls its end-of-edit listeners.
    void DeactivateInputField();

    // UTF-16 code units of UTF-8 text (ill-formed bytes count one each).
    static int32_t Utf16Length(const std::string& text);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    void Set(std::string text, bool notify);
    void Append(char32_t c);
    void Backspace();
    void Submit();

    std::string text_;
    int32_t characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    std::string textComponentPath_;
};

}  // namespace engine
