#pragma once
// Merges the meshes below its object into one mesh on its own object's mesh filter: the
// border wall of a navigation map is one mesh and one collider instead of a piece per side.
// Indices are 32-bit, so a merged mesh may hold any number of vertices. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Transform;
}  // namespace engine

class MergeMeshsWidget : public engine::Component {
public:
    enum class PostMerge : int32_t {
        DisableRenderers = 0,
        DestroyRenderers = 1,
        DisableGameObjects = 2,
        DestroyGameObjects = 3,
    };

    std::shared_ptr<engine::Material> material;  // from the first merged piece with a renderer
    PostMerge AfterMerging = PostMerge::DestroyGameObjects;

    // immediate: merge now (then the component disables itself). Otherwise the merge is
    // marked as pending and the component enabled; it runs at Start or the next Update.
    void Merge(bool immediate);
    // Re-activates the objects and re-enables the renderers the last merge switched off, and
    // disables the own renderer.
    void Clear();
    // Clear, then destroys the own renderer, mesh filter and merged mesh.
    void Release();

    bool MergePending() const { return mMerge; }
    const std::shared_ptr<engine::Mesh>& MergedMesh() const { return mMesh; }

protected:
    void Start() override;
    void Update() override;

private:
    void merge();

    std::string mName;
    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::MeshFilter> mFilter;
    engine::Ref<engine::Renderer> mRen;
    std::shared_ptr<engine::Mesh> mMesh;
    std::vector<engine::Ref<engine::GameObject>> mDisabledGO;
    std::vector<engine::Ref<engine::Renderer>> mDisabledRen;
    bool mMerge = true;
};
