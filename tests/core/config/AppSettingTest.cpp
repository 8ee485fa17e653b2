/*
 * Checks how the core configuration becomes the application's folders, packaged resource names and
 * defaults. InitSettings supplies the configuration text and builds the AppSetting singleton,
 * which fills the static AppPath strings and creates the folders. The singleton is built once and
 * the paths outlive it, so tests that build it repeatedly must release it or reset the statics in
 * between. The later tests run tables of good and bad values through each path key, and expect a
 * refused value to log one error and leave the default in force.
 */
#include "core/config/AppSetting.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "support/SettingsFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::RuntimePlatform;

class AppSettingTest : public noxtest::SettingsTest {
public:
    // The table helpers below drive the fixture from outside a test body.
    using SettingsTest::CountLog;
    using SettingsTest::InitSettings;
    using SettingsTest::ResetStatics;
    using SettingsTest::log;
};

TEST_F(AppSettingTest, AndroidRootIsUnderPersistentData) {
    InitSettings();
    const std::string data = DataDir();
    // The root is the data folder plus absRootPath, and the other folders hang below it by their
    // own keys.
    EXPECT_EQ(AppPath::RootPath, data + "/game");
    EXPECT_EQ(AppPath::ScriptPath, data + "/game/scripts");
    EXPECT_EQ(AppPath::LogPath, data + "/game/log");
    EXPECT_EQ(AppPath::ResPath, data + "/game/res");
    EXPECT_EQ(AppPath::UserCfgPath, data + "/game/config");
    EXPECT_EQ(AppPath::ClientTrace, data + "/game/log/clienttrace.txt");
    EXPECT_EQ(AppPath::ConfigPath, data + "/game/scripts/tables");
    EXPECT_EQ(AppPath::MapNavConfigPath, data + "/game/scripts/map/nav");
    EXPECT_EQ(AppPath::MapAreaConfigPath, data + "/game/scripts/map/area");
    const AppSetting* s = AppSetting::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rootPath(), AppPath::RootPath);
    EXPECT_EQ(s->userCfgPath(), AppPath::UserCfgPath);
    // Building the settings also creates these five folders; other code can write to them without
    // creating them first.
    for (const std::string* p : {&AppPath::RootPath, &AppPath::ScriptPath, &AppPath::LogPath, &AppPath::ResPath,
                                 &AppPath::UserCfgPath})
        EXPECT_TRUE(fs::is_directory(*p)) << *p;
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// The desktop platforms take the data folder (the package folder here) cut after its last
// "/": a data folder <root>/opt/app/Data gives the root <root>/opt/app/game.
class DesktopPathTest : public noxtest::SettingsTest, public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which prepares the engine for this platform.
        platform = GetParam();
        SettingsTest::SetUp();
    }
    void Customize(engine::EngineOptions& options) override {
        // Deep enough that the folder made beside Data still lies inside the test's own root.
        options.packageDir = (root / "opt" / "app" / "Data").string();
    }
};

TEST_P(DesktopPathTest, RootIsBesideTheDataFolder) {
    InitSettings();
    EXPECT_EQ(AppPath::RootPath, (root / "opt" / "app" / "game").string());
    EXPECT_EQ(AppPath::UserCfgPath, (root / "opt" / "app" / "game" / "config").string());
    EXPECT_TRUE(fs::is_directory(AppPath::UserCfgPath));
}

INSTANTIATE_TEST_SUITE_P(Platforms, DesktopPathTest,
                         ::testing::Values(RuntimePlatform::WindowsPlayer, RuntimePlatform::WindowsEditor,
                                           RuntimePlatform::OSXEditor, RuntimePlatform::LinuxPlayer));

// On the iPhone the root comes from the persistent data folder, as on Android, and not from the
// package folder as on the desktop.
class IPhonePathTest : public noxtest::SettingsTest {
protected:
    void SetUp() override {
        platform = RuntimePlatform::IPhonePlayer;
        SettingsTest::SetUp();
    }
};

TEST_F(IPhonePathTest, RootIsUnderPersistentData) {
    InitSettings();
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/game");
}

TEST_F(AppSettingTest, GettersAndPackagedNames) {
    InitSettings(R"({"absRootPath":"a","absLogPath":"log","absCfgPath":"config","entryCfg":"cfg\\app.json",)"
                 R"("platformCfg":"plat\\form.json","sdkCfg":"sdk.cfg.json","appTag":"demo","sdkTag":"s",)"
                 R"("buildFrom":"ci","pkgFile":"main.pkg"})");
    // The root and log values are joined with no separator: "a" and "log" give "alog".
    EXPECT_EQ(AppSetting::AbsLogPath(), "alog");
    // The packaged name is a resource name: the backslash becomes "/", the extension goes and the
    // config folder is put in front, so cfg\app.json turns into config/cfg/app.
    EXPECT_EQ(AppSetting::InternalAppCfg(), "config/cfg/app");
    EXPECT_EQ(AppSetting::InternalPlatformCfg(), "config/plat/form");
    // Here everything from the first dot is cut and the appTag is appended: sdk.cfg.json becomes
    // sdk, then sdk_demo.
    EXPECT_EQ(AppSetting::InternalSDKCfg(), "config/sdk_demo");
    // This getter returns the configured value as it stands, backslash and extension included.
    EXPECT_EQ(AppSetting::AppCfg(), "cfg\\app.json");
    EXPECT_EQ(AppSetting::AbsCfgPath(), "config");
    EXPECT_EQ(AppSetting::AbsUserPath(), "config");
    EXPECT_EQ(AppSetting::PkgFile(), "main.pkg");
    EXPECT_EQ(AppSetting::InternalRes(), "rreess");
    EXPECT_EQ(AppSetting::BuildFrom(), "ci");
    EXPECT_EQ(AppSetting::AppTag(), "demo");
    EXPECT_EQ(AppSetting::SdkTag(), "s");
    // absDllPath is not in the text above, so it keeps its default.
    EXPECT_EQ(AppSetting::Cfg().absDllPath, "dll/");
}

TEST_F(AppSettingTest, InitilizeRunsOnceAndReleaseKeepsPaths) {
    InitSettings();
    const std::string rootPath = AppPath::RootPath;
    // Would move the root if it were read, but initilize returns early while the singleton exists.
    WriteResource("Cfg/CoreCfg.json", R"({"absRootPath":"other"})");
    AppSetting::initilize();
    EXPECT_EQ(AppPath::RootPath, rootPath);
    AppSetting::Release();
    EXPECT_EQ(AppSetting::Instance(), nullptr);
    // The paths are statics of their own, so Release leaves them usable.
    EXPECT_EQ(AppPath::RootPath, rootPath);
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");  // defaults without a singleton
}

TEST_F(AppSettingTest, MissingCoreCfgGivesDefaultsAndAnError) {
    // Called directly, without InitSettings, so that no core configuration is there to be found.
    AppSetting::initilize();
    ASSERT_NE(AppSetting::Instance(), nullptr);
    EXPECT_TRUE(Logged("CoreCfg is not find"));
    // absRootPath defaults to empty, which leaves the data folder with its trailing "/". The trace
    // path below shows that this slash is not doubled when more is appended.
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
    EXPECT_EQ(AppPath::ClientTrace, DataDir() + "/log/clienttrace.txt");
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
    EXPECT_EQ(AppSetting::InternalRes(), "rreess");
}

TEST_F(AppSettingTest, UnreadableCoreCfgGivesDefaultsAndAnError) {
    // Broken JSON, an array, blanks, nothing at all, and a bare string: none of them is a JSON
    // object.
    for (const char* text : {"not json {", "[1,2]", "  ", "", "\"text\""}) {
        SCOPED_TRACE(text);
        // Without this the singleton from the previous text would remain and the next text would
        // never be read.
        AppSetting::Release();
        log.clear();
        InitSettings(text);
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, "Cfg/CoreCfg is unreadable ("));
        EXPECT_EQ(AppSetting::Cfg().absRootPath, "");
        EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
        EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
    }
}

TEST_F(AppSettingTest, EmptyObjectGivesDefaultsWithoutError) {
    // An object without keys is valid, so each member takes its default and nothing is logged,
    // unlike the texts in the test above.
    InitSettings("{}");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(AppSetting::PkgFile(), "scripts.pkg");
}

TEST_F(AppSettingTest, FolderCreationFailureIsLoggedAndConstructionCompletes) {
    // A plain file where the script folder should be: the later folders are not created.
    WriteFile(DataDir() + "/game/scripts", "x");
    InitSettings();
    ASSERT_NE(AppSetting::Instance(), nullptr);
    EXPECT_TRUE(Logged("初始化失败 "));
    // The root is made before the script folder, so it exists although the sequence breaks off
    // there.
    EXPECT_TRUE(fs::is_directory(AppPath::RootPath));
    EXPECT_FALSE(fs::exists(AppPath::LogPath));
    EXPECT_FALSE(fs::exists(AppPath::UserCfgPath));
}

TEST_F(AppSettingTest, InstallAppWritesALine) {
    InitSettings();
    EXPECT_TRUE(AppSetting::InstallApp("v1.2"));
    // The file is the configured installCfg inside the user configuration folder, and the version
    // gets a newline at its end.
    EXPECT_EQ(ReadFile(AppPath::UserCfgPath + "/install.txt"), "v1.2\n");
    AppSetting::SetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(AppSettingTest, InstallAppWithoutAFileNameFails) {
    // With no installCfg the target path ends at the config folder itself, which cannot be opened
    // as a file. With no absRootPath either, that folder sits directly in the data folder.
    InitSettings(R"({"absCfgPath":"config"})");
    EXPECT_FALSE(AppSetting::InstallApp("v"));
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "InstallApp: cannot write " + DataDir() + "/config"));
}

// The core configuration with one member's JSON text replaced (or added).
std::string CoreCfgWith(const std::string& key, const std::string& json) {
    // json is inserted as it is, so a caller passes complete JSON text, with quotes around a
    // string. For example, key "zipFile" with json null appends "zipFile":null after the eight
    // members here, while key "appTag" replaces the value already present.
    std::vector<std::pair<std::string, std::string>> members = {
        {"absRootPath", "\"game\""},      {"absScriptPath", "\"scripts\""}, {"absLogPath", "\"log\""},
        {"absResourcePath", "\"res\""},   {"absCfgPath", "\"config\""},     {"absConfigPath", "\"tables\""},
        {"installCfg", "\"install.txt\""}, {"appTag", "\"demo\""},
    };
    bool replaced = false;
    for (auto& [k, v] : members)
        if (k == key) v = json, replaced = true;
    if (!replaced) members.emplace_back(key, json);
    std::string text = "{";
    // The text is just "{" before the first member, so the size test puts a comma before each
    // member except that one.
    for (const auto& [k, v] : members) text += (text.size() > 1 ? "," : "") + ("\"" + k + "\":" + v);
    return text + "}";
}

// Ties a JSON key to the field it fills, so that one helper can compare the loaded value with the
// default for whichever key is tested.
struct KeyUnderTest {
    const char* key;
    std::string AppSetting::CoreCfg::*member;
};

// The keys whose values are checked as paths. Three tests loop over this table, so a new path key
// gets their coverage by being added here. Each name must be spelled exactly as the JSON key is.
const KeyUnderTest kPathKeys[] = {
    {"absRootPath", &AppSetting::CoreCfg::absRootPath},     {"absClientTrace", &AppSetting::CoreCfg::absClientTrace},
    {"absScriptPath", &AppSetting::CoreCfg::absScriptPath}, {"absLogPath", &AppSetting::CoreCfg::absLogPath},
    {"absCfgPath", &AppSetting::CoreCfg::absCfgPath},       {"installCfg", &AppSetting::CoreCfg::installCfg},
    {"pkgFile", &AppSetting::CoreCfg::pkgFile},             {"zipFile", &AppSetting::CoreCfg::zipFile},
    {"mapCfgPah", &AppSetting::CoreCfg::mapCfgPah},
};

// Builds the settings with one member's JSON text replaced and expects the value refused:
// one error naming the key and the reason, and the member's default in force.
void ExpectRefused(AppSettingTest& test, const KeyUnderTest& k, const std::string& json, const std::string& why) {
    SCOPED_TRACE(std::string(k.key) + " = " + json);
    // The settings build only once, so the old state has to go before the new text can take
    // effect. The log is cleared too, because the count below must cover this build alone.
    test.ResetStatics();
    test.log.clear();
    test.InitSettings(CoreCfgWith(k.key, json));
    // Inside a helper a failed ASSERT leaves only the helper, so the caller's loop still goes on
    // to the next value.
    ASSERT_EQ(test.CountLog(engine::LogType::Error), 1);
    const std::string& message = test.log.back().message;
    EXPECT_NE(message.find(std::string("\"") + k.key + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(why), std::string::npos) << message;
    // A default-constructed CoreCfg supplies the expected value, so this check follows the
    // defaults when they change.
    EXPECT_EQ(AppSetting::Cfg().*k.member, AppSetting::CoreCfg{}.*k.member);
}

TEST_F(AppSettingTest, PathValuesOutsideTheDataFolderAreRefusedAndTheDefaultIsUsed) {
    // The absolute one points into the test's own folder, so a build that takes it makes no
    // folder anywhere else.
    const std::vector<std::pair<std::string, std::string>> badPaths = {
        {"\"" + (root / "elsewhere").string() + "\"", "absolute"},
        {"\"\\\\server\\\\share\"", "absolute"},
        {"\"C:\\\\x\"", "absolute"},
        {"\"../x\"", "\"..\""},
        {"\"a/../../b\"", "\"..\""},
        {"\"a\\\\..\\\\..\\\\b\"", "\"..\""},
        {"\"..\"", "\"..\""},
    };
    // Nine keys with seven values each. Backslashes count as separators on every platform, so
    // a\..\..\b is refused just like a/../../b, and a drive letter or a leading double backslash
    // counts as absolute.
    for (const KeyUnderTest& k : kPathKeys)
        for (const auto& [json, why] : badPaths) ExpectRefused(*this, k, json, why);
    // The refused root puts nothing beside the data folder: the folders are made inside it.
    ResetStatics();
    // The value is refused, absRootPath falls back to empty, and the root becomes the data folder
    // itself.
    InitSettings(CoreCfgWith("absRootPath", "\"../escaped\""));
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
    EXPECT_EQ(AppPath::ScriptPath, DataDir() + "/scripts");
    EXPECT_FALSE(fs::exists(root / "escaped"));
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
    ResetStatics();
    InitSettings(CoreCfgWith("absClientTrace", "\"" + (root / "trace.txt").string() + "\""));
    // The default trace file lies under the log folder of the valid root, so only the refused key
    // changes back.
    EXPECT_EQ(AppPath::ClientTrace, DataDir() + "/game/log/clienttrace.txt");
}

TEST_F(AppSettingTest, ValuesOfTheWrongTypeAreLoggedWithTheirKeyAndTheDefaultIsUsed) {
    const std::pair<const char*, const char*> badTypes[] = {
        {"null", "null"}, {"5", "number"}, {"1.5", "number"}, {"true", "bool"}, {"{\"a\":1}", "object"}, {"[\"x\"]", "array"},
    };
    // A copy, because the two keys added below are not paths and must stay out of the path tests.
    std::vector<KeyUnderTest> keys(std::begin(kPathKeys), std::end(kPathKeys));
    keys.push_back({"appTag", &AppSetting::CoreCfg::appTag});  // not a path: its type is checked all the same
    keys.push_back({"buildFrom", &AppSetting::CoreCfg::buildFrom});
    // Eleven keys with six values each. The second item of a pair is the type name the error has
    // to contain; 5 and 1.5 are both reported as number.
    for (const KeyUnderTest& k : keys)
        for (const auto& [json, kind] : badTypes) ExpectRefused(*this, k, json, kind);
    // "zipFile": null keeps the packaged zip's name instead of becoming "null".
    ResetStatics();
    // A null zipFile is refused like other wrong types, so the name is the same as when the key is
    // missing.
    InitSettings(CoreCfgWith("zipFile", "null"));
    EXPECT_EQ(AppSetting::InternalRes(), "rreess");
}

TEST_F(AppSettingTest, RelativePathValuesInsideTheDataFolderAreKept) {
    // Only a path component that is exactly ".." is refused. The dots in x..y and ..x/y.. belong
    // to longer names, and a single "." stays in place, since the value is stored without being
    // normalised.
    const char* good[] = {"a/b", "./c", "dll/", "x..y", "..x/y..", "d\\\\e", "a/./b"};
    for (const KeyUnderTest& k : kPathKeys) {
        for (const char* value : good) {
            SCOPED_TRACE(std::string(k.key) + " = " + value);
            ResetStatics();
            log.clear();
            InitSettings(CoreCfgWith(k.key, std::string("\"") + value + "\""));
            EXPECT_EQ(CountLog(engine::LogType::Error), 0);
            std::string want = value;
            if (want == "d\\\\e") want = "d\\e";  // the JSON escape of one backslash
            EXPECT_EQ(AppSetting::Cfg().*k.member, want);
        }
    }
    // An empty root is the data folder itself, as before.
    ResetStatics();
    log.clear();
    // Empty is an accepted value here, not a refused one: the resulting path equals the fallback,
    // but no error is logged.
    InitSettings(CoreCfgWith("absRootPath", "\"\""));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_EQ(AppPath::RootPath, DataDir() + "/");
}

}  // namespace
