// The demo update server as a process, spoken to with a plain HTTP client: the version
// endpoint's check of the scrambled request and its reply, the switches, the served folder
// with ranges and its record, and the command line.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/io/FileUtils.h"
#include "net/DemoServerProcess.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using nettest::DemoServerProcess;
using VelaCommon::Utils::FileUtils;

std::string ServerPath() { return std::string(NOX_BINARY_DIR) + "/tools/nox-update-server"; }
// The object the server accepts in these tests; the same one without developTag is refused.
const std::string kRequest = R"({"channelId":"7","developTag":"dev-1"})";

// Each test has its own folder for configuration, served files and the record, and starts its own
// server process, so counters and one-time switches begin afresh.
class UpdateServerProcess : public ::testing::Test {
protected:
    void SetUp() override { root = noxtest::MakeTempDir("noxupdateserver"); }
    void TearDown() override {
        // With an error code a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Read while the server is still running, so these tests also rely on the record being written
    // by the time a reply has arrived. A missing record reads as "".
    std::string ReadRecord() const {
        std::ifstream in(root / "record.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root;
};

TEST_F(UpdateServerProcess, TheVersionReplyIsTheScrambledConfigurationWithItsOwnAddress) {
    const fs::path config = root / "update.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server reads it. The configuration gives only two members, one of them a number, so that the
    // defaults and the conversion to text can be seen in the reply.
    std::ofstream(config) << R"({"encryptKey":"k2","data":{"clientVersion":"1.0.4","is_showloading":0}})";
    DemoServerProcess server(ServerPath(), {"--config", config.string(), "--record", (root / "record.json").string()});
    ASSERT_TRUE(server.ok());
    httplib::Client client("127.0.0.1", server.port());
    auto res = client.Post("/version", FileUtils::passport_encrypt(kRequest, "k2"), "text/plain");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const std::string host = "http://127.0.0.1:" + std::to_string(server.port());
    // The whole text is compared, so the order of members counts too. clientVersion comes from the
    // configuration, the others down to checkedVersion are defaults with the server's address, and
    // is_showloading follows as an extra member, its number 0 turned into "0".
    EXPECT_EQ(FileUtils::passport_decrypt(res->body, "k2"),
              R"({"data":{"clientVersion":"1.0.4","clientUrl":")" + host + R"(/files/apk/","resourceVersion":"0",)" +
                  R"("resourceUrl":")" + host + R"(/files/res/","is_enforce_update":"0","download_url":")" + host +
                  R"(/files/","updateListUrl":")" + host + R"(/updatelist","internalUpdate":"1",)" +
                  R"("checkedVersion":"","is_showloading":"0"}})");

    // A body scrambled with another key, or another object, is refused and recorded so.
    for (const std::string& body : {FileUtils::passport_encrypt(kRequest, "other"),
                                    FileUtils::passport_encrypt(R"({"channelId":"7"})", "k2"), std::string("plain")}) {
        auto refused = client.Post("/version", body, "text/plain");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    const std::string record = ReadRecord();
    // One accepted request and three refused ones make four version requests. Only the accepted
    // one is listed with its members, and a refusal does not count as failed.
    EXPECT_NE(record.find(R"("versionRequests":4,"failed":0,"refused":3,"requests":[{"channelId":"7","developTag":"dev-1"}])"),
              std::string::npos)
        << record;
}

TEST_F(UpdateServerProcess, TheSwitchesFailTheFirstRequestsAndChangeTheAnswer) {
    {
        // Without a configuration the server uses its built-in key, which the request must use
        // too.
        DemoServerProcess server(ServerPath(), {"--fail-first", "2", "--answer", "msg", "--msg", "later"});
        ASSERT_TRUE(server.ok());
        httplib::Client client("127.0.0.1", server.port());
        const std::string body = FileUtils::passport_encrypt(kRequest, "nox-demo-key");
        std::vector<int> statuses;
        for (int i = 0; i < 3; ++i) statuses.push_back(client.Post("/version", body, "text/plain")->status);
        // With a count of 2 the first two requests get 503 and the third the normal status.
        EXPECT_EQ(statuses, (std::vector<int>{503, 503, 200}));
        EXPECT_EQ(FileUtils::passport_decrypt(client.Post("/version", body, "text/plain")->body, "nox-demo-key"),
                  R"({"msg":"later"})");
    }
    // The two kinds differ in how the client meets them: null is sent as plain text and compared
    // without unscrambling, while garbage arrives as a body that passport_decrypt refuses with an
    // exception.
    for (const char* kind : {"null", "garbage"}) {
        DemoServerProcess server(ServerPath(), {"--answer", kind});
        ASSERT_TRUE(server.ok());
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Post("/version", FileUtils::passport_encrypt(kRequest, "nox-demo-key"), "text/plain");
        ASSERT_TRUE(res);
        if (std::string(kind) == "null") EXPECT_EQ(res->body, "null");
        else EXPECT_THROW(FileUtils::passport_decrypt(res->body, "nox-demo-key"), std::invalid_argument);
    }
}

TEST_F(UpdateServerProcess, TheFolderIsServedWithRangesAndNothingOutsideIt) {
    fs::create_directories(root / "files" / "res");
    std::ofstream(root / "files" / "res" / "a.zip") << "0123456789";
    // Lies beside the served folder, one step up, where the two paths with parent steps below
    // would lead.
    std::ofstream(root / "secret.txt") << "secret";
    DemoServerProcess server(ServerPath(),
                             {"--files", (root / "files").string(), "--record", (root / "record.json").string()});
    ASSERT_TRUE(server.ok());
    httplib::Client client("127.0.0.1", server.port());
    auto whole = client.Get("/files/res/a.zip");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "0123456789");
    // An open range runs from its offset to the end: offset 4 of the ten bytes leaves the six
    // bytes "456789", answered with 206 instead of 200.
    auto part = client.Get("/files/res/a.zip", {{"Range", "bytes=4-"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, "456789");
    // The parent step is tried in plain and in percent-encoded form; the third path stays inside
    // the folder but names no file.
    for (const char* path : {"/files/../secret.txt", "/files/%2e%2e/secret.txt", "/files/res/missing.zip"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_NE(res->status, 200) << path;
        // This also keeps an error text from repeating the requested path, since that contains the
        // same word.
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
    const std::string record = ReadRecord();
    // Paths are recorded relative to the served folder, and the range as the client sent it, empty
    // when there was none.
    EXPECT_NE(record.find(R"({"path":"res/a.zip","range":"","status":200},{"path":"res/a.zip","range":"bytes=4-","status":206})"),
              std::string::npos)
        << record;
}

TEST_F(UpdateServerProcess, ThePatchListAndTheDroppedAndWrongAnswersOfAFile) {
    fs::create_directories(root / "files");
    std::string bytes(100000, '\0');
    // The cast keeps the low eight bits, and as 7 is odd the pattern passes through all 256 byte
    // values before it repeats.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(root / "files" / "p1.zip", std::ios::binary) << bytes;
    std::ofstream(root / "files" / "p2.zip", std::ios::binary) << bytes;
    std::ofstream(root / "list.json") << R"({"lst":[{"srcver":"0","dstver":"1","package":"p1.zip"}]})";
    DemoServerProcess server(ServerPath(), {"--files", (root / "files").string(), "--patch-list",
                                            (root / "list.json").string(), "--drop-once", "p1.zip",
                                            "--wrong-byte-once", "p2.zip", "--record", (root / "record.json").string()});
    ASSERT_TRUE(server.ok());
    httplib::Client client("127.0.0.1", server.port());
    // The time is recorded as the text that was sent, with its fraction, which the last check of
    // this test looks for.
    auto list = client.Get("/updatelist?time=1767225600000.5");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, R"({"lst":[{"srcver":"0","dstver":"1","package":"p1.zip"}]})");

    auto dropped = client.Get("/files/p1.zip");
    // A cut transfer may reach the client as a failed request or as a short body, and both count
    // as dropped.
    EXPECT_TRUE(!dropped || dropped->body.size() < bytes.size());
    auto again = client.Get("/files/p1.zip");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, bytes);

    auto wrong = client.Get("/files/p2.zip");
    ASSERT_TRUE(wrong);
    // The length must be right, so that a client can notice this fault only by the content and not
    // by the size.
    ASSERT_EQ(wrong->body.size(), bytes.size());
    size_t differing = 0;
    // Each comparison adds 0 or 1, so the sum is the number of changed bytes.
    for (size_t i = 0; i < bytes.size(); ++i) differing += wrong->body[i] != bytes[i];
    EXPECT_EQ(differing, 1u);
    // The switch is used up by the first answer, so the second one carries the true bytes.
    auto right = client.Get("/files/p2.zip");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->body, bytes);
    EXPECT_NE(ReadRecord().find(R"("patchLists":["1767225600000.5"])"), std::string::npos) << ReadRecord();
}

TEST_F(UpdateServerProcess, TheCommandLine) {
    // RunToEnd suits calls that exit by themselves. Help goes to the standard output with code 0,
    // while the bad command lines below give code 2 and their message on the error output.
    auto help = DemoServerProcess::RunToEnd(ServerPath(), {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: nox-update-server"), std::string::npos);
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Each entry pairs arguments with a part of the message that names the option at fault. 70000
    // lies just past the port range, and --seconds stands last so that no value follows it.
    const Case bad[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--port", "70000"}, "--port needs a number in 0..65535"},
        {{"--answer", "maybe"}, "--answer needs data, msg, null or garbage"},
        {{"--files", "/no/such/folder"}, "--files: no folder"},
        {{"--config", "/no/such/file.json"}, "--config: cannot read"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--patch-list", "/no/such/list.json"}, "--patch-list: cannot read"},
    };
    for (const Case& c : bad) {
        auto r = DemoServerProcess::RunToEnd(ServerPath(), c.args);
        EXPECT_EQ(r.code, 2) << c.named;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

}  // namespace
