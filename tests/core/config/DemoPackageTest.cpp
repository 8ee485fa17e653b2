// The demo package's packaged configuration reads without errors on a phone and a desktop.
#include "support/SettingsFixture.h"

namespace {

class DemoPackageTest : public noxtest::SettingsTest, public ::testing::WithParamInterface<engine::RuntimePlatform> {
protected:
    void SetUp() override {
        platform = GetParam();
        SettingsTest::SetUp();
        // A copy, so that the folders made beside the package stay in the test's own root.
        std::filesystem::copy(std::string(NOX_SOURCE_DIR) + "/demo/Resources", engine::Resources::Folder(),
                              std::filesystem::copy_options::recursive);
    }
};

TEST_P(DemoPackageTest, ConfigurationLoadsWithoutErrors) {
    AppSetting::initilize();
    PlatformSetting::initilize();
    AppConfig::initilize();
    AppConfig& c = *AppConfig::Instance();
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
    EXPECT_EQ(PlatformSetting::AppTag(), "demo");
    EXPECT_EQ(c.clientVersion, "1.0.0");
    EXPECT_FALSE(c.encryptKey.empty());
    EXPECT_EQ(c.isdevelop, GetParam() != engine::RuntimePlatform::Android);
}

INSTANTIATE_TEST_SUITE_P(Platforms, DemoPackageTest,
                         ::testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer));

}  // namespace
