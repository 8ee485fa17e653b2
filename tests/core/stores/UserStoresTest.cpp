#include <filesystem>

#include "core/io/ByteArray.h"
#include "core/stores/SaveHelper.h"
#include "core/stores/UserAuthConfig.h"
#include "core/stores/UserSocialityConfig.h"
#include "support/SettingsFixture.h"

namespace {
namespace fs = std::filesystem;

class UserStoresTest : public noxtest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        InitSettings();
    }
    std::string DeviceFile() const { return AppPath::UserCfgPath + "/User/user_auth_config.bytes"; }
    std::string AccountFile(const std::string& ip, const std::string& id, const std::string& user) const {
        return AppPath::UserCfgPath + "/User/" + ip + "/" + id + "_" + user + ".cfg";
    }
    // Drops the stores in memory, as a restart does.
    static void Restart() {
        UserSocialityConfig::Release();
        UserAuthConfig::Release();
    }
    // The stores, created (and the device store's file read) at the first call after a start
    // or a Restart.
    static UserAuthConfig& Auth() {
        UserAuthConfig::Initilize();
        return *UserAuthConfig::Instance();
    }
    static UserSocialityConfig& Social() {
        UserAuthConfig::Initilize();  // the account stores' files follow its login values
        UserSocialityConfig::Initilize();
        return *UserSocialityConfig::Instance();
    }
    static std::string Encode(const std::vector<std::pair<std::string, std::string>>& pairs, int32_t count) {
        VelaUtils::ByteArray b;
        b.WriteInt(count);
        for (const auto& [k, v] : pairs) {
            b.WriteUTF(k);
            b.WriteUTF(v);
        }
        return std::string(b.Data().begin(), b.Data().end());
    }
};

// ---- device store ----

TEST_F(UserStoresTest, DeviceStoreWritesThePlainFormat) {
    UserAuthConfig& s = Auth();
    s.Save();
    EXPECT_EQ(ReadFile(DeviceFile()), "\n");
    s.SetConfig("LoginConfigIP", "s1");
    s.SetConfig("LoginConfiguser", "bob");
    s.SetConfig("LoginConfigIP", "s2");
    s.Save();
    EXPECT_EQ(ReadFile(DeviceFile()), "LoginConfigIP:s2,LoginConfiguser:bob,\n");
}

TEST_F(UserStoresTest, DeviceStoreReadsAFileInItsOwnFormat) {
    WriteFile(DeviceFile(), "a:1,b:2,a:3,junk,c:x:y,:e,\n");
    UserAuthConfig& s = Auth();
    EXPECT_EQ(s.GetValue("a"), "1");
    EXPECT_EQ(s.GetValue("b"), "2");
    EXPECT_EQ(s.GetValue("c"), "");
    EXPECT_EQ(s.GetValue("missing"), "");
    EXPECT_EQ(s.configDic().Count(), 3u);  // a, b and the empty key of ":e"
    // Rewriting it drops the empty key and keeps the rest as it was.
    s.Save();
    EXPECT_EQ(ReadFile(DeviceFile()), "a:1,b:2,\n");
}

TEST_F(UserStoresTest, DeviceStoreValuesWithSeparatorsSurviveARestart) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"LoginConfigIP", "10.0.0.1:8080"}, {"list", "a,b,,c"}, {"pct", "50%"}, {"code", "%3A"},
        {"k:e,y", "v"}, {"plain", "text"}, {"empty", ""}};
    UserAuthConfig& s = Auth();
    for (const auto& [k, v] : pairs) s.SetConfig(k, v);
    s.Save();
    Restart();
    UserAuthConfig& r = Auth();
    for (const auto& [k, v] : pairs) EXPECT_EQ(r.GetValue(k), v) << k;
    EXPECT_NE(ReadFile(DeviceFile()).find("plain:text,"), std::string::npos);
}

TEST_F(UserStoresTest, DeviceStoreOldFileWithPercentReadsAsItIs) {
    WriteFile(DeviceFile(), "rate:50%,name:a%zz,\n");
    EXPECT_EQ(Auth().GetValue("rate"), "50%");
    EXPECT_EQ(Auth().GetValue("name"), "a%zz");
}

TEST_F(UserStoresTest, DeviceStoreRefusesAnEmptyKey) {
    Auth().SetConfig("", "v");
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "UserAuthConfig.SetConfig: an empty key is not stored"));
    Auth().Save();
    EXPECT_EQ(ReadFile(DeviceFile()), "\n");
}

// ---- per-account stores ----

TEST_F(UserStoresTest, AccountPathWithoutLoginValues) {
    SaveHelper& h = Social().Helper("12");
    EXPECT_EQ(h.dbPath(), AppPath::UserCfgPath + "/User//12_.cfg");
}

TEST_F(UserStoresTest, AccountStoreRoundTrip) {
    Auth().SetConfig("LoginConfigIP", "s1");
    Auth().SetConfig("LoginConfiguser", "bob");
    UserSocialityConfig& u = Social();
    u.SetConfig("12", "vol", "0.5");
    u.SetConfig("12", "名字", "值, with: separators");
    u.SetConfig("12", "blank", "");
    u.SetConfig("12", "vol", "0.7");
    u.Save("12");
    const std::string file = AccountFile("s1", "12", "bob");
    EXPECT_EQ(ReadFile(file), Encode({{"vol", "0.7"}, {"名字", "值, with: separators"}, {"blank", ""}}, 3));
    Restart();
    Auth().SetConfig("LoginConfigIP", "s1");
    Auth().SetConfig("LoginConfiguser", "bob");
    UserSocialityConfig& r = Social();
    EXPECT_EQ(r.GetValue("12", "vol"), "0.7");
    EXPECT_EQ(r.GetValue("12", "名字"), "值, with: separators");
    EXPECT_EQ(r.Helper("12").configDic().Count(), 2u);  // the empty value is not loaded again
}

TEST_F(UserStoresTest, AccountStoreReadingRules) {
    const std::string file = AccountFile("", "7", "");
    // First occurrence wins, an empty value is skipped, an empty key ends the reading.
    WriteFile(file, Encode({{"a", "1"}, {"b", ""}, {"a", "2"}, {"", "x"}, {"c", "3"}}, 5));
    SaveHelper& h = Social().Helper("7");
    EXPECT_EQ(h.GetValue("a"), "1");
    EXPECT_EQ(h.configDic().Count(), 1u);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(UserStoresTest, AccountStoreNeverWritesAnEmptyKey) {
    UserSocialityConfig& u = Social();
    u.SetConfig("1", "", "lost?");
    u.SetConfig("1", "after", "kept");
    u.Save("1");
    EXPECT_EQ(ReadFile(AccountFile("", "1", "")), Encode({{"after", "kept"}}, 1));
    // Only empty keys: nothing is written.
    u.SetConfig("2", "", "v");
    u.Save("2");
    EXPECT_FALSE(fs::exists(AccountFile("", "2", "")));
}

TEST_F(UserStoresTest, EmptyStoreSaveLeavesTheFile) {
    const std::string file = AccountFile("", "5", "");
    WriteFile(file, "xy");  // fewer than 4 bytes: ignored and kept
    Social().Save("5");
    EXPECT_EQ(ReadFile(file), "xy");
    EXPECT_TRUE(Social().Helper("5").configDic().Empty());
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(UserStoresTest, TruncatedFileKeepsEarlierPairsAndIsMovedAside) {
    const std::string file = AccountFile("", "9", "");
    const std::string whole = Encode({{"a", "1"}, {"b", "22"}, {"c", "333"}}, 3);
    for (size_t cut : {whole.size() - 1, whole.size() - 5, size_t{4 + 4 + 1 + 4 + 1 + 2}}) {
        SCOPED_TRACE(cut);
        Restart();
        fs::remove(file + ".bad");
        log.clear();
        WriteFile(file, whole.substr(0, cut));
        SaveHelper& h = Social().Helper("9");
        EXPECT_EQ(h.GetValue("a"), "1");
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(Logged("refreshConfigDic - "));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadFile(file + ".bad"), whole.substr(0, cut));
    }
    // A count larger than the pairs is a cut too.
    Restart();
    fs::remove(file + ".bad");
    WriteFile(file, Encode({{"a", "1"}}, 2));
    EXPECT_EQ(Social().GetValue("9", "a"), "1");
    EXPECT_TRUE(fs::exists(file + ".bad"));
}

TEST_F(UserStoresTest, PathPartsThatLeaveTheFolderAreRefused) {
    const std::string outside = (root / "outside.cfg").string();
    WriteFile(outside, Encode({{"k", "v"}}, 1));
    struct Case {
        const char* ip;
        const char* id;
        const char* user;
    } cases[] = {
        {"..", "1", "u"}, {".", "1", "u"}, {"a/b", "1", "u"}, {"a\\b", "1", "u"}, {"/abs", "1", "u"},
        {"s", "../../x", "u"}, {"s", "..", "u"}, {"s", "1", "u/../../y"}, {"s", "1", "..\\z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " | " + c.id + " | " + c.user);
        Restart();
        log.clear();
        Auth().SetConfig("LoginConfigIP", c.ip);
        Auth().SetConfig("LoginConfiguser", c.user);
        const std::string id = c.id;
        UserSocialityConfig& u = Social();
        EXPECT_EQ(u.Helper(id).dbPath(), "");
        EXPECT_GE(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, std::string("SaveHelper: the login server '") + c.ip + "', id '" + c.id +
                                                       "' or user '" + c.user + "' is not a single file name"));
        u.SetConfig(id, "k", "v");
        EXPECT_EQ(u.GetValue(id, "k"), "v");  // usable in memory
        u.Save(id);
    }
    // Nothing was written anywhere but the files the test made.
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".cfg") ++files;
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(UserStoresTest, LoginChangeMovesEveryAccountStore) {
    const std::string fileB = AccountFile("s2", "1", "bob");
    WriteFile(fileB, Encode({{"k", "from-b"}}, 1));
    UserSocialityConfig& u = Social();
    UserAuthConfig& auth = Auth();
    u.SetConfig("1", "k", "unsaved");
    u.SetConfig("2", "k", "kept");
    // A value set for a store whose file does not move stays.
    auth.SetConfig("LoginConfiguser", "");
    auth.Save();
    u.refreshAll();
    EXPECT_EQ(u.GetValue("1", "k"), "unsaved");
    EXPECT_EQ(u.GetValue("2", "k"), "kept");

    auth.SetConfig("LoginConfigIP", "s2");
    auth.SetConfig("LoginConfiguser", "bob");
    auth.Save();
    u.refreshAll();
    EXPECT_EQ(u.Helper("1").dbPath(), fileB);
    EXPECT_EQ(u.GetValue("1", "k"), "from-b");
    EXPECT_EQ(u.GetValue("2", "k"), "");  // moved to a file that does not exist: empty

    // refresh of one id without a change keeps its unsaved values.
    u.SetConfig("1", "n", "new");
    u.refresh("1");
    EXPECT_EQ(u.GetValue("1", "n"), "new");
}

TEST_F(UserStoresTest, SaveFailureIsLoggedAndKeepsTheStore) {
    // A folder where the file should be.
    fs::create_directories(AccountFile("", "3", ""));
    UserSocialityConfig& u = Social();
    u.SetConfig("3", "k", "v");
    u.Save("3");
    EXPECT_TRUE(Logged("local file save error,the file is readonly ,Path :" + AccountFile("", "3", "")));
    EXPECT_EQ(u.GetValue("3", "k"), "v");
}

}  // namespace
