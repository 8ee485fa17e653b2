#pragma once
// The one transparent material shared by every part and entity, and the saved shared materials
// of a model's renderers that undo a material change. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

// A renderer's shared materials as they were when saved; the renderer is held by Ref, so a
// renderer destroyed since is skipped on revert.
struct SavedRender {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
};
// Saved renderers by instance id (the order of the walk is not kept).
using RenderCache = std::map<int32_t, SavedRender>;

class RenderCacheHelper {
public:
    static constexpr const char* kTransparentShader = "tess/Transparent/2side-Diffuse";

    // Made on first use from the shader kTransparentShader (the asset loader's shader lookup);
    // when that shader cannot be found the material still names it (logged once).
    static std::shared_ptr<engine::Material> GetTransparentMaterial();
    // count references to that material.
    static std::vector<std::shared_ptr<engine::Material>> GetTransparentMaterials(int32_t count);
    // Every renderer under root (active objects only) except particle renderers and those on
    // the layers TransparentFX, Title and NoMainCamera, with its shared materials (also none).
    static RenderCache getCache(engine::Transform* root);
    // The renderers under root (active objects only) whose object name holds "player" or
    // "avatar", except particle renderers and those on TransparentFX or Title; only renderers
    // with at least one material.
    static RenderCache getPlayCache(engine::Transform* root);
    // Every saved renderer that still exists gets its saved shared materials back.
    static void revertRender(const RenderCache& cache);
    static std::vector<std::shared_ptr<engine::Material>> GetMaterials(const engine::Renderer* renderer);
    static std::shared_ptr<engine::Material> GetMaterial(const engine::Renderer* renderer);
    // Forgets the shared material (engine shutdown, tests).
    static void Release();

private:
    static std::shared_ptr<engine::Material>& transparent_();
};
