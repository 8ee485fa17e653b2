#include "luaapi/AppUIExtend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/io/FileUtils.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/text/Base64.h"
#include "core/text/PathText.h"
#include "core/text/Regex.h"
#include "core/text/TripleDes.h"
#include "core/text/Utf8.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"
#include "platform/lua/LuaError.h"
#include "resources/uires/UIExtend.h"
#include "ui/UIAltasMgr.h"

namespace {

using VelaCommon::UI::UIExtend;
using VelaUtils::Regex;

// The first component of the object whose type is registered under that name.
engine::Component* ComponentNamed(engine::GameObject* go, const std::string& name) {
    for (const auto& c : go->components())
        if (engine::ComponentRegistry::NameOf(*c) == name) return c.get();
    return nullptr;
}

template <class T>
engine::Component* Typed(engine::GameObject* go) {
    return go->GetComponent<T>();
}

bool Matches(const Regex& pattern, const std::string& str) { return !str.empty() && pattern.Find(str).has_value(); }

// A piece of the text that the wrapping measures as one: its byte range and its width.
struct Piece {
    size_t begin = 0, end = 0;
    float width = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<uint8_t> Base64Bytes(const std::string& text, const char* what) {
    std::optional<std::vector<uint8_t>> bytes = VelaUtils::Base64::Decode(text);
    if (!bytes) throw LuaBind::LuaError(std::string("AppUIExtend: the ") + what + " is not Base64");
    return *std::move(bytes);
}

// The configured icon folder when it is a non-empty relative path that stays inside the root.
std::optional<std::string> IconFolder() {
    const AppConfig* config = AppConfig::Instance();
    const std::string folder = config ? config->absIconPath : std::string("icon/");
    std::string trimmed = folder;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    if (trimmed.empty() || trimmed.front() == '/' || trimmed.find('\\') != std::string::npos ||
        trimmed.find('\0') != std::string::npos)
        return std::nullopt;
    for (size_t at = 0; at <= trimmed.size();) {
        const size_t slash = std::min(trimmed.find('/', at), trimmed.size());
        const std::string_view part(trimmed.data() + at, slash - at);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        at = slash + 1;
    }
    return base::AsciiLowered(trimmed);
}

}  // namespace

engine::Component* AppUIExtend::GetComponent(engine::GameObject* go, const std::string& type) {
    if (!go) return nullptr;
    using Finder = engine::Component* (*)(engine::GameObject*);
    static const std::pair<const char*, Finder> kTypes[] = {
        {"Button", &Typed<engine::Button>},
        {"Text", &Typed<engine::Text>},
        {"ScrollRect", &Typed<engine::ScrollRect>},
        {"InputField", &Typed<engine::InputField>},
        {"Image", &Typed<engine::Image>},
        {"Toggle", &Typed<engine::Toggle>},
        {"RectTransform", &Typed<engine::RectTransform>},
        {"Transform", [](engine::GameObject* g) -> engine::Component* { return g->transform(); }},
        {"Canvas", &Typed<engine::Canvas>},
        {"GridLayoutGroup", &Typed<engine::GridLayoutGroup>},
        {"HorizontalLayoutGroup", [](engine::GameObject* g) { return ComponentNamed(g, "HorizontalLayoutGroup"); }},
        {"ContentSizeFitter", [](engine::GameObject* g) { return ComponentNamed(g, "ContentSizeFitter"); }},
    };
    for (const auto& [name, find] : kTypes)
        if (type == name) return find(go);
    return go->transform();
}

void AppUIExtend::SetCanvasGroupAlpha(engine::Transform* trans, float alpha) {
    if (!trans) return;
    if (auto* group = trans->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

engine::Text* AppUIExtend::getChildText(engine::Transform* transform) {
    return transform ? transform->gameObject()->GetComponentInChildren<engine::Text>(false) : nullptr;
}

void AppUIExtend::ChangeLayer(engine::GameObject* obj, const std::string& layerName) {
    if (!obj) return;
    const int32_t layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Debug::LogError("AppUIExtend.ChangeLayer: there is no layer \"" + layerName + "\"");
        return;
    }
    LayerHelper::SetLayerRecursively(obj, layer);
}

void AppUIExtend::setSortLayer(engine::Transform* trans, int32_t sortingLayer) {
    if (!trans) return;
    if (auto* canvas = trans->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(sortingLayer);
}

void AppUIExtend::SetGridHeight(engine::GridLayoutGroup* grid, int32_t addH) {
    UIExtend::SetGridHeight(grid, static_cast<float>(addH));
}

void AppUIExtend::Release() { UIExtend::Release(); }

engine::Vector3 AppUIExtend::getScenePrefix() {
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    engine::GameObject* ui = engine::GameObject::FindWithTag("MainUI");
    auto* rect = ui ? ui->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || w <= 0 || h <= 0) return {1, 1, 1};
    const engine::Rect r = rect->rect();
    return {r.width / static_cast<float>(w), r.height / static_cast<float>(h), 1};
}

engine::Vector3 AppUIExtend::getFixScreenPos(engine::Vector3 pos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(pos);
    if (!(screen.z > 0)) return {};
    return UIExtend::getFixPosotionAuto(screen);
}

std::string AppUIExtend::ColorToHex(engine::Color32 color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t v : {color.r, color.g, color.b}) {
        out.push_back(kDigits[v >> 4]);
        out.push_back(kDigits[v & 15]);
    }
    return out;
}

engine::Color AppUIExtend::HexToColor(const std::string& hex) {
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = hex.size() > static_cast<size_t>(2 * i + 1) ? HexDigit(hex[2 * i]) : -1;
        const int lo = hi >= 0 ? HexDigit(hex[2 * i + 1]) : -1;
        if (lo < 0) throw LuaBind::LuaError("AppUIExtend.HexToColor: \"" + hex + "\" does not start with six hex digits");
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

int32_t AppUIExtend::hasFaceCount(const std::string& str) {
    static const Regex face("<quad class=\"face_", true);
    return str.empty() ? 0 : static_cast<int32_t>(face.FindAll(str).size());
}

bool AppUIExtend::IsHasVoice(const std::string& str) {
    static const Regex voice("<quad class=\"voice", true);
    return Matches(voice, str);
}

bool AppUIExtend::IsHasUILink(const std::string& str) {
    static const Regex links[] = {Regex("JoinTeam\\w+", true), Regex("AddFriend\\w+", true),
                                  Regex("JoinCrossRoom\\w+", true)};
    for (const Regex& link : links)
        if (Matches(link, str)) return true;
    return false;
}

bool AppUIExtend::isRedPacket(const std::string& str) {
    static const Regex packet("RedPacketId\\w+", true);
    return Matches(packet, str);
}

bool AppUIExtend::IsFullPorps(const std::string& str, int32_t limit) {
    static const Regex item("\\{([\\x{4e00}-\\x{9fa5}]|[\\n]|[·])+\\}", true);
    const int64_t count = str.empty() ? 0 : static_cast<int64_t>(item.FindAll(str).size());
    return count >= limit;
}

std::string AppUIExtend::getVoiceStr(const std::string& str) {
    static const Regex voice("Voice_\\w+", true);
    return str.empty() ? std::string() : voice.FirstMatch(str).value_or("");
}

int32_t AppUIExtend::getStrLen(const std::string& str) {
    return static_cast<int32_t>(VelaUtils::Utf8::Utf16Length(str));
}

std::string AppUIExtend::getSubstring(const std::string& str, int32_t startIndex, int32_t length) {
    if (str.empty()) return {};
    const std::string units = VelaUtils::Utf8::ToUtf16Le(str);
    const int64_t count = static_cast<int64_t>(units.size() / 2);
    if (startIndex < 0 || length < 0 || static_cast<int64_t>(startIndex) + length > count)
        throw LuaBind::LuaError("AppUIExtend.getSubstring: the range (" + std::to_string(startIndex) + ", " +
                                std::to_string(length) + ") is outside a text of " + std::to_string(count) + " units");
    return VelaUtils::Utf8::FromUtf16Le(std::string_view(units).substr(static_cast<size_t>(startIndex) * 2,
                                                                      static_cast<size_t>(length) * 2));
}

std::string AppUIExtend::insertTextReturnFlag(engine::Text* text, float faceSize, float lineWidth, const std::string& str) {
    if (!text || str.empty()) return {};
    static const Regex emoticon("\\[[\\x{4e00}-\\x{9fa5}][\\x{4e00}-\\x{9fa5}]\\]");
    const std::shared_ptr<engine::Font>& font = text->font();
    const int32_t size = text->fontSize();
    if (font) font->RequestCharactersInTexture(str, size);
    // The pieces: each emoticon code whole, every other character alone. The codes are found
    // in the text itself, so a typed "&" is only a character.
    std::vector<Piece> pieces;
    size_t at = 0;
    for (const Regex::Match& m : emoticon.FindAll(str)) {
        while (at < m.offset) {
            const size_t begin = at;
            const char32_t c = VelaUtils::Utf8::Next(str, at);
            engine::CharacterInfo info;
            if (font) font->GetCharacterInfo(c, info, size);
            pieces.push_back({begin, at, info.advance});
        }
        pieces.push_back({m.offset, m.offset + m.length, faceSize});
        at = m.offset + m.length;
    }
    while (at < str.size()) {
        const size_t begin = at;
        const char32_t c = VelaUtils::Utf8::Next(str, at);
        engine::CharacterInfo info;
        if (font) font->GetCharacterInfo(c, info, size);
        pieces.push_back({begin, at, info.advance});
    }
    std::string out;
    size_t lineStart = 0;
    float width = 0;
    for (const Piece& piece : pieces) {
        width += piece.width;
        if (width > lineWidth) {
            out.append(str, lineStart, piece.begin - lineStart);
            out.push_back('\n');
            lineStart = piece.begin;
            width = piece.width;
        }
    }
    out.append(str, lineStart, std::string::npos);
    return out;
}

std::string AppUIExtend::insertReturnFlag(engine::InputField* input, float faceSize, float lineWidth) {
    if (!input) return {};
    return insertTextReturnFlag(input->textComponent(), faceSize, lineWidth, input->text());
}

std::string AppUIExtend::FormatText(engine::Text* text, float faceSize, float lineWidth, const std::string& str) {
    if (!text || str.empty()) return {};
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t br = str.find("<br>", at);
        const std::string piece = str.substr(at, br == std::string::npos ? std::string::npos : br - at);
        out += insertTextReturnFlag(text, faceSize, lineWidth, piece);
        out.push_back('\n');
        if (br == std::string::npos) break;
        at = br + 4;
    }
    return out;
}

void AppUIExtend::deleteWebImg(const std::string&, const std::string& url) {
    const std::string path = UIExtend::NamesOf(url).filePath;
    for (const std::string& file : {path, path + ".tmp"})
        if (VelaUtils::FileUtils::IsFileExists(file)) VelaUtils::FileUtils::DelFile(file);
    VelaUI::UIAltasMgr::deleteWebImgCache(url);
}

void AppUIExtend::deleteWebImgAll() {
    const std::optional<std::string> folder = IconFolder();
    if (!folder) {
        const AppConfig* config = AppConfig::Instance();
        engine::Debug::LogError("AppUIExtend.deleteWebImgAll: the icon folder \"" +
                                (config ? config->absIconPath : std::string()) +
                                "\" is not a folder inside the data root; nothing is deleted");
        return;
    }
    if (AppPath::RootPath.empty()) return;  // no data root yet: nothing of ours to delete
    const std::string path = VelaUtils::PathText::Join(AppPath::RootPath, *folder);
    if (!VelaUtils::FileUtils::IsDirectoryExists(path)) return;
    (void)VelaUtils::FileUtils::DeleteFiles(path);  // failures are logged by DeleteFiles
}

std::optional<std::string> AppUIExtend::Encrypt(const std::string& datas, const std::string& pbKey) {
    const std::vector<uint8_t> key = Base64Bytes(pbKey, "key");
    std::optional<std::vector<uint8_t>> cipher = VelaUtils::TripleDes::Encrypt(datas, key);
    if (!cipher) return std::nullopt;
    return VelaUtils::Base64::Encode(cipher->data(), cipher->size());
}

std::optional<std::string> AppUIExtend::Decrypt(const std::string& datas, const std::string& pbKey) {
    const std::vector<uint8_t> key = Base64Bytes(pbKey, "key");
    const std::vector<uint8_t> cipher = Base64Bytes(datas, "text");
    std::optional<std::vector<uint8_t>> plain = VelaUtils::TripleDes::Decrypt(cipher, key);
    if (!plain) return std::nullopt;
    return VelaUtils::Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

void WebImgCacheExtend::Initilize() {
    try {
        AppUIExtend::deleteWebImgAll();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kClearFailed) + e.what());
    }
}

void AppUIExtend::Bind(lua_State* L) {
    using engine::Transform;
    // The chat tests take nil as the empty text.
    auto orEmpty = [](auto test) { return [test](const std::optional<std::string>& s) { return test(s.value_or("")); }; };
    LuaBind::Facade(L, "AppUIExtend")
        .Function("GetComponent", &AppUIExtend::GetComponent)
        .Function("GetTransAlpha", &UIExtend::GetTransAlpha)
        .Function("setTransAlpha", &UIExtend::setTransAlpha)
        .Function("SetCanvasGroupAlpha", &AppUIExtend::SetCanvasGroupAlpha)
        .Function("AddChild", &UIExtend::AddChild)
        .Function("SetChild", &UIExtend::SetChild)
        .Function("CleanChildGo", &UIExtend::CleanChildGo)
        .Function("findChildsByName",
                  [](Transform* src, const std::string& name) { return src ? GameUtil::findChildsByName(src, name) : nullptr; })
        .Function("getChildText", &AppUIExtend::getChildText)
        .Function("ChangeLayer", &AppUIExtend::ChangeLayer)
        .Function("setSortLayer", &AppUIExtend::setSortLayer)
        .Function("SetGridHeight", &AppUIExtend::SetGridHeight)
        .Function("SetMainCameraEnable", &UIExtend::SetMainCameraEnable)
        .Function("Release", &AppUIExtend::Release)
        .Function("getScenePrefix", &AppUIExtend::getScenePrefix)
        .Function("getFixPosition", &UIExtend::getFixPosition)
        .Function("V3Multiplication", &UIExtend::V3Multiplication)
        .Function("getFixPosotionAuto", &UIExtend::getFixPosotionAuto)
        .Function("getFixScreenPos", &AppUIExtend::getFixScreenPos)
        // The colour as the Color class (channels 0..1) or as four bytes.
        .Function("ColorToHex", [](engine::Color c) { return ColorToHex(engine::Color32(c)); },
                  [](int32_t r, int32_t g, int32_t b, int32_t a) {
                      auto byte = [](int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
                      return ColorToHex(engine::Color32(byte(r), byte(g), byte(b), byte(a)));
                  })
        .Function("HexToColor", &AppUIExtend::HexToColor)
        .Function("hasFaceCount", orEmpty(&AppUIExtend::hasFaceCount))
        .Function("IsHasFace", orEmpty(&AppUIExtend::IsHasFace))
        .Function("IsHasVoice", orEmpty(&AppUIExtend::IsHasVoice))
        .Function("IsHasUILink", orEmpty(&AppUIExtend::IsHasUILink))
        .Function("isRedPacket", orEmpty(&AppUIExtend::isRedPacket))
        .Function("IsFullPorps",
                  [](const std::optional<std::string>& s, int32_t limit) { return IsFullPorps(s.value_or(""), limit); })
        .Function("IsHasNewline", orEmpty(&AppUIExtend::IsHasNewline))
        .Function("IsFullFace", orEmpty(&AppUIExtend::IsFullFace))
        .Function("getVoiceStr", orEmpty(&AppUIExtend::getVoiceStr))
        .Function("getStrLen", orEmpty(&AppUIExtend::getStrLen))
        .Function("getSubstring",
                  [](const std::optional<std::string>& s, int32_t start, int32_t length) {
                      return getSubstring(s.value_or(""), start, length);
                  })
        .Function("insertTextReturnFlag", &AppUIExtend::insertTextReturnFlag)
        .Function("insertReturnFlag", &AppUIExtend::insertReturnFlag)
        .Function("FormatText", &AppUIExtend::FormatText)
        .Function("deleteWebImg", &AppUIExtend::deleteWebImg)
        .Function("deleteWebImgAll", &AppUIExtend::deleteWebImgAll)
        .Function("Encrypt", &AppUIExtend::Encrypt)
        .Function("Decrypt", &AppUIExtend::Decrypt);
    LuaBind::Facade(L, "WebImgCacheExtend").Function("Initilize", &WebImgCacheExtend::Initilize);
}
