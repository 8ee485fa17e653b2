/*
 * Keeps at most one sprite request pending and shows its answer on the template's renderer. A set
 * before the set-up only stores the name, and initilize then requests it. Each request carries a
 * serial number, which lets onSprite tell the current answer from a stale one. A change of the
 * shown sprite goes through showSprite, which also asks for a new arrangement because the part's
 * size follows the picture.
 */
#include "presentation/billboard/TitlePart.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void TitlePart::initilize() {
    _isinitilize = true;
    engine::GameObject* go = targetObject();
    spRender = engine::Ref<engine::SpriteRenderer>(go ? go->GetComponent<engine::SpriteRenderer>() : nullptr);
    if (!_name.empty()) request(_name);
}

void TitlePart::set(const std::string& s) {
    _name = s;
    if (!_isinitilize) return;
    if (s.empty()) {
        withdraw();
        showSprite(nullptr);
    } else {
        request(s);
    }
}

void TitlePart::request(const std::string& name) {
    // Must come before pendingName_ and pendingCallback_ are overwritten, as the service is told
    // of the withdrawn request by that pair.
    withdraw();
    const uint64_t serial = ++serial_;
    std::weak_ptr<BasePart> weak = weak_from_this();
    pendingName_ = name;
    // Holding the part weakly keeps a waiting request from prolonging its life. If the part is
    // gone when the answer comes, the sprite goes straight back.
    pendingCallback_ = BillboardSpriteCallback([weak, serial](std::shared_ptr<engine::Sprite> sprite) {
        auto self = std::static_pointer_cast<TitlePart>(weak.lock());
        if (self) self->onSprite(serial, std::move(sprite));
        else BillboardSprites::ReleaseSprite(sprite);
    });
    // Copied: the answer may come inside the call and clear the pending request.
    const BillboardSpriteCallback callback = pendingCallback_;
    BillboardSprites::LoadSprite(name, callback);
}

void TitlePart::withdraw() {
    if (pendingName_.empty()) return;
    BillboardSprites::UnLoadSprite(pendingName_, pendingCallback_);
    pendingName_.clear();
    pendingCallback_ = nullptr;
}

void TitlePart::onSprite(uint64_t serial, std::shared_ptr<engine::Sprite> sprite) {
    // The serial catches a replaced request: answer 1 arriving after request 2 is turned away. A
    // withdrawal leaves the serial unchanged, so there the empty pending name does it.
    if (serial != serial_ || pendingName_.empty() || !_root) {
        // An answer for a request that was replaced or withdrawn.
        BillboardSprites::ReleaseSprite(sprite);
        return;
    }
    pendingName_.clear();
    pendingCallback_ = nullptr;
    // An empty answer leaves the previous picture showing.
    if (sprite) showSprite(std::move(sprite));
}

void TitlePart::showSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::SpriteRenderer* renderer = spRender.get();
    if (!renderer) {
        BillboardSprites::ReleaseSprite(sprite);
        return;
    }
    if (shown_ && shown_ != sprite) BillboardSprites::ReleaseSprite(shown_);
    shown_ = sprite;
    renderer->SetSprite(std::move(sprite));
    startResort();
}

bool TitlePart::hasSprite() const {
    engine::SpriteRenderer* renderer = spRender.get();
    return renderer && renderer->sprite();
}

float TitlePart::Height() {
    if (!_isinitilize) return kSizeBeforeSetUp;
    if (!hasSprite()) return 0;
    return getRealHeight(spRender->bounds().size().y);
}

float TitlePart::Width() {
    if (!_isinitilize) return kSizeBeforeSetUp;
    if (!hasSprite()) return 0;
    // Width comes from the sprite's pixels, 120 of them giving 1.2 units, while Height converts
    // the renderer's bounds.
    return spRender->sprite()->rect().width * 0.01f;
}

void TitlePart::Dispose() {
    // Also empties the pending name, so an answer arriving later is released by onSprite.
    withdraw();
    if (shown_) {
        // Only the service's sprite is taken off: a pooled template keeps its own picture.
        BillboardSprites::ReleaseSprite(shown_);
        if (engine::SpriteRenderer* renderer = spRender.get()) renderer->SetSprite(nullptr);
    }
    shown_.reset();
    spRender.Reset();
    BasePart::Dispose();
}

void LeaderPart::initilize() {
    // LeaderPart's set never stores a name, so the base set-up requests no sprite.
    TitlePart::initilize();
    setActive(_isActive);
}

void LeaderPart::set(const std::string& s) {
    if (!_isinitilize) return;
    setActive(s == "true");
}
