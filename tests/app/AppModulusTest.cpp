// The game modules that start and stop together: pause and resume before they start, one
// start, and the release order.
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/audio/AppAudioListenerWidget.h"
#include "resources/audio/AppAudioWidget.h"
#include "support/GameSideFixture.h"
#include "ui/RenderTextureCamera.h"
#include "ui/UIRenderTextureCameraPool.h"

namespace noxtest {
namespace {

class AppModulusTest : public GameSideTest {};

TEST_F(AppModulusTest, PauseAndResumeBeforeTheModulesStartDoNothingAndReleaseIsOrdered) {
    AppModulus::OnAppPause();
    AppModulus::OnAppResume();
    // The static pause and resume calls must not create the network module as a side effect.
    EXPECT_EQ(AppNet::Instance(), nullptr);

    EXPECT_EQ(AppModulus::Instance(), nullptr);
    AppModulus::initilize();
    AppModulus* first = AppModulus::Instance();
    ASSERT_NE(first, nullptr);
    // The second start keeps the instance. The step list checked below covers both calls and names
    // each step once, so the repeat ran none of them.
    AppModulus::initilize();
    EXPECT_EQ(AppModulus::Instance(), first);
    ASSERT_NE(AppAudioWidget::Instance(), nullptr);
    EXPECT_EQ(AppAudioWidget::Instance()->transform()->Find(AppAudioListenerWidget::ConstAudioListenerName),
              AppAudioListenerWidget::Instance()->transform());  // the listener sits on the player
    EXPECT_EQ(steps, (std::vector<std::string>{"UIExtend.initilize", "NaviHandler.initilize", "AppNet.initilize",
                                               "AppAudioWidget.initilize"}));
    // Made by hand so that the release finds a canvas to destroy, which adds the last step of the
    // list below.
    engine::GameObject::Create("Canvas(Clone)");
    steps.clear();
    AppModulus::Release();
    EXPECT_EQ(steps, (std::vector<std::string>{"AppUIExtend.Release", "NaviHandler.Release", "AppNet.Release",
                                               "AppAudioWidget.Release", "AppAudioListenerWidget.Release",
                                               "EffectMgr.Release", "EntityMgr.Roles.RemoveAll",
                                               "StaticEntityMgr.Roles.RemoveAll", "PlayerCameraWidget.Release",
                                               "NpcCameraWidget.ReleaseRes", "ShadowWidget.Release",
                                               "Canvas(Clone) destroyed"}));
    // A frame passes before the lookups by name, giving the destroyed objects time to leave the
    // scene.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Canvas(Clone)"), nullptr);
    EXPECT_EQ(NaviHandler::Current(), nullptr);
    EXPECT_EQ(AppModulus::Instance(), nullptr);
    EXPECT_EQ(AppAudioWidget::Instance(), nullptr);
    EXPECT_EQ(AppAudioListenerWidget::Existing(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(AppAudioWidget::ConstAudioName), nullptr);
    AppModulus::Release();  // nothing left
    // Still the 12 steps of the first release: the second one added none.
    EXPECT_EQ(steps.size(), 12u);
}

TEST_F(AppModulusTest, TheUIResourcesMinuteSweepDropsTheFreeModelCameras) {
    using Pool = VelaUI::UIRenderTextureCameraPool;
    InitServices();
    AppModulus::initilize();
    std::vector<engine::Ref<VelaUI::RenderTextureCamera>> cameras;
    // All three are borrowed before any is returned, so the pool cannot hand out the same camera
    // twice.
    for (int i = 0; i < 3; ++i) cameras.push_back(Pool::getModelCamera());
    for (const auto& c : cameras) Pool::release(c.get());
    Frames(1);
    EXPECT_EQ(Pool::pools().size(), 3u);
    // 61 simulated seconds carry the clock past the one-minute sweep; the check before it shows
    // that released cameras stay pooled until then.
    engine->clock().AdvanceSimulated(61);
    Frames(2);
    ASSERT_EQ(Pool::pools().size(), 1u);
    // The sweep keeps one free camera, here the last one released.
    EXPECT_EQ(Pool::pools()[0].get(), cameras[2].get());
    // The vector still holds these references, but they test false once the sweep has destroyed
    // their cameras.
    EXPECT_FALSE(cameras[0]);
    EXPECT_FALSE(cameras[1]);
}

TEST_F(AppModulusTest, TheNetworkTakesTheFrameCheckConstantsFromThePackagedConfiguration) {
    // An empty expected value means the defaults of FrameCheckConfig. A missing resource gives
    // them silently, while a zero modulus or text that is not JSON gives them with one logged
    // error.
    struct Case {
        const char* json;  // nullptr: no resource
        VelaNet::FrameCheckConfig expected;
        bool error;
    } cases[] = {
        {R"({"checkMultiplier": 48271, "checkIncrement": 11, "checkModulus": 97})", {48271, 11, 97}, false},
        {nullptr, {}, false},
        {R"({"checkModulus": 0})", {}, true},
        {"not json", {}, true},
    };
    for (const Case& c : cases) {
        // Removes the file left by the previous case; otherwise the case without a resource would
        // read the first case's 48271, 11 and 97.
        std::filesystem::remove(engine::Resources::Folder() + "/config/netcheck.json");
        if (c.json) WriteResource("config/netcheck.json", c.json);
        // Cleared per case, so that an error logged by one case is not counted in the next.
        log.clear();
        AppModulus::initilize();
        const VelaNet::FrameCheckConfig& got = AppNet::Instance()->checkConfig();
        EXPECT_EQ(got.multiplier, c.expected.multiplier) << (c.json ? c.json : "none");
        EXPECT_EQ(got.increment, c.expected.increment);
        EXPECT_EQ(got.modulus, c.expected.modulus);
        // Only the frame check's own errors: the other modules start here without settings.
        int errors = 0;
        // The prefix picks out the errors that matter, and the exact count also catches one being
        // logged twice.
        for (const engine::LogEntry& e : log)
            if (e.type == engine::LogType::Error && e.message.starts_with("AppModulus: ")) ++errors;
        EXPECT_EQ(errors, c.error ? 1 : 0) << (c.json ? c.json : "none");
        // The modules must stop before the next case, since starting them while they run keeps the
        // old instance and its constants. Unloading unused assets then lets the next case load its
        // own file instead of a cached copy.
        AppModulus::Release();
        engine::Resources::UnloadUnusedAssets();
    }
}

}  // namespace
}  // namespace noxtest
