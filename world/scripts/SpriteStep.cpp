/*
 * Shows a chosen cell of a sheet through a material that Awake creates for the UI image. OnEnable
 * writes both values to it, and SetStep later changes the step alone.
 */
#include "world/scripts/SpriteStep.h"

#include "platform/engine/ui/Image.h"
#include "world/scripts/ScriptFields.h"

void SpriteStep::Awake() {
    auto* image = GetComponent<engine::Image>();
    // Leaving here keeps material_ null, which is what OnEnable tests.
    if (!image || !ImageShader) return;
    material_ = std::make_shared<engine::Material>(ImageShader->name());
    image->SetMaterial(material_);
}

void SpriteStep::OnEnable() {
    if (!material_) return;
    material_->SetFloat("_Step", Step);
    material_->SetFloat("_Cells", static_cast<float>(Cells));
}

void SpriteStep::SetStep(float step) {
    // Stored even when there is no image to write to, so that a later OnEnable applies the latest
    // step.
    Step = step;
    if (auto* image = GetComponent<engine::Image>(); image && image->material()) image->material()->SetFloat("_Step", step);
}

void SpriteStep::OnDestroy() {
    engine::Object::Destroy(material_.get());
    material_.reset();
}

void SpriteStep::OnDeserialize(const engine::json::Value& fields) {
    Cells = static_cast<int32_t>(engine::json::ReadInt(fields, "Cells", Cells));
    Step = engine::json::ReadFloat(fields, "Step", Step);
    ImageShader = SceneScriptFields::ReadShader(fields, "ImageShader", ImageShader);
}
