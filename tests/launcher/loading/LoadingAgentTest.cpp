// The launcher's update loading screen on the demo's template: the template choice, the bar,
// the percentage and the tip, the hint in place of the bar, the warning and its confirm
// button, and the sprite animation's material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/FileUtils.h"
#include "launcher/LauncherTypes.h"
#include "launcher/loading/LoadingAgent.h"
#include "launcher/loading/SpriteAnimation2.h"
#include "launcher/setting/LauncherSettingsFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace {

using VelaLauncher::Loading::LoadingAgent;
using VelaLauncher::Loading::SpriteAnimation2;

// Drives the launcher's loading screen through its static calls and reads the result from the
// widgets of the demo's template. The fixture registers the widget types, then Open writes the
// settings and templates, starts the launcher and creates the agent, in that order, because each
// step uses what the one before left. The agent is one shared instance, so each test has to
// release it. The last test needs no screen: it follows a sprite animation's values into its
// material.
std::string DemoTemplate() {
    return VelaCommon::Utils::FileUtils::LoadFile(std::string(NOX_SOURCE_DIR) + "/demo/Resources/games/default/update.prefab");
}

// Holds the steps shared by the screen tests, and the warning box, which has to stay reachable
// after the agent is gone.
class LauncherLoadingTest : public noxtest::LauncherSettingsTest {
protected:
    void SetUp() override {
        LauncherSettingsTest::SetUp();
        engine::RegisterBuiltinComponents();  // the template's widgets are built by type name
        VelaLauncher::RegisterLauncherComponents();
    }
    void TearDown() override {
        // Released before the base class takes down the settings and engine that the screen was
        // built on.
        LoadingAgent::Release();
        LauncherSettingsTest::TearDown();
    }
    // The settings (the hint reads isShowLoading) and the screen from the template at folder.
    void Open(const std::vector<std::string>& folders, const std::string& app = noxtest::kPackagedApp) {
        // Settings and templates are written before the launcher starts and the agent looks for
        // its template.
        Package(noxtest::kLaunchCfgJson, app);
        for (const auto& folder : folders) WriteResource(folder + "/update.prefab", DemoTemplate());
        // A failed assertion here leaves only Open, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(StartLauncher());
        // The tag "demo" and channel "7" give the folders games/demo/7 and games/demo that the
        // template tests use.
        LoadingAgent::Initilize(LoadingAgent::Loading_Name, "demo", "7");
        ASSERT_NE(LoadingAgent::Instance(), nullptr);
    }
    // Goes through the instance, so it may be used only between Initilize and Release.
    LoadingAgent::LoadingUI& UI() { return LoadingAgent::Instance()->ui(); }
    // A click on the warning box's button, shown or not (the box is found once, while shown).
    void Click() {
        // The stored pointer lets a test click after Release, when UI() has no instance to ask;
        // such a test must store the box beforehand.
        if (!box) box = UI().warningBox();
        ASSERT_NE(box, nullptr);
        engine::Transform* button = box->transform()->Find("bg/btnGrid/wBtn");
        ASSERT_NE(button, nullptr);
        // Invoking the event directly skips any hit test, so a hidden button can be clicked too.
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    engine::GameObject* box = nullptr;
};

// The most specific folder wins: the first case offers all three templates and must take the
// channel's, and each later case removes the one that won before.
TEST_F(LauncherLoadingTest, TheTemplateOfTheChannelThenOfTheTagThenTheDefaultIsChosen) {
    struct Case {
        std::vector<std::string> folders;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {{"games/demo/7", "games/demo", "games/default"}, "games/demo/7/update"},
        {{"games/demo", "games/default"}, "games/demo/update"},
        {{"games/default"}, "games/default/update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The framework has already run SetUp once and will run TearDown at the end, so tearing
        // down first keeps the two paired in each round.
        TearDown();
        SetUp();
        Open(c.folders);
        EXPECT_EQ(UI().res(), c.chosen);
        engine::GameObject* screen = UI().screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->name(), "_velaLoadingUI");
        EXPECT_TRUE(screen->activeSelf());
        EXPECT_FALSE(UI().warningBox()->activeSelf());
        EXPECT_EQ(UI().percentText()->text(), "0%");
        // The bar starts at its least value, 0.024, while the text says 0%.
        EXPECT_FLOAT_EQ(UI().bar()->value(), 0.024f);
    }
}

// The agent exists here but has no screen, so its calls must cope with absent widgets. The
// warning's action must not run either, since nobody could confirm it.
TEST_F(LauncherLoadingTest, WithoutATemplateEveryOperationDoesNothing) {
    Open({});
    EXPECT_EQ(UI().screen(), nullptr);
    bool ran = false;
    LoadingAgent::ShowProgress(0.5f, "tip");
    LoadingAgent::ShowTips("tip");
    LoadingAgent::ShowWarring("w", [&] { ran = true; });
    LoadingAgent::SetLoadingShow(false, "hint");
    EXPECT_FALSE(LoadingAgent::Instance()->isActive());
    EXPECT_FALSE(ran);
    LoadingAgent::Release();
    LoadingAgent::ShowProgress(0.5f, "tip");  // no instance: nothing
}

// Bar and text treat the same value differently. For 0.01 the bar is lifted to 0.024 while the
// text keeps 1%; for 0.505 the text cuts 50.5 down to 50% instead of rounding up.
TEST_F(LauncherLoadingTest, ProgressShowsTheLeastBarValueTheCutPercentageAndKeepsTheTipOnEmptyTips) {
    Open({"games/default"});
    LoadingAgent::ShowProgress(0.01f, "downloading");
    EXPECT_FLOAT_EQ(UI().bar()->value(), 0.024f);
    EXPECT_EQ(UI().percentText()->text(), "1%");
    EXPECT_EQ(UI().tipsText()->text(), "downloading");
    LoadingAgent::ShowProgress(0.505f, "");
    EXPECT_EQ(UI().percentText()->text(), "50%");
    EXPECT_EQ(UI().tipsText()->text(), "downloading");
    LoadingAgent::ShowProgress(1.0f, "done");
    EXPECT_EQ(UI().percentText()->text(), "100%");
    EXPECT_FLOAT_EQ(UI().bar()->value(), 1.0f);
    LoadingAgent::ShowTips("a tip");
    EXPECT_EQ(UI().tipsText()->text(), "a tip");
}

// The bar and the hint exclude each other, so both are checked after each switch.
TEST_F(LauncherLoadingTest, HidingTheBarShowsTheHint) {
    Open({"games/default"});
    EXPECT_TRUE(UI().loadingObj()->activeSelf());
    EXPECT_FALSE(UI().noLoadingTips()->gameObject()->activeSelf());
    LoadingAgent::SetLoadingShow(false, "进入中请稍候");
    EXPECT_FALSE(UI().loadingObj()->activeSelf());
    EXPECT_TRUE(UI().noLoadingTips()->gameObject()->activeSelf());
    EXPECT_EQ(UI().noLoadingTips()->text(), "进入中请稍候");
    LoadingAgent::SetLoadingShow(true, "");
    EXPECT_TRUE(UI().loadingObj()->activeSelf());
    EXPECT_FALSE(UI().noLoadingTips()->gameObject()->activeSelf());
}

// The first action adds 1 and the second 10, so the total tells which ran: 1 after the first
// click, 11 after the second. The first warning has to be cleared before its action runs; clearing
// it afterwards would also wipe out the second warning that the action raises.
TEST_F(LauncherLoadingTest, TheConfirmRunsTheActionOnceAndAWarningRaisedByItStaysShown) {
    Open({"games/default"});
    int runs = 0;
    LoadingAgent::ShowWarring("first", [&] {
        ++runs;
        LoadingAgent::ShowWarring("second", [&] { runs += 10; });
    });
    EXPECT_TRUE(UI().warningBox()->activeSelf());
    EXPECT_EQ(UI().warningTips()->text(), "first");
    Click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(UI().warningBox()->activeSelf());
    EXPECT_EQ(UI().warningTips()->text(), "second");
    Click();
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(UI().warningBox()->activeSelf());
    // The box is hidden by now; the click still reaches the button and shows that the confirmed
    // action is not kept.
    Click();  // no warning: nothing runs
    EXPECT_EQ(runs, 11);
}

TEST_F(LauncherLoadingTest, ReleaseKeepsTheScreenObjectForTheGameAndDropsTheButton) {
    Open({"games/default"});
    int runs = 0;
    LoadingAgent::ShowWarring("w", [&] { ++runs; });
    // Taken before Release, because Click could not fetch it afterwards.
    box = UI().warningBox();
    LoadingAgent::Release();
    ASSERT_NE(engine::GameObject::Find("_velaLoadingUI"), nullptr);
    // The screen object outlives the agent, but its button must no longer reach the pending
    // action.
    Click();
    EXPECT_EQ(runs, 0);
}

TEST_F(LauncherLoadingTest, TheSpriteAnimationSetsSpeedAndCellsOnStartAndOnEnable) {
    engine::GameObject* object = engine::GameObject::Create("Spinner");
    object->AddComponent<engine::Image>();
    // Made inactive first, so that Awake and OnEnable wait until Cells and Speed are set.
    object->SetActive(false);
    auto* animation = object->AddComponent<SpriteAnimation2>();
    animation->Cells = 8;
    animation->Speed = 12.0f;
    object->SetActive(true);  // Awake (the material), then OnEnable
    ASSERT_NE(animation->material(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::Image>()->material(), animation->material());
    EXPECT_FLOAT_EQ(animation->material()->GetFloat("_Speed"), 12.0f);
    EXPECT_FLOAT_EQ(animation->material()->GetFloat("_Cells"), 8.0f);
    // Overwritten so that the write made by Start can be told from the one OnEnable already made.
    animation->material()->SetFloat("_Speed", 0.0f);
    Frames(1);  // Start sets them again
    EXPECT_FLOAT_EQ(animation->material()->GetFloat("_Speed"), 12.0f);
    // SetSpeed must reach the material at once, without a frame in between.
    animation->SetSpeed(3.0f);
    EXPECT_FLOAT_EQ(animation->material()->GetFloat("_Speed"), 3.0f);
    // Cells is a plain field, so the new count gets to the material through the OnEnable caused by
    // switching the component off and on.
    animation->Cells = 4;
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_FLOAT_EQ(animation->material()->GetFloat("_Cells"), 4.0f);
}

}  // namespace
