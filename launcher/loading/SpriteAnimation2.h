#pragma once
// Drives a frame-strip animation shader on an image of the update screen: on creation the UI
// image of its object (else its sprite renderer) gets a new material of ImageShader; when the
// component starts and whenever it is enabled the material's "_Speed" is set to Speed and
// "_Cells" to Cells. Description fields: "Cells", "Speed", "ImageShader". Without an image or
// a sprite renderer (or before Awake) the material calls do nothing. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/scene/Component.h"

namespace engine {
class Image;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace VelaLauncher::Loading {

class SpriteAnimation2 : public engine::Component {
public:
    int32_t Cells = 1;
    float Speed = 1.0f;
    std::string ImageShader = "UI/SpriteAnimation";

    // Stores the speed and sets "_Speed" on the material.
    void SetSpeed(float speed);
    // The material made at creation, or null.
    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void apply();

    engine::Ref<engine::Image> ImageSource;
    engine::Ref<engine::SpriteRenderer> SpriteSource;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace VelaLauncher::Loading
