/*
 * Counts a step in Update and passes its whole part to a sprite-sheet shader, through a material
 * that Awake builds and puts on the image or sprite renderer. OnEnable and OnDisable open and
 * close the counting.
 */
#include "world/scripts/SpriteAnimation4.h"

#include <cmath>

#include "world/scripts/ScriptFields.h"
#include "world/scripts/SheetTarget.h"

void SpriteAnimation4::Awake() {
    if (!ImageShader) return;
    material_ = std::make_shared<engine::Material>(ImageShader->name());
    SheetTarget::SetMaterial(*this, material_);
}

void SpriteAnimation4::OnEnable() {
    running_ = true;
    if (material_) material_->SetFloat("_Cells", static_cast<float>(Cells));
}

void SpriteAnimation4::Update() {
    if (!running_) return;
    step_ += Speed;
    // With Cells 4 and Speed 0.5 the eighth update reaches 4: the target is switched off and 4 is
    // written as the step. With isCycle the sum keeps growing past Cells.
    if (!isCycle && step_ >= static_cast<float>(Cells)) {
        step_ = static_cast<float>(Cells);
        SheetTarget::SetEnabled(*this, false);
    }
    if (material_) material_->SetFloat("_Step", std::floor(step_));
}

void SpriteAnimation4::OnDisable() {
    running_ = false;
    step_ = 0;
}

void SpriteAnimation4::OnDestroy() {
    engine::Object::Destroy(material_.get());
    material_.reset();
}

void SpriteAnimation4::OnDeserialize(const engine::json::Value& fields) {
    Cells = static_cast<int32_t>(engine::json::ReadInt(fields, "Cells", Cells));
    Speed = engine::json::ReadFloat(fields, "Speed", Speed);
    isCycle = engine::json::ReadBool(fields, "isCycle", isCycle);
    ImageShader = SceneScriptFields::ReadShader(fields, "ImageShader", ImageShader);
}
