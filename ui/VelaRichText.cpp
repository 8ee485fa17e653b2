// Line breaking walks the text once, in place. The rule it models measures a copy of the text
// in which every face code is replaced by one marker character; here each face code is
// recognised where it stands (FaceCodeAt, by hand: "[", two ideographs, "]"), so a literal
// marker character in the text is just a character with its own advance and every cut falls
// inside the text. A cut is a byte offset between two code points (the core's UTF-8 decoding:
// one U+FFFD per broken sequence); the offsets go to a reused list and the result is built
// once at the end, so a chat list that breaks thousands of lines allocates one string each.
#include "ui/VelaRichText.h"

#include <exception>
#include <optional>

#include "core/text/Utf8.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "resources/maps/UIPluginFactory.h"

namespace VelaUI {
namespace {

constexpr char32_t kFaceFirst = 0x4E00;
constexpr char32_t kFaceLast = 0x9FA5;
// Every ideograph of the face range is three bytes: "[" + 3 + 3 + "]".
constexpr size_t kFaceBytes = 8;

// The ideograph encoded at s[at..at+3), or 0 when those bytes are not one in the face range.
char32_t FaceIdeograph(std::string_view s, size_t at) {
    const auto b0 = static_cast<uint8_t>(s[at]), b1 = static_cast<uint8_t>(s[at + 1]), b2 = static_cast<uint8_t>(s[at + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
    const char32_t cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(b1 & 0x3F) << 6) | (b2 & 0x3F);
    return cp >= kFaceFirst && cp <= kFaceLast ? cp : 0;
}

}  // namespace

size_t VelaRichText::FaceCodeAt(std::string_view str, size_t pos) {
    if (pos >= str.size() || str[pos] != '[' || str.size() - pos < kFaceBytes) return 0;
    if (str[pos + kFaceBytes - 1] != ']') return 0;
    return FaceIdeograph(str, pos + 1) && FaceIdeograph(str, pos + 4) ? kFaceBytes : 0;
}

void VelaRichText::BreakLines(const engine::Font* font, int32_t fontSize, int32_t faceSize, int32_t lineWidth,
                              std::string_view str, std::vector<size_t>& cuts) {
    cuts.clear();
    const auto limit = static_cast<float>(lineWidth);
    const auto face = static_cast<float>(faceSize);
    float a = 0;
    engine::CharacterInfo info;
    for (size_t pos = 0; pos < str.size();) {
        float width;
        size_t next;
        if (const size_t faceBytes = FaceCodeAt(str, pos)) {
            width = face;
            next = pos + faceBytes;
        } else {
            next = pos;
            const char32_t c = VelaUtils::Utf8::Next(str, next);
            width = font && font->GetCharacterInfo(c, info, fontSize) ? info.advance : 0.0f;
        }
        a += width;
        if (a > limit) {
            cuts.push_back(pos);
            a = width;
        }
        pos = next;
    }
}

std::string VelaRichText::InsertTextReturnFlag(int32_t faceSize, int32_t lineWidth, std::string_view str) {
    engine::Text* widget = getTextComponent();
    if (!widget || str.empty()) return {};
    const engine::Font* font = widget->font().get();
    if (font) font->RequestCharactersInTexture(str, widget->fontSize());
    BreakLines(font, widget->fontSize(), faceSize, lineWidth, str, _stringSplits);
    std::string out;
    out.reserve(str.size() + _stringSplits.size());
    size_t start = 0;
    for (size_t cut : _stringSplits) {
        out.append(str.substr(start, cut - start));
        out.push_back('\n');
        start = cut;
    }
    out.append(str.substr(start));
    return out;
}

VelaRichText* VelaRichText::create(engine::GameObject* obj) {
    if (!obj) return nullptr;
    VelaRichText* control = obj->GetComponent<VelaRichText>();
    if (!control) control = obj->AddComponent<VelaRichText>();
    control->init();
    return control;
}

void VelaRichText::init() {
    if (_srouce) _srouce->Release();
    _srouce = UIPluginFactory::GetRichText(gameObject());
    if (!_srouce) return;
    // The relay reaches this control through a Ref: the plug-in is released with the control,
    // but a relay must never touch a destroyed one.
    _srouce->RegisterLinkHandle([self = engine::Ref<VelaRichText>(this)](const std::string& name) {
        if (VelaRichText* control = self.get()) control->OnLink(name);
    });
}

void VelaRichText::OnLink(const std::string& name) const {
    if (!_linkHandle) return;
    const std::function<void(const std::string&)> handle = _linkHandle;  // it may replace itself
    try {
        handle(name);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    } catch (...) {
        engine::Debug::LogException("a rich-text link handler threw a non-standard exception");
    }
}

std::string VelaRichText::text() { return _srouce ? _srouce->GetText() : std::string(); }
void VelaRichText::SetText(const std::string& value) {
    if (_srouce) _srouce->SetText(value);
}
float VelaRichText::getPreferredHeight() { return _srouce ? _srouce->GetPreferredHeight() : 0.0f; }
float VelaRichText::getPreferredWidth() { return _srouce ? _srouce->GetPreferredWidth() : 0.0f; }
float VelaRichText::getWidth() { return _srouce ? _srouce->GetWidth() : 0.0f; }
float VelaRichText::getHeight() { return _srouce ? _srouce->GetHeight() : 0.0f; }
engine::Text* VelaRichText::getTextComponent() { return _srouce ? _srouce->GetTextComponent() : nullptr; }
void VelaRichText::setSize(float width, float height) {
    if (_srouce) _srouce->SetSize(width, height);
}
void VelaRichText::setAlignment(engine::TextAnchor anchor) {
    if (_srouce) _srouce->SetAlignment(anchor);
}
void VelaRichText::SetHorizontalWrapMode(engine::HorizontalWrapMode mode) {
    if (_srouce) _srouce->SetHorizontalWrapMode(mode);
}
void VelaRichText::SetVerticalWrapMode(engine::VerticalWrapMode mode) {
    if (_srouce) _srouce->SetVerticalWrapMode(mode);
}
void VelaRichText::setIsFaceMat(bool on) {
    if (_srouce) _srouce->SetIsFaceMat(on);
}
void VelaRichText::setIsStaticeMat(bool on) {
    if (_srouce) _srouce->SetIsStaticeMat(on);
}
void VelaRichText::SetOutLineColor(engine::Color color) {
    if (_srouce) _srouce->SetOutLineColor(color);
}
void VelaRichText::registerLinkHandle(std::function<void(const std::string&)> handler) { _linkHandle = std::move(handler); }

void VelaRichText::release() {
    if (_srouce) _srouce->Release();
    _srouce.reset();
    _stringSplits.clear();
    _linkHandle = nullptr;
}

void VelaRichText::Bind(lua_State* L) {
    using Self = VelaRichText;
    LuaBind::ClassBuilder<Self>(L, "VelaUI.VelaRichText")
        .Static("create", [](engine::GameObject* obj) { return engine::Ref<Self>(create(obj)); })
        .Method("init", &Self::init)
        .Property("text", [](Self& self) { return self.text(); }, [](Self& self, std::optional<std::string> v) {
            self.SetText(v.value_or(std::string()));
        })
        .Method("getPreferredHeight", &Self::getPreferredHeight)
        .Method("getPreferredWidth", &Self::getPreferredWidth)
        .Method("getWidth", &Self::getWidth)
        .Method("getHeight", &Self::getHeight)
        .Method("getTextComponent", [](Self& self) { return engine::Ref<engine::Text>(self.getTextComponent()); })
        .Method("setSize", &Self::setSize)
        .Method("setAlignment", &Self::setAlignment)
        .Method("SetHorizontalWrapMode", &Self::SetHorizontalWrapMode)
        .Method("SetVerticalWrapMode", &Self::SetVerticalWrapMode)
        .Method("setIsFaceMat", &Self::setIsFaceMat)
        .Method("setIsStaticeMat", &Self::setIsStaticeMat)
        // The colour as its four channels (alpha 1 when left out).
        .Method("SetOutLineColor", [](Self& self, float r, float g, float b, std::optional<float> a) {
            self.SetOutLineColor(engine::Color{r, g, b, a.value_or(1.0f)});
        })
        // The Lua handler gets the link name as its one argument; its errors are logged by the
        // protected call and go no further. nil clears it.
        .Method("registerLinkHandle", [](Self& self, std::optional<LuaBind::FunctionRef> fn) {
            if (!fn || !fn->IsAlive()) {
                self.registerLinkHandle(nullptr);
                return;
            }
            self.registerLinkHandle([f = *fn](const std::string& name) { f.Call(name); });
        })
        .Method("release", &Self::release)
        .Method("InsertTextReturnFlag", [](Self& self, int32_t faceSize, int32_t lineWidth, std::optional<std::string> str) {
            return self.InsertTextReturnFlag(faceSize, lineWidth, str.value_or(std::string()));
        });
}

}  // namespace VelaUI
