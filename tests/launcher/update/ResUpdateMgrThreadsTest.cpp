// The older updater against the demo update server's file folder on loopback, with the real
// HTTP client and downloader.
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
#include "launcher/update/ResUpdateMgr.h"
#include "net/DemoServerProcess.h"
#include "net/HttpClientMgr.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using VelaUpdate::ResUpdateMgr;

// Binary mode keeps the bytes as they are, which the digests need. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// Creates the parent folders first and replaces an existing file. The temporary stream closes at
// the end of the statement, so a read right after it sees all the bytes.
void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}
// Searches at any depth, so the tests do not depend on the folder layout inside the store. A
// missing folder turns the iterator into the end through `ec`, and the result is then empty, as it
// is for a name not found.
std::string Extracted(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
        if (it->path().filename() == name) return ReadAll(it->path());
    return "";
}
// The Base64 text of the SHA-1 digest is the form the list carries in "filecrc".
std::string DigestOf(const std::string& bytes) {
    auto d = VelaUtils::MessageDigest::Sha1(bytes);
    return VelaUtils::Base64::Encode(d->data(), d->size());
}

// Writes down each call with its arguments as text, so a test can compare a whole run as one list.
// Progress calls are left out because their number depends on how the download is cut up.
struct RecordingUpdate : VelaUpdate::IUpdate {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> force;
    void OnUpdateInit() override { calls.push_back("OnUpdateInit"); }
    void OnVersionInit() override { calls.push_back("OnVersionInit"); }
    void OnStartUpdate(const std::string& c, const std::string& d) override { calls.push_back("OnStartUpdate(" + c + "," + d + ")"); }
    void OnUpdateVersion(const std::string& c, const std::string& d) override { calls.push_back("OnUpdateVersion(" + c + "," + d + ")"); }
    void OnChageVersion(const std::string& v) override { calls.push_back("OnChageVersion(" + v + ")"); }
    void OnUpdateProgress(const std::string&, int32_t, float) override {}
    void OnUpdateError(int32_t code) override { calls.push_back("OnUpdateError(" + std::to_string(code) + ")"); }
    void OnUpdateComplete() override { calls.push_back("OnUpdateComplete"); }
    // Keeps the action instead of running it: the updater waits meanwhile, and the test chooses
    // the folder later.
    void OnForceUpdate(std::function<void(const std::string&)> action) override {
        calls.push_back("OnForceUpdate");
        force = std::move(action);
    }
    void OnForceComplete(const std::string& file) override { calls.push_back("OnForceComplete(" + file + ")"); }
};

class ResUpdateMgrThreads : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VelaNet::HttpClientMgr::Initilize();
        files = root / "files";
        store = root / "store";
        fs::create_directories(files);
    }
    // The updater goes before the HTTP client that its downloads run on.
    void TearDown() override {
        ResUpdateMgr::Dispose();
        VelaUpdate::UpdateLstMgr::Release();
        VelaNet::HttpClientMgr::Release();
        EngineTest::TearDown();
    }
    // Packs one small text file into files/<name> and returns the list entry for it;
    // Patch("a.zip", "1.0.0", "1.0.3") packs a.zip.txt with the content "a.zip". A negative size
    // means the real one. Another size changes only the listed figure, while the digest still
    // comes from the real bytes.
    std::string Patch(const std::string& name, const std::string& src, const std::string& dst, int64_t size = -1) {
        const fs::path dir = root / "zipsrc" / name;
        WriteAll(dir / (name + ".txt"), name);
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(dir.string())}, (files / name).string(), 6);
        const std::string bytes = ReadAll(files / name);
        return R"({"srcver":")" + src + R"(","dstver":")" + dst + R"(","size":)" +
               std::to_string(size < 0 ? static_cast<int64_t>(bytes.size()) : size) + R"(,"package":")" + name +
               R"(","filecrc":")" + DigestOf(bytes) + R"("})";
    }
    // An empty list writes no file, so the server has none to give unless an earlier one is still
    // there. The address is built only after the process is up, because its port is asked from it.
    void Start(const std::string& list, std::vector<std::string> args = {}) {
        if (!list.empty()) WriteAll(files / "list.json", list);
        args.insert(args.end(), {"--files", files.string()});
        server = std::make_unique<nettest::DemoServerProcess>(std::string(NOX_BINARY_DIR) + "/tools/nox-update-server", args);
        ASSERT_TRUE(server->ok());
        host = "http://127.0.0.1:" + std::to_string(server->port());
        ResUpdateMgr::initilize(store.string(), host + "/files/", host + "/files/", "1.0.0", "cfg", "list.json", &handle);
    }
    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(done, std::chrono::seconds(20)); }
    // A run ends in one of two ways: the updater has released itself, or it waits for the force
    // action. In the second case Instance() stays set, so checking that alone would run into the
    // time limit.
    bool RunUntilEnd() { return RunUntil([&] { return ResUpdateMgr::Instance() == nullptr || handle.force; }); }

    fs::path files, store;
    std::string host;
    std::unique_ptr<nettest::DemoServerProcess> server;
    // The updater is given this address, so a test starts a new record by assigning to the object,
    // not by replacing it.
    RecordingUpdate handle;
};

TEST_F(ResUpdateMgrThreads, AnIgnoredListCompletesWhateverTheVersions) {
    // The patch would lead from 1.0.0 to 1.0.9, yet ignoreupdate ends the run before
    // OnStartUpdate.
    Start(R"({"version":"1.0.9","ignoreupdate":true,"lst":[)" + Patch("a.zip", "1.0.0", "1.0.9") + "]}");
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(handle.calls, (std::vector<std::string>{"OnUpdateInit", "OnVersionInit", "OnUpdateComplete"}));
}

TEST_F(ResUpdateMgrThreads, WithoutForcesizeTheChainIsInstalledPatchByPatch) {
    Start(R"({"version":"1.0.5","lst":[)" + Patch("a.zip", "1.0.0", "1.0.3") + "," + Patch("b.zip", "1.0.3", "1.0.5") + "]}");
    ASSERT_TRUE(RunUntilEnd());
    // Each patch reports its new version before the next begins, so the second starts from 1.0.3
    // and not from 1.0.0.
    EXPECT_EQ(handle.calls,
              (std::vector<std::string>{"OnUpdateInit", "OnVersionInit", "OnStartUpdate(1.0.0,1.0.5)",
                                        "OnUpdateVersion(1.0.0,1.0.3)", "OnChageVersion(1.0.3)",
                                        "OnUpdateVersion(1.0.3,1.0.5)", "OnChageVersion(1.0.5)", "OnUpdateComplete"}));
    EXPECT_EQ(Extracted(store, "b.zip.txt"), "b.zip");
}

TEST_F(ResUpdateMgrThreads, AChainReachingForcesizeForcesThePackageWhichIsSavedInTheGivenFolder) {
    // The two listed sizes add up to 6291456 + 4194304 = 10485760 bytes, exactly 10 MB, so this
    // also pins that reaching the limit is enough. The packages themselves are tiny.
    WriteAll(files / "apk" / "game.apk", std::string(100000, 'g'));
    // Only the listed sizes count for the rule: 6 + 4 MB against a forcesize of 10.
    Start(R"({"version":"1.0.5","forcesize":10,"forceurl":"{URL}","lst":[)" + Patch("a.zip", "1.0.0", "1.0.3", 6 << 20) +
          "," + Patch("b.zip", "1.0.3", "1.0.5", 4 << 20) + "]}");
    // The list names the server's address, known once it runs: rewrite and start again.
    ResUpdateMgr::Dispose();
    // The server reads from the same folder, so the rewritten list is served without a restart.
    // The 5 is the length of the placeholder.
    std::string list = ReadAll(files / "list.json");
    list.replace(list.find("{URL}"), 5, host + "/files/apk/game.apk");
    WriteAll(files / "list.json", list);
    // Removes whatever the first, disposed run has recorded, so the comparison below covers the
    // second run alone.
    handle = {};
    ResUpdateMgr::initilize(store.string(), host + "/files/", host + "/files/", "1.0.0", "cfg", "list.json", &handle);
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(handle.calls, (std::vector<std::string>{"OnUpdateInit", "OnVersionInit", "OnForceUpdate"}));
    auto action = std::move(handle.force);
    handle.force = nullptr;
    action("pkg");
    ASSERT_TRUE(RunUntil([&] { return ResUpdateMgr::Instance() == nullptr; }));
    // The reported path is relative to the store folder, while the file itself lies under
    // store/pkg.
    EXPECT_EQ(handle.calls.back(), "OnForceComplete(pkg/game.apk)");
    EXPECT_EQ(ReadAll(store / "pkg" / "game.apk"), std::string(100000, 'g'));
}

TEST_F(ResUpdateMgrThreads, AMissingListReportsTheDownloadCodeAndAWrongPatchEndsTheChain) {
    Start("");  // no list file: 404
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_EQ(handle.calls.size(), 2u);
    EXPECT_EQ(handle.calls[1].rfind("OnUpdateError(100", 0), 0u) << handle.calls[1];
    // "OnUpdateError(" has 14 characters, so the number starts at index 14, and stoi stops at the
    // closing bracket.
    EXPECT_GT(std::stoi(handle.calls[1].substr(14)), 10002);

    handle = {};
    // Start would construct the new process before the assignment destroys the old one, so the old
    // one is ended here first.
    server.reset();
    // The list holds the digest of the intact a.zip while the server sends it once with a wrong
    // byte. That single mismatch ends the run with the checksum code.
    Start(R"({"version":"1.0.3","lst":[)" + Patch("a.zip", "1.0.0", "1.0.3") + "]}", {"--wrong-byte-once", "a.zip"});
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(handle.calls.back(), "OnUpdateError(" + std::to_string(VelaUpdate::ResUpdateCode::eCRCError) + ")");
}

}  // namespace
