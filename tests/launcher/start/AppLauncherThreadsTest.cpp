// The launcher component on a real engine: its start-up order, the event reports sent to a
// loopback server, and the hand-over with "_App" when no update is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/data/JsonValue.h"
#include "core/debug/TraceFrame.h"
#include "core/io/FileUtils.h"
#include "launcher/LauncherTypes.h"
#include "launcher/loading/LoadingAgent.h"
#include "launcher/sdk/SDKExtensions.h"
#include "launcher/sdk/SDKTools.h"
#include "launcher/setting/LauncherSettingsFixture.h"
#include "launcher/start/AppLauncher.h"
#include "launcher/start/UpLogToBackground.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "net/HttpClientMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenManager.h"
#include "sdk/SDKAgentService.h"
#include "support/LoopbackHttpServer.h"

namespace {

using VelaLauncher::AppLauncher;

// Launches the component on a test engine and records what it does: `steps` takes the announced
// steps plus the hand-over, and `reports` takes the bodies posted to the loopback server. The
// tests run frames until the record they wait for is there.
class AppLauncherThreads : public noxtest::LauncherSettingsTest {
protected:
    void SetUp() override {
        LauncherSettingsTest::SetUp();
        engine::RegisterBuiltinComponents();  // the template's widgets are built by type name
        VelaLauncher::RegisterLauncherComponents();
        // The handler runs on a thread of the HTTP server while the test body reads the reports,
        // hence the lock. The route is registered before the server starts.
        server.server().Post("/uplog", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            reports.push_back(req.body);
            res.set_content("", "text/plain");
        });
        server.Start();
        AppLauncher::SetStepListener([this](std::string_view s) { steps.emplace_back(s); });
        // Takes the game's place at the hand-over. It reads app.json during the call itself, so
        // versions saved later than the hand-over would show up as missing text. A null app leaves
        // handedName empty, and the tests that wait for the name would then time out.
        AppLauncher::SetHandOver([this](engine::GameObject* app, VelaCommon::UI::Interface::IUIPluginFactory* factory) {
            steps.emplace_back("hand-over");
            handedName = app ? app->name() : "";
            handedFactory = factory != nullptr;
            versionsAtHandOver = Decoded(VelaCommon::Utils::FileUtils::LoadFile(UserFile("app.json")));
        });
    }
    // Both callbacks capture this fixture, so they are cleared before it goes away. The other
    // calls undo process-wide state, such as the failed-start flag and the agents, that would
    // otherwise carry over into the next test.
    void TearDown() override {
        AppLauncher::SetStepListener(nullptr);
        AppLauncher::SetHandOver(nullptr);
        AppLauncher::ResetStartFailed();
        VelaLauncher::Version::NoxUpdateAgent::Dispose();
        VelaLauncher::Loading::LoadingAgent::Release();
        VelaNet::HttpClientMgr::Release();
        VelaCommon::SDKAgent::SDKAgentService::Clear();
        VelaLauncher::SDK::SDKTools::GetInstance()->release();
        LauncherSettingsTest::TearDown();
    }
    // The packaged configurations with a report URL on the loopback server.
    void PackageWith(const std::string& extra) {
        // `extra` is pasted just before the closing brace, so it must be empty or begin with a
        // comma. It may repeat a key: one test adds needUpdate true after the false written here
        // and relies on the later value winning.
        Package(noxtest::kLaunchCfgJson,
                R"({"clientVersion":"1.0.0","resVersion":"1.0.3","needUpdate":false,"encryptKey":"k",)"
                R"("uplog_url":")" + server.Url("/uplog") + "\"" + extra + "}");
        WriteResource("games/default/update.prefab",
                      VelaCommon::Utils::FileUtils::LoadFile(std::string(NOX_SOURCE_DIR) +
                                                             "/demo/Resources/games/default/update.prefab"));
    }
    // The component starts inside AddComponent: the caller finds the object already renamed from
    // "Launcher" to "_App" without running a frame.
    AppLauncher* Launch() { return engine::GameObject::Create("Launcher")->AddComponent<AppLauncher>(); }
    // Hands out a copy made under the lock, so a caller can sort or compare it while the server
    // may still be adding reports.
    std::vector<std::string> Reports() {
        std::lock_guard lock(mutex);
        return reports;
    }

    noxtest::LoopbackHttpServer server;
    std::mutex mutex;
    std::vector<std::string> reports;  // guarded by mutex
    std::vector<std::string> steps;
    std::string handedName, versionsAtHandOver;
    bool handedFactory = false;
};

TEST_F(AppLauncherThreads, WithoutAnUpdateTheStartGoesStraightToTheHandOverOfAppWithTheVersionsSaved) {
    PackageWith("");
    AppLauncher* launcher = Launch();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->gameObject()->name(), "_App");
    EXPECT_TRUE(tween::TweenManager::Instance()->safeMode());
    EXPECT_EQ(tween::TweenManager::Instance()->tweenerCapacity(), 1000u);
    EXPECT_EQ(tween::TweenManager::Instance()->sequenceCapacity(), 200u);
    ASSERT_TRUE(RunFramesUntil([&] { return !handedName.empty(); }));
    const std::vector<std::string> expected = {
        "LaunchSetting.Initilize", "rename _App", "tweens safe mode, capacity 1000/200", "UpdateSetting.Initilize",
        "PlatformSetting.initilize", "SDKExtensions.Initialize", "LoadingAgent.Initilize",
        "UpLogToBackground.OnAppStart", "LoadingSimulation.Start", "NoxVersionAgent.CheckVersion",
        "UpLogToBackground.OnAppUpdate", "UpdateSetting.ChangeUpdateSetting", "simulation dropped",
        "LoadingAgent.Release", "NoxGameLaucher.Run", "hand-over"};
    // Comparing the whole list makes a missing, extra or reordered step fail. Saving the versions
    // is not a step of its own, which is why the text captured at the hand-over is checked below.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(handedName, "_App");
    EXPECT_TRUE(handedFactory);
    EXPECT_NE(versionsAtHandOver.find(R"("clientVersion":"1.0.0")"), std::string::npos) << versionsAtHandOver;
    EXPECT_NE(versionsAtHandOver.find(R"("resVersion":"1.0.3")"), std::string::npos) << versionsAtHandOver;
    EXPECT_EQ(launcher->simulation(), nullptr);
    EXPECT_EQ(VelaLauncher::Loading::LoadingAgent::Instance(), nullptr);
    // The screen object stays for the game's loading screen.
    EXPECT_NE(engine::GameObject::Find("_velaLoadingUI"), nullptr);

    // Both reports, plain JSON with their members in order (they travel side by side, so
    // they may arrive in either order).
    ASSERT_TRUE(RunFramesUntil([&] { return Reports().size() == 2; }));
    std::vector<std::string> got = Reports();
    // The two bodies differ first in the event digit, so sorting puts event 1 at index 0.
    std::sort(got.begin(), got.end());
    // The tail starts with the quote that closes the event value: {"event":"1 followed by
    // ","channelId":"7" and the rest gives the whole body.
    const std::string tail = R"(","channelId":"7","developTag":"dev-1","model":")" +
                             engine::SystemInfo::deviceModel() + R"(","childChannel":"0"})";
    EXPECT_EQ(got[0], R"({"event":"1)" + tail);
    EXPECT_EQ(got[1], R"({"event":"2)" + tail);
}

TEST_F(AppLauncherThreads, TheSimulatedProgressRunsUntilTheFirstRealReportWhichTheScreenShows) {
    // The request to update_url stays in Hold, so no answer arrives that could end the simulated
    // progress during the first frames. The 503 goes out only after the Release at the end of the
    // test.
    server.server().Post("/hold", [this](const httplib::Request&, httplib::Response& res) {
        server.Hold();
        res.status = 503;
    });
    PackageWith(R"(,"needUpdate":true,"update_url":")" + server.Url("/hold") + "\"");
    AppLauncher* launcher = Launch();
    Frames(3);
    ASSERT_NE(launcher->simulation(), nullptr);
    EXPECT_TRUE(launcher->simulation()->running());
    EXPECT_GT(launcher->simulation()->progressValue(), 0.0f);
    // The first real report drops the simulation within the call, and the screen shows its figures
    // without another frame: 0.3 becomes "30%".
    launcher->onPatchedProgresss(0.3f, "downloading");
    EXPECT_EQ(launcher->simulation(), nullptr);
    auto& ui = VelaLauncher::Loading::LoadingAgent::Instance()->ui();
    EXPECT_EQ(ui.percentText()->text(), "30%");
    EXPECT_EQ(ui.tipsText()->text(), "downloading");
    // Lets the waiting handler return, so it is not still blocked when the fixture is torn down.
    server.Release();
}

TEST_F(AppLauncherThreads, ADevelopConfigurationAddsTheDebugToolAndTheFrameTrace) {
    PackageWith(R"(,"isdevelop":true)");
    AppLauncher* launcher = Launch();
    Frames(1);
    // Only the presence of the step is checked; its place in the order is left open.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "develop tools"), steps.end());
    EXPECT_NE(launcher->gameObject()->GetComponent<TraceFrame>(), nullptr);
}

// PackageWith always writes an uplog_url, so this configuration is packaged directly.
TEST_F(AppLauncherThreads, AReportThatCannotGoOutIsLoggedAndTheStartGoesOn) {
    // No uplog_url: a warning. A server that is not there: the failed request is logged.
    Package(noxtest::kLaunchCfgJson, R"({"clientVersion":"1.0.0","resVersion":"1","needUpdate":false})");
    Launch();
    ASSERT_TRUE(RunFramesUntil([&] { return !handedName.empty(); }));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "the configuration has no uplog_url")) << "no report warning";
}

TEST_F(AppLauncherThreads, AReportToAServerThatIsNotThereIsLoggedAndTheStartGoesOn) {
    // Nothing is expected to listen on port 1 of the loopback, so the request fails instead of
    // waiting for an answer.
    Package(noxtest::kLaunchCfgJson,
            R"({"clientVersion":"1.0.0","resVersion":"1","needUpdate":false,"uplog_url":"http://127.0.0.1:1/uplog"})");
    Launch();
    ASSERT_TRUE(RunFramesUntil([&] { return !handedName.empty(); }));
    // The report travels apart from the start, so its failure may be logged only after the
    // hand-over and needs a wait of its own.
    EXPECT_TRUE(RunFramesUntil([&] { return HasLog(engine::LogType::Warning, "UpLogToBackground: the report was not taken"); }));
}

// Nothing is packaged here, so reading the settings is the only step announced. No later step and
// no hand-over may follow, and the failure stays readable in the static flag until TearDown resets
// it.
TEST_F(AppLauncherThreads, WithoutTheCoreConfigurationTheStartStopsAndSaysSo) {
    Launch();
    Frames(3);
    EXPECT_TRUE(AppLauncher::StartFailed());
    EXPECT_EQ(steps, std::vector<std::string>{"LaunchSetting.Initilize"});
    EXPECT_TRUE(handedName.empty());
}

// Builds the report text without launching the component, so the resource files and the SDK set-up
// are supplied by hand.
TEST_F(AppLauncherThreads, AReportValueHoldingAQuoteStaysOneValue) {
    WriteResource("Cfg/CoreCfg.json", noxtest::kLaunchCfgJson);
    WriteResource("config/platform_demo.json",
                  R"({"channel":"7","deviceId":"dev \"1\"","sdkTag":"","appTag":"demo"})");
    ASSERT_TRUE(StartLauncher());
    VelaLauncher::SDK::SDKExtensions::Initialize();
    const std::string text = VelaLauncher::UpLogToBackground::ReportText("1");
    const VelaJson::JsonValue parsed = VelaJson::Json::Deserialize(text);
    ASSERT_EQ(parsed.kind(), VelaJson::JsonValue::Kind::Dict) << text;
    // The count catches a quote that ends developTag early and turns its remainder into further
    // members: event, channelId, developTag, model and childChannel make five.
    ASSERT_EQ(parsed.AsDict().size(), 5u) << text;
    EXPECT_EQ(parsed.Find("developTag")->AsString(), "dev \"1\"") << text;
}

}  // namespace
