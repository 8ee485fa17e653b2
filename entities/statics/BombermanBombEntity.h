#pragma once
// The bomb of the grid mini-game (role type 61, made on the static path): a model whose
// flame pieces "flame_x" (the row) and "flame_y" (the column) are stretched over the cells
// the blast reaches, and whose "mesh" renderer gets the four reaches as the shader vector
// "_RGBA" (left, bottom, right, top). It has no collider and keeps the layers its model was
// made with. Main thread.
#include <cstdint>

#include "entities/statics/StaticEntity.h"

namespace engine {
class MeshRenderer;
}

class BombermanBombEntity : public StaticEntity {
public:
    // The static entity's build, then the flame pieces are looked up in the model.
    void buildRole() override;
    void setLayer() override {}
    void addPointCollider() override {}
    // Placed exactly at target; the invalid position is ignored.
    void Kick(engine::Vector3 target) override;

    // Shows the blast: reaches in cells from the bomb's cell (each 0 or more; a negative one
    // is refused with a logged error), the bomb's world position and the pieces' local
    // positions. Nothing without a model.
    void changeRenderInfo(int32_t top, int32_t bottom, int32_t left, int32_t right, engine::Vector3 bombPos,
                          engine::Vector3 rowPos, engine::Vector3 colPos);
    // The tiling form: does nothing.
    void changeRenderInfo(int64_t /*rows*/, int64_t /*cols*/) {}

    engine::Transform* Row() const { return row.get(); }
    engine::Transform* Col() const { return col.get(); }
    engine::MeshRenderer* MeshRender() const { return meshRender.get(); }

protected:
    engine::Ref<engine::Transform> row;
    engine::Ref<engine::Transform> col;
    engine::Ref<engine::MeshRenderer> meshRender;
};
