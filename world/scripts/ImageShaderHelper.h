#pragma once
// The shared materials of the sheet animations that the shader animates over time
// (SpriteAnimation2): one material per distinct (cells, speed, shader name), made on first use
// with "_Speed" and "_Cells" set, and kept for the process, so every pooled copy of a template
// draws with the same material. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"

class ImageShaderHelper {
public:
    // The cached material for the combination; null (logged) without a shader.
    static std::shared_ptr<engine::Material> GetImageAnimationMaterial(int32_t cells, float speed,
                                                                       const std::shared_ptr<engine::Shader>& shader);
    static size_t cachedCount();
    // Forgets every cached material (tests).
    static void Clear();

private:
    using Key = std::tuple<int32_t, float, std::string>;
    static std::map<Key, std::shared_ptr<engine::Material>>& Cache();
};
