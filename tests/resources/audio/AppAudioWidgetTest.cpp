// The application's sound player on the simulated clock: uids, one-shots timed by their clip or
// repeated for a play length, loops replacing each other, stops while a clip loads, null and
// empty clips, stop-all, the clips going back to the cache, and the listener it carries.
#include <stdexcept>

#include "AudioFixture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace noxtest {
namespace {

class AppAudioWidgetTest : public AudioTest {
protected:
    AppAudioWidget* Player() {
        AppAudioWidget::initilize();
        return AppAudioWidget::Instance();
    }
};

TEST_F(AppAudioWidgetTest, WithoutAPlayerPlayGivesZeroAndTheFirstPlayIsUidOne) {
    Start({Clip("hit", 1)});
    bool completed = false;
    EXPECT_EQ(AppAudioWidget::Play("hit", 1, false, [&] { completed = true; }, 0), 0);
    AppAudioWidget::StopById(1, true);  // these do nothing without a player
    AppAudioWidget::StopAll();
    AppAudioWidget::SetBGMVolume(0.5f);
    Frames(5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(AudioMgr::Instance()->size(), 0u);

    AppAudioWidget* player = Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(AppAudioWidget::Play("hit", 1, false, nullptr, 0), 1);
    EXPECT_EQ(AppAudioWidget::Play("hit", 1, false, nullptr, 0), 2);
    // The player carries the listener and its sources on the child "AudioSource".
    engine::Transform* sources = player->transform()->Find(AppAudioWidget::ConstAudioSourceName);
    ASSERT_TRUE(sources);
    EXPECT_EQ(player->audioSource()->transform(), sources);
    EXPECT_EQ(AppAudioListenerWidget::Instance()->transform()->parent(), player->transform());
    EXPECT_TRUE(player->gameObject()->dontDestroyOnLoad());
}

// A 1 s clip played for 3 s is heard at 0, 1 and 2 s and completes once at 3 s.
TEST_F(AppAudioWidgetTest, ASteppedOneShotRepeatsEveryClipLengthUntilThePlayLengthHasPassed) {
    Start({Clip("bell", 1)});
    AppAudioWidget* player = Player();
    int completed = 0;
    const int32_t uid = AppAudioWidget::Play("bell", 0.8f, false, [&] { ++completed; }, 3);
    ASSERT_TRUE(RunUntilHeld(1));
    const double start = engine::Time::time();
    engine::AudioSource* source = player->audioSource();
    EXPECT_EQ(source->playCount(), 1);
    RunUntilTime(start + 0.9);
    EXPECT_EQ(source->playCount(), 1);
    RunUntilTime(start + 1.1);
    EXPECT_EQ(source->playCount(), 2);
    RunUntilTime(start + 2.1);
    EXPECT_EQ(source->playCount(), 3);
    RunUntilTime(start + 2.9);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(player->timedCount(), 1u);
    RunUntilTime(start + 3.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(source->playCount(), 3);
    EXPECT_EQ(player->requestedCount() + player->heldCount() + player->timedCount(), 0u);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bell"), 0);
    RunUntilTime(start + 5);
    EXPECT_EQ(completed, 1);
    AppAudioWidget::StopById(uid, false);  // already stopped: its completion does not run again
    EXPECT_EQ(completed, 1);
}

TEST_F(AppAudioWidgetTest, AOneShotWithoutPlayLengthEndsWithItsClip) {
    Start({Clip("hit", 0.5)});
    AppAudioWidget* player = Player();
    int completed = 0;
    AppAudioWidget::Play("hit", 1, false, [&] { ++completed; }, 0);
    ASSERT_TRUE(RunUntilHeld(1));
    const double start = engine::Time::time();
    EXPECT_TRUE(player->audioSource()->isPlaying());
    RunUntilTime(start + 0.45);
    EXPECT_EQ(completed, 0);
    RunUntilTime(start + 0.6);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_EQ(player->audioSource()->playCount(), 1);
}

// The later loop plays; the earlier one, whose clip arrives last, is released and never heard.
TEST_F(AppAudioWidgetTest, AnOlderLoopWhoseClipArrivesLastIsReleasedUnheard) {
    Start({Clip("bgm_old", 4), Clip("bgm_new", 4)});
    std::shared_ptr<engine::AudioClip> cached = LoadNow("bgm_new");  // cached: the newer answers at once
    ASSERT_TRUE(cached);
    AudioMgr::ReleaseAudio(cached);
    AppAudioWidget* player = Player();
    const int32_t older = AppAudioWidget::Play("bgm_old", 1, true, nullptr, 0);
    const int32_t newer = AppAudioWidget::Play("bgm_new", 1, true, nullptr, 0);
    EXPECT_EQ(player->loopAudioUid(), newer);
    for (int i = 0; i < 30 && AudioMgr::Instance()->RefCount("bgm_old") < 0; ++i) Frames(1);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm_old"), 0);  // arrived and went back
    EXPECT_EQ(player->loopAudioUid(), newer);
    EXPECT_EQ(player->audioLoopSource()->clip(), cached);
    EXPECT_TRUE(player->audioLoopSource()->isPlaying());
    EXPECT_TRUE(player->audioLoopSource()->loop());
    EXPECT_EQ(player->audioLoopSource()->playCount(), 1);
    EXPECT_EQ(player->requestedCount(), 1u);  // the older uid is gone
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm_new"), 1);
    EXPECT_LT(older, newer);

    // A newer loop replaces the playing one and releases its clip.
    const int32_t third = AppAudioWidget::Play("bgm_old", 1, true, nullptr, 0);
    ASSERT_TRUE(RunUntilHeld(1));
    EXPECT_EQ(player->loopAudioUid(), third);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm_new"), 0);
    EXPECT_EQ(player->audioLoopSource()->clip()->name(), "bgm_old");
    AppAudioWidget::SetBGMVolume(0.25f);
    EXPECT_FLOAT_EQ(player->audioLoopSource()->volume(), 0.25f);
    AppAudioWidget::StopById(third, false);
    EXPECT_EQ(player->loopAudioUid(), 0);
    EXPECT_FALSE(player->audioLoopSource()->isPlaying());
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm_old"), 0);
}

TEST_F(AppAudioWidgetTest, StopWhileTheClipLoadsReleasesItOnArrivalAndNothingPlays) {
    Start({Clip("voice", 1)});
    AppAudioWidget* player = Player();
    bool completed = false;
    const int32_t uid = AppAudioWidget::Play("voice", 1, false, [&] { completed = true; }, 0);
    AppAudioWidget::StopById(uid, false);
    EXPECT_EQ(player->requestedCount(), 0u);
    for (int i = 0; i < 30 && AudioMgr::Instance()->RefCount("voice") < 0; ++i) Frames(1);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("voice"), 0);
    Frames(40);
    EXPECT_EQ(player->audioSource()->playCount(), 0);
    EXPECT_EQ(player->heldCount() + player->timedCount(), 0u);
    EXPECT_FALSE(completed);  // it never played
}

// A name without a clip and a clip of length 0 complete at once and leave no uid behind.
TEST_F(AppAudioWidgetTest, NoClipOrAnEmptyClipCompletesAtOnceAndLeavesNoUid) {
    Start({Clip("silence", 0)});
    AppAudioWidget* player = Player();
    struct Case {
        const char* name;
        bool loop;
    };
    for (const Case& c : {Case{"nothing", false}, Case{"nothing", true}, Case{"silence", false}, Case{"silence", true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.loop ? " loop" : " one-shot"));
        int completed = 0;
        AppAudioWidget::Play(c.name, 1, c.loop, [&] { ++completed; }, 2);
        for (int i = 0; i < 30 && completed == 0; ++i) Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(player->requestedCount() + player->heldCount() + player->timedCount(), 0u);
        EXPECT_EQ(player->loopAudioUid(), 0);
    }
    EXPECT_EQ(player->audioSource()->playCount() + player->audioLoopSource()->playCount(), 0);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("silence"), 0);
}

// Stop-all silences both sources and ends the one-shots' timers (their completions run once, a
// throwing one does not stop the others) before the clips go back; the sweep then clears them.
TEST_F(AppAudioWidgetTest, StopAllSilencesTheSourcesAndTimersBeforeTheClipsGoBack) {
    Start({Clip("hit", 2), Clip("bgm", 4)});
    AppAudioWidget* player = Player();
    std::vector<std::string> completed;
    AppAudioWidget::Play("hit", 1, false, [&] {
        completed.push_back("first");
        throw std::runtime_error("completion broke");
    }, 0);
    AppAudioWidget::Play("hit", 1, false, [&] { completed.push_back("second"); }, 0);
    AppAudioWidget::Play("bgm", 1, true, nullptr, 0);
    ASSERT_TRUE(RunUntilHeld(3));
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 2);
    EXPECT_TRUE(player->audioLoopSource()->isPlaying());
    std::shared_ptr<engine::AudioClip> bgm = player->audioLoopSource()->clip();

    AppAudioWidget::StopAll();
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_FALSE(player->audioLoopSource()->isPlaying());
    EXPECT_EQ(player->loopAudioUid(), 0);
    EXPECT_EQ(player->requestedCount() + player->heldCount() + player->timedCount(), 0u);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "completion broke"));
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 0);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm"), 0);
    Frames(90);  // past the clips' ends: no timer is left to run a completion again
    EXPECT_EQ(completed.size(), 2u);
    AudioMgr::Instance()->Sweep();
    EXPECT_EQ(AudioMgr::Instance()->size(), 0u);
    EXPECT_TRUE(bgm->IsDestroyed());
}

// A one-shot stopped without force while another is timed keeps sounding on the shared source:
// its clip is not cleared until it has ended. Two plays of one clip hold two references.
TEST_F(AppAudioWidgetTest, AClipStillSoundingIsNotClearedAndTwoPlaysHoldTwoReferences) {
    Start({Clip("hit", 1), Clip("long", 5)});
    AppAudioWidget* player = Player();
    const int32_t a = AppAudioWidget::Play("hit", 1, false, nullptr, 0);
    const int32_t b = AppAudioWidget::Play("hit", 1, false, nullptr, 0);
    AppAudioWidget::Play("long", 1, false, nullptr, 0);
    ASSERT_TRUE(RunUntilHeld(3));
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 2);
    std::shared_ptr<engine::AudioClip> hit = LoadNow("hit");
    AudioMgr::ReleaseAudio(hit);
    AppAudioWidget::StopById(a, false);
    AppAudioWidget::StopById(b, false);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 0);
    EXPECT_TRUE(player->audioSource()->isPlaying());  // "long" is still timed: the source plays on
    AudioMgr::Instance()->Sweep();
    EXPECT_FALSE(hit->IsDestroyed());
    Frames(31);  // "hit" has ended, "long" plays on
    AudioMgr::Instance()->Sweep();
    EXPECT_TRUE(hit->IsDestroyed());
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), -1);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("long"), 1);
}

TEST_F(AppAudioWidgetTest, TheWidgetAndTheListenerStopStartAndRelease) {
    Start({Clip("bgm", 4)});
    AppAudioWidget* player = Player();
    AppAudioWidget::Play("bgm", 1, true, nullptr, 0);
    ASSERT_TRUE(RunUntilHeld(1));
    AppAudioListenerWidget::StopListener();
    EXPECT_FALSE(AppAudioListenerWidget::Instance()->listener()->enabled());
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_FALSE(player->audioLoopSource()->isPlaying());
    AppAudioListenerWidget::StartListener();
    EXPECT_TRUE(AppAudioListenerWidget::Instance()->listener()->enabled());
    EXPECT_TRUE(player->audioLoopSource()->isPlaying());  // the loop source plays its clip on enable

    AppAudioListenerWidget::UnAttach();
    EXPECT_EQ(AppAudioListenerWidget::Instance()->transform()->parent(), nullptr);
    AppAudioListenerWidget::Attach(nullptr);  // nothing
    EXPECT_EQ(AppAudioListenerWidget::Instance()->transform()->parent(), nullptr);

    AppAudioWidget::Release();
    EXPECT_EQ(AppAudioWidget::Instance(), nullptr);
    EXPECT_EQ(AppAudioWidget::Play("bgm", 1, true, nullptr, 0), 0);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("bgm"), 0);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(AppAudioWidget::ConstAudioName), nullptr);
    AppAudioListenerWidget::Release();
    Frames(1);
    EXPECT_EQ(AppAudioListenerWidget::Existing(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(AppAudioListenerWidget::ConstAudioListenerName), nullptr);
}

}  // namespace
}  // namespace noxtest
