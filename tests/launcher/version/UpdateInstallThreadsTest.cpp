// The update agent's second half against the demo update server on loopback: the full
// resource archive, the patch chain and its list, and the forced package download, with the
// real HTTP client, downloader and unzip worker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "launcher/version/UpdateAgentFixture.h"
#include "net/DemoServerProcess.h"
#include "support/RecordingActivity.h"
#include "support/SettingsFixture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace {
namespace fs = std::filesystem;
using Agent = VelaLauncher::Version::NoxUpdateAgent;

std::string UpdateServerPath() { return std::string(NOX_BINARY_DIR) + "/tools/nox-update-server"; }

// Declared ahead of its definition because Extracted calls it.
std::string ReadAll(const fs::path& p);
// The text of the extracted file of that name anywhere below the folder ("" when none).
std::string Extracted(const fs::path& folder, const std::string& name) {
    // A missing folder sets ec and gives the end iterator instead of throwing, so the caller gets
    // "" just as when no file has the name. An extracted file that is empty gives the same answer,
    // so the tests put text in each entry they look for.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
        if (it->path().filename() == name) return ReadAll(it->path());
    return "";
}
std::string ReadAll(const fs::path& p) {
    // A file that cannot be opened reads as "", so a missing file shows up as a failed comparison
    // and not as an exception. Binary mode keeps archive bytes unchanged on every platform.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Base64 of the SHA-1 result, the form in which filecrc, resourceCrc and clientCrc are all given
// here. Tests that need a mismatch either digest another text or let the server change a byte.
std::string DigestOf(const std::string& bytes) {
    auto d = VelaUtils::MessageDigest::Sha1(bytes);
    return VelaUtils::Base64::Encode(d->data(), d->size());
}

// A test adjusts the version members, lays out what is to be downloaded, calls Serve and then
// Check, and runs frames until the agent warns or is gone. By default the server offers the
// installed client version 1.0.0 but resources 2.0.5 against the installed 2.0.0, so only the
// resources are behind.
class UpdateInstallThreads : public noxtest::UpdateAgentTest {
protected:
    // Set in the constructor so that the choice already stands when the base class's SetUp runs.
    UpdateInstallThreads() { httpClient = true; }

    void SetUp() override {
        VelaLauncher::Setting::LaunchSetting::Release();  // one built by an earlier test without its folders
        // The base goes first because the lines below use its root and setting.
        UpdateAgentTest::SetUp();
        setting.curClientVersion = setting.insideClientVersion = "1.0.0";
        setting.curResVersion = setting.insideResVersion = "2.0.0";
        files = root / "files";
        fs::create_directories(files / "res");
        fs::create_directories(files / "apk");
        // The launcher's folders (the downloaded resource marker lies in them).
        WriteAll(engine::Resources::Folder() + "/Cfg/CoreCfg.json", noxtest::kCoreCfgJson);
    }
    void TearDown() override {
        UpdateAgentTest::TearDown();
        // Released after the base teardown, so that the settings object built from this test's
        // folders is not carried into the next test.
        VelaLauncher::Setting::LaunchSetting::Release();
    }

    // A zip archive whose one entry holds the text; its bytes.
    std::string MakeZip(const std::string& name, const std::string& entry, const std::string& text) {
        // The source folder is zipsrc/<name> and the archive lies beside it as <name>.zip, so even
        // a name that already ends in .zip gives two different paths: folder p1.zip and archive
        // p1.zip.zip.
        const fs::path src = root / "zipsrc" / name;
        WriteAll(src / entry, text);
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(src.string())}, (root / "zipsrc" / (name + ".zip")).string(), 6);
        return ReadAll(root / "zipsrc" / (name + ".zip"));
    }
    // A patch archive under files/res and its list entry.
    std::string Patch(const std::string& name, const std::string& src, const std::string& dst, const std::string& text,
                      int64_t size = -1) {
        // The entry is named after the archive, p2.zip holding p2.zip.txt, so a test can tell by
        // Extracted which patch was unpacked. A negative size means the real one. A given size
        // changes only the list entry, while filecrc still belongs to the bytes written.
        const std::string bytes = MakeZip(name, name + ".txt", text);
        WriteAll(files / "res" / name, bytes);
        return R"({"srcver":")" + src + R"(","dstver":")" + dst + R"(","size":)" +
               std::to_string(size < 0 ? static_cast<int64_t>(bytes.size()) : size) + R"(,"package":")" + name +
               R"(","filecrc":")" + DigestOf(bytes) + R"("})";
    }
    // With the marker in place the agent goes to the patch list; the tests of the full archive
    // leave this call out. The assertion ends only this helper, not the calling test.
    void MarkResourcesPresent() {
        ASSERT_TRUE(VelaLauncher::Setting::LaunchSetting::Instance()->IsReady());
        WriteAll(VelaLauncher::Setting::LaunchSetting::Instance()->ResOutsideResFile(), "m");
    }

    // Starts the server with the version reply's extra members and the patch list entries.
    void Serve(const std::vector<std::string>& entries, const std::string& extra = "",
               std::vector<std::string> args = {}) {
        std::string lst;
        for (const auto& e : entries) lst += (lst.empty() ? "" : ",") + e;
        WriteAll(root / "list.json", R"({"lst":[)" + lst + "]}");
        // The server puts its own address in place of {host}, since its port is not known when
        // this is written. The text of extra lands directly after the checkedVersion member, so it
        // must begin with a comma and close its own quotes, as in ,"resourceSize":"123".
        WriteAll(root / "update.json",
                 R"({"encryptKey":"k-secret-1","data":{"clientVersion":")" + clientVersion +
                     R"(","clientUrl":"{host}/files/apk/","resourceVersion":")" + resVersion +
                     R"(","resourceUrl":"{host}/files/res/","is_enforce_update":")" + enforce +
                     R"(","download_url":"{host}/files/","updateListUrl":"{host}/updatelist","internalUpdate":")" +
                     internalUpdate + R"(","checkedVersion":"")" + extra + "}}");
        // The caller's switches stay in front and the fixture's own options follow. Both
        // configuration files are already on disk by now, because the server is started with their
        // paths.
        args.insert(args.end(), {"--config", (root / "update.json").string(), "--files", files.string(),
                                 "--patch-list", (root / "list.json").string()});
        server = std::make_unique<nettest::DemoServerProcess>(UpdateServerPath(), args);
        ASSERT_TRUE(server->ok());
        // The port is known only once the server runs, so Serve has to come before Check, which
        // starts from this address.
        setting.curVersionUrl = "http://127.0.0.1:" + std::to_string(server->port()) + "/version";
    }
    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(done, std::chrono::seconds(20)); }
    // Stops at a warning or when the agent has removed itself, so the test must still look at
    // which of the two happened. Once a warning is recorded this returns at once; later stages
    // therefore use RunUntil with a count of their own.
    bool RunUntilEnd() {
        return RunUntil([&] { return !listener.warnings.empty() || Agent::Instance() == nullptr; });
    }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        // Comparing at position 0 keeps only calls that start with the prefix, in the order they
        // were made.
        for (const auto& c : listener.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    // Serve reads these when it writes the reply, so a test must change them before calling it.
    std::string clientVersion = "1.0.0", resVersion = "2.0.5", enforce = "0", internalUpdate = "1";
    // Destroyed with the fixture object, after TearDown, so the server outlives the agent's own
    // teardown.
    std::unique_ptr<nettest::DemoServerProcess> server;
    fs::path files;
    noxtest::RecordingActivity activity;
};

// The chain runs 2.0.0 to 2.0.3 to 2.0.5. The prompt must come before anything is installed, and
// onPatched must come once for each patch with the version reached so far, so that a stop between
// the two would keep the first.
TEST_F(UpdateInstallThreads, OnACarrierNetworkTheChainSizeIsAskedThenEachPatchIsInstalledAndPersisted) {
    engine->device().reachability = engine::NetworkReachability::ViaCarrierDataNetwork;
    MarkResourcesPresent();
    Serve({Patch("p1.zip", "2.0.0", "2.0.3", "one"), Patch("p2.zip", "2.0.3", "2.0.5", "two")});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(listener.warnings.size(), 1u);
    // Only the beginning is compared, because the size that follows depends on how the archives
    // compress.
    EXPECT_EQ(listener.warnings[0].rfind("有新的游戏内容：", 0), 0u) << listener.warnings[0];
    listener.Confirm();
    // The first warning is still in the list, so RunUntilEnd would return without running a frame.
    ASSERT_TRUE(RunUntil([&] { return Agent::Instance() == nullptr; }));
    EXPECT_EQ(Calls("onPatched("), (std::vector<std::string>{"onPatched(1.0.0,2.0.3)", "onPatched(1.0.0,2.0.5)"}));
    EXPECT_TRUE(listener.Has("onFinish(1.0.0,2.0.5)"));
    EXPECT_EQ(Extracted(setting.storagePath, "p2.zip.txt"), "two");
}

// The offered version is 2.0.5, so the patch on to 2.0.9 is left out of the chain and its 5 MiB
// out of the sum: (3 << 20) + (1 << 20) bytes is 4 MiB, shown as 4.00mb.
TEST_F(UpdateInstallThreads, TheSizePromptShowsTheChainInMegabytesWithTwoDecimals) {
    engine->device().reachability = engine::NetworkReachability::ViaCarrierDataNetwork;
    MarkResourcesPresent();
    // Only the prompt is looked at: the listed sizes need not match the archives.
    Serve({Patch("p1.zip", "2.0.0", "2.0.3", "one", 3 << 20), Patch("p2.zip", "2.0.3", "2.0.5", "two", 1 << 20),
           Patch("p3.zip", "2.0.5", "2.0.9", "three", 5 << 20)});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(listener.warnings.size(), 1u);
    EXPECT_EQ(listener.warnings[0], "有新的游戏内容：4.00mb 需要下载");
    // The agent waits for the answer, so the two chosen patches can be read from its pool.
    ASSERT_NE(Agent::Instance(), nullptr);
    EXPECT_EQ(Agent::Instance()->UpdatePool().size(), 2u);
}

TEST_F(UpdateInstallThreads, ListsThatCannotBeActedOnWarnAndConfirmingAsksForTheListAgain) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;
    };
    const std::string bad = R"({"srcver":"2.0.0","dstver":"2.0.5","size":1,"package":"../x.zip","filecrc":""})";
    const std::string back = R"({"srcver":"2.0.0","dstver":"1.0.0","size":1,"package":"b.zip","filecrc":""})";
    for (const Case& c : {Case{"a name that leaves the folder", {bad}}, Case{"a backward patch", {back}}}) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the count of one warning below holds in the second pass
        // too.
        listener = {};
        MarkResourcesPresent();
        Serve(c.entries);
        Check();
        ASSERT_TRUE(RunUntilEnd());
        ASSERT_EQ(listener.warnings.size(), 1u);
        EXPECT_EQ(listener.warnings[0], "获取补丁列表失败，请重试");
        listener.Confirm();
        // The server still gives the same list, so the second request ends in the same warning;
        // the count of two is what shows that the list was asked for again.
        ASSERT_TRUE(RunUntil([&] { return listener.warnings.size() == 2; }));
        EXPECT_EQ(listener.warnings[1], "获取补丁列表失败，请重试");
        EXPECT_TRUE(Calls("onPatched(").empty());
        // The agent is still waiting at its second warning and would not end by itself, so it is
        // disposed before the next case calls Check.
        Agent::Dispose();
        server.reset();
    }
}

// The one patch leads to 2.0.3 and nothing leads on to the offered 2.0.5. The patch is installed
// and reported, and the gap then gives the warning instead of onFinish.
TEST_F(UpdateInstallThreads, AChainThatStopsShortInstallsWhatExistsThenWarns) {
    MarkResourcesPresent();
    Serve({Patch("p1.zip", "2.0.0", "2.0.3", "one")});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(Calls("onPatched("), (std::vector<std::string>{"onPatched(1.0.0,2.0.3)"}));
    ASSERT_EQ(listener.warnings.size(), 1u);
    EXPECT_EQ(listener.warnings[0], "获取补丁列表失败，请重试");
    EXPECT_FALSE(listener.Has("onFinish(1.0.0,2.0.5)"));
}

TEST_F(UpdateInstallThreads, AnEmptyListFinishesWithTheInstalledVersions) {
    MarkResourcesPresent();
    Serve({});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_TRUE(listener.warnings.empty());
    // The finish reports the installed 2.0.0 and not the offered 2.0.5, because nothing was
    // installed.
    EXPECT_TRUE(listener.Has("onFinish(1.0.0,2.0.0)")) << ::testing::PrintToString(listener.calls);
}

TEST_F(UpdateInstallThreads, ADroppedPatchResumesOnConfirmAndAWrongByteLeavesNoFileAndIsDownloadedAgain) {
    MarkResourcesPresent();
    std::string big;
    // A text of 400000 bytes gives p1.zip more to transfer than the one-word patches, for the
    // server to cut. The cast keeps the low eight bits of an unsigned sum.
    for (uint32_t i = 0; i < 400000; ++i) big += static_cast<char>((i * 7919u + i / 13) & 0xffu);
    // Each fault strikes one file once: p1.zip is cut on its first answer and p2.zip has a byte
    // changed on its first. The next request for either gets the true bytes, so each Confirm can
    // succeed.
    Serve({Patch("p1.zip", "2.0.0", "2.0.3", big), Patch("p2.zip", "2.0.3", "2.0.5", "two")}, "",
          {"--drop-once", "res/p1.zip", "--wrong-byte-once", "res/p2.zip", "--record", (root / "record.json").string()});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(listener.warnings.size(), 1u);
    EXPECT_EQ(listener.warnings[0].rfind("安装补丁包失败 错误码：", 0), 0u) << listener.warnings[0];
    EXPECT_TRUE(Calls("onPatched(").empty());
    listener.Confirm();
    // Waiting also for the agent's end lets a run without the second warning fail at the count
    // below instead of running into the time limit.
    ASSERT_TRUE(RunUntil([&] { return listener.warnings.size() == 2 || Agent::Instance() == nullptr; }));
    // The first patch resumed and was persisted; the second failed its digest.
    EXPECT_EQ(Calls("onPatched("), (std::vector<std::string>{"onPatched(1.0.0,2.0.3)"}));
    ASSERT_EQ(listener.warnings.size(), 2u);
    EXPECT_EQ(listener.warnings[1].rfind("安装补丁包失败 错误码：", 0), 0u) << listener.warnings[1];
    EXPECT_EQ(Extracted(setting.storagePath, "p2.zip.txt"), "");
    // The bad archive must be gone from storage, or the next attempt would start from its wrong
    // bytes.
    EXPECT_FALSE(fs::exists(fs::path(setting.storagePath) / "p2.zip"));
    // A recorded range shows that p1.zip was continued after the cut and not fetched again from
    // the start.
    EXPECT_NE(ReadAll(root / "record.json").find("bytes="), std::string::npos) << ReadAll(root / "record.json");
    listener.Confirm();
    ASSERT_TRUE(RunUntil([&] { return Agent::Instance() == nullptr || listener.warnings.size() > 2; }));
    // The first patch appears once, so confirming the second failure did not install it again.
    EXPECT_EQ(Calls("onPatched("), (std::vector<std::string>{"onPatched(1.0.0,2.0.3)", "onPatched(1.0.0,2.0.5)"}));
    EXPECT_TRUE(listener.Has("onFinish(1.0.0,2.0.5)"));
    EXPECT_EQ(Extracted(setting.storagePath, "p2.zip.txt"), "two");
}

TEST_F(UpdateInstallThreads, WithoutResourcesTheFullArchiveIsCheckedInstalledAndThePatchesFollow) {
    resVersion = "2.0.3";
    const std::string full = MakeZip("full", "base.txt", "base");
    // The name joins the installed client version and the offered resource version as integers
    // with three digits a group: 1.0.0 gives 1000000 and 2.0.3 gives 2000003.
    const std::string name = "1000000_2000003.zip";
    WriteAll(files / "res" / name, full);
    Serve({}, R"(,"resourceSize":")" + std::to_string(full.size()) + R"(","resourceCrc":")" + DigestOf(full) + "\"");
    Check();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_TRUE(listener.warnings.empty()) << ::testing::PrintToString(listener.warnings);
    EXPECT_EQ(Extracted(setting.storagePath, "base.txt"), "base");
    // The patch list is empty, so the 2.0.3 reported here comes from the full archive; without it
    // the finish would show 2.0.0.
    EXPECT_TRUE(listener.Has("onFinish(1.0.0,2.0.3)")) << ::testing::PrintToString(listener.calls);
}

TEST_F(UpdateInstallThreads, AFullArchiveWithAWrongDigestWarnsAndSendsTheSdkEvent) {
    resVersion = "2.0.3";
    const std::string full = MakeZip("full", "base.txt", "base");
    WriteAll(files / "res" / "1000000_2000003.zip", full);
    // The digest of another text cannot match the archive, so the download itself succeeds and the
    // check after it fails.
    Serve({}, R"(,"resourceCrc":")" + DigestOf("other") + "\"");
    Check();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(listener.warnings.size(), 1u);
    EXPECT_EQ(listener.warnings[0].rfind("初始化资源失败：", 0), 0u) << listener.warnings[0];
    EXPECT_EQ(Extracted(setting.storagePath, "base.txt"), "");
    bool event = false;
    // Other calls may be recorded as well, so each is tried; only the start is compared because
    // the message goes on after it.
    for (const auto& c : activity.Calls()) event |= c.rfind("logEvent(String:\"0\", String:\"初始化资源失败", 0) == 0;
    EXPECT_TRUE(event) << ::testing::PrintToString(activity.Calls());
}

TEST_F(UpdateInstallThreads, AForcedUpdateDownloadsTheCheckedPackageWritesTheFlagAndInstalls) {
    clientVersion = "1.0.4";
    enforce = "1";
    const std::string apk(200000, 'a');
    // The package must lie under the very name the agent asks for below clientUrl, or the request
    // would find no file.
    const std::string name = "demo_1.0.4_7_0.apk";
    WriteAll(files / "apk" / name, apk);
    Serve({}, R"(,"clientSize":")" + std::to_string(apk.size()) + R"(","clientCrc":")" + DigestOf(apk) + "\"",
          {"--drop-once", "apk/" + name});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(listener.warnings.size(), 1u);
    // The first warning is the prompt for the forced update; the download starts only when it is
    // confirmed.
    listener.Confirm();
    // The first answer is cut half way: the warning, and confirming resumes the download.
    ASSERT_TRUE(RunUntil([&] { return Agent::Instance() == nullptr || listener.warnings.size() > 1; }));
    ASSERT_EQ(listener.warnings.size(), 2u);
    EXPECT_EQ(listener.warnings[1].rfind("下载安装包失败 错误码：", 0), 0u) << listener.warnings[1];
    listener.Confirm();
    ASSERT_TRUE(RunUntil([&] { return Agent::Instance() == nullptr || listener.warnings.size() > 2; }));
    const std::string path = setting.storagePath + "/" + name;
    EXPECT_EQ(ReadAll(path), apk);
    // The flag file holds the package path and its version, separated by a comma and ended by a
    // newline.
    EXPECT_EQ(ReadAll(setting.installFile), path + ",1.0.4\n");
    EXPECT_TRUE(listener.Has("installApk(" + path + ")"));
    // A forced update ends by handing over the package, so the ordinary finish must not be
    // reported as well.
    EXPECT_TRUE(Calls("onFinish(").empty());
}

TEST_F(UpdateInstallThreads, AForcedUpdateWithoutInternalUpdateOpensTheBrowser) {
    clientVersion = "1.0.4";
    enforce = "1";
    internalUpdate = "0";
    Serve({});
    Check();
    ASSERT_TRUE(RunUntilEnd());
    // The browser is opened within the confirmation itself, so no frames are run before the check.
    // The address is clientUrl with the server's own host filled in.
    listener.Confirm();
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::openedURLs()[0], "http://127.0.0.1:" + std::to_string(server->port()) + "/files/apk/");
}

}  // namespace
