// The resumable downloads against a real HTTP server on loopback whose answers the test
// switches (ranges honoured, ignored or refused, error pages, short bodies, drops, stalls).
// Downloads, the unzip worker and the server run on real threads, so the tests run frames
// with short pauses until the finish callback has run, bounded by a deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "net/CrcVerify.h"
#include "net/HttpClientMgr.h"
#include "net/HttpLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/SelfSignedCert.h"

namespace fs = std::filesystem;
using VelaNet::HttpLoadCode;
using VelaNet::HttpTipsCode;

namespace {

// How the server answers a file request.
enum class Serve {
    Ranges,         // 200, or 206 with Content-Range for a range request
    IgnoreRanges,   // always 200 with the whole file
    Refuse416,      // 416 to a range request
    NoRanges,       // 206 for a range, but "accept-ranges: none"
    ErrorPage,      // 503 with an HTML page
    ShortBody,      // the file less its last 100 bytes, with a matching length
    Drop,           // a first part, then the connection is closed
    Stall,          // a first part, then nothing until the server is released
    UnknownLength,  // chunked, without a content-length
};

std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed + i / 977) & 0xff);
    return s;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Base64 of the SHA-1, as a download is given it.
std::string DigestOf(const std::string& bytes) {
    auto d = VelaUtils::MessageDigest::Sha1(bytes);
    return VelaUtils::Base64::Encode(d->data(), d->size());
}

// Everything one download reported.
struct Report {
    int finishes = 0;
    HttpLoadCode code = HttpLoadCode::eNull;
    std::string customId, lastError;
    struct Step {
        int32_t phase, tip;
        float fraction;
    };
    std::vector<Step> progress;
    std::vector<std::pair<int64_t, int64_t>> sizes;

    template <class Task>
    std::function<void(Task&, HttpLoadCode)> Finish() {
        return [this](Task& task, HttpLoadCode c) {
            ++finishes;
            code = c;
            customId = task.CustomID();
            lastError = task.LastError();
            EXPECT_EQ(task.StateCode(), c);
        };
    }
    std::function<void(int32_t, int32_t, float)> Progress() {
        return [this](int32_t phase, int32_t tip, float f) { progress.push_back({phase, tip, f}); };
    }
    std::function<void(int64_t, int64_t)> Sizes() {
        return [this](int64_t saved, int64_t total) { sizes.emplace_back(saved, total); };
    }
};

class HttpLoaderThreads : public noxtest::EngineTest {
protected:
    using Loader = VelaNet::HttpLoader;
    using Task = VelaNet::HttpDownloader;

    void SetUp() override {
        EngineTest::SetUp();
        VelaNet::HttpClientMgr::Initilize();
        store = root / "store";
        files["data.bin"] = Pattern(600001, 1);
        files["pack.zip"] = MakeZip();
        server.server().Get(R"(/files/(.+))",
                            [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        server.Start();
        Loader::Initialize(store.string(), server.Url("/files/"));
    }

    void TearDown() override {
        Loader::Dispose();
        VelaCommon::HTTP::HttpLoader::Dispose();
        VelaNet::HttpLoadMgr::SetLimits({});
        VelaNet::HttpClientMgr::Release();
        server.Stop();
        EngineTest::TearDown();
    }

    // A zip of two files below a folder "pack/".
    std::string MakeZip() {
        const fs::path src = root / "zipsrc" / "pack";
        WriteAll(src / "a.txt", "alpha");
        WriteAll(src / "sub" / "b.bin", Pattern(300000, 7));
        VelaZip::ZipClass zc;
        zc.ZipFileFromDirectory({VelaZip::ZipData(src.string())}, (root / "zipsrc" / "pack.zip").string(), 6);
        return ReadAll(root / "zipsrc" / "pack.zip");
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        Serve how;
        {
            std::lock_guard lock(mutex);
            how = serve;
            ranges.push_back(req.get_header_value("Range"));
            paths.push_back(req.path);
        }
        auto it = files.find(req.matches[1]);
        if (it == files.end()) {
            res.status = 404;
            res.set_content("<html>not found</html>", "text/html");
            return;
        }
        const std::string& body = it->second;
        // httplib slices a body to the request's range by itself; the answers that do not
        // honour the range take it away first.
        auto& ranged = const_cast<httplib::Request&>(req).ranges;
        switch (how) {
        case Serve::Ranges: res.set_content(body, "application/octet-stream"); return;
        case Serve::IgnoreRanges:
            ranged.clear();
            res.status = 200;
            res.set_content(body, "application/octet-stream");
            return;
        case Serve::Refuse416:
            ranged.clear();
            res.status = 416;
            res.set_content("<html>no such range</html>", "text/html");
            return;
        case Serve::NoRanges:
            res.set_header("accept-ranges", "none");
            res.set_content(body, "application/octet-stream");
            return;
        case Serve::ErrorPage:
            ranged.clear();
            res.status = 503;
            res.set_content("<html>busy, try later</html>", "text/html");
            return;
        case Serve::ShortBody:
            ranged.clear();
            res.set_content(body.substr(0, body.size() - 100), "application/octet-stream");
            return;
        case Serve::Drop:
        case Serve::Stall:
            // The first 200,000 bytes of what was asked, then a drop or a stall.
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [this, how, &body](size_t offset, size_t, httplib::DataSink& sink) {
                                         const size_t n = std::min<size_t>(200000, body.size() - offset);
                                         sink.write(body.data() + offset, n);
                                         if (how == Serve::Stall) server.Hold();
                                         return false;  // closes the connection
                                     });
            return;
        case Serve::UnknownLength:
            ranged.clear();
            res.set_chunked_content_provider(
                "application/octet-stream", [&body](size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    sink.write(body.data() + offset, std::min<size_t>(65536, body.size() - offset));
                    return true;
                });
            return;
        }
    }

    void SetServe(Serve how) {
        std::lock_guard lock(mutex);
        serve = how;
    }
    std::vector<std::string> Ranges() {
        std::lock_guard lock(mutex);
        return ranges;
    }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex);
        return paths;
    }

    bool WaitFor(const Report& r, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        if (!RunFramesUntil([&] { return r.finishes > 0; }, bound)) return false;
        Frames(3);  // a second finish would show up here
        return true;
    }

    // DownloadLarge of a file of the server's table, by its name relative to the base URL.
    void Large(Report& r, const std::string& name, int64_t length = 0, const std::string& digest = {},
               const std::string& unzip = {}) {
        Loader::DownloadLarge(name, name, "id-" + name, r.Finish<Task>(), r.Progress(), r.Sizes(), unzip, length,
                              digest);
    }

    fs::path Target(const std::string& name) const { return store / name; }
    fs::path Tmp(const std::string& name) const { return store / (name + ".tmp"); }

    fs::path store;
    std::map<std::string, std::string> files;  // filled before the server starts
    std::mutex mutex;
    Serve serve = Serve::Ranges;      // Protected by mutex
    std::vector<std::string> ranges;  // Protected by mutex: the Range header of each request
    std::vector<std::string> paths;   // Protected by mutex
    noxtest::LoopbackHttpServer server;
};

TEST_F(HttpLoaderThreads, ATmpOf1000BytesResumesWithARangeAndTheCheckedFileIsMovedIntoPlace) {
    const std::string& body = files["data.bin"];
    WriteAll(Tmp("data.bin"), body.substr(0, 1000));
    Report r;
    Large(r, "data.bin", static_cast<int64_t>(body.size()), DigestOf(body));
    ASSERT_TRUE(WaitFor(r));

    EXPECT_EQ(r.finishes, 1);
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(r.customId, "id-data.bin");
    EXPECT_EQ(Ranges(), (std::vector<std::string>{"bytes=1000-"}));
    EXPECT_EQ(ReadAll(Target("data.bin")), body);
    EXPECT_FALSE(fs::exists(Tmp("data.bin")));
    // Sizes count the whole file, the resumed part included; the last report is the end.
    ASSERT_FALSE(r.sizes.empty());
    const int64_t size = static_cast<int64_t>(body.size());
    EXPECT_EQ(r.sizes.back(), (std::pair<int64_t, int64_t>{size, size}));
    for (const auto& [saved, total] : r.sizes) {
        EXPECT_GE(saved, 1000);
        EXPECT_EQ(total, size);
    }
    ASSERT_FALSE(r.progress.empty());
    for (const auto& p : r.progress) {
        EXPECT_EQ(p.phase, 2);
        EXPECT_EQ(p.tip, HttpTipsCode::Download);
        EXPECT_GE(p.fraction, 0.0f);
        EXPECT_LE(p.fraction, 1.0f);
    }
    EXPECT_EQ(VelaNet::HttpLoadMgr::Instance()->ActiveCount(), 0u);
}

TEST_F(HttpLoaderThreads, ATmpOfTheExpectedLengthSendsNoRequestAndIsStillChecked) {
    const std::string& body = files["data.bin"];
    const int64_t size = static_cast<int64_t>(body.size());
    struct Case {
        const char* name;
        std::string tmp;
        HttpLoadCode code;
    };
    std::string damaged = body;
    damaged[12345] ^= 1;
    for (const Case& c :
         {Case{"intact", body, HttpLoadCode::eOK}, Case{"one bit off", damaged, HttpLoadCode::eCRCError}}) {
        SCOPED_TRACE(c.name);
        fs::remove(Target("data.bin"));
        WriteAll(Tmp("data.bin"), c.tmp);
        Report r;
        Large(r, "data.bin", size, DigestOf(body));
        ASSERT_TRUE(WaitFor(r));
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(Ranges().empty());
        EXPECT_FALSE(fs::exists(Tmp("data.bin")));
        EXPECT_EQ(fs::exists(Target("data.bin")), c.code == HttpLoadCode::eOK);
    }
}

// The answers to a resume from a ".tmp" of 1,000 bytes: what is left on disk afterwards.
TEST_F(HttpLoaderThreads, EachAnswerToARangeRequestLeavesTheRightFile) {
    const std::string& body = files["data.bin"];
    const std::string head = body.substr(0, 1000);
    struct Case {
        const char* name;
        Serve serve;
        HttpLoadCode code;
        const char* error;  // part of the last error text
        bool tmpKept;       // the ".tmp" still holds the first 1,000 bytes
    };
    const std::vector<Case> cases = {
        {"206 appends", Serve::Ranges, HttpLoadCode::eOK, "", false},
        {"200 starts again from zero", Serve::IgnoreRanges, HttpLoadCode::eOK, "", false},
        {"416 drops the .tmp", Serve::Refuse416, HttpLoadCode::eDontSupportResume, "Requested range not satisfiable",
         false},
        {"accept-ranges none drops the .tmp", Serve::NoRanges, HttpLoadCode::eDontSupportResume,
         "doesn't supports the 'Range' header", false},
        {"an error page never enters the .tmp", Serve::ErrorPage, HttpLoadCode::eError, "response.StatusCode Code:503",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Target("data.bin"));
        WriteAll(Tmp("data.bin"), head);
        SetServe(c.serve);
        Report r;
        Large(r, "data.bin");  // no length or digest: what reaches the disk is the server's
        ASSERT_TRUE(WaitFor(r));
        EXPECT_EQ(r.finishes, 1);
        EXPECT_EQ(r.code, c.code) << r.lastError;
        EXPECT_NE(r.lastError.find(c.error), std::string::npos) << r.lastError;
        EXPECT_EQ(Ranges().back(), "bytes=1000-");
        if (c.code == HttpLoadCode::eOK) {
            EXPECT_EQ(ReadAll(Target("data.bin")), body);
        } else {
            EXPECT_FALSE(fs::exists(Target("data.bin")));
        }
        EXPECT_EQ(fs::exists(Tmp("data.bin")), c.tmpKept);
        if (c.tmpKept) {
            EXPECT_EQ(ReadAll(Tmp("data.bin")), head);
        }
    }
}

TEST_F(HttpLoaderThreads, ADroppedConnectionKeepsWhatArrivedAndTheNextAttemptResumesFromThere) {
    const std::string& body = files["data.bin"];
    const int64_t size = static_cast<int64_t>(body.size());
    SetServe(Serve::Drop);
    Report first;
    Large(first, "data.bin", size, DigestOf(body));
    ASSERT_TRUE(WaitFor(first));
    EXPECT_EQ(first.code, HttpLoadCode::eError) << first.lastError;
    const std::string kept = ReadAll(Tmp("data.bin"));
    ASSERT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), body.size());
    EXPECT_EQ(kept, body.substr(0, kept.size()));
    EXPECT_FALSE(fs::exists(Target("data.bin")));

    SetServe(Serve::Ranges);
    Report second;
    Large(second, "data.bin", size, DigestOf(body));
    ASSERT_TRUE(WaitFor(second));
    EXPECT_EQ(second.code, HttpLoadCode::eOK) << second.lastError;
    EXPECT_EQ(Ranges().back(), "bytes=" + std::to_string(kept.size()) + "-");
    EXPECT_EQ(ReadAll(Target("data.bin")), body);
}

// The downloader without the manager: a second request while its file is open is refused,
// Retry resumes from what the failed attempt kept, its own finish step checks length and digest
// and reports eDownloadOK, and the retries run out.
TEST_F(HttpLoaderThreads, ThePlainDownloaderRetriesFromWhereItStopped) {
    const std::string& body = files["data.bin"];
    const fs::path target = root / "plain" / "data.bin";
    Report r;
    auto downloader = std::make_shared<Task>(server.Url("/files/data.bin"), target.string(), r.Finish<Task>(),
                                             static_cast<int64_t>(body.size()), DigestOf(body));
    SetServe(Serve::Drop);
    ASSERT_TRUE(downloader->RequestDownload(VelaNet::STREAM_FRAGMENT, true));
    EXPECT_FALSE(downloader->RequestDownload(VelaNet::STREAM_FRAGMENT, true));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "still has an open file stream"));
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eError);
    const size_t kept = ReadAll(target.string() + ".tmp").size();
    ASSERT_GT(kept, 0u);

    SetServe(Serve::Ranges);
    r.finishes = 0;
    ASSERT_TRUE(downloader->Retry(1));
    EXPECT_EQ(downloader->RetryCount(), 1);
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eDownloadOK) << r.lastError;
    EXPECT_EQ(Ranges().back(), "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(ReadAll(target), body);
    EXPECT_EQ(downloader->SavedSize(), static_cast<int64_t>(body.size()));
    EXPECT_FALSE(downloader->Retry(1));  // no retries left

    // Not owned by a shared_ptr: refused, since a request in flight must keep it alive.
    Task unowned(server.Url("/files/data.bin"), target.string(), r.Finish<Task>());
    EXPECT_FALSE(unowned.RequestDownload(0, false));
}

TEST_F(HttpLoaderThreads, AStallBelowTheSpeedLimitEndsWithTimedOutAndKeepsTheBytes) {
    // The rate is averaged over the last few seconds, so a limit well above what the first
    // burst averages to makes the window start at once (1 MB/s against 200,000 bytes).
    VelaNet::DownloadLimits limits;
    limits.lowSpeedBytesPerSecond = 1 << 20;
    limits.lowSpeedSeconds = 1;
    VelaNet::HttpLoadMgr::SetLimits(limits);
    SetServe(Serve::Stall);
    Report r;
    Large(r, "data.bin");
    ASSERT_TRUE(WaitFor(r, std::chrono::seconds(15)));
    server.Release();
    EXPECT_EQ(r.code, HttpLoadCode::eTimedOut) << r.lastError;
    const std::string kept = ReadAll(Tmp("data.bin"));
    EXPECT_EQ(kept, files["data.bin"].substr(0, kept.size()));
    EXPECT_GT(kept.size(), 0u);
}

TEST_F(HttpLoaderThreads, AFileThatFailsItsLengthOrDigestIsDeletedZipOrNot) {
    const std::string& data = files["data.bin"];
    const std::string& zip = files["pack.zip"];
    struct Case {
        const char* name;
        const char* file;
        Serve serve;
        int64_t length;
        std::string digest;
        HttpLoadCode code;
    };
    const std::vector<Case> cases = {
        {"short body", "data.bin", Serve::ShortBody, static_cast<int64_t>(data.size()), "",
         HttpLoadCode::eFileLengthError},
        {"wrong digest", "data.bin", Serve::Ranges, 0, DigestOf("other"), HttpLoadCode::eCRCError},
        {"short zip", "pack.zip", Serve::ShortBody, static_cast<int64_t>(zip.size()), DigestOf(zip),
         HttpLoadCode::eFileLengthError},
        {"zip with a wrong digest", "pack.zip", Serve::Ranges, static_cast<int64_t>(zip.size()), DigestOf(data),
         HttpLoadCode::eCRCError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServe(c.serve);
        Report r;
        Large(r, c.file, c.length, c.digest, (root / "out").string());
        ASSERT_TRUE(WaitFor(r));
        EXPECT_EQ(r.code, c.code) << r.lastError;
        EXPECT_FALSE(fs::exists(Tmp(c.file)));
        EXPECT_FALSE(fs::exists(Target(c.file)));
        EXPECT_FALSE(fs::exists(root / "out" / "pack"));
    }
}

TEST_F(HttpLoaderThreads, AZipWithAGoodDigestUnzipsAndReportsBothProgressPhases) {
    const std::string& zip = files["pack.zip"];
    Report r;
    Large(r, "pack.zip", static_cast<int64_t>(zip.size()), DigestOf(zip), (root / "out").string());
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(ReadAll(root / "out" / "pack" / "a.txt"), "alpha");
    EXPECT_EQ(ReadAll(root / "out" / "pack" / "sub" / "b.bin"), Pattern(300000, 7));
    EXPECT_FALSE(fs::exists(Tmp("pack.zip")));
    EXPECT_FALSE(fs::exists(Target("pack.zip")));  // the target name itself is never written

    // Download 0..0.5 with tip 20000, then unzip 0.5..1 with tip 20001, ending at 1.
    ASSERT_FALSE(r.progress.empty());
    bool unzipping = false;
    float last = 0;
    for (const auto& p : r.progress) {
        EXPECT_EQ(p.phase, 2);
        if (p.tip == HttpTipsCode::UnZip) unzipping = true;
        EXPECT_EQ(p.tip, unzipping ? HttpTipsCode::UnZip : HttpTipsCode::Download);
        EXPECT_GE(p.fraction, unzipping ? 0.5f : 0.0f);
        EXPECT_LE(p.fraction, unzipping ? 1.0f : 0.5f);
        EXPECT_GE(p.fraction, last);
        last = p.fraction;
    }
    EXPECT_TRUE(unzipping);
    EXPECT_FLOAT_EQ(r.progress.back().fraction, 1.0f);
}

TEST_F(HttpLoaderThreads, AZipWithoutAnUnzipFolderUnpacksIntoTheStorageFolder) {
    Report r;
    Large(r, "pack.zip");
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(ReadAll(store / "pack" / "a.txt"), "alpha");
    EXPECT_FALSE(fs::exists(Target("pack.zip")));
}

TEST_F(HttpLoaderThreads, ASchemeLessUrlGetsTheBaseUrlInFrontAndAFullUrlIsUsedAsGiven) {
    Report joined, given, small;
    Loader::DownloadLarge("data.bin", "a.bin", "", joined.Finish<Task>());
    ASSERT_TRUE(WaitFor(joined));
    Loader::DownloadWithUrl(server.Url("/files/data.bin"), "b.bin", "", given.Finish<Task>(), {}, {}, false);
    ASSERT_TRUE(WaitFor(given));
    Loader::DownloadSmall("data.bin?x=1", "c.bin", "", small.Finish<Task>());
    ASSERT_TRUE(WaitFor(small));
    for (const Report* r : {&joined, &given, &small}) EXPECT_EQ(r->code, HttpLoadCode::eOK) << r->lastError;
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/files/data.bin", "/files/data.bin", "/files/data.bin"}));
    for (const char* name : {"a.bin", "b.bin", "c.bin"}) EXPECT_EQ(ReadAll(Target(name)), files["data.bin"]) << name;
}

TEST_F(HttpLoaderThreads, NamesThatLeaveTheStorageFolderAreRefusedBeforeAnythingIsTouched) {
    for (const char* name :
         {"../escape.bin", "a/../../escape.bin", "..\\escape.bin", "/tmp/escape.bin", "sub/", "", "C:\\escape.bin"}) {
        SCOPED_TRACE(name);
        Report r;
        Loader::DownloadLarge("data.bin", name, "refused", r.Finish<Task>());
        EXPECT_EQ(r.finishes, 1);  // inside the call
        EXPECT_EQ(r.code, HttpLoadCode::eError);
        EXPECT_EQ(r.customId, "refused");
        EXPECT_NE(r.lastError.find("refused"), std::string::npos) << r.lastError;
    }
    Frames(5);
    EXPECT_TRUE(Paths().empty());
    EXPECT_FALSE(fs::exists(root / "escape.bin.tmp"));
    EXPECT_FALSE(fs::exists("/tmp/escape.bin.tmp"));
    // A name with folders below the storage folder is fine.
    Report r;
    Loader::DownloadLarge("data.bin", "deep/er/ok.bin", "", r.Finish<Task>());
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(ReadAll(store / "deep" / "er" / "ok.bin"), files["data.bin"]);
}

TEST_F(HttpLoaderThreads, AnUnknownTotalLengthReportsProgressWithoutDividingByZero) {
    SetServe(Serve::UnknownLength);
    Report r;
    Large(r, "data.bin");
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(ReadAll(Target("data.bin")), files["data.bin"]);
    ASSERT_FALSE(r.progress.empty());
    for (const auto& p : r.progress) EXPECT_EQ(p.fraction, 0.0f);
    EXPECT_TRUE(r.sizes.empty());  // save-size reports need a known total
}

TEST_F(HttpLoaderThreads, AFailedRenameKeepsTheOldFileAndReportsFailure) {
    // A folder of the target's name that holds a file cannot be replaced by a rename.
    WriteAll(Target("data.bin") / "old.txt", "old");
    Report r;
    Large(r, "data.bin");
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eError);
    EXPECT_NE(r.lastError.find("cannot move"), std::string::npos) << r.lastError;
    EXPECT_EQ(ReadAll(Target("data.bin") / "old.txt"), "old");
    EXPECT_EQ(ReadAll(Tmp("data.bin")), files["data.bin"]);  // kept for the next attempt
}

TEST_F(HttpLoaderThreads, ErrorStatusesOfADownloadInOnePieceWriteNothing) {
    Report missing;
    Loader::DownloadSmall("nothing.bin", "nothing.bin", "", missing.Finish<Task>());
    ASSERT_TRUE(WaitFor(missing));
    EXPECT_EQ(missing.code, HttpLoadCode::eError);
    EXPECT_EQ(missing.lastError, "response.StatusCode Code:404");
    EXPECT_FALSE(fs::exists(Target("nothing.bin")));
    EXPECT_EQ(ReadAll(Tmp("nothing.bin")), "");
}

TEST_F(HttpLoaderThreads, TheBytesReachTheTmpFileWhileTheMainThreadRunsNoFrame) {
    const std::string& body = files["data.bin"];
    Report r;
    Large(r, "data.bin");
    // No frame runs: the client's worker writes the fragments itself.
    EXPECT_TRUE(noxtest::PollUntil(
        [&] {
            std::error_code ec;
            return fs::file_size(Tmp("data.bin"), ec) == body.size();
        },
        {}, std::chrono::seconds(10), std::chrono::milliseconds(5)));
    EXPECT_EQ(r.finishes, 0);
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK);
    EXPECT_EQ(ReadAll(Target("data.bin")), body);
}

TEST_F(HttpLoaderThreads, DisposeAbortsWhatIsInProgressAndWithoutAnInstanceDoesNothing) {
    SetServe(Serve::Stall);
    Report r;
    Large(r, "data.bin");
    ASSERT_TRUE(RunFramesUntil([&] { return !Ranges().empty(); }));
    Loader::Dispose();
    EXPECT_EQ(Loader::Instance(), nullptr);
    EXPECT_EQ(VelaNet::HttpLoadMgr::Instance(), nullptr);
    ASSERT_TRUE(WaitFor(r));
    server.Release();
    EXPECT_EQ(r.code, HttpLoadCode::eAborted);
    Loader::Dispose();  // nothing to dispose
    VelaCommon::HTTP::HttpLoader::Dispose();
    EXPECT_EQ(engine::GameObject::Find(Loader::Tag), nullptr);

    // Without an instance a download ends at once.
    Report late;
    Loader::DownloadLarge("data.bin", "data.bin", "late", late.Finish<Task>());
    EXPECT_EQ(late.finishes, 1);
    EXPECT_EQ(late.code, HttpLoadCode::eError);
    EXPECT_EQ(late.customId, "late");
}

// The two copies differ when the temporary file cannot be opened (here a folder of its name):
// the game copy still sends the request and fails on the first write, the launcher copy ends
// the download at once without a request. Both end with eError once.
TEST_F(HttpLoaderThreads, ThePreparationErrorOfEachCopy) {
    VelaCommon::HTTP::HttpLoader::Initialize((root / "launcher").string(), server.Url("/files/"));
    fs::create_directories(store / "data.bin.tmp");
    fs::create_directories(root / "launcher" / "data.bin.tmp");
    Report game, launcher;
    Loader::DownloadLarge("data.bin", "data.bin", "", game.Finish<Task>());
    ASSERT_TRUE(WaitFor(game));
    EXPECT_EQ(game.code, HttpLoadCode::eError);
    EXPECT_EQ(Paths().size(), 1u);

    VelaCommon::HTTP::HttpLoader::DownloadLarge("data.bin", "data.bin", "",
                                                launcher.Finish<VelaCommon::HTTP::HttpDownloader>());
    EXPECT_EQ(launcher.finishes, 1);  // inside the call
    EXPECT_EQ(launcher.code, HttpLoadCode::eError);
    EXPECT_NE(launcher.lastError.find("cannot open"), std::string::npos) << launcher.lastError;
    Frames(5);
    EXPECT_EQ(Paths().size(), 1u);
}

TEST_F(HttpLoaderThreads, TheLauncherCopyDownloadsAndUnzipsOnItsOwnWorker) {
    VelaCommon::HTTP::HttpLoader::Initialize((root / "launcher").string(), server.Url("/files/"));
    ASSERT_NE(VelaCommon::HTTP::HttpLoader::Instance(), nullptr);
    const std::string& zip = files["pack.zip"];
    Report r;
    VelaCommon::HTTP::HttpLoader::DownloadLarge("pack.zip", "pack.zip", "patch",
                                                r.Finish<VelaCommon::HTTP::HttpDownloader>(), r.Progress(), r.Sizes(),
                                                "", static_cast<int64_t>(zip.size()), DigestOf(zip));
    ASSERT_TRUE(WaitFor(r));
    EXPECT_EQ(r.code, HttpLoadCode::eOK) << r.lastError;
    EXPECT_EQ(ReadAll(root / "launcher" / "pack" / "a.txt"), "alpha");
    EXPECT_EQ(r.customId, "patch");
}

// Certificates stay checked for downloads: a server the client does not trust gets no byte
// written; trusted through the CA file setting, the same download goes through.
TEST_F(HttpLoaderThreads, HttpsDownloadsVerifyTheServersCertificate) {
    noxtest::SelfSigned identity;
    identity.WritePem(root / "ca.pem");
    noxtest::LoopbackHttpServer tls(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
    tls.server().Get("/secret.bin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("sealed", "application/octet-stream");
    });
    tls.Start();
    const http::ClientOptions before = VelaNet::HttpClientMgr::Options();
    struct Restore {
        http::ClientOptions options;
        ~Restore() { VelaNet::HttpClientMgr::SetOptions(options); }
    } restore{before};

    Report untrusted;
    Loader::DownloadLarge(tls.Url("/secret.bin", "https"), "secret.bin", "", untrusted.Finish<Task>());
    ASSERT_TRUE(WaitFor(untrusted));
    EXPECT_EQ(untrusted.code, HttpLoadCode::eError);
    EXPECT_NE(untrusted.lastError.find("Tls"), std::string::npos) << untrusted.lastError;
    EXPECT_FALSE(fs::exists(Target("secret.bin")));
    EXPECT_EQ(ReadAll(Tmp("secret.bin")), "");

    http::ClientOptions trusting = before;
    trusting.caFile = (root / "ca.pem").string();
    VelaNet::HttpClientMgr::Release();
    VelaNet::HttpClientMgr::SetOptions(trusting);
    VelaNet::HttpClientMgr::Initilize();
    Report trusted;
    Loader::DownloadLarge(tls.Url("/secret.bin", "https"), "secret.bin", "", trusted.Finish<Task>());
    ASSERT_TRUE(WaitFor(trusted));
    EXPECT_EQ(trusted.code, HttpLoadCode::eOK) << trusted.lastError;
    EXPECT_EQ(ReadAll(Target("secret.bin")), "sealed");
}

class CrcVerifyTest : public noxtest::EngineTest {};

TEST_F(CrcVerifyTest, GenHashIsTheBase64OfTheFilesSha1AndEmptyWhenItCannotBeRead) {
    WriteAll(root / "abc", "abc");
    EXPECT_EQ(VelaNet::CrcVerify::Instance().GenHash((root / "abc").string()), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(VelaNet::CrcVerify::Instance().GenHash((root / "missing").string()), "");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "cannot open"));
}

}  // namespace
