/*
 * Looks a material up by cells, speed and shader name and builds it only on a miss, so callers
 * asking for the same combination share one object and a change to it shows for all of them.
 */
#include "world/scripts/ImageShaderHelper.h"

#include "platform/engine/Log.h"

std::map<ImageShaderHelper::Key, std::shared_ptr<engine::Material>>& ImageShaderHelper::Cache() {
    static std::map<Key, std::shared_ptr<engine::Material>> cache;
    return cache;
}

std::shared_ptr<engine::Material> ImageShaderHelper::GetImageAnimationMaterial(int32_t cells, float speed,
                                                                               const std::shared_ptr<engine::Shader>& shader) {
    if (!shader) {
        engine::Debug::LogWarning("ImageShaderHelper: no sheet shader given; no material made");
        return nullptr;
    }
    auto& cache = Cache();
    // The name is part of the key, not the shader's address: two shader objects of one name get
    // the same material.
    Key key{cells, speed, shader->name()};
    auto at = cache.find(key);
    if (at != cache.end()) return at->second;
    auto material = std::make_shared<engine::Material>(shader->name());
    material->SetFloat("_Speed", speed);
    material->SetFloat("_Cells", static_cast<float>(cells));
    cache.emplace(std::move(key), material);
    return material;
}

size_t ImageShaderHelper::cachedCount() { return Cache().size(); }

// Materials still held elsewhere live on; the next request for their combination builds a new one.
void ImageShaderHelper::Clear() { Cache().clear(); }
