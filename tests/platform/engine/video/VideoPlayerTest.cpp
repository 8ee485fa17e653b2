// The headless video player: preparing on a later frame, started, frames on the engine clock,
// the loop point (looping or stopping), locations that name no video, and handlers removed or
// failing while an event is raised.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/video/VideoPlayer.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

using engine::VideoPlayer;

// Drives one VideoPlayer component through hand-stepped engine frames and checks which events it
// raises and in what order. SetUp attaches handlers that append to one shared list, so a test
// compares that list, or its last entry, after a batch of frames. Preparing takes a frame and
// starting takes another, so the tests step past both before they look at a position. The
// fixture's handlers are registered before those a test adds itself.
class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = engine::GameObject::Create("video")->AddComponent<VideoPlayer>();
        player->AddPrepareCompleted([this](VideoPlayer*) { events.push_back("prepared"); });
        player->AddStarted([this](VideoPlayer*) { events.push_back("started"); });
        // The frame is read inside the handler, so the entry shows where the player stands as the
        // event is raised: 5 when a six-frame clip stops, 0 when it has wrapped.
        player->AddLoopPointReached([this](VideoPlayer* p) { events.push_back("loop@" + std::to_string(p->frame())); });
        player->AddErrorReceived([this](VideoPlayer*, const std::string& m) { events.push_back("error:" + m); });
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = root / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path) << text;
        return path.string();
    }

    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, AClipPreparesOnALaterFrameThenPlaysToItsLoopPoint) {
    player->SetClip(std::make_shared<engine::VideoClip>("intro", 6, 30.0));  // 0.2 s
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->canSetTime());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared"}));
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    Frames(1);
    EXPECT_EQ(events.back(), "started");
    // Starting uses up a frame of its own that shows no picture yet, so the index is still -1; the
    // next three steps bring it to 3.
    EXPECT_EQ(player->frame(), -1);
    Frames(3);
    EXPECT_EQ(player->frame(), 3);
    Frames(3);
    // Six frames have the indices 0 to 5, so the stopped clip rests on 5 while its time stands at
    // the full 6 / 30 = 0.2 s.
    EXPECT_EQ(events.back(), "loop@5");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.2);

    // Looping: the time starts over at each loop point.
    events.clear();
    player->SetIsLooping(true);
    player->SetTime(0);
    player->Play();
    // One frame to start, then 14 to play. At about 1/30 s a step that is some 0.47 s: past the
    // ends at 0.2 s and 0.4 s but short of 0.6 s, hence two loop points.
    Frames(1 + 14);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "loop@0", "loop@0"}));
    EXPECT_TRUE(player->isPlaying());

    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0);
    player->SetTime(0.1);  // not prepared: ignored
    EXPECT_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, PlayOfAnUnpreparedVideoPreparesFirstAndStepForwardPauses) {
    player->SetSource(engine::VideoSource::Url);
    player->SetUrl("file://" + Write("clip.video", R"({"frameCount": 4, "frameRate": 10})"));
    EXPECT_EQ(player->frameCount(), 0u);  // a location is read when prepared
    player->Play();
    Frames(1);
    // Play on an unprepared video spends this frame on preparing; started follows one frame later.
    EXPECT_EQ(events, (std::vector<std::string>{"prepared"}));
    EXPECT_EQ(player->frameCount(), 4u);
    EXPECT_EQ(player->frameRate(), 10.0f);
    Frames(1);
    EXPECT_EQ(events.back(), "started");
    player->StepForward();
    player->StepForward();
    // Two steps from -1 go through 0 to 1. Stepping also pauses playback, so five more frames
    // leave the index alone.
    EXPECT_EQ(player->frame(), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPaused());
    Frames(5);
    EXPECT_EQ(player->frame(), 1);
}

TEST_F(VideoPlayerTest, ALocationThatNamesNoVideoRaisesErrorReceivedOnALaterFrame) {
    const std::string garbage = Write("bad.video", "not json");
    const std::string noRate = Write("norate.video", R"({"frameCount": 4})");
    for (const std::string& url : std::vector<std::string>{(root / "missing.video").string(), "http://example.invalid/a.mp4",
                                                            garbage, noRate, "jar:file:///elsewhere.apk!/assets/a.video"}) {
        SCOPED_TRACE(url);
        events.clear();
        player->SetSource(engine::VideoSource::Url);
        player->SetUrl(url);
        player->Play();
        // Even a location that fails must not raise its event inside Play; the caller gets control
        // back first.
        EXPECT_TRUE(events.empty());
        Frames(2);
        ASSERT_EQ(events.size(), 1u);
        // rfind with position 0 is a prefix test, so the wording of the message is left open.
        EXPECT_EQ(events[0].rfind("error:", 0), 0u);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        player->SetUrl("");
    }
    player->Prepare();  // nothing to prepare: a warning, no event
    Frames(1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no location"));
}

TEST_F(VideoPlayerTest, HandlersRemovedOrFailingWhileAnEventIsRaised) {
    int late = 0;
    int64_t lateId = 0;
    // The id is captured by reference because the handler it names is added later. This handler
    // runs before that one, so the removal must take effect while the event is still being raised.
    player->AddPrepareCompleted([&](VideoPlayer* p) { p->RemovePrepareCompleted(lateId); });
    // The exception ends up in the log as an error and must not stop the player: started still
    // follows on the next frame.
    player->AddPrepareCompleted([](VideoPlayer*) { throw std::runtime_error("handler broke"); });
    lateId = player->AddPrepareCompleted([&](VideoPlayer*) { ++late; });
    const int64_t twice = player->AddStarted([&](VideoPlayer*) { ++late; });
    player->AddStarted([&](VideoPlayer*) { ++late; });
    EXPECT_TRUE(player->RemoveStarted(twice));
    EXPECT_FALSE(player->RemoveStarted(twice));
    player->SetClip(std::make_shared<engine::VideoClip>("c", 3, 30.0));
    player->Play();
    Frames(2);
    EXPECT_EQ(late, 1);  // the second started handler only
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "handler broke"));
}

TEST_F(VideoPlayerTest, SkipOnDropChangesOnlyWhereThePlatformAllowsIt) {
    player->SetSkipOnDrop(false);
    EXPECT_FALSE(player->skipOnDrop());
    engine->device().videoCanSetSkipOnDrop = false;
    // The earlier false stays in force: once the device disallows the change, the setter leaves
    // the value as it was.
    player->SetSkipOnDrop(true);
    EXPECT_FALSE(player->skipOnDrop());
    EXPECT_FALSE(player->canSetSkipOnDrop());
}

}  // namespace
}  // namespace noxtest
