/*
 * Tracks which materials belong to this renderer and copies shared ones only when asked for its
 * own. ownsFirst_ speaks for slot 0 and ownsAll_ for the whole list. A copy replaces the shared
 * pointer in the same vector, so sharedMaterial() returns the copy from then on.
 */
#include "platform/engine/render/Renderer.h"

#include <array>

#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // Static, so that a reference can be returned when the list is empty.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_[0] = std::move(m);
    // Slot 0 now holds a shared material; a flag left set would make material() or materials()
    // hand it out uncopied.
    ownsFirst_ = ownsAll_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (ownsAll_) return materials_;
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Empty slots stay null. A first material already copied by material() is kept, so
        // pointers handed out earlier still refer to the one in use.
        if (!materials_[i] || (i == 0 && ownsFirst_)) continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->SetName(materials_[i]->name() + " (Instance)");
        materials_[i] = std::move(copy);
    }
    ownsFirst_ = ownsAll_ = true;
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!ownsFirst_) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        ownsFirst_ = true;
    }
    return materials_[0];
}

Bounds Renderer::bounds() const {
    const Transform* node = transform();
    Bounds local;
    if (!localBounds(local)) return Bounds(node ? node->position() : Vector3{}, Vector3{});
    if (!node) return local;
    // The eight corners of the local box through the node's matrix, boxed again in world axes.
    const Matrix4x4 m = node->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(m.MultiplyPoint3x4(lo), Vector3{});
    // The bits of i pick each corner: 5 is binary 101, giving hi.x, lo.y, hi.z. Corner 0 already
    // started the box. Under rotation any corner may be the extreme one, so lo and hi alone would
    // not do.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return world;
}

void Renderer::OnDeserialize(const json::Value& fields) {
    materialName_ = json::ReadString(fields, "material", materialName_);
}

void Renderer::Awake() {
    // A material set before waking wins over the one named in the description.
    if (materialName_.empty() || sharedMaterial()) return;
    if (auto m = AssetBundle::FindLoadedAsset<Material>(materialName_)) SetSharedMaterial(std::move(m));
    else Debug::LogWarning("Renderer: material '" + materialName_ + "' is in no loaded bundle on '" + name() + "'");
}

}  // namespace engine
