// The first-run progress screen from the demo's template: fill, tips and percentage; Dispose;
// and a missing template.
#include "ui/UpdateUI.h"

#include <filesystem>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class UpdateUITest : public noxtest::EngineTest {
protected:
    // Create hands back an existing instance, so one left over would give the missing-template
    // test a screen that is already built.
    void TearDown() override {
        UpdateUI::Dispose();
        EngineTest::TearDown();
    }
    // Must run before UpdateUI::Create, which otherwise finds no template. The directories come
    // first because copy_file does not create them, and it throws if the target already exists, so
    // call this once per root.
    void PutTemplate() {
        engine::RegisterBuiltinComponents();
        const auto to = root / "package" / "Resources" / "platform" / "ui" / "update.prefab";
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NOX_SOURCE_DIR) / "demo/Resources/platform/ui/update.prefab", to);
    }
};

TEST_F(UpdateUITest, ShowsFillTipsAndTruncatedPercentage) {
    PutTemplate();
    UpdateUI* ui = UpdateUI::Create();
    EXPECT_EQ(UpdateUI::Create(), ui);
    ASSERT_NE(ui->fill(), nullptr);
    // 0.999 is 99.9 percent; cutting the fraction gives "99%", where rounding would show 100%
    // before the work is done.
    ui->RefreshUI("正在初始化资源，不会消耗流量哦", 0.999f);
    EXPECT_FLOAT_EQ(ui->fill()->fillAmount(), 0.999f);
    EXPECT_EQ(ui->percentText()->text(), "99%");
    EXPECT_EQ(ui->tipsText()->text(), "正在初始化资源，不会消耗流量哦");
    ui->RefreshUI("code", 7, 0.5f);
    EXPECT_EQ(ui->percentText()->text(), "50%");
    // The overload without a progress value leaves the earlier "50%" standing.
    ui->RefreshUI("only tips");
    EXPECT_EQ(ui->percentText()->text(), "50%");
    // The Ref tests false once its object is destroyed, which is checked one frame after Dispose.
    engine::Ref<engine::GameObject> screen = ui->screen();
    UpdateUI::Dispose();
    Frames(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(UpdateUI::Instance(), nullptr);
}

TEST_F(UpdateUITest, WithoutATemplateRefreshesDoNothing) {
    UpdateUI* ui = UpdateUI::Create();
    EXPECT_EQ(ui->screen(), nullptr);
    ui->RefreshUI("x", 0.5f);
    ui->Active(true);
    EXPECT_EQ(ui->percentText(), nullptr);
}

}  // namespace
