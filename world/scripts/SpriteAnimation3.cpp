/*
 * Steps a sprite-sheet shader from the component: Awake builds a material from the shader's name,
 * OnEnable writes the cell count, and Update advances the step. Without an ImageShader there is no
 * material, and the step is still counted but written nowhere.
 */
#include "world/scripts/SpriteAnimation3.h"

#include "world/scripts/ScriptFields.h"
#include "world/scripts/SheetTarget.h"

void SpriteAnimation3::Awake() {
    if (!ImageShader) return;
    material_ = std::make_shared<engine::Material>(ImageShader->name());
    SheetTarget::SetMaterial(*this, material_);
}

void SpriteAnimation3::OnEnable() {
    running_ = true;
    if (material_) material_->SetFloat("_Cells", static_cast<float>(Cells));
}

void SpriteAnimation3::Update() {
    if (!running_) return;
    // Added once per Update and not scaled by time: a Speed of 0.25 gains one cell in four frames.
    step_ += Speed;
    if (material_) material_->SetFloat("_Step", step_);
}

// The step is kept, so enabling again continues from it.
void SpriteAnimation3::OnDisable() { running_ = false; }

void SpriteAnimation3::OnDestroy() {
    engine::Object::Destroy(material_.get());
    material_.reset();
}

void SpriteAnimation3::OnDeserialize(const engine::json::Value& fields) {
    Cells = static_cast<int32_t>(engine::json::ReadInt(fields, "Cells", Cells));
    Speed = engine::json::ReadFloat(fields, "Speed", Speed);
    ImageShader = SceneScriptFields::ReadShader(fields, "ImageShader", ImageShader);
}
