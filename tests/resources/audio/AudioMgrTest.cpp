// The audio clip cache: one load per bundle shared by every waiting name in any case, one
// reference per holder, releases that find the record they counted, the null answers, throwing
// callbacks, receivers that are gone, and the minute sweep that never clears a sounding clip.
#include <stdexcept>

#include "AudioFixture.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"

namespace noxtest {
namespace {

class AudioMgrTest : public AudioTest {};

TEST_F(AudioMgrTest, OneLoadServesEveryCaseOfTheNameWithOneReferencePerHolder) {
    Start({Clip("ui_click", 0.5)});
    AudioMgr* mgr = AudioMgr::Instance();
    AudioMgr::Load("UI_Click", Keep());
    AudioMgr::Load("ui_click", Keep());
    EXPECT_EQ(mgr->loadingCount(), 1u);
    ASSERT_TRUE(RunUntilReceived(2));
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_FLOAT_EQ(received[0]->length(), 0.5f);
    EXPECT_EQ(mgr->RefCount("ui_click"), 2);
    EXPECT_EQ(mgr->loadingCount(), 0u);

    AudioMgr::Load("Ui_CLICK", Keep());  // cached: answered inside the call
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2], received[0]);
    EXPECT_EQ(mgr->RefCount("UI_CLICK"), 3);

    for (const auto& clip : received) AudioMgr::ReleaseAudio(clip);
    EXPECT_EQ(mgr->RefCount("ui_click"), 0);
    AudioMgr::ReleaseAudio(nullptr);  // nothing
    EXPECT_EQ(mgr->size(), 1u);
    PassSweepMinute();  // the sweep timer clears the unreferenced record and its bundle
    EXPECT_EQ(mgr->size(), 0u);
    EXPECT_EQ(mgr->RefCount("ui_click"), -1);
    EXPECT_EQ(VelaBundle::AssetCache::GetAsset("audio/ui_click"), nullptr);
    EXPECT_NE(LoadNow("ui_click"), received[0]);  // a fresh load
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// The clip's own name is not the name it was asked by, and two rows name one bundle: the
// release still finds the one record, and clearing it waits for both names' holders.
TEST_F(AudioMgrTest, RecordsAreKeyedByBundleSoReleasesFindThemWhateverTheClipIsCalled) {
    Start({{"voice_hello", "audio/voice", "hello_take2.audio", R"({"length":1})"}},
          {{"voice_alias", R"({"Id":"voice_alias","ResPath":"Audio/Voice","PsNum":1})"}});
    AudioMgr* mgr = AudioMgr::Instance();
    std::shared_ptr<engine::AudioClip> hello = LoadNow("Voice_Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->name(), "hello_take2");
    std::shared_ptr<engine::AudioClip> alias = LoadNow("voice_alias");
    EXPECT_EQ(alias, hello);
    EXPECT_EQ(mgr->size(), 1u);
    EXPECT_EQ(mgr->RefCount("voice_hello"), 2);
    AudioMgr::ReleaseAudio(hello);
    EXPECT_EQ(mgr->RefCount("voice_alias"), 1);
    mgr->Sweep();
    EXPECT_FALSE(hello->IsDestroyed());  // still held under the other name
    AudioMgr::ReleaseAudio(alias);
    mgr->Sweep();
    EXPECT_EQ(mgr->size(), 0u);
    EXPECT_TRUE(hello->IsDestroyed());

    // A clip the cache did not hand out is refused with a warning.
    AudioMgr::ReleaseAudio(std::make_shared<engine::AudioClip>("stray", 1.0f, 1, 44100));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "\"stray\" is not held by the audio cache"));
}

TEST_F(AudioMgrTest, WhatCannotGiveAClipAnswersNullAndKeepsNothing) {
    Bundle("audio/notaclip");  // a prefab bundle
    Start({}, {{"nobundle", R"({"Id":"nobundle","ResPath":"audio/missing","PsNum":1})"},
               {"emptypath", R"({"Id":"emptypath","ResPath":"","PsNum":1})"},
               {"prefab", R"({"Id":"prefab","ResPath":"audio/notaclip","PsNum":1})"}},
          {"audio/notaclip"});
    for (const char* name : {"unknown", "emptypath", "nobundle", "prefab"}) {
        SCOPED_TRACE(name);
        const size_t before = received.size();
        AudioMgr::Load(name, Keep());
        ASSERT_TRUE(RunUntilReceived(before + 1));
        EXPECT_EQ(received[before], nullptr);
    }
    EXPECT_EQ(AudioMgr::Instance()->size(), 0u);
    EXPECT_EQ(AudioMgr::Instance()->loadingCount(), 0u);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "bundle audio/notaclip holds no audio clip"));
}

TEST_F(AudioMgrTest, AThrowingCallbackIsLoggedAndTheOthersAreStillServed) {
    Start({Clip("hit", 0.25)});
    std::vector<std::string> order;
    AudioMgr::Load("hit", AudioMgr::LoadHandler([&](const std::shared_ptr<engine::AudioClip>&) { order.push_back("a"); }));
    AudioMgr::Load("hit", AudioMgr::LoadHandler([&](const std::shared_ptr<engine::AudioClip>&) {
                       order.push_back("b");
                       throw std::runtime_error("handler broke");
                   }));
    AudioMgr::Load("hit", AudioMgr::LoadHandler([&](const std::shared_ptr<engine::AudioClip>&) { order.push_back("c"); }));
    for (int i = 0; i < 30 && order.size() < 3; ++i) Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "handler broke"));
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 3);  // the one that threw received its clip
}

TEST_F(AudioMgrTest, AReceiverGoneBeforeTheAnswerGivesItsReferenceBack) {
    Start({Clip("hit", 0.25)});
    engine::GameObject* owner = engine::GameObject::Create("listener");
    bool called = false;
    AudioMgr::Load("hit", AudioMgr::LoadHandler(owner, [&](const std::shared_ptr<engine::AudioClip>&) { called = true; }));
    AudioMgr::Load("hit", Keep());
    engine::Object::Destroy(owner);
    ASSERT_TRUE(RunUntilReceived(1));
    EXPECT_FALSE(called);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("hit"), 1);
}

TEST_F(AudioMgrTest, TheSweepLeavesAnUnreferencedClipThatStillSounds) {
    Start({Clip("hit", 1)});
    std::shared_ptr<engine::AudioClip> clip = LoadNow("hit");
    ASSERT_TRUE(clip);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->PlayOneShot(clip);
    AudioMgr::ReleaseAudio(clip);
    AudioMgr::Instance()->Sweep();
    EXPECT_EQ(AudioMgr::Instance()->size(), 1u);
    EXPECT_FALSE(clip->IsDestroyed());
    Frames(31);  // the one-shot has ended
    EXPECT_FALSE(source->isPlaying());
    AudioMgr::Instance()->Sweep();
    EXPECT_EQ(AudioMgr::Instance()->size(), 0u);
    EXPECT_TRUE(clip->IsDestroyed());
}

TEST_F(AudioMgrTest, ReleaseStopsTheSweepTimerAndTheNextLoadStartsIt) {
    Start({Clip("hit", 1)});
    ASSERT_TRUE(LoadNow("hit"));
    EXPECT_NE(AudioMgr::Instance()->checkTimer(), -1);
    AudioMgr::Release();
    EXPECT_EQ(AudioMgr::Instance()->checkTimer(), -1);
    AudioMgr::ReleaseAudio(received[0]);
    PassSweepMinute();
    EXPECT_EQ(AudioMgr::Instance()->size(), 1u);  // no sweep ran
}

TEST_F(AudioMgrTest, ALoadBeforeTheBundleLoadingStartsAnswersNullAtOnce) {
    Table<ModelConfig>({{"hit", R"({"Id":"hit","ResPath":"audio/hit","PsNum":1})"}});
    ASSERT_TRUE(LoadTables());
    AudioMgr::Load("hit", Keep());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], nullptr);
    EXPECT_EQ(AudioMgr::Instance()->loadingCount(), 0u);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "the bundle loading is not started"));
}

}  // namespace
}  // namespace noxtest
