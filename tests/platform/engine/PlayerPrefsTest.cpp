/*
 * Stores an integer, a string and a float, runs the clocks forward, then replaces the engine with
 * a new one on a data folder under the test root and reads the values back.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace engine;

using PlayerPrefsTest = noxtest::EngineTest;

TEST_F(PlayerPrefsTest, StoredSettingsSurviveARestartAndClocksAreSimulated) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("name", "a \"quoted\" name");
    PlayerPrefs::SetFloat("volume", 0.5f);
    Frames(30);
    // Thirty frames of 1/30 s make 1000 ms, however long the test really takes.
    EXPECT_EQ(Time::WallClockMilliseconds(), kStartWallMs + 1000);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    engine->Shutdown();
    engine.reset();
    engine::EngineOptions options;
    options.dataDir = (root / "data").string();
    options.printLog = false;
    engine = std::make_unique<Engine>(options);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "a \"quoted\" name");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    // The second argument is the result for a key that was not stored.
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(Application::persistentDataPath(), options.dataDir);
}
