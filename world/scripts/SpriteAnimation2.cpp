/*
 * Leaves the animating to a shader and only supplies the material and its numbers, so there is no
 * per-frame work here. Awake looks the material up by the fields, which therefore have to be read
 * before it runs; OnEnable and SetSpeed then write to what it found.
 */
#include "world/scripts/SpriteAnimation2.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "world/scripts/ImageShaderHelper.h"
#include "world/scripts/ScriptFields.h"
#include "world/scripts/SheetTarget.h"

void SpriteAnimation2::Awake() {
    material_ = ImageShaderHelper::GetImageAnimationMaterial(Cells, Speed, ImageShader);
    if (material_) SheetTarget::SetMaterial(*this, material_);
}

void SpriteAnimation2::OnEnable() {
    if (!material_) return;
    material_->SetFloat("_Speed", Speed);
    material_->SetFloat("_Cells", static_cast<float>(Cells));
}

// Goes through the materials now on the components instead of material_, so one assigned after
// Awake gets the speed as well.
void SpriteAnimation2::SetSpeed(float speed) {
    Speed = speed;
    if (auto* image = GetComponent<engine::Image>(); image && image->material())
        image->material()->SetFloat("_Speed", speed);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && renderer->sharedMaterial())
        renderer->sharedMaterial()->SetFloat("_Speed", speed);
}

void SpriteAnimation2::OnDeserialize(const engine::json::Value& fields) {
    Cells = static_cast<int32_t>(engine::json::ReadInt(fields, "Cells", Cells));
    Speed = engine::json::ReadFloat(fields, "Speed", Speed);
    ImageShader = SceneScriptFields::ReadShader(fields, "ImageShader", ImageShader);
}
