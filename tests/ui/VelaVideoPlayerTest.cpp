// The scripts' video player: locations joined onto the streaming assets, defaults without a
// player, the render texture's life (a second createRT keeps the object, Dispose gives it back),
// the refused skipOnDrop, handlers that never reach a player, and the Lua surface (handlers
// called in event order, a failing one logged, their references released at Dispose).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/UILuaTypes.h"
#include "ui/VelaVideoPlayer.h"

namespace noxtest {
namespace {

using engine::RenderTexture;
using VelaUI::VelaVideoPlayer;

// Runs the video player control on an engine whose streaming assets hold one small clip
// description. A control made with Create has its engine player, image and render texture at once,
// while one added as a bare component has none until init. Tests set properties or handlers, let
// frames pass so that the player raises its events, and then compare the control, the engine's
// player and the count of temporary textures. Dispose is the turning point in most of them:
// afterwards the control answers with defaults, while the engine's player stays on the object.
class VelaVideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("video");
        const auto dir = root / "package" / "assets" / "video";
        std::filesystem::create_directories(dir);
        // The clip lasts nine frames, a number the Lua test uses to decide how long to run. The
        // relative url "video/intro.video" leads to this file through the streaming assets.
        std::ofstream(dir / "intro.video") << R"({"frameCount": 9, "frameRate": 30})";
    }
    engine::GameObject* go = nullptr;
};

TEST_F(VelaVideoPlayerTest, AUrlIsJoinedOntoTheStreamingAssetsUnlessItIsAbsoluteOrHasAScheme) {
    VelaVideoPlayer* v = VelaVideoPlayer::Create(go);
    const std::string assets = engine::Application::streamingAssetsPath();
    // rfind with position 0 can match at index 0 alone, so this is a prefix test. It matters
    // because the expected locations below are built from this string.
    ASSERT_EQ(assets.rfind("jar:file://", 0), 0u);
    const struct {
        std::string text;
        std::string location;
    } cases[] = {
        {"video/intro.video", assets + "/video/intro.video"},
        {"/sdcard/movies/a.video", "/sdcard/movies/a.video"},
        {"https://cdn.example/a.mp4", "https://cdn.example/a.mp4"},
        {"file:///data/a.video", "file:///data/a.video"},
        {"jar:file:///x.apk!/assets/a.video", "jar:file:///x.apk!/assets/a.video"},
        {"C:video.mp4", assets + "/C:video.mp4"},
    };
    for (const auto& c : cases) {
        // url() gives back the joined location and not the text that was set.
        v->setUrl(c.text);
        EXPECT_EQ(v->url(), c.location) << c.text;
    }
}

TEST_F(VelaVideoPlayerTest, WithoutAPlayerReadsGiveTheDefaultsAndEverythingElseIsIgnored) {
    // AddComponent without Create leaves the control uninitialised, so the object has no engine
    // player yet.
    auto* uninitialised = go->AddComponent<VelaVideoPlayer>();
    int called = 0;
    uninitialised->addStarted([&](engine::VideoPlayer*) { ++called; });  // before init: not recorded
    EXPECT_EQ(uninitialised->recordedHandlers(), 0u);
    EXPECT_EQ(go->GetComponent<engine::VideoPlayer>(), nullptr);

    VelaVideoPlayer* disposed = VelaVideoPlayer::Create(engine::GameObject::Create("other"));
    // Both values differ from the defaults checked below (1.0 and 4), so a read that still reached
    // the engine's player after Dispose would be noticed.
    disposed->setPlaybackSpeed(2);
    disposed->setRenderMode(2);
    disposed->Dispose();
    for (VelaVideoPlayer* v : {uninitialised, disposed}) {
        // The writes come before the reads, so the defaults below also prove that the url, the
        // looping flag and Play were dropped and not kept for later.
        v->setUrl("video/intro.video");
        v->setIsLooping(true);
        v->Play();
        EXPECT_EQ(v->playbackSpeed(), 1.0f);
        EXPECT_EQ(v->renderMode(), 4);
        EXPECT_EQ(v->targetCameraAlpha(), 1.0f);
        EXPECT_EQ(v->aspectRatio(), 0);
        EXPECT_EQ(v->audioOutputMode(), 0);
        EXPECT_EQ(v->source(), 0);
        EXPECT_EQ(v->url(), "");
        EXPECT_EQ(v->targetMaterialProperty(), "");
        EXPECT_EQ(v->frameCount(), 0u);
        EXPECT_EQ(v->frameRate(), 0.0f);
        EXPECT_EQ(v->time(), 0.0);
        // One expectation covers eight flags: a single true among them makes it fail, without
        // telling which.
        EXPECT_FALSE(v->isLooping() || v->isPlaying() || v->isPrepared() || v->canSetTime() || v->canSetSkipOnDrop() ||
                     v->playOnAwake() || v->skipOnDrop() || v->waitForFirstFrame());
        EXPECT_EQ(v->clip(), nullptr);
        EXPECT_EQ(v->texture(), nullptr);
        EXPECT_EQ(v->targetTexture(), nullptr);
        EXPECT_EQ(v->targetCamera(), nullptr);
        EXPECT_EQ(v->targetMaterialRenderer(), nullptr);
    }
    // The engine's player stays on the disposed control's object, untouched since.
    engine::VideoPlayer* left = disposed->gameObject()->GetComponent<engine::VideoPlayer>();
    // Speed 2 was set before Dispose and is still there, while the looping flag set after it did
    // not arrive.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->playbackSpeed(), 2.0f);
    EXPECT_FALSE(left->isLooping());

    // init comes later: the early handler was never recorded, so it never runs.
    uninitialised->init();
    // The clip has three frames and three frames are run, so the player has something to raise
    // events about; called must still be 0.
    uninitialised->setClip(std::make_shared<engine::VideoClip>("c", 3, 30.0));
    uninitialised->Play();
    Frames(3);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(uninitialised->player()->handlerCount(), 0u);
}

TEST_F(VelaVideoPlayerTest, TheTextureIsKeptByASecondCreateRTAndGivenBackAtDispose) {
    VelaVideoPlayer* v = VelaVideoPlayer::Create(go);
    auto* image = go->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->raycastTarget());
    // This shared pointer is held to the end of the test. The in-use count still falls to 0 at
    // Dispose, so that count follows the giving back and not the last reference.
    std::shared_ptr<RenderTexture> rt = v->texture2Render();
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->width(), 1280);
    EXPECT_EQ(rt->height(), 720);
    EXPECT_EQ(rt->depth(), 16);
    EXPECT_EQ(v->targetTexture(), rt);
    EXPECT_EQ(image->renderTexture(), rt);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);

    // The second createRT keeps the object but moves its contents generation on by one, so what
    // was drawn before is gone. The in-use count stays at 1, which shows that no second texture
    // was taken.
    const int64_t generation = rt->contentsGeneration();
    v->createRT();
    EXPECT_EQ(v->texture2Render(), rt);
    EXPECT_EQ(rt->contentsGeneration(), generation + 1);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);

    // The material and the handler are set so that Dispose has something to clear on the image and
    // on the player.
    image->SetMaterial(std::make_shared<engine::Material>("UI/Default"));
    v->addStarted([](engine::VideoPlayer*) {});
    v->Dispose();
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    EXPECT_EQ(image->renderTexture(), nullptr);
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::VideoPlayer>()->targetTexture(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::VideoPlayer>()->handlerCount(), 0u);
    EXPECT_FALSE(v->initialised());
    // Giving the texture back twice would upset the count or log a warning; both are checked after
    // this call.
    v->Dispose();  // nothing more
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 0);

    // Destroying a live control's object gives its texture back too.
    VelaVideoPlayer* other = VelaVideoPlayer::Create(engine::GameObject::Create("other"));
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);
    // No Dispose is called here: destroying the object has to be enough. The check waits one frame
    // after Destroy.
    engine::Object::Destroy(other->gameObject());
    Frames(1);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

TEST_F(VelaVideoPlayerTest, ARefusedSkipOnDropIsLoggedAndChangesNothing) {
    VelaVideoPlayer* v = VelaVideoPlayer::Create(go);
    // While the device allows it, the value is first brought to false, so the refused true below
    // would be visible if it got through.
    v->setSkipOnDrop(false);
    EXPECT_FALSE(v->skipOnDrop());
    engine->device().videoCanSetSkipOnDrop = false;
    v->setSkipOnDrop(true);
    EXPECT_FALSE(v->skipOnDrop());
    EXPECT_TRUE(HasLog(engine::LogType::Error, VelaVideoPlayer::kSkipOnDropRefused));
    // The number is outside the accepted modes, so the previous mode stays and the log entry names
    // the property.
    v->setRenderMode(9);  // not a render mode: logged, kept
    EXPECT_NE(v->renderMode(), 9);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "renderMode"));
}

TEST_F(VelaVideoPlayerTest, AfterDisposeTheEventsReachNoHandler) {
    VelaVideoPlayer* v = VelaVideoPlayer::Create(go);
    int calls = 0;
    const auto count = [&](engine::VideoPlayer*) { ++calls; };
    v->addPrepareCompleted(count);
    // Handlers are not compared with one another: adding the same one twice counts twice. Two for
    // prepare, one each for start, loop and error make the 5 recorded, and one Prepare brings
    // calls to 2.
    v->addPrepareCompleted(count);  // twice: subscribed twice
    v->addStarted(count);
    v->addLoopPointReached(count);
    v->addErroeEeceived([&](engine::VideoPlayer*, const std::string&) { ++calls; });
    EXPECT_EQ(v->recordedHandlers(), 5u);
    // The engine's player is fetched before Dispose, so the test can go on driving it when the
    // control has let go of it.
    engine::VideoPlayer* player = v->player();
    player->SetClip(std::make_shared<engine::VideoClip>("c", 2, 30.0));
    player->Prepare();
    Frames(1);
    EXPECT_EQ(calls, 2);
    v->Dispose();
    EXPECT_EQ(v->recordedHandlers(), 0u);
    // Playing the clip and then a url that does not exist gives the player reason to raise its
    // start, loop and error events; calls stays at the 2 from before.
    player->Play();
    player->SetSource(engine::VideoSource::Url);
    player->SetUrl("/nowhere.video");
    player->Play();
    Frames(4);
    EXPECT_EQ(calls, 2);
}

class VelaVideoPlayerLuaTest : public VelaVideoPlayerTest {
protected:
    void SetUp() override {
        VelaVideoPlayerTest::SetUp();
        VelaUI::BindUILuaTypes(state.L());
        LuaBind::Push(state.L(), go);
        lua_setglobal(state.L(), "go");
    }
    bool Run(const char* code) { return state.DoString(code); }
    template <class T>
    T Eval(const std::string& expr) {
        // An expression that gives no value comes back as T{}, that is false, 0 or "". A check
        // that expects such a value cannot tell the two apart, so most checks below expect
        // something else.
        return EvalLua<T>(state.L(), expr).value_or(T{});
    }
    LuaBind::LuaState state;
};

TEST_F(VelaVideoPlayerLuaTest, LuaHandlersHearTheEventsInOrderAndGoAtDispose) {
    // weak has weak values: keep notes a handler there without keeping it alive, so an entry lasts
    // just as long as something else refers to the function. The first prepare handler fails on
    // purpose, to show that the second one still runs.
    ASSERT_TRUE(Run(R"(
        seen = {}
        weak = setmetatable({}, {__mode = "v"})
        local function keep(i, f) weak[i] = f return f end
        v = VelaUI.VelaVideoPlayer.Create(go)
        v.renderMode = 2
        v.source = 1
        v.url = "video/intro.video"
        v:addPrepareCompleted(keep(1, function(p) error("handler broke") end))
        v:addPrepareCompleted(keep(2, function(p) seen[#seen + 1] = "prepared " .. p.frameCount end))
        v:addStarted(keep(3, function(p) seen[#seen + 1] = "started" end))
        v:addLoopPointReached(keep(4, function(p) seen[#seen + 1] = "loop" end))
        v:addErroeEeceived(keep(5, function(p, message) seen[#seen + 1] = message end))
        v:Play()
    )"));
    // Nine frames for the clip itself and two more around it, enough to reach the loop point. The
    // player is then still prepared but no longer playing.
    Frames(2 + 9);
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ',')"), "prepared 9,started,loop");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "handler broke"));
    EXPECT_EQ(Eval<bool>("v.isPrepared and not v.isPlaying and v.texture ~= nil and v.texture.width == 1280"), true);
    EXPECT_EQ(Eval<bool>("v.targetTexture == v.texture and v.frameRate == 30 and v.canSetTime"), true);

    ASSERT_TRUE(Run(R"(
        v.url = "video/missing.video"
        v:Play()
    )"));
    // The file is absent from the streaming assets, so the error handler adds a message to seen,
    // and that message must name the file.
    Frames(1);
    EXPECT_NE(Eval<std::string>("seen[#seen]").find("missing.video"), std::string::npos);

    // The script dropped its own references to the handlers, so entries that survive a full
    // collection are held by the control.
    ASSERT_TRUE(Run("collectgarbage() collectgarbage()"));
    EXPECT_EQ(Eval<bool>("weak[1] ~= nil and weak[5] ~= nil"), true);
    // After Dispose the same collection must empty the table. This catches a Lua reference that
    // the control forgot to release.
    ASSERT_TRUE(Run("v:Dispose() collectgarbage() collectgarbage()"));
    EXPECT_EQ(Eval<bool>("next(weak) == nil"), true);
    EXPECT_EQ(Eval<double>("v.playbackSpeed"), 1.0);
    EXPECT_EQ(Eval<int>("v.renderMode"), 4);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

}  // namespace
}  // namespace noxtest
