/*
 * Copies pixels between textures on the CPU and collects the mesh draws of the current frame. Each
 * blit is logged first and then copied; the material, pass and offsets reach only the log and
 * don't change the pixels. DrawMesh and FrameDraws share one list through Draws, which empties it
 * once the frame number has moved on.
 */
#include "platform/engine/render/Graphics.h"

#include <cstring>

#include "platform/engine/Time.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {
namespace {

// Nearest-pixel copy of an RGBA image (bottom row first) of sw x sh pixels; an empty source
// gives opaque mid-grey.
void CopyScaled(const std::vector<uint8_t>& source, int32_t sw, int32_t sh, RenderTexture& destination) {
    const int32_t dw = destination.width(), dh = destination.height();
    std::vector<uint8_t>& out = destination.pixels();
    // Data shorter than the stated size is treated like an empty source, so the copies below can't
    // read past its end. The signs are tested before the casts to size_t.
    if (sw <= 0 || sh <= 0 || source.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4) {
        destination.Fill({128, 128, 128, 255});
        return;
    }
    if (sw == dw && sh == dh) {
        std::memcpy(out.data(), source.data(), out.size());
        return;
    }
    for (int32_t y = 0; y < dh; ++y) {
        // Scales by whole-number division, widened to 64 bits: from 4 rows to 2, rows 0 and 1 read
        // 0 and 2; from 2 to 4, the rows read 0, 0, 1, 1.
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * sh / dh);
        for (int32_t x = 0; x < dw; ++x) {
            const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(x) * sw / dw);
            std::memcpy(&out[(static_cast<size_t>(y) * dw + x) * 4], &source[(static_cast<size_t>(sy) * sw + sx) * 4], 4);
        }
    }
}

}  // namespace

namespace {
void Copy(const RenderTexture& source, RenderTexture& destination) {
    // Copying onto itself would change nothing and would hand memcpy overlapping memory.
    if (&source == &destination) return;
    if (!source.hasStorage()) {
        destination.DiscardStorage();
        return;
    }
    CopyScaled(source.pixels(), source.width(), source.height(), destination);
}
}  // namespace

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int32_t pass) {
    RenderLog::RecordBlit(&source, source.width(), source.height(), destination, material, pass, {});
    Copy(source, destination);
}

void Graphics::Blit(const Texture2D& source, RenderTexture& destination, const Material* material, int32_t pass) {
    // The source is not a render texture, so the log gets null and the size alone.
    RenderLog::RecordBlit(nullptr, source.width(), source.height(), destination, material, pass, {});
    CopyScaled(source.pixels(), source.width(), source.height(), destination);
}

void Graphics::BlitMultiTap(const RenderTexture& source, RenderTexture& destination, const Material* material,
                            std::span<const Vector2> offsets) {
    RenderLog::RecordBlit(&source, source.width(), source.height(), destination, material, -1, offsets);
    Copy(source, destination);
}

namespace {
// The draw list and the frame it belongs to; a draw or a read in a later frame starts it over.
struct FrameDrawList {
    int64_t frame = -1;
    std::vector<MeshDraw> draws;
};

FrameDrawList& Draws() {
    static FrameDrawList list;
    const int64_t now = Time::frameCount();
    // Checked on reads as well as draws, so a frame without draws never shows the previous frame's
    // list.
    if (list.frame != now) {
        list.frame = now;
        list.draws.clear();
    }
    return list;
}
}  // namespace

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                        const std::shared_ptr<Material>& material, int32_t layer, const Camera* camera,
                        int32_t submesh, bool castShadows, bool receiveShadows) {
    // Destroyed objects are treated like null ones, even while something still holds a pointer to
    // them.
    if (!mesh || !material || mesh->IsDestroyed() || material->IsDestroyed()) return;
    if (submesh < 0 || submesh >= mesh->subMeshCount()) return;
    // The entry holds weak pointers to mesh and material, so a reader must lock them and expect
    // null. The camera is a bare pointer that the entry doesn't keep alive.
    Draws().draws.push_back(MeshDraw{mesh, material, matrix, layer, camera, submesh, castShadows, receiveShadows});
}

// The reference is to the live list: a later DrawMesh may invalidate iterators into it, and the
// first use in another frame clears it.
const std::vector<MeshDraw>& Graphics::FrameDraws() { return Draws().draws; }

}  // namespace engine
