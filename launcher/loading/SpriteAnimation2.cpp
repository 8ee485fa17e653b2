/*
 * Feeds a strip animation's speed and cell count to a material of its own. Awake picks the target
 * and makes the material; Start and OnEnable then push the current fields into it through apply.
 */
#include "launcher/loading/SpriteAnimation2.h"

#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace VelaLauncher::Loading {

void SpriteAnimation2::OnDeserialize(const engine::json::Value& fields) {
    Cells = static_cast<int32_t>(engine::json::ReadInt(fields, "Cells", Cells));
    Speed = engine::json::ReadFloat(fields, "Speed", Speed);
    ImageShader = engine::json::ReadString(fields, "ImageShader", ImageShader);
}

void SpriteAnimation2::Awake() {
    ImageSource = GetComponent<engine::Image>();
    if (!ImageSource) SpriteSource = GetComponent<engine::SpriteRenderer>();
    if (!ImageSource && !SpriteSource) return;
    // Each component makes its own material, so changing the speed of one does not alter another.
    material_ = std::make_shared<engine::Material>(ImageShader);
    if (engine::Image* image = ImageSource.get()) image->SetMaterial(material_);
    else if (engine::SpriteRenderer* sprite = SpriteSource.get()) sprite->SetSharedMaterial(material_);
}

void SpriteAnimation2::Start() { apply(); }

void SpriteAnimation2::OnEnable() { apply(); }

void SpriteAnimation2::SetSpeed(float speed) {
    Speed = speed;
    if (material_) material_->SetFloat("_Speed", Speed);
}

// Cells has no setter, so a value assigned directly reaches the material only at the next Start or
// OnEnable.
void SpriteAnimation2::apply() {
    if (!material_) return;
    material_->SetFloat("_Speed", Speed);
    material_->SetFloat("_Cells", static_cast<float>(Cells));
}

}  // namespace VelaLauncher::Loading
