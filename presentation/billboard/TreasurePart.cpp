/*
 * Drives a billboard label whose text and background nodes are looked up once, in initilize, and
 * reached afterwards through references that are tested at each use. Text or a shader change asked
 * for too early is parked in processStr and changeShaderFlag, and initilize replays both. Height
 * and Width read the renderers' bounds, so they follow what showText last put on the mesh only as
 * far as the measuring rule lets them.
 */
#include "presentation/billboard/TreasurePart.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/bundles/AssetLoader.h"

engine::GameObject* TreasurePart::Background() const { return bg ? bg->gameObject() : nullptr; }

// Each lookup depends on the one before and passes null on, so a template without one of the
// children still gets a working part for the other.
void TreasurePart::initilize() {
    engine::Transform* t = Target();
    realValue = engine::Ref<engine::Transform>(t ? t->Find(realValueName) : nullptr);
    bg = engine::Ref<engine::Transform>(t ? t->Find(realbgName) : nullptr);
    spRender = engine::Ref<engine::SpriteRenderer>(bg ? bg->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr);
    tm = engine::Ref<engine::TextMesh>(realValue ? realValue->gameObject()->GetComponent<engine::TextMesh>() : nullptr);
    if (engine::TextMesh* text = tm.get()) {
        engine::Renderer* renderer = text->gameObject()->GetComponent<engine::Renderer>();
        // The text's material has to sample the font's own texture to draw its glyphs. The write
        // goes to the shared material, so other renderers that use that material get the texture
        // too.
        if (renderer && renderer->sharedMaterial() && text->font())
            renderer->sharedMaterial()->SetMainTexture(text->font()->material()->mainTexture());
    }
    showText(processStr);
    _isinitilize = true;
    // The flag is already set here, otherwise set would park the text again instead of showing it.
    // The copy is needed because set takes a reference: after the clear, processStr itself would
    // arrive empty.
    if (!processStr.empty()) {
        const std::string waiting = processStr;
        processStr.clear();
        set(waiting);
    }
    if (changeShaderFlag) changeShader();
}

void TreasurePart::showText(const std::string& text) {
    engine::TextMesh* mesh = tm.get();
    if (!mesh) return;
    // An empty text hides the background as well. Without a mesh the method has already returned
    // and the background keeps its state.
    if (engine::GameObject* back = Background()) back->SetActive(!text.empty());
    mesh->SetText(text);
}

void TreasurePart::set(const std::string& s) {
    if (_isinitilize) showText(s);
    else processStr = s;
}

// Lends cache to getRealHeight by placing it in _hight for the one call, then puts the text's own
// value back. Without that last step the background's measurement would stand in for the text's on
// the next call.
float TreasurePart::measureOnce(float height, float& cache) {
    // The base's rule with a cache of the caller's: the first measurement is kept.
    const float saved = _hight;
    _hight = cache;
    const float h = getRealHeight(height);
    cache = _hight;
    _hight = saved;
    return h;
}

float TreasurePart::Height() {
    float h = 0.4f;
    if (engine::TextMesh* text = tm.get()) {
        engine::Renderer* renderer = text->gameObject()->GetComponent<engine::Renderer>();
        const float measured = renderer ? getRealHeight(renderer->bounds().size().y) : 0.0f;
        // For example, a text of 0.25 is raised to 0.4, and a background of 0.6 then makes the
        // result 0.6. With neither mesh nor sprite the result stays 0.4.
        h = std::max(measured, 0.4f);
    }
    if (engine::SpriteRenderer* back = spRender.get()) h = std::max(h, measureOnce(back->bounds().size().y, bgHight_));
    return h;
}

// Reads the bounds anew at each call, with no cache as in Height. A text 1.2 wide with a
// background of 0.3 gives 1.5.
float TreasurePart::Width() {
    float w = 0;
    if (engine::TextMesh* text = tm.get())
        if (engine::Renderer* renderer = text->gameObject()->GetComponent<engine::Renderer>())
            w = std::max(0.0f, renderer->bounds().size().x);
    if (engine::SpriteRenderer* back = spRender.get()) w += back->bounds().size().x;
    return w;
}

void TreasurePart::changeShader() {
    engine::TextMesh* text = tm.get();
    if (!text) {
        // With no text mesh yet the request is only noted, and initilize runs it after the lookup.
        changeShaderFlag = true;
        return;
    }
    changeShaderFlag = false;
    engine::Renderer* valueRenderer = text->gameObject()->GetComponent<engine::Renderer>();
    if (!valueRenderer) return;
    // The shader is named after the template's own renderer, else the value's.
    engine::GameObject* go = targetObject();
    engine::Renderer* own = go ? go->GetComponent<engine::Renderer>() : nullptr;
    // The source only supplies a shader name; the shader itself is set on the value renderer's
    // material. A source shader named "A" asks for "A_main", and if that is not found the material
    // keeps its shader.
    const auto& source = own && own->sharedMaterial() ? own->sharedMaterial() : valueRenderer->sharedMaterial();
    std::shared_ptr<engine::Material> material = valueRenderer->material();
    if (!source || !material) return;
    if (auto shader = VelaBundle::AssetLoader::GetShader(source->shaderName() + "_main")) material->SetShaderName(shader->name());
    else engine::Debug::LogWarning("billboard treasure: no shader '" + source->shaderName() + "_main'");
}

void TreasurePart::Dispose() {
    realValue.Reset();
    bg.Reset();
    tm.Reset();
    spRender.Reset();
    BasePart::Dispose();
}
