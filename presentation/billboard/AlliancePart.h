#pragma once
// The alliance label (kind Alliance, template "AlliancePart"): an icon on the child "icon"
// and a name on the child "nameText". set takes "icon,name"; a text without a comma is
// ignored. The icon comes from the atlas sprite service (BillboardSprites); as for titles, a
// newer request withdraws the pending one and a late answer for an older one is released.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "presentation/billboard/BasePart.h"
#include "presentation/billboard/BillboardSprites.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class AlliancePart : public BasePart {
public:
    static inline const std::string realName = "nameText";
    static inline const std::string realIcon = "icon";

    std::string AbsRes() const override { return "AlliancePart"; }
    float Height() override;
    float Width() override;
    void initilize() override;
    void set(const std::string& s) override;
    void Dispose() override;

    const std::string& IconName() const { return icon; }
    const std::string& AllianceName() const { return allianceName; }
    engine::SpriteRenderer* SpriteRender() const { return spRender.get(); }
    engine::TextMesh* TextMesh() const { return aName.get(); }

protected:
    friend class BasePart;
    explicit AlliancePart(BaseBillboardWidget* widget) : BasePart(widget, BillboardType::Alliance) {}
    void request(const std::string& name);
    void withdraw();
    void onIcon(uint64_t serial, std::shared_ptr<engine::Sprite> sprite);
    void writeName();

    engine::Ref<engine::Transform> Icon;
    engine::Ref<engine::Transform> allianName;
    engine::Ref<engine::SpriteRenderer> spRender;
    engine::Ref<engine::TextMesh> aName;
    std::string icon;
    std::string allianceName;

private:
    std::shared_ptr<engine::Sprite> shown_;
    std::string pendingName_;
    BillboardSpriteCallback pendingCallback_;
    uint64_t serial_ = 0;
};
