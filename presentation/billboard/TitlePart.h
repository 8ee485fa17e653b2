#pragma once
// The picture parts: a title picture chosen by sprite name and asked of the atlas sprite
// service (BillboardSprites), on the template's sprite renderer. TitlePart (kind Title,
// template "achievementtitle") and its kinds: TaskPart, MonsterIconPart, VipPart, RealmPart,
// PetTitlePart, ImageTitlePart; LeaderPart shows the template's own picture and is only shown
// or hidden.
//
// A title shows the sprite of its latest set: a newer request withdraws the pending one, and
// an answer that still comes for an older request is released, not shown. Every sprite the
// part got from the service and stops showing is released to it. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "presentation/billboard/BasePart.h"
#include "presentation/billboard/BillboardSprites.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class TitlePart : public BasePart {
public:
    static constexpr float kSizeBeforeSetUp = 0.4f;

    std::string AbsRes() const override { return "achievementtitle"; }
    float Height() override;
    float Width() override;
    void initilize() override;
    void set(const std::string& s) override;
    void Dispose() override;

    const std::string& Name() const { return _name; }
    engine::SpriteRenderer* SpriteRender() const { return spRender.get(); }
    // A request is waiting for its answer.
    bool HasPending() const { return !pendingName_.empty(); }
    const std::string& PendingName() const { return pendingName_; }

protected:
    friend class BasePart;
    explicit TitlePart(BaseBillboardWidget* widget, BillboardType kind = BillboardType::Title) : BasePart(widget, kind) {}
    // Asks the service for name, withdrawing the request still pending.
    void request(const std::string& name);
    void withdraw();
    void onSprite(uint64_t serial, std::shared_ptr<engine::Sprite> sprite);
    // Shows sprite (null clears), releasing the one shown before; asks for a re-arrangement.
    void showSprite(std::shared_ptr<engine::Sprite> sprite);
    bool hasSprite() const;

    std::string _name;
    engine::Ref<engine::SpriteRenderer> spRender;

private:
    std::shared_ptr<engine::Sprite> shown_;  // the service's sprite on the renderer
    std::string pendingName_;
    BillboardSpriteCallback pendingCallback_;
    uint64_t serial_ = 0;  // the latest request; older answers are stale
};

class TaskPart : public TitlePart {
public:
    std::string AbsRes() const override { return "tasktitle"; }

protected:
    friend class BasePart;
    explicit TaskPart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::Task) {}
};

class MonsterIconPart : public TitlePart {
public:
    std::string AbsRes() const override { return "MonsterIcon"; }

protected:
    friend class BasePart;
    explicit MonsterIconPart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::MonsterIcon) {}
};

class VipPart : public TitlePart {
public:
    std::string AbsRes() const override { return "vippart"; }

protected:
    friend class BasePart;
    explicit VipPart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::Vip) {}
};

class RealmPart : public TitlePart {
public:
    std::string AbsRes() const override { return "realmpart"; }

protected:
    friend class BasePart;
    explicit RealmPart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::Realm) {}
};

class PetTitlePart : public TitlePart {
public:
    std::string AbsRes() const override { return "pettitle"; }

protected:
    friend class BasePart;
    explicit PetTitlePart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::PetTitle) {}
};

class ImageTitlePart : public TitlePart {
public:
    std::string AbsRes() const override { return "imagetitle"; }

protected:
    friend class BasePart;
    explicit ImageTitlePart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::ImageTitle) {}
};

// Starts hidden; after the set-up "true" shows it and any other text hides it (before the
// set-up a set is ignored). The picture is the template's own.
class LeaderPart : public TitlePart {
public:
    std::string AbsRes() const override { return "leaderpart"; }
    void initilize() override;
    void set(const std::string& s) override;

protected:
    friend class BasePart;
    explicit LeaderPart(BaseBillboardWidget* widget) : TitlePart(widget, BillboardType::Leader) { _isActive = false; }
};
