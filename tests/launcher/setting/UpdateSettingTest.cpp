#include "launcher/setting/UpdateSetting.h"

#include <filesystem>
#include <string>

#include "core/config/AppConfig.h"
#include "core/data/Json.h"
#include "platform/engine/Application.h"
#include "launcher/setting/LauncherSettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::RuntimePlatform;
using VelaLauncher::Setting::UpdateSetting;

class UpdateSettingTest : public noxtest::LauncherSettingsTest {
protected:
    // The user configuration as JSON text.
    std::string UserJson() const { return Decoded(ReadFile(UserFile("app.json"))); }
};

// First run from an empty data folder: the user configuration is the Base64 of the packaged
// JSON, or the packaged text itself when it already is Base64, with a line end; the platform
// file is the packaged JSON. A second start reads both back unchanged.
TEST_F(UpdateSettingTest, FirstRunMakesTheUserFilesAndASecondStartReadsThemBack) {
    const std::string json = noxtest::kPackagedApp;
    for (const std::string& packaged : {json, Base64(json)}) {
        SCOPED_TRACE(packaged);
        ResetLauncher();
        fs::remove_all(DataDir());
        Package(noxtest::kLaunchCfgJson, packaged);
        ASSERT_TRUE(StartLauncher());
        const std::string appFile = ReadFile(UserFile("app.json"));
        const std::string platformFile = ReadFile(UserFile("platform.json"));
        EXPECT_EQ(appFile, Base64(json) + "\n");
        EXPECT_EQ(platformFile, std::string(noxtest::kPackagedPlatform) + "\n");
        EXPECT_EQ(Update().CurClientVer(), "1.0.0");
        EXPECT_EQ(Update().LogType(), 2);
        EXPECT_FALSE(Update().NeedUpdate());
        EXPECT_EQ(Update().InsideEncryptKey(), "k-secret-1");

        ASSERT_TRUE(RestartLauncher());
        EXPECT_EQ(ReadFile(UserFile("app.json")), appFile);
        EXPECT_EQ(ReadFile(UserFile("platform.json")), platformFile);
        EXPECT_EQ(VelaCommon::Json::Json::Serialize(Update().CurConfig()),
                  VelaCommon::Json::Json::Serialize(Update().InsideConfig()));
    }
    // The secret never reaches the log.
    for (const auto& e : log) EXPECT_EQ(e.message.find("k-secret-1"), std::string::npos) << e.message;
}

TEST_F(UpdateSettingTest, IsShowLoadingIsTrueAfterEveryRead) {
    Package();
    WriteFile(UserFile("app.json"), Base64(R"({"clientVersion":"1.0.0","isShowLoading":false})") + "\n");
    ASSERT_TRUE(StartLauncher());
    EXPECT_TRUE(Update().IsShowLoading());
    Update().setShowLoading(false);
    EXPECT_FALSE(Update().IsShowLoading());
    ASSERT_TRUE(Update().SaveUpdateSetting());
    EXPECT_NE(UserJson().find("\"isShowLoading\":false"), std::string::npos);
    UpdateSetting::Reload();
    EXPECT_TRUE(Update().IsShowLoading());
    ASSERT_TRUE(RestartLauncher());
    EXPECT_TRUE(Update().IsShowLoading());
}

// The change is on disk at once, in the format the game side reads; keys only the game side
// knows and absent texts survive the launcher's save.
TEST_F(UpdateSettingTest, ChangeUpdateSettingIsOnDiskAtOnce) {
    Package();
    WriteFile(UserFile("app.json"),
              Base64(R"({"clientVersion":"1.0.0","resVersion":"0","order_url":"http://orders","t":5})") + "\n");
    ASSERT_TRUE(StartLauncher());
    ASSERT_TRUE(Update().ChangeUpdateSetting("1.0.0", "2.0.3"));
    EXPECT_EQ(Update().Version(), "1.0.0.2.0.3");

    const std::string saved = ReadFile(UserFile("app.json"));
    EXPECT_EQ(saved.back(), '\n');
    const std::string json = UserJson();
    EXPECT_NE(json.find("\"resVersion\":\"2.0.3\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"order_url\":\"http://orders\""), std::string::npos) << json;
    EXPECT_EQ(json.find("update_url"), std::string::npos) << json;
    EXPECT_EQ(json.find("null"), std::string::npos) << json;

    AppSetting::initilize();
    AppConfig::initilize();
    ASSERT_NE(AppConfig::Instance(), nullptr);
    EXPECT_EQ(AppConfig::Instance()->resVersion, "2.0.3");
    EXPECT_EQ(AppConfig::Instance()->order_url, "http://orders");
    EXPECT_EQ(AppConfig::Instance()->t, 5);
    EXPECT_FALSE(AppConfig::Instance()->update_url.has_value());

    ASSERT_TRUE(RestartLauncher());
    EXPECT_EQ(Update().Version(), "1.0.0.2.0.3");
    EXPECT_EQ(Update().InsideResVer(), "0");
}

// The packaged copy: the plain name on Android, iOS and the Windows player, "_debug" in the
// editors and on desktop builds.
struct NameCase {
    RuntimePlatform platform;
    bool debugCopy;
};

class UpdateSettingPlatformTest : public noxtest::LauncherSettingsTest,
                                  public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override {
        platform = GetParam().platform;
        LauncherSettingsTest::SetUp();
    }
};

TEST_P(UpdateSettingPlatformTest, ReadsThePackagedCopyOfItsPlatform) {
    Package();
    ASSERT_TRUE(StartLauncher());
    EXPECT_EQ(UpdateSetting::InsideConfName(), GetParam().debugCopy ? "config/app_debug" : "config/app");
    EXPECT_EQ(Update().InsideConfig().log, GetParam().debugCopy ? 3 : 2);
    EXPECT_EQ(Update().Isdevelop(), GetParam().debugCopy);
}

INSTANTIATE_TEST_SUITE_P(Platforms, UpdateSettingPlatformTest,
                         ::testing::Values(NameCase{RuntimePlatform::Android, false},
                                           NameCase{RuntimePlatform::IPhonePlayer, false},
                                           NameCase{RuntimePlatform::WindowsPlayer, false},
                                           NameCase{RuntimePlatform::WindowsEditor, true},
                                           NameCase{RuntimePlatform::OSXEditor, true},
                                           NameCase{RuntimePlatform::LinuxPlayer, true}));

TEST_F(UpdateSettingTest, WithoutAPackagedCopyTheDefaultsHoldAndNoFileIsMade) {
    WriteResource("Cfg/CoreCfg.json", noxtest::kLaunchCfgJson);
    ASSERT_TRUE(StartLauncher());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "config/app"));
    EXPECT_FALSE(fs::exists(UserFile("app.json")));
    const VelaLauncher::Setting::AppConfig& cur = Update().CurConfig();
    EXPECT_TRUE(cur.needUpdate);
    EXPECT_TRUE(cur.isShowLoading);
    EXPECT_EQ(cur.absIconPath, "icon/");
    EXPECT_FALSE(cur.clientVersion.has_value());
    EXPECT_EQ(Update().Version(), ".");
    EXPECT_EQ(Update().CurUpdateUrl(), "");
}

// A user file that does not map keeps its bytes; the packaged configuration stands in.
TEST_F(UpdateSettingTest, AnUnreadableUserFileIsKeptAndThePackagedCopyUsed) {
    Package();
    for (const std::string& bad : {std::string("not json at all"), Base64("[1,2]"), Base64(R"({"log":"many"})")}) {
        SCOPED_TRACE(bad);
        ResetLauncher();
        log.clear();
        WriteFile(UserFile("app.json"), bad);
        ASSERT_TRUE(StartLauncher());
        EXPECT_TRUE(HasLog(engine::LogType::Error, "is unreadable"));
        EXPECT_EQ(ReadFile(UserFile("app.json")), bad);
        EXPECT_EQ(Update().LogType(), 2);
        EXPECT_EQ(Update().CurClientVer(), "1.0.0");
    }
}

TEST_F(UpdateSettingTest, PropertiesReadTheCurrentAndThePackagedConfiguration) {
    Package();
    WriteFile(UserFile("app.json"),
              Base64(R"({"clientVersion":"2.1.0","resVersion":"4","update_url":"http://up","clientlog_url":"http://cl",)"
                     R"("uplog_url":"http://ul","isAAB":true,"needUpdate":true,"encryptKey":"k2"})"));
    ASSERT_TRUE(StartLauncher());
    const UpdateSetting& u = Update();
    EXPECT_EQ(u.CurClientVer(), "2.1.0");
    EXPECT_EQ(u.CurResVer(), "4");
    EXPECT_EQ(u.CurUpdateUrl(), "http://up");
    EXPECT_EQ(u.ClientLogUrl(), "http://cl");
    EXPECT_EQ(u.UpLogUrl(), "http://ul");
    EXPECT_TRUE(u.IsAAB());
    EXPECT_TRUE(u.NeedUpdate());
    EXPECT_EQ(u.InsideEncryptKey(), "k2");
    EXPECT_EQ(u.InsideClientVer(), "1.0.0");
    EXPECT_EQ(u.InsideResVer(), "0");
    EXPECT_EQ(u.InsideUpdateUrl(), "");
    EXPECT_EQ(UpdateSetting::GetTimeStampSec(), kStartWallMs / 1000);
}

}  // namespace
