/*
 * Looks up the bounds from the neighbouring components on each call, so a replaced mesh is picked
 * up without notice.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/TextMesh.h"

namespace engine {

// False leaves out untouched. A filter without a mesh counts as no bounds.
bool MeshRenderer::localBounds(Bounds& out) const {
    if (const TextMesh* text = GetComponent<TextMesh>()) {
        out = text->localBounds();
        return true;
    }
    if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
        if (const auto& mesh = filter->sharedMesh()) {
            out = mesh->bounds();
            return true;
        }
    }
    return false;
}

}  // namespace engine
