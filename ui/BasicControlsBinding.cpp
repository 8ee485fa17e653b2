// Lua functions handed to a control become listeners of the widget's own event, holding the
// function as a reference: the reference goes when the listener is removed (Dispose, a
// remove-all) or with the widget. The calls are protected: a Lua error is logged with its
// traceback and the widget's other listeners still run.
//
// A validator is called as fn(text, position, code) with the typed character's code point and
// the insertion position in UTF-16 units; it answers the character to insert as a code point
// or a one-character string; 0, "", nil or an error refuse the character.
#include "ui/BasicControlsBinding.h"

#include <optional>
#include <string>

#include "platform/engine/Variant.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "ui/ListenerBinding.h"
#include "ui/VelaButton.h"
#include "ui/VelaInputText.h"
#include "ui/VelaLayoutElement.h"
#include "ui/VelaLocalize.h"
#include "ui/VelaScrollRect.h"
#include "ui/VelaScrollbar.h"
#include "ui/VelaSlider.h"
#include "ui/VelaText.h"
#include "ui/VelaToggle.h"

namespace VelaUI {
namespace {

using LuaBind::FunctionRef;
using engine::Color;

// A Lua listener of one value; an empty std::function for a dead or missing function.
template <class A>
std::function<void(A)> Listener(const std::optional<FunctionRef>& fn) {
    if (!fn || !fn->IsAlive()) return nullptr;
    return [f = *fn](A value) { f.Call(value); };
}

// The first code point of UTF-8 text; 0 for empty or ill-formed text.
char32_t FirstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || s.size() < n) return 0;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

engine::InputField::OnValidateInput Validator(const std::optional<FunctionRef>& fn) {
    if (!fn || !fn->IsAlive()) return nullptr;
    return [f = *fn](const std::string& text, int32_t pos, char32_t ch) -> char32_t {
        std::optional<engine::Variant> r = f.Evaluate<engine::Variant>(text, pos, static_cast<int64_t>(ch));
        if (!r) return 0;
        switch (r->kind()) {
            case engine::Variant::Kind::Int:
            case engine::Variant::Kind::Double: {
                const int64_t v = r->AsInt();
                return v > 0 && v <= 0x10FFFF ? static_cast<char32_t>(v) : 0;
            }
            case engine::Variant::Kind::Text: return FirstCodePoint(r->AsText());
            default: return 0;
        }
    };
}

void BindColor(lua_State* L) {
    LuaBind::ClassBuilder<Color>(L, "Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Static("New", [](float r, float g, float b, std::optional<float> a) { return Color(r, g, b, a.value_or(1.0f)); });
}

template <class T>
auto CreateFn() {
    return [](engine::GameObject* go) { return engine::Ref<T>(T::Create(go)); };
}

}  // namespace

void BindBasicControls(lua_State* L) {
    BindColor(L);
    listener_binding::BindPointerEventData(L);

    LuaBind::ClassBuilder<VelaButton>(L, "VelaUI.VelaButton")
        .Static("Create", CreateFn<VelaButton>())
        .Method("setColor", [](VelaButton& s, float r, float g, float b, float a) { s.setColor(r, g, b, a); })
        .Method("tryBtnEnable", [](VelaButton& s, bool on) { s.tryBtnEnable(on); })
        .Method("drawType", [](VelaButton& s, int32_t t) { s.drawType(t); })
        .Method("Dispose", [](VelaButton& s) { s.Dispose(); });

    LuaBind::ClassBuilder<VelaToggle>(L, "VelaUI.VelaToggle")
        .Static("Create", CreateFn<VelaToggle>())
        .Method("getGraphicGo", [](VelaToggle& s) { return engine::Ref<engine::GameObject>(s.getGraphicGo()); })
        .Method("getTextComponent", [](VelaToggle& s) { return engine::Ref<engine::Text>(s.getTextComponent()); })
        .Property("color", [](const VelaToggle& s) { return const_cast<VelaToggle&>(s).color(); },
                  [](VelaToggle& s, Color c) { s.setColor(c); })
        .Property("isOn", [](const VelaToggle& s) { return s.isOn(); }, [](VelaToggle& s, bool on) { s.setIsOn(on); })
        .Property("interactable", [](const VelaToggle& s) { return s.interactable(); },
                  [](VelaToggle& s, bool on) { s.setInteractable(on); })
        .Method("Select", [](VelaToggle& s) { s.Select(); })
        .Method("setEnabled", [](VelaToggle& s, bool on) { s.setEnabled(on); })
        .Method("addValueChanged", [](VelaToggle& s, std::optional<FunctionRef> fn) {
            if (auto l = Listener<bool>(fn)) s.addValueChanged(std::move(l));
        })
        .Method("Dispose", [](VelaToggle& s) { s.Dispose(); });

    LuaBind::ClassBuilder<VelaInputText>(L, "VelaUI.VelaInputText")
        .Static("Create", CreateFn<VelaInputText>())
        .Method("getText", [](VelaInputText& s) { return s.getText(); })
        .Method("setText", [](VelaInputText& s, std::optional<std::string> t) { s.setText(t.value_or(std::string())); })
        .Property("characterLimit", [](const VelaInputText& s) { return s.characterLimit(); },
                  [](VelaInputText& s, int32_t n) { s.setCharacterLimit(n); })
        .Property("isFocused", [](const VelaInputText& s) { return s.isFocused(); })
        .Method("interactable", [](VelaInputText& s, bool on) { s.interactable(on); })
        .Method("Select", [](VelaInputText& s) { s.Select(); })
        .Method("addEndEdit", [](VelaInputText& s, std::optional<FunctionRef> fn) {
            if (auto l = Listener<const std::string&>(fn)) s.addEndEdit(std::move(l));
        })
        .Method("addValueChange", [](VelaInputText& s, std::optional<FunctionRef> fn) {
            if (auto l = Listener<const std::string&>(fn)) s.addValueChange(std::move(l));
        })
        .Method("setValidateInput", [](VelaInputText& s, std::optional<FunctionRef> fn) { s.setValidateInput(Validator(fn)); })
        .Method("getTextComponent", [](VelaInputText& s) { return engine::Ref<engine::InputField>(s.getTextComponent()); })
        .Method("Dispose", [](VelaInputText& s) { s.Dispose(); });

    LuaBind::ClassBuilder<VelaText>(L, "VelaUI.VelaText")
        .Static("Create", CreateFn<VelaText>())
        .Property("text", [](const VelaText& s) { return s.text(); },
                  [](VelaText& s, std::optional<std::string> t) { s.setText(t.value_or(std::string())); })
        .Property("fontSize", [](const VelaText& s) { return s.fontSize(); }, [](VelaText& s, int32_t v) { s.setFontSize(v); })
        .Property("supportRichText", [](const VelaText& s) { return s.supportRichText(); },
                  [](VelaText& s, bool on) { s.setSupportRichText(on); })
        .Property("alignment", [](const VelaText& s) { return s.alignment(); }, [](VelaText& s, int32_t v) { s.setAlignment(v); })
        .Method("setAlignment", [](VelaText& s, int32_t v) { s.setAlignment(v); })
        .Property("font", [](const VelaText& s) { return engine::Ref<engine::Font>(s.font()); })
        .Property("preferredWidth", [](const VelaText& s) { return s.preferredWidth(); })
        .Property("preferredHeight", [](const VelaText& s) { return s.preferredHeight(); })
        .Property("horizontalOverflow", [](const VelaText& s) { return s.horizontalOverflow(); },
                  [](VelaText& s, int32_t v) { s.setHorizontalOverflow(v); })
        .Property("verticalOverflow", [](const VelaText& s) { return s.verticalOverflow(); },
                  [](VelaText& s, int32_t v) { s.setVerticalOverflow(v); })
        .Property("color", [](const VelaText& s) { return s.color(); }, [](VelaText& s, Color c) { s.setColor(c); })
        .Method("getTextComponent", [](VelaText& s) { return engine::Ref<engine::Text>(s.getTextComponent()); });

    using LE = VelaLayoutElement;
    LuaBind::ClassBuilder<LE>(L, "VelaUI.VelaLayoutElement")
        .Static("Create", CreateFn<LE>())
        .Property("ignoreLayout", [](const LE& s) { return s.ignoreLayout(); }, [](LE& s, bool on) { s.setIgnoreLayout(on); })
        .Property("minHeight", [](const LE& s) { return s.minHeight(); }, [](LE& s, float v) { s.setMinHeight(v); })
        .Property("minWidth", [](const LE& s) { return s.minWidth(); }, [](LE& s, float v) { s.setMinWidth(v); })
        .Property("preferredHeight", [](const LE& s) { return s.preferredHeight(); }, [](LE& s, float v) { s.setPreferredHeight(v); })
        .Property("preferredWidth", [](const LE& s) { return s.preferredWidth(); }, [](LE& s, float v) { s.setPreferredWidth(v); });

    LuaBind::ClassBuilder<VelaScrollbar>(L, "VelaUI.VelaScrollbar")
        .Static("Create", CreateFn<VelaScrollbar>())
        .Property("NumberOfSteps", [](const VelaScrollbar& s) { return s.NumberOfSteps(); },
                  [](VelaScrollbar& s, int32_t n) { s.setNumberOfSteps(n); })
        .Property("Value", [](const VelaScrollbar& s) { return s.Value(); }, [](VelaScrollbar& s, float v) { s.setValue(v); })
        .Property("Size", [](const VelaScrollbar& s) { return s.Size(); }, [](VelaScrollbar& s, float v) { s.setSize(v); })
        .Method("setInteractable", [](VelaScrollbar& s, bool on) { s.setInteractable(on); })
        .Method("addValueChanged", [](VelaScrollbar& s, std::optional<FunctionRef> fn) {
            if (auto l = Listener<float>(fn)) s.addValueChanged(std::move(l));
        })
        .Method("Dispose", [](VelaScrollbar& s) { s.Dispose(); });

    using SR = VelaScrollRect;
    LuaBind::ClassBuilder<SR>(L, "VelaUI.VelaScrollRect")
        .Static("Create", CreateFn<SR>())
        .Property("Enabled", [](const SR& s) { return s.Enabled(); }, [](SR& s, bool on) { s.setEnabled(on); })
        .Property("movementType", [](const SR& s) { return s.movementType(); }, [](SR& s, int32_t t) { s.setMovementType(t); })
        .Property("content", [](const SR& s) { return engine::Ref<engine::RectTransform>(s.content()); },
                  [](SR& s, engine::RectTransform* c) { s.setContent(c); })
        .Property("elasticity", [](const SR& s) { return s.elasticity(); }, [](SR& s, float v) { s.setElasticity(v); })
        .Property("horizontal", [](const SR& s) { return s.horizontal(); }, [](SR& s, bool on) { s.setHorizontal(on); })
        .Property("vertical", [](const SR& s) { return s.vertical(); }, [](SR& s, bool on) { s.setVertical(on); })
        .Property("Inertia", [](const SR& s) { return s.Inertia(); }, [](SR& s, bool on) { s.setInertia(on); })
        .Property("normalizedPosition", [](const SR& s) { return s.normalizedPosition(); },
                  [](SR& s, engine::Vector2 p) { s.setNormalizedPosition(p); })
        .Property("verticalNormalizedPosition", [](const SR& s) { return s.verticalNormalizedPosition(); },
                  [](SR& s, float v) { s.setVerticalNormalizedPosition(v); })
        .Method("onEndDrag", [](SR& s, std::optional<engine::PointerEventData> e) { s.onEndDrag(e ? &*e : nullptr); })
        .Method("Dispose", [](SR& s) { s.Dispose(); });

    LuaBind::ClassBuilder<VelaSlider>(L, "VelaUI.VelaSlider")
        .Static("Create", CreateFn<VelaSlider>())
        .Property("Value", [](const VelaSlider& s) { return s.Value(); }, [](VelaSlider& s, float v) { s.setValue(v); })
        .Method("setMax", [](VelaSlider& s, float v) { s.setMax(v); })
        .Method("setMin", [](VelaSlider& s, float v) { s.setMin(v); })
        .Method("addValueChanged", [](VelaSlider& s, std::optional<FunctionRef> fn) {
            if (auto l = Listener<float>(fn)) s.addValueChanged(std::move(l));
        })
        .Method("Dispose", [](VelaSlider& s) { s.Dispose(); });

    LuaBind::ClassBuilder<VelaLocalize>(L, "VelaUI.VelaLocalize")
        .Static("Get", [](engine::GameObject* go) { return engine::Ref<VelaLocalize>(VelaLocalize::Get(go)); })
        .Property("key", [](const VelaLocalize& s) { return s.key; },
                  [](VelaLocalize& s, std::optional<std::string> k) { s.key = k.value_or(std::string()); })
        .Property("value", [](const VelaLocalize&) { return std::optional<std::string>(); },
                  [](VelaLocalize& s, std::optional<std::string> v) { s.setValue(v.value_or(std::string())); });
}

}  // namespace VelaUI
