/*
 * Drives RuntimeSetting and ScreenConfig through the fixture's engine: a test writes the device
 * fields, runs initilize, then reads back the derived flags, sizes and rotation rules. The results
 * sit in static members and in the engine's screen state, so the order of steps within a test
 * matters. Tests that set no platform rely on the fixture's default, which the expectations treat
 * as Android.
 */
#include "core/config/RuntimeSetting.h"
#include "core/config/ScreenConfig.h"

#include "platform/engine/Application.h"
#include "support/SettingsFixture.h"

namespace {
using engine::RuntimePlatform;

class DeviceSettingsTest : public noxtest::SettingsTest {
protected:
    engine::DeviceInfo& Device() { return engine->device(); }
    void Screen(int32_t w, int32_t h) {
        Device().screenWidth = w;
        Device().screenHeight = h;
    }
};

TEST_F(DeviceSettingsTest, RuntimeFlagsOnAndroid) {
    // The rows pin the limits: 1024 of memory counts as low quality and 1025 does not, while a
    // pointer size of 8 means 64-bit and 4 does not. A marked model is low quality even with 8192
    // of memory.
    struct Case {
        const char* model;
        int32_t memory;
        int32_t pointer;
        bool lowQuality;
        bool is64;
    } cases[] = {
        {"Pixel 7", 8192, 8, false, true},
        {"LowEnd X1", 8192, 8, true, true},
        {"lowend x1", 8192, 8, false, true},  // case-sensitive
        {"Pixel", 1024, 4, true, false},
        {"Pixel", 1025, 8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + std::string(" ") + std::to_string(c.memory));
        Device().deviceModel = c.model;
        Device().systemMemorySize = c.memory;
        Device().pointerSize = c.pointer;
        RuntimeSetting::initilize({}, "LowEnd");
        EXPECT_EQ(RuntimeSetting::IsSimqualityDevice(), c.lowQuality);
        EXPECT_EQ(RuntimeSetting::IsAndroid64bit(), c.is64);
        // No SDK agent reports a processor yet.
        EXPECT_FALSE(RuntimeSetting::IsAndroidSim());
    }
}

TEST_F(DeviceSettingsTest, LowMemoryCountsOnlyOnAndroidAndEmulatorFlagClearsElsewhere) {
    Device().platform = RuntimePlatform::WindowsPlayer;
    // 512 would be low quality on Android, so the false below comes from the platform alone.
    Device().systemMemorySize = 512;
    // Set by hand beforehand, so that the false below shows initilize clearing the flag and not
    // just its default.
    RuntimeSetting::isAndroidSim = true;
    RuntimeSetting::initilize();
    EXPECT_FALSE(RuntimeSetting::IsSimqualityDevice());
    EXPECT_FALSE(RuntimeSetting::IsAndroidSim());
    // The model marker, unlike the memory limit, counts on Windows too.
    Device().deviceModel = "LowEnd";
    RuntimeSetting::initilize({}, "LowEnd");
    EXPECT_TRUE(RuntimeSetting::IsSimqualityDevice());
    // Without a marker no model name marks the device.
    RuntimeSetting::initilize({}, "");
    // The model is still "LowEnd" here, so an empty marker must not be taken as matching every
    // name.
    EXPECT_FALSE(RuntimeSetting::IsSimqualityDevice());
}

TEST_F(DeviceSettingsTest, InitilizeSetsLandscapeRulesAndSizes) {
    Screen(1920, 1080);
    ScreenConfig::initilize();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Device().autorotateToPortrait);
    EXPECT_FALSE(Device().autorotateToPortraitUpsideDown);
    EXPECT_TRUE(Device().autorotateToLandscapeLeft);
    EXPECT_TRUE(Device().autorotateToLandscapeRight);
    EXPECT_EQ(ScreenConfig::SCREEN_WIDTH, 1920);
    EXPECT_EQ(ScreenConfig::SCREEN_HEIGHT, 1080);
    // The real size equals the native one until modifyScreen picks a smaller one.
    EXPECT_EQ(ScreenConfig::GetRealWidth(), 1920);
    EXPECT_EQ(ScreenConfig::GetRealHeight(), 1080);
    EXPECT_FALSE(ScreenConfig::IsIPhoneX());
}

TEST_F(DeviceSettingsTest, IPhoneXForbidsLandscapeRight) {
    // Both orders of the same two sides must be recognised, whichever one the device reports as
    // its width.
    for (auto [w, h] : {std::pair{2436, 1125}, std::pair{1125, 2436}}) {
        Screen(w, h);
        EXPECT_TRUE(ScreenConfig::IsIPhoneX());
        ScreenConfig::initilize();
        EXPECT_TRUE(Device().autorotateToLandscapeLeft);
        EXPECT_FALSE(Device().autorotateToLandscapeRight);
    }
}

TEST_F(DeviceSettingsTest, ModifyScreenOnAndroid) {
    struct Case {
        // Size and requested quality, then the expected result. At quality 1 the target is a fixed
        // size, not a ratio: 1801x1001 and 1999x1199 both give 1280x720, and 1001x601 and 1399x899
        // both give 960x540. Widths of 1800, 1400 and 2400 fall outside both bands and stay
        // native, as does 1920x1080 at quality 2.
        int32_t w, h, q, realW, realH;
    } cases[] = {
        {1920, 1080, 1, 1280, 720}, {1801, 1001, 1, 1280, 720}, {1999, 1199, 1, 1280, 720},
        {1280, 720, 1, 960, 540},   {1001, 601, 1, 960, 540},   {1399, 899, 1, 960, 540},
        {2400, 1080, 1, 2400, 1080}, {1800, 1080, 1, 1800, 1080}, {1400, 720, 1, 1400, 720},
        {1920, 1080, 2, 1920, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " q" + std::to_string(c.q));
        // modifyScreen does nothing when the quality is unchanged, so without this reset the
        // second row with quality 1 would be skipped.
        ScreenConfig::quality = 0;
        // The previous row may have left a reduced resolution behind. The native size has to be
        // back before initilize records it.
        Screen(c.w, c.h);
        ScreenConfig::initilize();
        ScreenConfig::modifyScreen(c.q);
        EXPECT_EQ(ScreenConfig::quality, c.q);
        EXPECT_EQ(ScreenConfig::GetRealWidth(), c.realW);
        EXPECT_EQ(ScreenConfig::GetRealHeight(), c.realH);
        EXPECT_EQ(engine::Screen::width(), c.realW);
        EXPECT_EQ(engine::Screen::height(), c.realH);
        EXPECT_TRUE(engine::Screen::fullScreen());
        EXPECT_EQ(ScreenConfig::SCREEN_WIDTH, c.w);  // the native size stays
    }
}

TEST_F(DeviceSettingsTest, ModifyScreenSameQualityDoesNothingAndOtherQualityRestoresNative) {
    Screen(1920, 1080);
    ScreenConfig::initilize();
    ScreenConfig::modifyScreen(1);
    ASSERT_EQ(engine::Screen::width(), 1280);
    // A size that modifyScreen would not choose: if the repeated call applied its resolution
    // again, the width would return to 1280.
    engine::Screen::SetResolution(1000, 500, false);
    ScreenConfig::modifyScreen(1);
    EXPECT_EQ(engine::Screen::width(), 1000);  // untouched
    // The screen is at 1000x500 now, so 1920x1080 can come back only from the size recorded by
    // initilize.
    ScreenConfig::modifyScreen(0);
    EXPECT_EQ(ScreenConfig::GetRealWidth(), 1920);
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
}

TEST_F(DeviceSettingsTest, ModifyScreenOffAndroidOnlyChangesQuality) {
    Device().platform = RuntimePlatform::IPhonePlayer;
    Screen(1920, 1080);
    ScreenConfig::initilize();
    ScreenConfig::modifyScreen(1);
    // The quality is stored even though the resolution is left alone.
    EXPECT_EQ(ScreenConfig::quality, 1);
    EXPECT_EQ(ScreenConfig::GetRealWidth(), 1920);
    EXPECT_EQ(engine::Screen::width(), 1920);
}

}  // namespace
