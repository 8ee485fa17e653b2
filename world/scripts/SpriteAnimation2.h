#pragma once
// A sprite-sheet animation that its shader runs over time: the image (or sprite renderer) gets
// the shared material of ImageShaderHelper for (Cells, Speed, ImageShader) when the component is
// created, and "_Speed" and "_Cells" are written to it when enabled. Main thread.
//
// Description fields: "Cells", "Speed", "ImageShader" (shader name).
#include <cstdint>
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

class SpriteAnimation2 : public engine::Component {
public:
    int32_t Cells = 0;
    std::shared_ptr<engine::Shader> ImageShader;
    float Speed = 0;

    // Stores the speed and writes "_Speed" to the material of the image and of the sprite renderer.
    void SetSpeed(float speed);
    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::shared_ptr<engine::Material> material_;
};
