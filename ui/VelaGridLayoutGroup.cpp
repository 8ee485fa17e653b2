/*
 * Tweens a grid's cell size between folded and full height. The full size is captured once, when
 * the grid is first found by Awake or setMin, and later folds and unfolds work from that copy
 * rather than the current cell size.
 */
#include "ui/VelaGridLayoutGroup.h"

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "ui/UILayoutTweens.h"

namespace VelaUI {

VelaGridLayoutGroup* VelaGridLayoutGroup::Create(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* c = go->GetComponent<VelaGridLayoutGroup>();
    return c ? c : go->AddComponent<VelaGridLayoutGroup>();
}

void VelaGridLayoutGroup::WarnNoGrid() {
    if (warned_) return;
    warned_ = true;
    engine::Debug::LogWarning("VelaGridLayoutGroup: no GridLayoutGroup on " + name());
}

void VelaGridLayoutGroup::CellTo(engine::Vector2 size, int32_t easeType) {
    engine::GridLayoutGroup* grid = glg_.get();
    if (!grid) {
        WarnNoGrid();
        return;
    }
    UILayoutTweens::CellSize(grid, size, 0.0f, easeType);
}

void VelaGridLayoutGroup::setMin(int32_t easeType) {
    if (glg_) {
        CellTo({orgCellSize_.x, 0}, easeType);
        return;
    }
    // The first call captures the size before folding, so the folded height is never taken for the
    // original. This path uses kOutBack in place of easeType.
    glg_ = engine::Ref<engine::GridLayoutGroup>(GetComponent<engine::GridLayoutGroup>());
    if (!glg_) {
        WarnNoGrid();
        return;
    }
    orgCellSize_ = glg_->cellSize();
    CellTo({orgCellSize_.x, 0}, kOutBack);
}

void VelaGridLayoutGroup::setMax(int32_t easeType) {
    if (glg_) CellTo(orgCellSize_, easeType);
    else needToV2_ = orgCellSize_;
}

void VelaGridLayoutGroup::setTo(float x, float y) {
    CellTo({x, y}, kOutBack);
    needToV2_ = {0, 0};
}

void VelaGridLayoutGroup::Awake() {
    // A grid already found by setMin keeps the size captured then.
    if (glg_) return;
    glg_ = engine::Ref<engine::GridLayoutGroup>(GetComponent<engine::GridLayoutGroup>());
    if (!glg_) return;
    orgCellSize_ = glg_->cellSize();
    // A squared length below 1e-10 counts as no waiting size. Only the height is taken from it: a
    // waiting (50, 30) on cells 80 wide becomes (80, 30).
    if (needToV2_.x * needToV2_.x + needToV2_.y * needToV2_.y >= 1e-10f) setTo(orgCellSize_.x, needToV2_.y);
}

}  // namespace VelaUI
