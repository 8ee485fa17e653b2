// The game loading screen built from the demo's template: the start-up fraction, the bar and
// percentage, tips and the warning box, close and reopen, the handlers it removes, and a
// missing template.
#include "core/loading/LoadingAgent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/events/BaseObject.h"
#include "core/events/LoadingCmd.h"
#include "core/events/VelaEventTrigger.h"
#include "core/loading/InitGameLoadingHandler.h"
#include "core/loading/LoadingExtend.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "support/ServiceFixture.h"

namespace {

using VelaEvent::EventData;

// Each test gets its own dispatcher and resource folder, but LoadingAgent is reached through
// static calls, so it has to be released between tests. The helpers below read the screen through
// the agent's current instance and need Start to have run.
class LoadingAgentTest : public coretest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        VelaEvent::VelaEventTrigger::Initilize();
        engine::RegisterBuiltinComponents();  // the template's widgets are built by type name
        InitGameLoadingHandler::LoadingListener::Reset();
    }
    // The agent goes first, while the services and the dispatcher its handlers sit on are still
    // there. A test that has already released it does no harm, since a second Release does
    // nothing.
    void ReleaseServices() override {
        LoadingAgent::Release();
        ServiceTest::ReleaseServices();
    }
    // The demo's template under the given folder of the packaged resources.
    void PutTemplate(const std::string& folder) {
        const auto to = root / "package" / "Resources" / folder / "update.prefab";
        // copy_file doesn't create folders, and it fails if the target exists, so a test can fill
        // a given folder once.
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NOX_SOURCE_DIR) / "demo/Resources/games/default/update.prefab", to);
    }
    void Start(const std::string& appTag = "demo", const std::string& channel = "c1") {
        LoadingAgent::initilize(Source(), appTag, channel);
        // A fatal assertion in a helper leaves the helper alone; the test body carries on after
        // it.
        ASSERT_NE(LoadingAgent::Instance(), nullptr);
    }
    // The agent receives a function rather than a pointer, so it can ask again later and learn
    // that the dispatcher has gone by getting null.
    LoadingAgent::DispatcherSource Source() {
        return [this]() -> VelaEvent::EventTable* { return &dispatcher; };
    }
    LoadingAgent::LoadingUI& ui() { return LoadingAgent::Instance()->ui(); }
    float bar() { return ui().bar()->value(); }
    std::string percent() { return ui().percentText()->text(); }
    std::string tips() { return ui().tipsText()->text(); }
    bool warningShown() { return ui().warningBox()->activeSelf(); }
    // One frame is run after the dispatch, so checks that follow see the screen as it is after an
    // update.
    void Send(const std::string& name, EventData args) {
        dispatcher.Dispatch(name, std::move(args));
        Frames(1);
    }
    // Presses the button through its click handler instead of simulating input. The path is that
    // of the template's hierarchy, so renaming a node there breaks this helper.
    void ClickWarningButton() {
        engine::Transform* t = ui().warningBox()->transform()->Find("bg/btnGrid/wBtn");
        ASSERT_NE(t, nullptr);
        engine::PointerEventData e;
        t->gameObject()->GetComponent<engine::Button>()->OnPointerClick(e);
    }

    VelaEvent::BaseObject dispatcher;
};

TEST_F(LoadingAgentTest, FindsTheTemplateOnTheFirstRootThatHasOneAndHidesTheWarning) {
    PutTemplate("games/default");
    PutTemplate("games/demo");
    Start();
    engine::GameObject* screen = ui().screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), LoadingAgent::ScreenName);
    EXPECT_TRUE(screen->dontDestroyOnLoad());
    // The bar has a floor of 0.024 while the label shows the real value, so at the start they
    // differ on purpose.
    EXPECT_FLOAT_EQ(bar(), 0.024f);
    EXPECT_EQ(percent(), "0%");
    EXPECT_FALSE(warningShown());
    // The background is centred, 1024 x 512, scaled to the reference width (1280 / 1024).
    engine::Image* back = ui().backImage();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->gameObject()->transform()->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(back->gameObject()->transform()->localPosition().y, 25.0f);
    LoadingAgent::initilize(Source(), "other", "x");  // a second call does nothing
    EXPECT_EQ(ui().screen(), screen);
}

// A stage report is turned into an overall fraction, the stage's base plus its share of the
// progress, while RefreshLoading takes the overall fraction directly.
TEST_F(LoadingAgentTest, StartUpStagesAndRawProgressShowBarAndPercentage) {
    PutTemplate("games/default");
    Start();
    struct Case {
        int32_t state;
        float progress;
        float wantBar;
        const char* wantPercent;
    };
    // The inner stages weigh 0.2, so state 4 at 0.5 gives 0.8 + 0.2 x 0.5 = 0.9. The last case
    // goes backwards, which shows that the bar is not held at its highest value.
    const std::vector<Case> cases{
        {2, 0.5f, 0.5f, "50%"},    // 0.4 + 0.2 x 0.5
        {4, 0.5f, 0.9f, "90%"},    // the last stage: 0.8 + 0.1
        {9, 0.05f, 0.85f, "85%"},  // outside 0..4: on the last base (0.8), weight 1
        {0, 0.25f, 0.05f, "5%"},   // back to the first stage's base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        InitGameLoadingHandler::Progress(c.state, c.progress, "");
        // The expected values are sums of rounded floats, so a small tolerance is needed.
        EXPECT_NEAR(bar(), c.wantBar, 1e-5);
        EXPECT_EQ(percent(), c.wantPercent);
    }
    // Shown as given: the bar never below 0.024, the label truncated toward zero.
    const std::vector<std::pair<float, const char*>> raw{{0.01f, "1%"}, {0.999f, "99%"}, {0.0f, "0%"}, {1.0f, "100%"}};
    for (const auto& [p, want] : raw) {
        SCOPED_TRACE(p);
        LoadingAgent::RefreshLoading(p, "");
        // For 0.01 the bar stays at 0.024 but the label reads 1%: the floor applies to the bar
        // alone.
        EXPECT_FLOAT_EQ(bar(), std::max(p, 0.024f));
        EXPECT_EQ(percent(), want);
    }
    EXPECT_TRUE(LoadingExtend::IsActive());
    LoadingExtend::InitLuaStateRefresh(0.5f, "scripts");  // the scripts' stage: 0.9
    EXPECT_NEAR(bar(), 0.9f, 1e-5);
    EXPECT_EQ(tips(), "scripts");
}

TEST_F(LoadingAgentTest, ProgressEventsReadTheLastNumberOfEitherKindAndTheLastText) {
    PutTemplate("games/default");
    Start();
    // The integer 1 is the fraction 1.0, hence 100% and not 1%.
    Send(LoadingCmd::Loading_Progress, EventData{int32_t{1}, std::string("start")});
    EXPECT_EQ(percent(), "100%");  // an integer counts as its value
    EXPECT_EQ(tips(), "start");
    // Later values replace earlier ones of the same kind: 0.75 wins over 0.25 and "b" over "a".
    Send(LoadingCmd::Loading_Progress, EventData{0.25, std::string("a"), 0.75, std::string("b")});
    EXPECT_EQ(percent(), "75%");
    EXPECT_EQ(tips(), "b");
    Send(LoadingCmd::Loading_Progress, EventData{});  // nothing: 0, tips kept
    EXPECT_FLOAT_EQ(bar(), 0.024f);
    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(tips(), "b");
}

TEST_F(LoadingAgentTest, TipsHideTheWarningAndSetTipsDoesNot) {
    PutTemplate("games/default");
    Start();
    int ran = 0;
    LoadingAction action([&] { ++ran; });
    // The Variant carries the address of action, a local object, so action is declared in the test
    // body and stays alive through the clicks and checks.
    Send(LoadingCmd::Loading_Warning, EventData{std::string("disk full"), engine::Variant(&action)});
    EXPECT_TRUE(warningShown());
    EXPECT_EQ(ui().warningTips()->text(), "disk full");
    // The direct call changes the text and leaves the warning up; the Loading_Tips event below
    // changes the text and also hides the box.
    LoadingAgent::setLoadingTips("quiet");
    EXPECT_TRUE(warningShown());
    EXPECT_EQ(tips(), "quiet");
    Send(LoadingCmd::Loading_Tips, EventData{std::string("loud")});
    EXPECT_FALSE(warningShown());
    EXPECT_EQ(tips(), "loud");
    // Hiding the box through a tip is not a click, so the stored action must not run.
    EXPECT_EQ(ran, 0);
}

TEST_F(LoadingAgentTest, TheWarningButtonRunsTheStoredActionOnceAndHidesTheBox) {
    PutTemplate("games/default");
    Start();
    int ran = 0;
    LoadingAction action([&] { ++ran; });
    Send(LoadingCmd::Loading_Warning, EventData{std::string("retry?"), engine::Variant(&action)});
    ClickWarningButton();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(warningShown());
    // The action is dropped with the click, so it can't run again for a later warning.
    EXPECT_FALSE(ui().hasWarningAction());
    // Without an action: the click only hides the box.
    Send(LoadingCmd::Loading_Warning, EventData{std::string("notice")});
    EXPECT_TRUE(warningShown());
    ClickWarningButton();
    // Still 1: the second warning came without an action and must not fall back on the first one.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(warningShown());
}

TEST_F(LoadingAgentTest, CloseThenTheNextProgressShowsTheScreenWithTheBarReset) {
    PutTemplate("games/default");
    Start();
    LoadingAgent::RefreshLoading(0.8f, "almost");
    EXPECT_TRUE(LoadingAgent::IsActive());
    Send(LoadingCmd::Loading_Close, EventData{});
    EXPECT_FALSE(LoadingAgent::IsActive());
    // Closing resets bar, label and tips at once, so the old 80% can't flash up when the screen is
    // shown again.
    EXPECT_FLOAT_EQ(bar(), 0.024f);
    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(tips(), "");
    std::vector<float> seen;
    // Added after the close, so it records just the changes made while the screen comes back. A
    // jump through 0.8 would appear in seen.
    ui().bar()->AddValueChanged([&](float v) { seen.push_back(v); });
    LoadingAgent::RefreshLoading(0.3f, "");
    EXPECT_TRUE(LoadingAgent::IsActive());
    // Activation resets the bar to its floor (no change from 0.024), then the new value shows.
    EXPECT_EQ(seen, (std::vector<float>{0.3f}));
    EXPECT_EQ(percent(), "30%");
    // The handler refers to seen, which ends with this test body, while the bar lives on until the
    // agent is released.
    ui().bar()->RemoveAllValueChanged();
}

TEST_F(LoadingAgentTest, BackgroundSpriteByNameFromTheSameRoots) {
    PutTemplate("games/default");
    // The sprite lies under games/demo and the template under games/default, so the lookup must go
    // through the roots again and not stay in the template's folder.
    const auto sprite = root / "package" / "Resources" / "games" / "demo" / "night.sprite";
    std::filesystem::create_directories(sprite.parent_path());
    std::ofstream(sprite) << R"({"rect": [0, 0, 4, 4]})";
    Start();
    LoadingExtend::setLoadingBackImg("night");
    ASSERT_NE(ui().backImage()->sprite(), nullptr);
    EXPECT_EQ(ui().backImage()->sprite()->name(), "night");
    LoadingExtend::setLoadingBackImg("missing");  // logged, the image keeps its sprite
    EXPECT_EQ(ui().backImage()->sprite()->name(), "night");
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "missing"));
}

TEST_F(LoadingAgentTest, ReleaseRemovesOnlyItsOwnHandlersAndDestroysTheScreen) {
    PutTemplate("games/default");
    Start();
    int others = 0;
    dispatcher.AddListener(LoadingCmd::Loading_Progress, [&](const VelaEvent::TriggerEventArgs&) { ++others; });
    // Two listeners: the agent's and the one added here. After the release, just the latter may
    // remain.
    EXPECT_EQ(dispatcher.Trigger().ListenerCount(LoadingCmd::Loading_Progress), 2u);
    // A Ref turns false once its object is destroyed, so it can be tested after the release, where
    // a raw pointer could not.
    engine::Ref<engine::GameObject> screen = ui().screen();
    LoadingAgent::Release();
    // The frame lets the destruction take effect before the Ref is checked.
    Frames(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(LoadingAgent::Instance(), nullptr);
    for (const std::string& name : {LoadingCmd::Loading_Tips, LoadingCmd::Loading_Close, LoadingCmd::Loading_Warning})
        EXPECT_EQ(dispatcher.Trigger().ListenerCount(name), 0u) << name;
    // Sent with the agent gone: the outside listener counts it once, and nothing may reach for the
    // destroyed screen.
    Send(LoadingCmd::Loading_Progress, EventData{0.5});
    EXPECT_EQ(others, 1);
    LoadingAgent::Release();  // again: nothing
}

TEST_F(LoadingAgentTest, ReleaseAfterTheDispatcherIsGoneStillDisposesTheScreen) {
    PutTemplate("games/default");
    auto table = std::make_unique<VelaEvent::BaseObject>();
    // The lambda refers to the local pointer table, so after table.reset() it returns null instead
    // of a stale address.
    LoadingAgent::initilize([&]() -> VelaEvent::EventTable* { return table.get(); }, "demo", "c1");
    EXPECT_EQ(table->Trigger().ListenerCount(LoadingCmd::Loading_Close), 1u);
    engine::Ref<engine::GameObject> screen = LoadingAgent::Instance()->ui().screen();
    table.reset();
    // With null from the source there are no handlers to remove, and Release must still go on to
    // destroy the screen.
    LoadingAgent::Release();
    Frames(1);
    EXPECT_FALSE(screen);
}

TEST_F(LoadingAgentTest, WithoutATemplateEveryOperationDoesNothing) {
    // No template was put in place, yet Start requires an instance: the agent exists and merely
    // has no screen.
    Start();
    EXPECT_EQ(ui().screen(), nullptr);
    LoadingExtend::ShowLoading(true);
    LoadingExtend::RefreshLoading(0.5f, "x");
    LoadingExtend::setLoadingTip("x");
    LoadingExtend::setLoadingBackImg("x");
    LoadingExtend::ShowCloudImg(true);
    Send(LoadingCmd::Loading_Warning, EventData{std::string("w")});
    Send(LoadingCmd::Loading_Tips, EventData{std::string("t")});
    // ShowLoading(true) and a progress report came before this, so without a screen neither can
    // make the agent active.
    EXPECT_FALSE(LoadingExtend::IsActive());
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(LoadingAgentTest, AnExistingScreenObjectIsUsedInsteadOfTheTemplate) {
    PutTemplate("games/default");
    // Created before Start, because the agent looks for an object of this name when it is
    // initialised.
    engine::GameObject* existing = engine::GameObject::Create(LoadingAgent::ScreenName);
    Start();
    EXPECT_EQ(ui().screen(), existing);
    EXPECT_EQ(ui().bar(), nullptr);  // its parts are missing: operations on them do nothing
    LoadingAgent::RefreshLoading(0.5f, "t");
    // Being active depends on the screen object itself, not on its bar or texts, which are absent
    // here.
    EXPECT_TRUE(LoadingAgent::IsActive());
}

}  // namespace
