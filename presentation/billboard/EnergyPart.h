#pragma once
// The bar parts: a fraction in [0, 1] shown as the local x scale of the template's child
// "value" (its picture anchored at its left end) over the background "bg"; the trailing bar
// "slow" is switched off. BloodPart (kind Blood, "BloodTitle"), SoulPart (Soul, "SoulTitle"),
// AltarTransSoulPart (AltarTransSoul, "SoulTitle"), IceBlockPart (IceBlock, "IceBlockTitle").
//
// set takes the fraction as a decimal text; a text that is not a finite number ("nan" and
// "inf" included) is ignored, values outside [0, 1] are clamped. A text sent before the
// template arrives is applied at the set-up. Main thread.
#include <optional>
#include <string>

#include "presentation/billboard/BasePart.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class EnergyPart : public BasePart {
public:
    static inline const std::string bgName = "bg";
    static inline const std::string virtualValueName = "slow";
    static inline const std::string realValueName = "value";
    static constexpr float kSizeBeforeSetUp = 0.07f;

    // The finite decimal number a text holds (surrounding blanks allowed), else none.
    static std::optional<float> ParseFraction(const std::string& s);

    float Height() override;
    float Width() override;
    void initilize() override;
    void set(const std::string& s) override;
    void setMask() override;
    void Dispose() override;
    // Finds the children (the first step of the set-up).
    virtual void initComponet();

    float Process() const { return process; }
    engine::Transform* Value() const { return realValue.get(); }
    engine::Transform* Slow() const { return virtualValue.get(); }

protected:
    friend class BasePart;
    EnergyPart(BaseBillboardWidget* widget, BillboardType kind) : BasePart(widget, kind) {}
    // The local x scale of "value" becomes f (0 when f is not above 0).
    void showProcess(float f);

    float process = 1;
    std::string processStr;
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::Transform> virtualValue;
    engine::Ref<engine::Transform> realValue;
    engine::Ref<engine::SpriteRenderer> spRender;
};

class BloodPart : public EnergyPart {
public:
    std::string AbsRes() const override { return "BloodTitle"; }

protected:
    friend class BasePart;
    explicit BloodPart(BaseBillboardWidget* widget) : EnergyPart(widget, BillboardType::Blood) {}
};

class SoulPart : public EnergyPart {
public:
    std::string AbsRes() const override { return "SoulTitle"; }

protected:
    friend class BasePart;
    explicit SoulPart(BaseBillboardWidget* widget) : EnergyPart(widget, BillboardType::Soul) {}
};

class AltarTransSoulPart : public EnergyPart {
public:
    std::string AbsRes() const override { return "SoulTitle"; }

protected:
    friend class BasePart;
    explicit AltarTransSoulPart(BaseBillboardWidget* widget) : EnergyPart(widget, BillboardType::AltarTransSoul) {}
};

class IceBlockPart : public EnergyPart {
public:
    std::string AbsRes() const override { return "IceBlockTitle"; }

protected:
    friend class BasePart;
    explicit IceBlockPart(BaseBillboardWidget* widget) : EnergyPart(widget, BillboardType::IceBlock) {}
};
