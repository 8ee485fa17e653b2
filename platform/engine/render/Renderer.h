#pragma once
// Base of the renderers: the materials an object is drawn with. `sharedMaterial` is the
// material as given (possibly shared with other renderers); `material` is this renderer's
// own copy, made from the shared one the first time it is asked for. Nothing is drawn.
//
// bounds() is the renderer's box in world units: the box a subclass gives in the object's
// local units (its mesh, text or sprite), through the node's position, rotation and scale;
// an empty box at the node when it has none. enabled() (the component flag) says whether it
// draws.
//
// Description: "material", the name of a material in a loaded bundle, taken when the renderer
// wakes with no material set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"

#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
        materials_ = std::move(ms);
        ownsFirst_ = ownsAll_ = false;
    }
    // This renderer's own copies of all its materials (each copied from the shared one on
    // first use, as material() does for the first).
    const std::vector<std::shared_ptr<Material>>& materials();
    // Gives the renderer these materials as its own (no copy is made of them later).
    void SetMaterials(std::vector<std::shared_ptr<Material>> ms) {
        materials_ = std::move(ms);
        ownsFirst_ = ownsAll_ = true;
    }
    // This renderer's own first material (copied from the shared one on first use); null when
    // it has none.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Copies the block's values onto this renderer (replacing the earlier block).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies this renderer's block into block (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    // The order within the sorting layer: higher draws later (0 by default).
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

    // The world-space box around what the renderer draws.
    Bounds bounds() const;

protected:
    // The box in the object's local units; false when the renderer has none.
    virtual bool localBounds(Bounds& /*out*/) const { return false; }
    void OnDeserialize(const json::Value& fields) override;
    void Awake() override;

private:
    std::string materialName_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
    bool ownsAll_ = false;
    MaterialPropertyBlock block_;
    int32_t sortingOrder_ = 0;
};

}  // namespace engine
