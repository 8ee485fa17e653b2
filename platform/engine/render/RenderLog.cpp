// The log is two vectors of records with a count of the ones in use. Clear sets the counts to
// 0 and keeps the records; a new record overwrites the next one in place, assigning its texts
// and property list element by element, so their buffers are reused and a frame that logs the
// same passes as the last allocates nothing.
#include "platform/engine/render/RenderLog.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
// Records at or past the count are leftovers kept for their buffers, so readers must go by the
// count and not by the vector's size.
struct Log {
    std::vector<BlitRecord> blits;
    size_t blitCount = 0;
    std::vector<CameraRenderRecord> renders;
    size_t renderCount = 0;
};
Log& TheLog() {
    static Log log;  // main thread
    return log;
}

// Hands out the next slot, adding one only when all are in use. The slot may still hold an earlier
// record, so the caller must write every field. With 3 records stored and a count of 1, it returns
// the second and grows nothing. The reference holds until the vector next grows.
template <class T>
T& NextRecord(std::vector<T>& records, size_t& count) {
    if (count == records.size()) records.emplace_back();
    return records[count++];
}

// The same reuse within one record; used counts the properties written so far and belongs to the
// caller.
RenderLogProperty& NextProperty(BlitRecord& record, size_t& used) {
    if (used == record.properties.size()) record.properties.emplace_back();
    return record.properties[used++];
}
}  // namespace

// Returns the first match in the order RecordBlit writes: floats, vectors, colours, then textures.
// A name set as both float and colour therefore gives the float. The pointer is into the record,
// so it should not be kept past later logging.
const RenderLogProperty* BlitRecord::Property(const std::string& name) const {
    for (const RenderLogProperty& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

// The span covers only the records in use. Take it again after more logging, which may move the
// records or overwrite them after a Clear.
std::span<const BlitRecord> RenderLog::blits() { return {TheLog().blits.data(), TheLog().blitCount}; }
std::span<const CameraRenderRecord> RenderLog::renders() { return {TheLog().renders.data(), TheLog().renderCount}; }

void RenderLog::Clear() {
    TheLog().blitCount = 0;
    TheLog().renderCount = 0;
}

// Copies the material's values as they are at this moment, so later changes to it don't alter the
// record. Textures are noted by plain pointer, which doesn't keep them alive. The source's size is
// passed in separately, and source itself is only stored.
void RenderLog::RecordBlit(const RenderTexture* source, int32_t sourceWidth, int32_t sourceHeight,
                           const RenderTexture& destination, const Material* material, int32_t pass,
                           std::span<const Vector2> offsets) {
    Log& log = TheLog();
    BlitRecord& r = NextRecord(log.blits, log.blitCount);
    r.source = source;
    r.destination = &destination;
    r.sourceWidth = sourceWidth;
    r.sourceHeight = sourceHeight;
    r.destinationWidth = destination.width();
    r.destinationHeight = destination.height();
    r.pass = pass;
    r.multiTap = !offsets.empty();
    r.offsets.assign(offsets.begin(), offsets.end());
    r.hasMaterial = material != nullptr;
    size_t used = 0;
    if (material) {
        r.material = material->name();
        r.shader = material->shaderName();
        for (const auto& [name, v] : material->floats()) {
            RenderLogProperty& p = NextProperty(r, used);
            p.name = name;
            p.kind = RenderLogProperty::Kind::Float;
            p.value = {v, 0, 0, 0};
            // Each kind sets texture and value both, since the reused slot may have held another
            // kind.
            p.texture = nullptr;
        }
        for (const auto& [name, v] : material->vectors()) {
            RenderLogProperty& p = NextProperty(r, used);
            p.name = name;
            p.kind = RenderLogProperty::Kind::Vector;
            p.value = v;
            p.texture = nullptr;
        }
        for (const auto& [name, c] : material->colors()) {
            RenderLogProperty& p = NextProperty(r, used);
            p.name = name;
            p.kind = RenderLogProperty::Kind::Color;
            p.value = {c.r, c.g, c.b, c.a};
            p.texture = nullptr;
        }
        for (const auto& [name, t] : material->textures()) {
            RenderLogProperty& p = NextProperty(r, used);
            p.name = name;
            p.kind = RenderLogProperty::Kind::Texture;
            p.value = {};
            p.texture = t.get();
        }
    } else {
        // Without this, a blit with no material would show the names left by the slot's previous
        // record.
        r.material.clear();
        r.shader.clear();
    }
    // Cuts off properties left from the earlier record: 5 before and 3 written now leaves 3. With
    // no material, used is 0 and the list empties.
    r.properties.resize(used);  // shrinking keeps the capacity
}

void RenderLog::RecordRender(const Camera& camera, const RenderTexture* target, int32_t width, int32_t height,
                             const std::string& replacementShader, const std::string& replacementTag, bool byHand) {
    Log& log = TheLog();
    CameraRenderRecord& r = NextRecord(log.renders, log.renderCount);
    r.camera = &camera;
    // A camera without an object is logged under an empty name.
    r.cameraName = camera.gameObject() ? camera.gameObject()->name() : std::string();
    r.cullingMask = camera.cullingMask;
    r.target = target;
    r.targetWidth = width;
    r.targetHeight = height;
    r.replacementShader = replacementShader;
    r.replacementTag = replacementTag;
    // Read from the global state at the time of the call, so this must run while the render's
    // culling setting is still in force.
    r.invertCulling = GL::invertCulling();
    r.byHand = byHand;
}

}  // namespace engine
