#pragma once
// A sprite-sheet frame chosen by hand: on an object with a UI image, the image gets its own
// material of ImageShader with "_Step" = Step and "_Cells" = Cells, and SetStep changes the
// frame. Without a UI image it does nothing. The material is destroyed with the component.
// Main thread.
//
// Description fields: "Cells", "Step", "ImageShader" (shader name).
#include <cstdint>
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

class SpriteStep : public engine::Component {
public:
    int32_t Cells = 0;
    std::shared_ptr<engine::Shader> ImageShader;
    float Step = 0;

    // Stores the step and writes "_Step" to the image's material.
    void SetStep(float step);
    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::shared_ptr<engine::Material> material_;
};
