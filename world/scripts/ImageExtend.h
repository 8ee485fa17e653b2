#pragma once
// Gives the UI image on its object a material made at start from `shader`, with the textures
// "_MaskTex" = mask1, "_MaskTex1" = mask2 and "_DistortionMap" = distortionMap. Without an image
// or a shader it switches itself off. Main thread.
//
// Description fields: "shader" (shader name).
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Image.h"

class ImageExtend : public engine::Component {
public:
    engine::Ref<engine::Image> source;
    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Object> mask1;
    std::shared_ptr<engine::Object> mask2;
    std::shared_ptr<engine::Object> distortionMap;
    std::shared_ptr<engine::Material> _mat;

protected:
    void Start() override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
