#pragma once
// The audio cache and player on the pool service: clip bundles written into the download folder
// with a resource row each, the bundle loading and the tables started, a fresh cache per test,
// and helpers that load clips, record the answers and step the clock.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../pools/PoolFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/AudioClip.h"
#include "resources/audio/AppAudioListenerWidget.h"
#include "resources/audio/AppAudioWidget.h"
#include "resources/audio/AudioMgr.h"
#include "resources/tables/ModelConfig.h"

namespace noxtest {

class AudioTest : public PoolTest {
protected:
    struct ClipSpec {
        std::string name;  // the row key (lower case) and the name asked for
        std::string path;  // bundle path
        std::string asset;  // asset name in the bundle, with its extension
        std::string body;   // the asset's description
    };

    void SetUp() override {
        PoolTest::SetUp();
        AudioMgr::Reset();
    }
    void TearDown() override {
        AppAudioWidget::Release();
        AppAudioListenerWidget::Release();
        AudioMgr::Reset();
        PoolTest::TearDown();
    }

    // The clip bundles and their rows, then the bundle loading and the tables; extra rows may
    // name bundles that are not written, extra bundles (written by the test) join the manifest.
    void Start(const std::vector<ClipSpec>& clips, const Rows& extraRows = {},
               const std::vector<std::string>& extraBundles = {}) {
        Rows rows = extraRows;
        std::map<std::string, std::vector<std::string>> manifest;
        for (const std::string& path : extraBundles) manifest[path] = {};
        for (const ClipSpec& clip : clips) {
            AssetBundle(clip.path, clip.asset, clip.body);
            manifest[clip.path] = {};
            rows.push_back({clip.name, R"({"Id":")" + clip.name + R"(","ResPath":")" + clip.path + R"(","PsNum":1})"});
        }
        Manifest(manifest);
        Table<ModelConfig>(rows);
        ASSERT_TRUE(PoolTest::Start());
        ASSERT_TRUE(LoadTables());
    }
    static ClipSpec Clip(const std::string& name, double seconds) {
        return {name, "audio/" + name, name + ".audio", R"({"length":)" + std::to_string(seconds) + "}"};
    }

    // A handler that records the clip it is given (null included).
    AudioMgr::LoadHandler Keep() {
        return AudioMgr::LoadHandler([this](const std::shared_ptr<engine::AudioClip>& clip) { received.push_back(clip); });
    }
    bool RunUntilReceived(size_t count, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && received.size() < count; ++i) Frames(1);
        return received.size() >= count;
    }
    // Loads the clip and waits for it; null when none came.
    std::shared_ptr<engine::AudioClip> LoadNow(const std::string& name) {
        const size_t before = received.size();
        AudioMgr::Load(name, Keep());
        if (!RunUntilReceived(before + 1)) return nullptr;
        return received[before];
    }
    // Runs frames until the player holds a clip for every requested play, or the bound passes.
    bool RunUntilHeld(size_t count, int maxFrames = 30) {
        AppAudioWidget* player = AppAudioWidget::Instance();
        for (int i = 0; i < maxFrames && player && player->heldCount() < count; ++i) Frames(1);
        return player && player->heldCount() >= count;
    }
    // Runs frames until the engine's time has passed the given one.
    void RunUntilTime(double seconds) {
        while (engine::Time::time() < seconds) Frames(1);
    }
    // The sweep timer's minute passes.
    void PassSweepMinute() {
        Advance(61);
        Frames(1);
    }

    std::vector<std::shared_ptr<engine::AudioClip>> received;
};

}  // namespace noxtest
