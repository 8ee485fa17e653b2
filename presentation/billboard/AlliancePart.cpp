#include "presentation/billboard/AlliancePart.h"

#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void AlliancePart::initilize() {
    engine::Transform* t = Target();
    Icon = engine::Ref<engine::Transform>(t ? t->Find(realIcon) : nullptr);
    allianName = engine::Ref<engine::Transform>(t ? t->Find(realName) : nullptr);
    spRender = engine::Ref<engine::SpriteRenderer>(Icon ? Icon->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr);
    aName = engine::Ref<engine::TextMesh>(allianName ? allianName->gameObject()->GetComponent<engine::TextMesh>() : nullptr);
    if (engine::TextMesh* text = aName.get()) {
        engine::Renderer* renderer = text->gameObject()->GetComponent<engine::Renderer>();
        if (renderer && renderer->sharedMaterial() && text->font())
            renderer->sharedMaterial()->SetMainTexture(text->font()->material()->mainTexture());
    }
    _isinitilize = true;
    if (!icon.empty()) request(icon);
    writeName();
}

void AlliancePart::set(const std::string& s) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return;
    icon = s.substr(0, comma);
    const size_t next = s.find(',', comma + 1);
    allianceName = s.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    // Before the set-up the values wait; the set-up asks for the icon and writes the name.
    if (!_isinitilize) return;
    if (!icon.empty()) request(icon);
    writeName();
}

void AlliancePart::writeName() {
    if (allianceName.empty()) return;
    if (engine::TextMesh* text = aName.get()) text->SetText(allianceName);
}

void AlliancePart::request(const std::string& name) {
    withdraw();
    const uint64_t serial = ++serial_;
    std::weak_ptr<BasePart> weak = weak_from_this();
    pendingName_ = name;
    pendingCallback_ = BillboardSpriteCallback([weak, serial](std::shared_ptr<engine::Sprite> sprite) {
        if (auto self = std::static_pointer_cast<AlliancePart>(weak.lock())) self->onIcon(serial, std::move(sprite));
        else BillboardSprites::ReleaseSprite(sprite);
    });
    const BillboardSpriteCallback callback = pendingCallback_;
    BillboardSprites::LoadSprite(name, callback);
}

void AlliancePart::withdraw() {
    if (pendingName_.empty()) return;
    BillboardSprites::UnLoadSprite(pendingName_, pendingCallback_);
    pendingName_.clear();
    pendingCallback_ = nullptr;
}

void AlliancePart::onIcon(uint64_t serial, std::shared_ptr<engine::Sprite> sprite) {
    if (serial != serial_ || pendingName_.empty() || !_root) {
        BillboardSprites::ReleaseSprite(sprite);
        return;
    }
    pendingName_.clear();
    pendingCallback_ = nullptr;
    if (sprite) {
        if (engine::SpriteRenderer* renderer = spRender.get()) {
            if (shown_ && shown_ != sprite) BillboardSprites::ReleaseSprite(shown_);
            shown_ = sprite;
            renderer->SetSprite(std::move(sprite));
        } else {
            BillboardSprites::ReleaseSprite(sprite);
        }
    }
    startResort();
}

float AlliancePart::Height() {
    if (!_isinitilize) return 0.4f;
    engine::SpriteRenderer* renderer = spRender.get();
    return renderer ? getRealHeight(renderer->bounds().size().y) : 0.0f;
}

float AlliancePart::Width() {
    engine::SpriteRenderer* renderer = spRender.get();
    if (!_isinitilize || !renderer || !renderer->sprite()) return 1;
    return getRealWidth(renderer->sprite()->rect().width * 0.01f);
}

void AlliancePart::Dispose() {
    withdraw();
    if (shown_) {
        BillboardSprites::ReleaseSprite(shown_);
        if (engine::SpriteRenderer* renderer = spRender.get()) renderer->SetSprite(nullptr);
    }
    shown_.reset();
    allianceName.clear();
    Icon.Reset();
    allianName.Reset();
    spRender.Reset();
    aName.Reset();
    BasePart::Dispose();
}
