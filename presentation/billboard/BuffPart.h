#pragma once
// The buff row (kind Buff, template "bufftitle"): up to five icons, newest first, in the
// template's slots buff1 to buff5 (the children that exist and carry a sprite renderer),
// spaced `width` apart and centred by moving the template. Icons come from the atlas sprite
// service (BillboardSprites) by sprite name.
//
// set loads one icon at once (before the set-up it is queued, once per name); add queues a
// name (duplicates kept) and refresh replaces the whole row by the queue: the shown icons are
// released, the pending loads withdrawn, then the queue is loaded (or the row cleared when it
// is empty). A template with fewer slots than icons shows the newest in the slots it has and
// logs the shortfall once. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "presentation/billboard/BasePart.h"
#include "presentation/billboard/BillboardSprites.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class BuffPart : public BasePart {
public:
    static inline const std::string prefix = "buff";
    static constexpr float width = 0.33f;
    static constexpr int32_t limitCount = 5;
    static constexpr float kSize = 0.42f;

    std::string AbsRes() const override { return "bufftitle"; }
    float Height() override { return kSize; }
    float Width() override;
    void initilize() override;
    void set(const std::string& s) override;
    void add(const std::string& s) override;
    void refresh() override;
    void setMask() override;
    void Dispose() override;
    // The row's place plus the offset that centres the icons shown.
    void setLocalPostion(engine::Vector3 pos) override;
    float Offset() const { return offset_; }

    size_t SlotCount() const { return sRendererLst.size(); }
    engine::SpriteRenderer* Slot(size_t i) const { return i < sRendererLst.size() ? sRendererLst[i].get() : nullptr; }
    const std::vector<std::shared_ptr<engine::Sprite>>& Icons() const { return spLst; }
    const std::vector<std::string>& Queued() const { return loadLst; }
    const std::vector<std::string>& Loading() const { return loadingLst; }

protected:
    friend class BasePart;
    explicit BuffPart(BaseBillboardWidget* widget) : BasePart(widget, BillboardType::Buff) {}
    void loadIcon(const std::string& name);
    void onIcon(std::shared_ptr<engine::Sprite> sprite);
    void showIcons();
    void clearSlots();
    void rePosition();
    void withdrawAll();
    const BillboardSpriteCallback& callback();

    std::vector<engine::Ref<engine::SpriteRenderer>> sRendererLst;
    std::vector<std::shared_ptr<engine::Sprite>> spLst;
    std::vector<std::string> loadLst;
    std::vector<std::string> loadingLst;

private:
    BillboardSpriteCallback callback_;
    bool shortfallLogged_ = false;
    float offset_ = 0;  // width x (n - 1) x -0.5 for n icons shown
    float rowX_ = 0;    // the x the row gave the part
};
