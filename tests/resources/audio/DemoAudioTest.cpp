// The demo's two audio bundles, as the build packs them: the audio cache finds both clips by
// their resource rows, and the player plays the click once and the music as its loop.
#include <filesystem>

#include "AudioFixture.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;

class DemoAudioTest : public AudioTest {
protected:
    // The packaged bundles and manifest as the download folder, the packaged resource table in
    // the table folder, then the bundle loading and the tables.
    bool StartOnThePackage() {
        const fs::path assets = fs::path(NOX_BINARY_DIR) / "package" / "assets";
        if (!fs::exists(assets / "res.mainfest")) return false;
        fs::copy(assets, downloads, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteFile(ConfMgr::WholeFile(VelaUtils::TypeOf<ModelConfig>()), ReadFile((assets / "tables" / "modelconfig.txt").string()));
        return PoolTest::Start() && LoadTables();
    }
};

TEST_F(DemoAudioTest, TheClickPlaysOnceAndTheMusicLoops) {
    ASSERT_TRUE(StartOnThePackage()) << "the demo_package target lays out the package";
    AppAudioWidget::initilize();
    AppAudioWidget* player = AppAudioWidget::Instance();
    ASSERT_TRUE(player);
    bool clicked = false;
    AppAudioWidget::Play("audio_click", 1, false, [&] { clicked = true; }, 0);
    const int32_t music = AppAudioWidget::Play("Audio_BGM", 0.5f, true, nullptr, 0);
    ASSERT_TRUE(RunUntilHeld(2));
    EXPECT_EQ(player->loopAudioUid(), music);
    EXPECT_FLOAT_EQ(player->audioLoopSource()->clip()->length(), 2.0f);
    for (int i = 0; i < 30 && !clicked; ++i) Frames(1);
    EXPECT_TRUE(clicked);  // the 0.12 s click has ended
    Frames(90);
    EXPECT_TRUE(player->audioLoopSource()->isPlaying());
    EXPECT_EQ(AudioMgr::Instance()->RefCount("audio_click"), 0);
    EXPECT_EQ(AudioMgr::Instance()->RefCount("audio_bgm"), 1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
