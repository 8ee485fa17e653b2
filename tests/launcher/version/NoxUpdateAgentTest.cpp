// The agent without a network: the check's start, the install flag, the reply reader and the
// end. Without the shared HTTP client every version request fails inside its call.
#include "launcher/version/NoxUpdateAgent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/version/NoxVersionAgent.h"
#include "launcher/version/VersionHelper.h"
#include "net/HttpLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "launcher/version/UpdateAgentFixture.h"
#include "support/RecordingActivity.h"

namespace {
namespace fs = std::filesystem;
using Agent = VelaLauncher::Version::NoxUpdateAgent;
using Reply = Agent::Reply;

// Adds the install flag and package files to the shared agent fixture. The version requests fail
// inside their call here, so the tests see the state right after Check and step frames for the
// repeats.
class NoxUpdateAgentTest : public noxtest::UpdateAgentTest {
protected:
    // The flag holds one line of the form "path,version".
    void WriteFlag(const std::string& text) { std::ofstream(setting.installFile) << text; }
    // Puts a file into the storage folder, where a flagged package has to lie. These tests look
    // only at whether it exists, so the content is arbitrary.
    fs::path Package(const std::string& name) {
        const fs::path p = root / "store" / name;
        std::ofstream(p) << "package";
        return p;
    }
    size_t LoomObjects() const {
        size_t n = 0;
        for (engine::GameObject* o : engine->AllObjects()) n += o->name() == "_NoxLoom" && !o->IsDestroyed();
        return n;
    }
};

// The check finishes within the call and leaves no agent behind. Downloads are still closed and
// opened again as a pair, and the 60 frames show that no late call follows.
TEST_F(NoxUpdateAgentTest, WithoutNeedUpdateNothingIsSentAndTheConfiguredVersionsFinish) {
    setting.needUpdate = false;
    setting.curClientVersion = "1.0.3";
    setting.curResVersion = "12";
    VelaLauncher::Version::NoxVersionAgent::CheckVersion(&setting, &listener);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onFinish(1.0.3,12)"}));
    EXPECT_EQ(Agent::Instance(), nullptr);
    EXPECT_EQ(DownloadCalls(), (std::vector<std::string>{"setResExtracting(true)", "closeDownloads()",
                                                         "setResExtracting(false)", "openDownloads()"}));
    Frames(60);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(NoxUpdateAgentTest, DisposeReopensTheDownloadsAndReleasesTheQueueAndTheDownloader) {
    Check();  // the request fails at once; its re-send waits in the queue
    ASSERT_NE(Agent::Instance(), nullptr);
    EXPECT_EQ(Agent::Instance()->CurReqServer(), 1);
    EXPECT_EQ(LoomObjects(), 1u);
    // Creates the downloader so that there is one for Dispose to release.
    VelaCommon::HTTP::HttpLoader::Initialize(setting.storagePath, "http://127.0.0.1:1/");
    ASSERT_NE(VelaCommon::HTTP::HttpLoader::Instance(), nullptr);

    Agent::Dispose();
    EXPECT_EQ(Agent::Instance(), nullptr);
    EXPECT_EQ(VelaCommon::HTTP::HttpLoader::Instance(), nullptr);
    Frames(60);  // the queued re-send went with the queue
    EXPECT_EQ(LoomObjects(), 0u);
    // Disposing is not a finish: the listener hears nothing.
    EXPECT_TRUE(listener.calls.empty());
    // The first two calls close the downloads for the check, and the last two are the reopening
    // that Dispose has to make.
    EXPECT_EQ(DownloadCalls(), (std::vector<std::string>{"setResExtracting(true)", "closeDownloads()",
                                                         "setResExtracting(false)", "openDownloads()"}));
    Agent::Dispose();  // again: nothing
    EXPECT_EQ(DownloadCalls().size(), 4u);
}

// A series is one send and three repeats, at about 0, 1, 2 and 3 seconds, and the warning follows
// the fourth failure. A change of the request counter marks a send. The limit of 10 seconds ends
// the loop if no warning comes.
TEST_F(NoxUpdateAgentTest, FailedSendsRepeatASecondApartThenWarnAndConfirmingStartsANewSeries) {
    Check();
    std::vector<double> sends = {engine->clock().time()};
    int seen = 1;
    while (listener.warnings.empty() && engine->clock().time() < 10) {
        Frames(1);
        if (Agent::Instance()->CurReqServer() != seen) sends.push_back(engine->clock().time()), ++seen;
    }
    ASSERT_EQ(sends.size(), 4u);
    // Repeats happen on frames, so the distance may be off by a frame or so.
    for (size_t i = 1; i < sends.size(); ++i) EXPECT_NEAR(sends[i] - sends[i - 1], 1.0, 0.05);
    ASSERT_EQ(listener.warnings, (std::vector<std::string>{Agent::kRequestFailedTips}));
    EXPECT_EQ(Agent::Instance()->RequestArgs(), R"({"channelId":"7","developTag":"dev-1"})");

    // Confirming sends at once and starts the count at 1 again. The frames after it cover one more
    // full series, which ends in the second warning and then waits for the listener.
    listener.Confirm();
    EXPECT_EQ(Agent::Instance()->CurReqServer(), 1);
    Frames(200);
    EXPECT_EQ(listener.warnings.size(), 2u);
}

// The second check keeps the running agent together with its first setting and listener. The other
// setting would finish without a request, so a counter of 2 and a silent second listener show that
// it was not taken over.
TEST_F(NoxUpdateAgentTest, ASecondCheckRestartsOnTheFirstInstanceWithItsSettingAndListener) {
    Check();
    Agent* first = Agent::Instance();
    noxtest::FakeUpdateSetting other;
    other.needUpdate = false;
    noxtest::RecordingUpdateListener otherListener;
    Agent::CheckVersion(&other, &otherListener);
    EXPECT_EQ(Agent::Instance(), first);
    EXPECT_EQ(first->CurReqServer(), 2);  // the first setting still needs an update
    EXPECT_TRUE(otherListener.calls.empty());
}

// --- install flag -----------------------------------------------------------------------------

TEST_F(NoxUpdateAgentTest, AFlaggedNewerPackageThatIsPresentIsInstalled) {
    const fs::path apk = Package("x.apk");
    // The line end after the version must not spoil the reading. 1.0.5 is above the packaged
    // 1.0.4, so the package still has to be installed.
    WriteFlag(apk.string() + ",1.0.5\r\n");
    setting.insideClientVersion = "1.0.4";
    setting.curClientVersion = "1.0.4";
    Check();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"installApk(" + apk.string() + ")"}));
    // The installation is only asked for here, so the package and its flag both stay.
    EXPECT_TRUE(fs::exists(apk));
    EXPECT_TRUE(fs::exists(setting.installFile));
    EXPECT_EQ(Agent::Instance()->CurReqServer(), 1);  // the version request goes out too
}

// The flagged 1.0.5 equals the packaged version, so the package has served its purpose. Clearing
// the cache also brings back the packaged resource version and version URL.
TEST_F(NoxUpdateAgentTest, AFlaggedPackageThatIsAlreadyPackagedIsDeletedWithTheFlagAndTheCacheCleared) {
    const fs::path apk = Package("x.apk");
    WriteFlag(apk.string() + ",1.0.5");
    setting.insideClientVersion = "1.0.5";
    setting.curClientVersion = "1.0.5";
    Check();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onClearAppCache()"}));
    EXPECT_FALSE(fs::exists(apk));
    EXPECT_FALSE(fs::exists(setting.installFile));
    // Each part of a version takes three decimal digits: 1.0.5 becomes 1 * 1000000 + 0 * 1000 + 5
    // = 1000005.
    EXPECT_EQ(Agent::Instance()->ClientVer(), 1000005);
    EXPECT_EQ(Agent::Instance()->ResVer(), 3);
    EXPECT_EQ(Agent::Instance()->VersionUrl(), setting.insideVersionUrl);
}

TEST_F(NoxUpdateAgentTest, AFlagWithoutAPresentPackageClearsTheCache) {
    // The flagged file is never written. Both client versions are equal, so only the missing
    // package can cause the cache clear.
    WriteFlag((root / "store" / "gone.apk").string() + ",1.0.5");
    setting.insideClientVersion = "1.0.4";
    setting.curClientVersion = "1.0.4";
    Check();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onClearAppCache()"}));
    EXPECT_FALSE(fs::exists(setting.installFile));
}

// The client in use, 1.0.2, is above the packaged 1.0.0 and there is no flag. The downloaded
// resource version and the current version URL therefore stay in force, and the listener hears
// nothing.
TEST_F(NoxUpdateAgentTest, ACurrentInstallWithoutAFlagFileKeepsItsDownloads) {
    setting.curClientVersion = "1.0.2";
    setting.insideClientVersion = "1.0.0";
    Check();
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(Agent::Instance()->ClientVer(), 1000002);
    EXPECT_EQ(Agent::Instance()->ResVer(), 5);
    EXPECT_EQ(Agent::Instance()->VersionUrl(), setting.curVersionUrl);
}

TEST_F(NoxUpdateAgentTest, AClientOlderThanThePackagedOneClearsTheCache) {
    setting.curClientVersion = "1.0.0";
    setting.insideClientVersion = "1.1.0";
    Check();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onClearAppCache()"}));
    // The packaged 1.1.0 now counts as the client version: 1 * 1000000 + 1 * 1000 + 0.
    EXPECT_EQ(Agent::Instance()->ClientVer(), 1001000);
}

// Both spellings name the same file, once absolute and once relative to the storage folder. The
// flag is removed even though its package is left alone.
TEST_F(NoxUpdateAgentTest, AFlaggedPathOutsideTheStorageFolderIsNeitherInstalledNorDeleted) {
    const fs::path outside = root / "elsewhere.apk";
    std::ofstream(outside) << "package";
    for (const std::string& path : {outside.string(), std::string("../elsewhere.apk")}) {
        listener.calls.clear();
        WriteFlag(path + ",1.0.5");
        setting.insideClientVersion = "1.0.4";
        setting.curClientVersion = "1.0.4";
        Check();
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"onClearAppCache()"})) << path;
        EXPECT_TRUE(fs::exists(outside)) << path;
        EXPECT_FALSE(fs::exists(setting.installFile)) << path;
        EXPECT_TRUE(HasLog(engine::LogType::Error, "outside the storage folder")) << path;
        // A second check would restart on the existing agent, so each round ends by disposing of
        // it.
        Agent::Dispose();
    }
}

// The part "x" makes the whole version 0, which is below the packaged 1.0.0 and so leads to the
// cache clear. The configured resource version 7 is then replaced by the packaged 3.
TEST_F(NoxUpdateAgentTest, AnUnreadableSettingsVersionCountsAsZeroAndTheCacheClearBringsBackThePackagedOnes) {
    setting.curClientVersion = "1.x";
    setting.curResVersion = "7";
    setting.insideClientVersion = "1.0.0";
    Check();
    EXPECT_TRUE(HasLog(engine::LogType::Error, "counts as 0"));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onClearAppCache()"}));
    EXPECT_EQ(Agent::Instance()->ClientVer(), 1000000);
    EXPECT_EQ(Agent::Instance()->ResVer(), 3);
}

// --- reading the reply -----------------------------------------------------------------------

TEST(NoxUpdateAgentReply, AnEscapedQuoteInMsgSurvives) {
    // Removing the backslashes before parsing would end the string at the inner quote, so a reply
    // that is already valid JSON has to be read as it is.
    const Reply r = Agent::ReadReply(R"({"msg":"say \"hi\" later"})");
    ASSERT_EQ(r.kind, Reply::Kind::Msg) << r.error;
    EXPECT_EQ(r.msg, "say \"hi\" later");
}

TEST(NoxUpdateAgentReply, AReplyThatNeedsTheStrippingStillReads) {
    // In the raw string the backslashes are real characters, before the quotes and in the \r\n
    // between the members, so the text is not JSON until they are removed.
    const Reply r = Agent::ReadReply(R"({\"data\":{\"clientVersion\":\"1.0.1\",\r\n\"resourceVersion\":\"4\"}})");
    ASSERT_EQ(r.kind, Reply::Kind::Data) << r.error;
    EXPECT_EQ(r.cfg.clientVersion, "1.0.1");
    EXPECT_EQ(r.cfg.resourceVersion, "4");
}

// A key that is left out is not always empty: internalUpdate and is_showloading start as "1".
TEST(NoxUpdateAgentReply, MissingKeysKeepTheirDefaults) {
    const Reply r = Agent::ReadReply(R"({"data":{"clientVersion":"1.0.1","download_url":"http://h/"}})");
    ASSERT_EQ(r.kind, Reply::Kind::Data) << r.error;
    EXPECT_EQ(r.cfg.download_url, "http://h/");
    EXPECT_EQ(r.cfg.resourceVersion, "");
    EXPECT_EQ(r.cfg.internalUpdate, "1");
    EXPECT_EQ(r.cfg.is_showloading, "1");
    EXPECT_EQ(r.cfg.is_enforce_update, "");
}

// Covers text that is no JSON object, objects without a usable "msg" or "data", and versions that
// cannot be read. In "1.1000" the second part does not fit into three digits and would run into
// the next part. Each case must also give a reason in `error`.
TEST(NoxUpdateAgentReply, RepliesOutsideTheProtocolAreUnreadable) {
    for (const char* text : {"", "null", "[1,2]", "{}", R"({"other":1})", R"({"data":"1.0.0"})",
                             R"({"data":{"clientVersion":"1.a"}})", R"({"data":{"resourceVersion":"1.1000"}})",
                             R"({"data":{"clientVersion":{"x":1}}})", "{\"data\":{"}) {
        const Reply r = Agent::ReadReply(text);
        EXPECT_EQ(r.kind, Reply::Kind::Unreadable) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

}  // namespace

namespace {

// Tests the speed text and the speed event, which both depend on elapsed real time. The recording
// activity shows which calls reach the SDK.
class NoxUpdateAgentSpeed : public noxtest::UpdateAgentTest {
protected:
    // An agent that waits on its version request (no HTTP client: the sends fail and repeat).
    Agent* Live() {
        Check();
        return Agent::Instance();
    }
    // Runs frames until the engine's time since start-up has grown by the seconds.
    void Pass(double seconds) {
        // Whole frames are run, so the wait may end a little late but not early.
        const double until = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < until) Frames(1);
    }
    size_t SpeedEvents() const {
        size_t n = 0;
        // rfind with position 0 tests for the prefix only, which selects the logEvent calls whose
        // first argument is "1".
        for (const auto& c : activity.Calls()) n += c.rfind("logEvent(String:\"1\"", 0) == 0;
        return n;
    }
    noxtest::RecordingActivity activity;
};

TEST_F(NoxUpdateAgentSpeed, TheTextIsRecomputedAtMostEveryTwoSecondsInItsUnitAndAReportWithoutElapsedTimeKeepsIt) {
    Agent* agent = Live();
    ASSERT_NE(agent, nullptr);
    Pass(1.0);
    // 100 bytes over at least a second give a rate well below 1 kb, so the text must be in plain
    // bytes.
    const std::string first = agent->GetDownloadStr(100, 1000, false);
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first.substr(first.size() - 3), "b/s");
    EXPECT_EQ(first.find("kb"), std::string::npos);
    // No time elapsed: the cached text, no division by zero.
    EXPECT_EQ(agent->GetDownloadStr(50000000, 100000000, false), first);
    Pass(1.0);
    // A second after the last computation the cached text still comes back, although the size has
    // jumped.
    EXPECT_EQ(agent->GetDownloadStr(200000, 100000000, false), first);  // within 2 s
    Pass(2.1);
    // 2100 * 1024 bytes over 2.1 seconds are 1024000 a second, which is 1000 kb and just short of
    // one mb.
    const std::string kb = agent->GetDownloadStr(200000 + 2100 * 1024, 100000000, false);
    EXPECT_EQ(kb.substr(kb.size() - 4), "kb/s") << kb;
    Pass(2.1);
    // The size grows by 3 * 1048576 * 2.1, about 6606028 bytes, over roughly 2.1 seconds, which
    // makes 3 mb a second.
    const std::string mb = agent->GetDownloadStr(int64_t{200000} + 2100 * 1024 + int64_t{3} * 1048576 * 21 / 10, 100000000, false);
    EXPECT_EQ(mb, "3mb/s");
    EXPECT_EQ(mb.find("inf"), std::string::npos);
    EXPECT_EQ(SpeedEvents(), 0u);  // without events nothing goes to the SDK
}

TEST_F(NoxUpdateAgentSpeed, TheSpeedEventGoesToTheSdkAtMostEveryFiveSeconds) {
    Agent* agent = Live();
    ASSERT_NE(agent, nullptr);
    // The first event also has to wait until five seconds have passed.
    Pass(5.1);
    agent->GetDownloadStr(1000, 10000, true);
    EXPECT_EQ(SpeedEvents(), 1u) << ::testing::PrintToString(activity.Calls());
    EXPECT_EQ(agent->UploadInfo().curSize, 1000);
    EXPECT_EQ(agent->UploadInfo().totalSize, 10000);
    // Three seconds after the first event none is due, yet the upload figures already take the new
    // size. Another 2.1 seconds make 5.1, and the second event goes out.
    Pass(3.0);
    agent->GetDownloadStr(2000, 10000, true);
    EXPECT_EQ(SpeedEvents(), 1u);
    EXPECT_EQ(agent->UploadInfo().curSize, 2000);
    Pass(2.1);
    agent->GetDownloadStr(3000, 10000, true);
    EXPECT_EQ(SpeedEvents(), 2u);
}

}  // namespace
