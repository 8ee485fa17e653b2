/*
 * Keeps a row of sprites in step with the names it is sent. A name waits in loadLst, moves to
 * loadingLst when it is requested, and its sprite enters the front of spLst when onIcon accepts
 * it; showIcons then copies spLst into the template's slots. The part holds the sprites in spLst
 * until it passes them to ReleaseSprite. Showing or clearing icons is followed by rePosition,
 * which recentres the template and asks for a new row layout.
 */
#include "presentation/billboard/BuffPart.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

// Bound on first use, because weak_from_this yields nothing until a shared_ptr owns the part,
// which is not yet so in the constructor.
const BillboardSpriteCallback& BuffPart::callback() {
    if (!callback_) {
        // One callback for every icon of this part, so each withdrawal finds it.
        std::weak_ptr<BasePart> weak = weak_from_this();
        callback_ = BillboardSpriteCallback([weak](std::shared_ptr<engine::Sprite> sprite) {
            if (auto self = std::static_pointer_cast<BuffPart>(weak.lock())) self->onIcon(std::move(sprite));
        });
    }
    return callback_;
}

void BuffPart::initilize() {
    // Set before refresh below, which returns at once while the flag is false and would leave the
    // queued names unloaded.
    _isinitilize = true;
    sRendererLst.clear();
    if (engine::Transform* t = Target()) {
        for (int32_t i = 1; i <= limitCount; ++i) {
            // Missing children are skipped, so a slot's index need not follow its number: without
            // buff2, index 1 is buff3.
            engine::Transform* child = t->Find(prefix + std::to_string(i));
            engine::SpriteRenderer* renderer = child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (renderer) sRendererLst.emplace_back(renderer);
        }
    }
    showIcons();
    refresh();
}

void BuffPart::set(const std::string& s) {
    if (_isinitilize) loadIcon(s);
    else if (std::find(loadLst.begin(), loadLst.end(), s) == loadLst.end()) loadLst.push_back(s);
}

void BuffPart::add(const std::string& s) { loadLst.push_back(s); }

void BuffPart::loadIcon(const std::string& name) {
    // Recorded before the request, since the answer may come inside LoadSprite and onIcon ignores
    // a sprite whose name is not listed here.
    loadingLst.push_back(name);
    const BillboardSpriteCallback cb = callback();
    BillboardSprites::LoadSprite(name, cb);
}

void BuffPart::withdrawAll() {
    const std::vector<std::string> pending = std::move(loadingLst);
    loadingLst.clear();
    // Passing callback_ directly is enough: a name gets into the list only through loadIcon, which
    // binds the callback before it makes the request.
    for (const std::string& name : pending) BillboardSprites::UnLoadSprite(name, callback_);
}

void BuffPart::refresh() {
    if (!_isinitilize) return;
    for (const auto& sprite : spLst) BillboardSprites::ReleaseSprite(sprite);
    spLst.clear();
    withdrawAll();
    if (loadLst.empty()) {
        clearSlots();
        rePosition();
        return;
    }
    // The queue is emptied before loading starts, so a name added while these requests run waits
    // for the next refresh.
    const std::vector<std::string> names = std::move(loadLst);
    loadLst.clear();
    for (const std::string& name : names) loadIcon(name);
}

void BuffPart::onIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) {
        // Each answer removes one entry, so a name requested twice accepts two sprites.
        auto it = std::find(loadingLst.begin(), loadingLst.end(), sprite->name());
        if (it != loadingLst.end()) {
            loadingLst.erase(it);
            // Makes room before the insertion: with five icons held, the one at index 4 is the
            // oldest and is released, and the new one goes to index 0.
            if (spLst.size() >= static_cast<size_t>(limitCount)) {
                BillboardSprites::ReleaseSprite(spLst[limitCount - 1]);
                spLst.erase(spLst.begin() + (limitCount - 1));
            }
            spLst.insert(spLst.begin(), std::move(sprite));
            if (_isinitilize) showIcons();
        }
    }
    // A null answer comes straight here. Icons already held stay as they are; only an empty row is
    // cleared and laid out again.
    if (spLst.empty()) {
        clearSlots();
        rePosition();
    }
}

void BuffPart::showIcons() {
    const size_t n = std::min(spLst.size(), static_cast<size_t>(limitCount));
    if (n > sRendererLst.size() && !shortfallLogged_) {
        shortfallLogged_ = true;
        engine::Debug::LogError(" buffPart erro: limitCount=" + std::to_string(limitCount) + "  spLst.Count=" +
                                std::to_string(spLst.size()) + " limitCount= " + std::to_string(limitCount) +
                                " (the template '" + resUrl + "' has " + std::to_string(sRendererLst.size()) + " icon slots)");
    }
    // Runs over all slots, not just the filled ones: with two icons and five slots, the last three
    // are set to null so that no old picture stays.
    for (size_t i = 0; i < sRendererLst.size(); ++i)
        if (engine::SpriteRenderer* slot = sRendererLst[i].get()) slot->SetSprite(i < n ? spLst[i] : nullptr);
    rePosition();
}

void BuffPart::clearSlots() {
    for (auto& slot : sRendererLst)
        if (engine::SpriteRenderer* renderer = slot.get()) renderer->SetSprite(nullptr);
}

void BuffPart::rePosition() {
    if (engine::Transform* t = Target()) {
        // Centres the icons shown (the newest in the slots there are).
        const size_t n = std::min({spLst.size(), static_cast<size_t>(limitCount), sRendererLst.size()});
        // Three icons give 0.33 x 2 x -0.5 = -0.33, five give -0.66, and a single icon stays at 0.
        offset_ = width * (static_cast<float>(n) - 1) * -0.5f;
        engine::Vector3 pos = t->localPosition();
        // Starts from the stored rowX_, not the current x, so repeated calls do not add the offset
        // again and again.
        pos.x = rowX_ + offset_;
        t->SetLocalPosition(pos);
    }
    startResort();
}

void BuffPart::setLocalPostion(engine::Vector3 pos) {
    // The rows place the part's centre; the template is moved by the icons' offset from it.
    rowX_ = pos.x;
    pos.x += offset_;
    BasePart::setLocalPostion(pos);
}

float BuffPart::Width() {
    // Until two slots are found, as before the set-up, the fixed size is reported. After that an
    // empty row takes no width, and a row with icons counts all its slots, filled or not.
    if (sRendererLst.size() < 2) return kSize;
    if (spLst.empty()) return 0;
    engine::SpriteRenderer* first = sRendererLst.front().get();
    return first ? first->bounds().size().x * static_cast<float>(sRendererLst.size()) : 0.0f;
}

void BuffPart::setMask() {
    const int32_t layer = maskLayer();
    if (engine::GameObject* go = targetObject()) go->SetLayer(layer);
    for (auto& slot : sRendererLst)
        if (engine::SpriteRenderer* renderer = slot.get()) renderer->gameObject()->SetLayer(layer);
}

// The order matters: slots are cleared before their sprites are released, and the base comes last
// because it gives the template, which owns the slots, back to its pool.
void BuffPart::Dispose() {
    withdrawAll();
    clearSlots();
    for (const auto& sprite : spLst) BillboardSprites::ReleaseSprite(sprite);
    spLst.clear();
    sRendererLst.clear();
    BasePart::Dispose();
}
