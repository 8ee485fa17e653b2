// The Lua host: the runtime starts with the main script when LuaMgr starts, loads chunks and
// message schemas through the file proxy by the naming rule of the platform, gives Lua its
// frame and scene-load calls, collects on its timer and closes at Release.
#include "luaapi/LuaDataCache.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/GameSideFixture.h"

namespace noxtest {
namespace {

// Each test of this suite runs once per platform value given at the instantiation below. The
// expectations branch on Android(), because the script and schema file names follow the platform.
class LuaHostPlatformTest : public GameSideTest, public ::testing::WithParamInterface<engine::RuntimePlatform> {
protected:
    void SetUp() override {
        // The parameter is copied into the fixture before the base set-up runs, so that set-up can
        // already work with it.
        platform = GetParam();
        GameSideTest::SetUp();
        InitServices();
        InitSettings();
    }
    bool Android() const { return GetParam() == engine::RuntimePlatform::Android; }
};

TEST_P(LuaHostPlatformTest, ModulesAreFoundByTheirFileNameUnderTheScriptFolder) {
    // "ui.LoginView" is ui/loginview.lua on Android (lower case names), ui/LoginView.lua elsewhere.
    WriteScript(Android() ? "ui/loginview.lua" : "ui/LoginView.lua", "return { name = 'login' }");
    // The text becomes main.lua. Its global view holds the result of the nested require, which is
    // the lookup under test, and Eval reads it back from the same state.
    StartLua("view = require('ui.LoginView').name");
    EXPECT_EQ(Eval<std::string>("view"), "login");
    // Dots turn into folder separators, the extension is added, and on Android the whole name is
    // lowered as well.
    EXPECT_EQ(LuaClient::ChunkFileName("ui.LoginView"), Android() ? "ui/loginview.lua" : "ui/LoginView.lua");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_P(LuaHostPlatformTest, SchemaFilesAreReadUnderTheScriptFolderByThePlatformsNameRule) {
    // Lua asks for "Proto/Login.pb" on both platforms and just the stored file differs. On a
    // case-sensitive disk an Android lookup that kept the capitals would miss it.
    const std::string onDisk = Android() ? "proto/login.pb" : "Proto/Login.pb";
    // The length is passed because the second byte is zero: one byte 0x0a, one zero byte and the
    // six of "schema" make 8. Without it the string would end after the first byte.
    WriteScript(onDisk, std::string("\x0a\x00schema", 8));
    StartLua(R"(
        bytes = LuaCallMgr.LoadPBBytes("Proto/Login.pb")
        text = LuaCallMgr.LoadPBFiles("Proto/Login.pb")
        exists = LuaCallMgr.IsExitPBFile("Proto/Login.pb")
        missing = LuaCallMgr.IsExitPBFile("Proto/Other.pb")
        full = LuaCallMgr.getPBFileFullPath("Proto/Login.pb")
    )");
    EXPECT_EQ(Eval<int>("#bytes"), 8);
    EXPECT_EQ(Eval<std::string>("bytes.data"), std::string("\x0a\x00schema", 8));
    // Eight characters here mean that the text form, too, keeps what follows the zero byte.
    EXPECT_EQ(Eval<int>("#text"), 8);
    EXPECT_EQ(Eval<bool>("exists"), true);
    EXPECT_EQ(Eval<bool>("missing"), false);
    // The path carries the name as stored on disk, not the spelling Lua asked with.
    EXPECT_EQ(Eval<std::string>("full"), VelaUtils::PathText::Join(AppPath::ScriptPath, onDisk));
    // The bytes go straight to the protocol-buffer codec (not a valid schema: false and a reason).
    EXPECT_EQ(Eval<bool>("pb.load(bytes)"), false);
}

// Android takes the lower-case branch and LinuxPlayer the other, so the two tests give four runs.
INSTANTIATE_TEST_SUITE_P(Platforms, LuaHostPlatformTest,
                         ::testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer));

// Settings are not initialised here; a test that needs them before the host starts calls
// InitSettings itself.
class LuaHostTest : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
    }
};

TEST_F(LuaHostTest, SchemaNamesThatLeaveTheScriptFolderAreRefused) {
    InitSettings();
    // The file really exists under the root path. The error lines checked below show that the
    // names were refused, not merely looked up in vain.
    WriteFile(VelaUtils::PathText::Join(AppPath::RootPath, "secret.pb"), "secret");
    // The names climb out by a leading "..", by one folder down and two up, by an absolute path,
    // by a backslash and by a drive letter. The raw string leaves "\\" to Lua, which reads it as
    // one backslash.
    StartLua(R"(
        a = LuaCallMgr.LoadPBBytes("../secret.pb")
        b = LuaCallMgr.LoadPBFiles("proto/../../secret.pb")
        c = LuaCallMgr.IsExitPBFile("/etc/passwd")
        d = LuaCallMgr.getPBFileFullPath("..\\secret.pb")
        e = LuaCallMgr.LoadPBFiles("C:/secret.pb")
    )");
    // What a refusal looks like depends on the call: nil for bytes, empty text for contents and
    // path, false for the existence test.
    EXPECT_EQ(Eval<bool>("a == nil"), true);
    EXPECT_EQ(Eval<std::string>("b"), "");
    EXPECT_EQ(Eval<bool>("c"), false);
    EXPECT_EQ(Eval<std::string>("d"), "");
    EXPECT_EQ(Eval<std::string>("e"), "");
    EXPECT_EQ(CountLog(engine::LogType::Error), 5);
    for (const char* name : {"../secret.pb", "proto/../../secret.pb", "/etc/passwd", "..\\secret.pb", "C:/secret.pb"})
        EXPECT_TRUE(HasLog(engine::LogType::Error,
                           std::string("schema file name '") + name + "' refused: names are relative to the script folder"))
            << name;
    // A name that only contains dots stays a name.
    EXPECT_EQ(LuaCallMgr::SchemaName("a..b/c.pb"), "a..b/c.pb");
}

TEST_F(LuaHostTest, TheHostRunsTheMainScriptAndGivesLuaItsFramesSceneLoadsAndQuit) {
    engine::SceneManager::RegisterScene("town", R"({"name": "town", "objects": []})");
    // The host finds these functions by their global names. The counters live in the Lua state, so
    // the checks below read them through Eval.
    StartLua(R"(
        frames, late, fixed, levels, quits = 0, 0, 0, {}, 0
        function Update(dt, unscaled) frames = frames + 1; lastDt = dt end
        function LateUpdate() late = late + 1 end
        function FixedUpdate(step) fixed = fixed + 1; fixedStep = step end
        function OnLevelWasLoaded(scene) levels[#levels + 1] = scene end
        function OnApplicationQuit() print("scripts quit") end
        print("main", 1, nil, true)
    )");
    // Lua's print ends up in the log, its arguments joined by tabs and nil written out.
    EXPECT_TRUE(Logged("main\t1\tnil\ttrue"));
    Frames(3);
    EXPECT_EQ(Eval<int>("frames"), 3);
    EXPECT_EQ(Eval<int>("late"), 3);
    // Three frames of 1/30 s make 0.1 s, about five steps of 0.02 s. The exact count hangs on
    // rounding, hence the loose check.
    EXPECT_GT(Eval<int>("fixed").value_or(0), 0);
    EXPECT_NEAR(Eval<double>("lastDt").value_or(0), 1.0 / 30.0, 1e-6);
    EXPECT_NEAR(Eval<double>("fixedStep").value_or(0), 0.02, 1e-6);

    // The host survives the scene load and hears of it.
    engine::SceneManager::LoadScene("town");
    Frames(1);
    ASSERT_NE(LuaMgr::Instance(), nullptr);
    EXPECT_EQ(Eval<std::vector<std::string>>("levels"), std::vector<std::string>{"town"});

    // Release has to call OnApplicationQuit while the state is still open; afterwards L() is null.
    LuaMgr::Release();
    EXPECT_TRUE(Logged("scripts quit"));
    EXPECT_EQ(L(), nullptr);
}

TEST_F(LuaHostTest, AMissingOrBrokenMainScriptIsLoggedAndTheHostStaysUp) {
    InitSettings();
    LuaMgr::Initilize();  // no main.lua anywhere
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(Logged("no script 'main.lua'"));
    ASSERT_NE(L(), nullptr);
    // The running host must go first, since a start while one exists does nothing.
    LuaMgr::Release();
    StartLua("this is not lua");
    // The count runs on through the test: one error for the missing file and one for the syntax
    // error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "main.lua:1: syntax error near 'is'"));
    Frames(2);
    ASSERT_NE(L(), nullptr);
}

TEST_F(LuaHostTest, TheHostStartsOnceAndInstanceDoesNotStartItAgainAfterRelease) {
    InitSettings();
    // The global counts runs within one state, so a second run of the script there would give 2.
    WriteScript("main.lua", "starts = (starts or 0) + 1");
    // Asking for the instance creates nothing; it takes an explicit Initilize.
    EXPECT_EQ(LuaMgr::Instance(), nullptr);
    LuaMgr::Initilize();
    LuaMgr* first = LuaMgr::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LuaMgr::Instance(), first);
    LuaMgr::Initilize();  // exists: nothing
    EXPECT_EQ(Eval<int>("starts"), 1);
    EXPECT_EQ(engine::GameObject::Find(LuaMgr::Tag), first->gameObject());
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());

    LuaMgr::Release();
    LuaMgr::Release();  // twice: nothing
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find(LuaMgr::Tag), nullptr);
    // During quit a late caller gets nothing rather than a second runtime.
    EXPECT_EQ(LuaMgr::Instance(), nullptr);
    // Looking again shows that the Instance call just above left no new host object behind.
    EXPECT_EQ(engine::GameObject::Find(LuaMgr::Tag), nullptr);
    // An explicit start makes a new one.
    LuaMgr::Initilize();
    EXPECT_NE(LuaMgr::Instance(), nullptr);
}

TEST_F(LuaHostTest, TheDataCacheIsNullBeforeInitilizeAndAfterRelease) {
    EXPECT_EQ(LuaDataCache::Instance(), nullptr);
    LuaDataCache::Release();  // nothing to release
    LuaDataCache::Initilize();
    LuaDataCache* first = LuaDataCache::Instance();
    ASSERT_NE(first, nullptr);
    // The entry serves as a marker: had the second Initilize replaced the cache, "k" would be
    // gone.
    first->AddDataToDic("k", 1, false);
    LuaDataCache::Initilize();  // keeps the first, with what it stores
    EXPECT_EQ(LuaDataCache::Instance(), first);
    EXPECT_NE(first->GetDataWithDataName("k"), nullptr);
    LuaDataCache::Release();
    EXPECT_EQ(LuaDataCache::Instance(), nullptr);
    LuaDataCache::Release();
    LuaDataCache::Initilize();
    // The missing entry is the proof of a new cache. Comparing pointers would prove nothing, as a
    // new object may get the freed address.
    EXPECT_EQ(LuaDataCache::Instance()->GetDataWithDataName("k"), nullptr);  // a new, empty one
    LuaDataCache::Release();
}

TEST_F(LuaHostTest, CollectionRunsOnItsTimerAndStampsItsTime) {
    StartLua("garbage = {}");
    LuaMgr* mgr = LuaMgr::Instance();
    EXPECT_EQ(mgr->checkTime(), 10);  // minutes on Android (the fixture's platform)
    EXPECT_GT(mgr->timerId(), 0);
    // LUA_GCCOUNT asks for the kilobytes in use, which is above zero for a live state.
    EXPECT_EQ(mgr->LuaGC(LUA_GCCOUNT, 0) > 0, true);
    Frames(30);
    // The interval is in milliseconds: 30 frames of 1/30 s give 1000, and the tolerance of 40
    // leaves room for about one frame of 33.3.
    EXPECT_NEAR(mgr->GCInterval(), 1000.0, 40.0);  // simulated: 30 frames of 1/30 s
    mgr->updateGCTime();
    EXPECT_NEAR(mgr->GCInterval(), 0.0, 1.0);
    int32_t timer = mgr->timerId();
    LuaMgr::Release();
    EXPECT_EQ(mgr->timerId(), -1);
    EXPECT_NE(timer, -1);
}

}  // namespace
}  // namespace noxtest
