/*
 * Builds one material for the component from its shader and three textures at start and hands it
 * to the UI image on the same object.
 */
#include "world/scripts/ImageExtend.h"

#include "world/scripts/ScriptFields.h"

void ImageExtend::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    source = image;
    if (!image || !shader) {
        SetEnabled(false);
        return;
    }
    _mat = std::make_shared<engine::Material>(shader->name());
    _mat->SetTexture("_MaskTex", mask1);
    _mat->SetTexture("_MaskTex1", mask2);
    _mat->SetTexture("_DistortionMap", distortionMap);
    image->SetMaterial(_mat);
}

void ImageExtend::OnDeserialize(const engine::json::Value& fields) {
    // The current shader is the fallback, so it stays when the description names none.
    shader = SceneScriptFields::ReadShader(fields, "shader", shader);
}
