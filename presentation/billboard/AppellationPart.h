#pragma once
// The appellation (kind Appellation, template "appellation/defaultAppellation"): a
// script-chosen object under "prefabs/ui/title/" loaded into the template, scaled, with a
// person's name written into its texts. The text "name", "name,person,scale" or "name,scale"
// (pieces split at commas, empty ones kept) chooses it; setting the same name again only
// rewrites the texts. A scale that does not read as a finite number above 0 leaves the scale
// at 1 (logged); a name that would leave the folder is refused (logged) and changes nothing.
// Both objects come from pools of type UseTime. Main thread.
#include <optional>
#include <string>

#include "presentation/billboard/BasePart.h"

namespace engine {
class SpriteRenderer;
}

class AppellationPart : public BasePart {
public:
    // What an appellation text asks for: the object's name, the person's name (absent without a
    // comma), and the scale piece when there is one (exactly two or three pieces); scaleRead
    // says whether that piece read as a finite number above 0.
    struct Spec {
        std::string name;
        std::optional<std::string> marriageName;
        bool hasScale = false;
        bool scaleRead = false;
        float scale = 1;
        std::string scalePiece;
    };
    static Spec ParseSpec(const std::string& text);

    std::string AbsRes() const override { return "appellation/defaultAppellation"; }
    float Height() override;
    float Width() override;
    void initilize() override;
    void Dispose() override;
    void set(const std::string& s) override;
    void setMask() override;

    const std::string& Appellation() const { return appellation; }
    engine::GameObject* Child() const;
    float Scale() const { return scale; }
    const std::optional<std::string>& MarriageName() const { return marriageName; }
    const std::string& ChildResUrl() const { return childResUrl; }
    // The appellation object's arrival.
    void onChildLoad(const std::string& path, bool ok, engine::GameObject* go);

protected:
    friend class BasePart;
    explicit AppellationPart(BaseBillboardWidget* widget) : BasePart(widget, BillboardType::Appellation) {
        poolType_ = VelaBundle::PoolType::UseTime;
    }
    void loadChild(const std::string& name);
    void releaseChild();
    void writeTexts();
    void applyScale();

    std::string appellation;
    engine::Ref<engine::Transform> child;
    engine::Ref<engine::SpriteRenderer> spRender;
    std::string childResUrl;
    std::optional<std::string> marriageName;
    float scale = 1;
    VelaBundle::PoolObjHandler childHandler_;
};
