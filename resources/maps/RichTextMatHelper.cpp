/*
 * Loads two materials lazily through one helper, each into its own static slot that stays filled
 * until Release empties both.
 */
#include "resources/maps/RichTextMatHelper.h"

#include "platform/engine/Resources.h"

std::shared_ptr<engine::Material> RichTextMatHelper::quadMat_;
std::shared_ptr<engine::Material> RichTextMatHelper::staticQuadMat_;

namespace {
// Takes the slot by reference, so the assignment fills the static member itself and not a copy.
const std::shared_ptr<engine::Material>& Kept(std::shared_ptr<engine::Material>& kept, const char* path) {
    if (!kept) kept = engine::Resources::Load<engine::Material>(path);
    return kept;
}
}  // namespace

std::shared_ptr<engine::Material> RichTextMatHelper::QuadMat() { return Kept(quadMat_, kQuadMatPath); }

std::shared_ptr<engine::Material> RichTextMatHelper::StaticQuadMat() { return Kept(staticQuadMat_, kStaticQuadMatPath); }

void RichTextMatHelper::Release() {
    quadMat_.reset();
    staticQuadMat_.reset();
}
