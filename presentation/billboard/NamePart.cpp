/*
 * Keeps the wanted name, size, colour, blink and shader request in fields, so setters called
 * before the template arrives mostly just store a value and initilize applies them all at once.
 * Later calls act on the mesh directly. Text reaches the main mesh through changeName, which
 * strips the tags and measures the width, and the shadow then copies the stripped result. The
 * blink timer swaps the mesh between the template's colour and the scripts' colour, and Dispose
 * puts the template's colour and activation back before letting go of it.
 */
#include "presentation/billboard/NamePart.h"

#include "core/timers/TimerMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/billboard/BaseBillboardWidget.h"
#include "presentation/billboard/NameColorHelper.h"
#include "resources/bundles/AssetLoader.h"

namespace {
// The font atlas shows through the renderer's own material.
void useFontTexture(engine::Renderer* renderer, const engine::TextMesh* text) {
    if (!renderer || !renderer->sharedMaterial() || !text || !text->font()) return;
    renderer->sharedMaterial()->SetMainTexture(text->font()->material()->mainTexture());
}
}  // namespace

std::string NamePart::StripTags(const std::string& text) {
    // Each pattern begins with a literal ("<color", "</color>", "<size", "</size>"): a text
    // without it cannot match, so the pattern is run only when the literal is there.
    std::string out = text;
    if (out.find("<color") != std::string::npos) out = nameTagRegex().Replace(out, "");
    if (out.find("</color>") != std::string::npos) out = nameEndTagRegex().Replace(out, "");
    if (out.find("<size") != std::string::npos) out = nameSizeTagRegex().Replace(out, "");
    if (out.find("</size>") != std::string::npos) out = nameEndSizeTagRegex().Replace(out, "");
    return out;
}

void NamePart::initilize() {
    _isinitilize = true;
    engine::GameObject* go = targetObject();
    tm = engine::Ref<engine::TextMesh>(go ? go->GetComponent<engine::TextMesh>() : nullptr);
    render = engine::Ref<engine::Renderer>(go ? go->GetComponent<engine::Renderer>() : nullptr);
    useFontTexture(render.get(), tm.get());
    if (engine::TextMesh* text = tm.get()) {
        // changeName ignores an empty text, so without the clearing below the template's own text
        // would stay on a part that has no name.
        text->SetFontSize(_size);
        text->SetText("");
    }
    _name = getDefult();
    if (_name.empty() && go) go->SetActive(false);
    if (engine::TextMesh* text = tm.get()) {
        // The template's colour has to be read before acolor replaces it: it is the second blink
        // colour and the one Dispose restores. An acolor still at white leaves the template's
        // colour in place.
        scolor = text->color();
        if (acolor != engine::Color::white()) text->SetColor(acolor);
    }
    changeName(_name);
    // Built after changeName, so the copy can take over the font size and the already stripped
    // text.
    if (go && !_isDispose && tm) {
        // The drop shadow: a black copy of the text just behind and below it.
        engine::GameObject* copy = engine::GameObject::Create(go->name() + "_shadow");
        copy->transform()->SetPosition({});
        copy->transform()->SetParent(go->transform(), true);
        copy->transform()->SetLocalPosition({0.01f, -0.01f, 0.02f});
        copy->transform()->SetLocalScale(engine::Vector3::one());
        auto* copyText = copy->AddComponent<engine::TextMesh>();
        copyText->SetFont(tm->font());
        copyText->SetFontSize(tm->fontSize());
        copyText->SetCharacterSize(tm->characterSize());
        copyText->SetColor(engine::Color::black());
        auto* copyRenderer = copy->AddComponent<engine::MeshRenderer>();
        if (render) copyRenderer->SetSharedMaterial(render->sharedMaterial());
        if (!_name.empty()) copyText->SetText(tm->text());
        shadow = engine::Ref<engine::GameObject>(copy);
        shadowTM = engine::Ref<engine::TextMesh>(copyText);
    }
    // A blink or shader change asked for before the set-up was only noted in its flag and is
    // carried out now that the mesh and renderer are known.
    if (isPlayAni) playAni();
    if (changeShaderFlag) changeShader();
}

// The record's name is stored in _name as well as returned, so later calls answer it without
// asking the record again. A name set earlier wins over the record.
std::string NamePart::getDefult() {
    if (_name.empty()) {
        std::shared_ptr<RoleData> record = actorData();
        _name = record ? record->Name : std::string();
    }
    return _name;
}

float NamePart::getTextLen(const engine::Font* font, int32_t fontSize, const std::string& text) const {
    if (!font) return 0;
    float len = 0;
    // NextCharacter moves at past the character it reads, which is why the loop has no step of its
    // own. Advances of 14 and 16 sum to 30, which changeName turns into a width of 0.3.
    for (size_t at = 0; at < text.size();) len += font->GetAdvance(engine::Font::NextCharacter(text, at), static_cast<float>(fontSize));
    return len;
}

void NamePart::changeName(const std::string& text) {
    if (text.empty()) return;
    const std::string shown = StripTags(text);
    engine::TextMesh* mesh = tm.get();
    if (mesh) mesh->SetText(shown);
    // Measured on the stripped text, since tags take no room on screen. Without a mesh or font the
    // length is 0, and so is the width.
    _width = getTextLen(mesh ? mesh->font().get() : nullptr, _size, shown) * 0.01f;
}

void NamePart::set(const std::string& s) {
    _name = s;
    if (!_isinitilize) return;
    changeName(s);
    // The shadow takes the mesh's text rather than s, because s may still carry tags.
    if (!s.empty())
        if (engine::TextMesh* copy = shadowTM.get(); copy && tm) copy->SetText(tm->text());
}

void NamePart::setSize(int32_t size) {
    _size = size;
    if (!_isinitilize) return;
    if (engine::TextMesh* text = tm.get()) text->SetFontSize(size);
    if (engine::TextMesh* copy = shadowTM.get()) copy->SetFontSize(size);
    // The width depends on the font size, so the same name is measured again before the row is
    // re-arranged. With an empty name the old width stays.
    changeName(_name);
    startResort();
}

void NamePart::setColor(const std::string& s) {
    acolor = NameColorHelper::GetColor(s);
    if (!_isinitilize) return;
    // A running blink would overwrite the new colour at its next tick. Before the set-up no timer
    // runs, so a blink already asked for still starts later, using this colour.
    stopAni();
    if (engine::TextMesh* text = tm.get()) text->SetColor(acolor);
}

void NamePart::setColorByHex(const std::string& s) {
    acolor = NameColorHelper::GetColorByHex(s);
    if (!_isinitilize) return;
    stopAni();
    if (engine::TextMesh* text = tm.get()) text->SetColor(acolor);
}

void NamePart::setAni(bool isPlay) {
    isPlayAni = isPlay;
    if (!_isinitilize) return;
    if (isPlay) playAni();
    else stopAni();
}

void NamePart::playAni() {
    // -1 means no timer is running. Starting a second one would lose the first id, and stopAni
    // could then no longer remove that timer.
    if (aniTimer != -1 || _isDispose) return;
    auto self = std::static_pointer_cast<NamePart>(shared_from_this());
    aniTimer = VelaTimer::TimerMgr::SetEveryMillSecond(VelaTimer::EveryHandler::Bind(self, &NamePart::onBlink), kBlinkMillis);
}

void NamePart::stopAni() {
    if (aniTimer == -1) return;
    VelaTimer::TimerMgr::Remove(aniTimer);
    aniTimer = -1;
}

void NamePart::onBlink(int32_t timerId, int32_t /*unused*/) {
    if (timerId != aniTimer || aniTimer == -1) return;
    engine::TextMesh* text = tm.get();
    if (!text) return;
    // The mesh's current colour is the only blink state: if it shows acolor, the next tick gives
    // scolor, and the one after gives acolor again.
    text->SetColor(text->color() == acolor ? scolor : acolor);
}

void NamePart::changeShader() {
    engine::Renderer* renderer = render.get();
    if (!tm || !renderer) {
        // Remembered so that initilize calls this again once the mesh and renderer have been
        // looked up.
        changeShaderFlag = true;
        return;
    }
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return;
    const std::string current = material->shaderName();
    // Keeps a repeated call from adding the suffix twice: "Text" becomes "Text_main", and a second
    // call stops here.
    if (current.find("_main") != std::string::npos) return;
    changeShaderFlag = false;
    if (auto shader = VelaBundle::AssetLoader::GetShader(current + "_main")) material->SetShaderName(shader->name());
    else engine::Debug::LogWarning("billboard name: no shader '" + current + "_main'");
}

void NamePart::setMask() {
    BasePart::setMask();
    if (engine::GameObject* copy = shadow.get()) copy->SetLayer(maskLayer());
}

void NamePart::Dispose() {
    // Set first, so that playAni refuses to start a new timer from here on.
    _isDispose = true;
    stopAni();
    // Undoes what this part did to the template while tm still points at it. If the set-up never
    // ran, tm is empty and nothing is written.
    if (engine::TextMesh* text = tm.get()) {
        text->gameObject()->SetActive(true);
        text->SetColor(scolor);
    }
    if (engine::GameObject* copy = shadow.get()) engine::Object::Destroy(copy);
    shadow.Reset();
    shadowTM.Reset();
    tm.Reset();
    render.Reset();
    BasePart::Dispose();
}

void PlayerNamePart::initilize() {
    NamePart::initilize();
    if (engine::GameObject* go = targetObject()) go->SetActive(_isActive);
}

void GuildPart::set(const std::string& s) {
    // An empty name makes the part invisible and a new one changes its width, so the row has to be
    // laid out again either way.
    NamePart::set(s);
    startResort();
}
