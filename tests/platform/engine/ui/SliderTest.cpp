// The slider: clamping to its range, whole numbers, change notification only on a change, and
// its description fields.
#include "platform/engine/ui/Slider.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class SliderTest : public noxtest::EngineTest {};

TEST_F(SliderTest, ClampsRoundsAndNotifiesOnlyOnAChange) {
    auto* slider = engine::GameObject::Create("bar")->AddComponent<engine::Slider>();
    std::vector<float> seen;
    slider->AddValueChanged([&](float v) { seen.push_back(v); });
    const std::vector<std::pair<float, float>> cases{{0.5f, 0.5f}, {0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (const auto& [in, want] : cases) {
        slider->SetValue(in);
        EXPECT_FLOAT_EQ(slider->value(), want);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(seen.back(), 5.0f);
    slider->SetMaxValue(3.0f);  // the value follows the narrowed range
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(SliderTest, ReadsItsDescriptionInAPrefab) {
    engine::RegisterBuiltinComponents();
    std::string error;
    const auto description = engine::json::Value::parse(
        R"({"components": [{"type": "Slider", "minValue": 1, "maxValue": 3, "value": 9, "wholeNumbers": true}]})");
    auto prefab = engine::Prefab::FromDescription("bar", description, error);
    ASSERT_TRUE(prefab) << error;
    auto* slider = prefab->root()->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->minValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_TRUE(slider->wholeNumbers());
}

}  // namespace
