/*
 * Forwards sprite requests to the functions registered last, kept in one Source that all the calls
 * share.
 */
#include "presentation/billboard/BillboardSprites.h"

namespace {
BillboardSprites::Source& source() {
    static BillboardSprites::Source s;
    return s;
}
}  // namespace

void BillboardSprites::Register(Source s) { source() = std::move(s); }

bool BillboardSprites::Registered() { return static_cast<bool>(source().load); }

void BillboardSprites::LoadSprite(const std::string& name, const BillboardSpriteCallback& callback) {
    // With no loader the callback runs before this call returns, so a caller must have its own
    // state ready before asking.
    if (source().load) source().load(name, callback);
    else callback.Invoke(nullptr);
}

void BillboardSprites::UnLoadSprite(const std::string& name, const BillboardSpriteCallback& callback) {
    if (source().unload) source().unload(name, callback);
}

void BillboardSprites::ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite && source().release) source().release(sprite);
}
