// First-run extraction: the early successes, a full extraction on the worker, a zip left by
// an interrupted run, failures and the start after a failure, and the demo's own package.
#include <gtest/gtest.h>

#include <chrono>

#include "ResourcesFixture.h"
#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/io/ZipClass.h"
#include "core/io/ZipExtractor.h"
#include "core/loading/VelaLoadingAgent.h"
#include "core/text/PathText.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/FileProxy.h"
#include "resources/InternalResMgr.h"
#include "resources/NoxFSProxy.h"

namespace fs = std::filesystem;
using namespace noxtest;

namespace {

class InternalResMgrThreads : public EngineTest {
protected:
    // Keeps what the loading agent is told.
    struct Recorder : IVelaLoadingListener {
        explicit Recorder(InternalResMgrThreads* test) : test(test) {}
        void Progress(int32_t stage, float p, const std::string& tips) override {
            test->progress.push_back({stage, p});
            test->lastTips = tips;
        }
        InternalResMgrThreads* test;
    };

    void SetUp() override {
        EngineTest::SetUp();
        storage = root / "data" / "res";
        checkFile = storage / "scripts" / "scripts.pkg";
        savedZip = storage / "rreess";
        VelaLoadingAgent::Register(std::make_shared<Recorder>(this));
    }
    void TearDown() override {
        InternalResMgr::SetProgressListener(nullptr, nullptr);
        InternalResMgr::Release();
        VelaLoadingAgent::Release();
        VelaUtils::ZipExtractor::SetMaxTotalBytes(VelaUtils::ZipExtractor::kDefaultMaxTotalBytes);
        VelaFile::FileProxy::Release();
        EngineTest::TearDown();
    }

    // The package's internal zip: scripts/scripts.pkg and scripts/zz-big.bin (in that order).
    void PackageZip(const std::string& archiveText, size_t bigSize = 1000) {
        fs::path staging = root / "staging" / "scripts";
        fs::remove_all(root / "staging");
        WriteFile(staging / "scripts.pkg", ToBytes(archiveText));
        WriteFile(staging / "zz-big.bin", Bytes(bigSize, 7));
        fs::create_directories(root / "package" / "assets");
        VelaZip::ZipClass zip;
        zip.ZipFileFromDirectory({VelaZip::ZipData(staging.string())}, (root / "package" / "assets" / "rreess").string(), 6);
    }

    void StartCheck() {
        results.clear();
        InternalResMgr::Initilize();
        InternalResMgr::Instance()->Check(checkFile.string(), storage.string(), "rreess",
                                          [this](bool ok) { results.push_back(ok); });
    }
    // Runs frames until the handler was called (the worker runs in real time).
    void RunUntilDone() {
        EXPECT_TRUE(noxtest::PollUntil([this] { return !results.empty(); }, [this] { Frames(1); }, std::chrono::seconds(20),
                                       std::chrono::milliseconds(0)))
            << "the check did not answer";
        Frames(1);  // the finished check's object is destroyed at the end of a frame
    }
    std::string Text(const fs::path& p) {
        Bytes b = ReadFile(p);
        return std::string(b.begin(), b.end());
    }
    bool InternalObjectAlive() { return engine::GameObject::Find(InternalResMgr::kObjectName) != nullptr; }

    fs::path storage, checkFile, savedZip;
    std::vector<bool> results;
    std::vector<std::pair<int32_t, float>> progress;
    std::string lastTips;
};

TEST_F(InternalResMgrThreads, ArchivePresentSucceedsAtOnceWithoutReadingThePackage) {
    const Bytes present = ArchiveImage::Build({{"main.lua", ToBytes("present")}}).bytes;
    WriteFile(checkFile, present);  // and no package zip at all
    bool ended = false;
    InternalResMgr::SetProgressListener(nullptr, [&](bool) { ended = true; });
    StartCheck();
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(ended);  // nothing was extracted, so no progress screen was shown
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(ReadFile(checkFile), present);
    EXPECT_FALSE(InternalObjectAlive());
    EXPECT_TRUE(progress.empty());
}

// A present archive is trusted only when it opens: a truncated, garbage or empty copy is
// extracted again from the package in the same start.
TEST_F(InternalResMgrThreads, APresentArchiveThatDoesNotOpenIsExtractedAgain) {
    const Bytes good = ArchiveImage::Build({{"main.lua", ToBytes("print('main')")}}).bytes;
    const std::string goodText(good.begin(), good.end());
    const std::pair<const char*, Bytes> broken[] = {
        {"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"garbage", ToBytes("not an archive at all, just text")},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        PackageZip(goodText);
        WriteFile(checkFile, bytes);
        StartCheck();
        EXPECT_TRUE(results.empty());  // not trusted: the package is read
        RunUntilDone();
        ASSERT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(ReadFile(checkFile), good);
        auto reader = VelaFile::NoxFSProxy::GetReader(checkFile.string());
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->LoadFile("main.lua"), "print('main')");
        EXPECT_FALSE(fs::exists(savedZip));
    }
}

TEST_F(InternalResMgrThreads, FirstRunExtractsOnTheWorkerWithProgress) {
    PackageZip("new archive");
    std::vector<float> heard;
    std::vector<bool> ended;
    InternalResMgr::SetProgressListener([&](const std::string& tips, float p) {
        EXPECT_EQ(tips, InternalResMgr::kProgressTips);
        heard.push_back(p);
    }, [&](bool result) { ended.push_back(result); });
    StartCheck();
    EXPECT_TRUE(results.empty());
    RunUntilDone();
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Text(checkFile), "new archive");
    EXPECT_EQ(fs::file_size(storage / "scripts" / "zz-big.bin"), 1000u);
    EXPECT_FALSE(fs::exists(savedZip));
    EXPECT_FALSE(InternalObjectAlive());
    // However fast the worker is, the run reports at least its start and its end: values in
    // 0..1, never going back, the last one 1.
    ASSERT_GE(progress.size(), 2u);
    float previous = 0.0f;
    for (auto [stage, p] : progress) {
        EXPECT_EQ(stage, InternalResMgr::kProgressStage);
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
        EXPECT_GE(p, previous);
        previous = p;
    }
    EXPECT_EQ(progress.front().second, 0.0f);
    EXPECT_EQ(progress.back().second, 1.0f);
    EXPECT_EQ(lastTips, InternalResMgr::kProgressTips);
    // The progress listener (the first-run screen) hears the same reports and the end.
    EXPECT_EQ(heard.size(), progress.size());
    EXPECT_EQ(ended, std::vector<bool>{true});
}

TEST_F(InternalResMgrThreads, AFailedExtractionNeverReportsItsEnd) {
    PackageZip("archive", 1 << 20);
    VelaUtils::ZipExtractor::SetMaxTotalBytes(4096);  // the second entry passes the byte cap
    StartCheck();
    RunUntilDone();
    ASSERT_EQ(results, std::vector<bool>{false});
    ASSERT_FALSE(progress.empty());  // the start was reported
    for (auto [stage, p] : progress) EXPECT_LT(p, 1.0f);
}

TEST_F(InternalResMgrThreads, AZipLeftByAnInterruptedRunMakesItStartOver) {
    PackageZip("fresh archive");
    WriteFile(savedZip, ToBytes("cut off"));
    WriteFile(checkFile, ToBytes("half-written archive"));
    StartCheck();
    EXPECT_TRUE(results.empty());  // the present archive is not trusted
    RunUntilDone();
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Text(checkFile), "fresh archive");
    EXPECT_FALSE(fs::exists(savedZip));
}

TEST_F(InternalResMgrThreads, InTheEditorTheCheckAlwaysSucceeds) {
    engine->device().platform = engine::RuntimePlatform::WindowsEditor;
    WriteFile(savedZip, ToBytes("left over"));
    StartCheck();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(fs::exists(checkFile));
}

TEST_F(InternalResMgrThreads, AMissingPackageZipFails) {
    StartCheck();
    RunUntilDone();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(checkFile));
    EXPECT_FALSE(fs::exists(savedZip));
    EXPECT_GE(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "reading the packaged resources failed: not found"));
}

TEST_F(InternalResMgrThreads, ARefusedZipNameFailsWithoutReading) {
    WriteFile(root / "outside.zip", ToBytes("x"));
    results.clear();
    InternalResMgr::Initilize();
    InternalResMgr::Instance()->Check(checkFile.string(), storage.string(), "../../outside.zip",
                                      [this](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(InternalResMgrThreads, AFailedExtractionLeavesNoCheckFileAndTheNextStartSucceeds) {
    PackageZip("archive", 1 << 20);
    // The archive entry comes first and fits; the next entry passes the byte cap.
    VelaUtils::ZipExtractor::SetMaxTotalBytes(4096);
    StartCheck();
    RunUntilDone();
    ASSERT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(checkFile));
    EXPECT_FALSE(fs::exists(savedZip));

    VelaUtils::ZipExtractor::SetMaxTotalBytes(VelaUtils::ZipExtractor::kDefaultMaxTotalBytes);
    StartCheck();
    RunUntilDone();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Text(checkFile), "archive");
}

TEST_F(InternalResMgrThreads, DestroyedMidRunTheWorkerIsJoinedAndTheNextStartExtractsAgain) {
    PackageZip("archive", 4 << 20);
    StartCheck();
    for (int i = 0; i < 100 && InternalResMgr::Instance()->state() == InternalResMgr::LState::None; ++i) Frames(1);
    ASSERT_NE(InternalResMgr::Instance()->state(), InternalResMgr::LState::None);
    // Quit while extracting: the object goes, the worker is stopped and joined, the handler
    // is not called, and the zip stays as the mark of a cut-off run.
    engine::Object::DestroyImmediate(engine::GameObject::Find(InternalResMgr::kObjectName));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(fs::exists(savedZip));

    StartCheck();
    RunUntilDone();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Text(checkFile), "archive");
}

TEST_F(InternalResMgrThreads, ReleaseMidRunJoinsTheWorkerWithoutCallingTheHandler) {
    PackageZip("archive", 4 << 20);
    StartCheck();
    for (int i = 0; i < 100 && InternalResMgr::Instance()->state() == InternalResMgr::LState::None; ++i) Frames(1);
    ASSERT_NE(InternalResMgr::Instance()->state(), InternalResMgr::LState::None);
    InternalResMgr::Release();
    EXPECT_EQ(InternalResMgr::Instance(), nullptr);
    InternalResMgr::Release();  // twice: nothing
    Frames(1);
    EXPECT_FALSE(InternalObjectAlive());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(fs::exists(savedZip));  // the mark of a cut-off run

    StartCheck();
    RunUntilDone();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(InternalResMgr::Instance(), nullptr);  // a finished check releases itself
}

// The demo package the build lays out, with the folders its core configuration names: the
// internal zip holds the packed scripts at the script folder, and after extraction the file
// proxy reads the main script out of the archive, as the start-up chain does.
TEST_F(InternalResMgrThreads, TheDemoPackageExtractsAndItsMainScriptLoads) {
    const fs::path built = fs::path(NOX_BINARY_DIR) / "package";
    ASSERT_TRUE(fs::exists(built / "assets")) << "the demo_package target lays out " << built;
    fs::copy(built, root / "package", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    AppSetting::initilize();
    const std::string scripts = AppPath::ScriptPath;
    const std::string archive = VelaUtils::PathText::Join(scripts, AppSetting::PkgFile());
    results.clear();
    InternalResMgr::Initilize();
    InternalResMgr::Instance()->Check(archive, AppPath::RootPath, AppSetting::InternalRes(),
                                      [this](bool ok) { results.push_back(ok); });
    RunUntilDone();
    AppSetting::Release();
    ASSERT_EQ(results, std::vector<bool>{true});
    VelaFile::FileProxy::Initilize(archive);
    ASSERT_TRUE(VelaFile::FileProxy::HasArchive());
    std::string main = VelaFile::FileProxy::LoadFile(VelaUtils::PathText::Join(scripts, "main.lua"), "main.lua");
    EXPECT_NE(main.find("demo main.lua loaded"), std::string::npos);
}

}  // namespace
