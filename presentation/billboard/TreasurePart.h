#pragma once
// The treasure label (kind Treasure, template "treasuretitle"): a text on the child "value"
// over a background sprite on the child "bg", which shows exactly while the text is not empty.
// Its height is the taller of the text (at least 0.4) and the background, each measured once;
// its width the text's plus the background's. Main thread.
#include <string>

#include "presentation/billboard/BasePart.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class TreasurePart : public BasePart {
public:
    static inline const std::string realValueName = "value";
    static inline const std::string realbgName = "bg";

    std::string AbsRes() const override { return "treasuretitle"; }
    float Height() override;
    float Width() override;
    void initilize() override;
    void Dispose() override;
    void set(const std::string& s) override;
    void changeShader() override;

    engine::TextMesh* TextMesh() const { return tm.get(); }
    engine::GameObject* Background() const;

protected:
    friend class BasePart;
    explicit TreasurePart(BaseBillboardWidget* widget) : BasePart(widget, BillboardType::Treasure) {}
    void showText(const std::string& text);
    float measureOnce(float height, float& cache);

    std::string processStr;
    engine::Ref<engine::Transform> realValue;
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::TextMesh> tm;
    engine::Ref<engine::SpriteRenderer> spRender;
    bool changeShaderFlag = false;
    float bgHight_ = 0;  // the background's height, measured once as _hight is for the text
};
