#pragma once
// A sprite-sheet animation stepped by the component that can play once: its own material of
// ImageShader, "_Cells" written when enabled; each frame while running the step grows by Speed
// and "_Step" is written rounded down. Unless isCycle, the step stops at Cells and the image (or
// sprite renderer) is switched off once it gets there. Disabling stops it and resets the step
// to 0. The material is destroyed with the component. Main thread.
//
// Description fields: "Cells", "Speed", "isCycle", "ImageShader" (shader name).
#include <cstdint>
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

class SpriteAnimation4 : public engine::Component {
public:
    int32_t Cells = 0;
    std::shared_ptr<engine::Shader> ImageShader;
    float Speed = 0;
    bool isCycle = false;

    float step() const { return step_; }
    bool running() const { return running_; }
    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::shared_ptr<engine::Material> material_;
    float step_ = 0;
    bool running_ = false;
};
