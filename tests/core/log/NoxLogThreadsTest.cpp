// The log upload against a real upload service on loopback: what is posted, when, and what
// happens to entries when a post fails or the client quits. The thread's timing is driven
// through Step with a test clock; the running thread is woken by flushes, so no test waits
// out an interval.
#include <gtest/gtest.h>

#include <fstream>

#include "LogFixture.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "core/log/LogUtils.h"
#include "core/log/NoxHttpUtils.h"

namespace {

using Ext::Monitor::Log::NoxLog;
using Ext::Monitor::Log::NoxLogThread;
using Ext::Monitor::Utils::NoxHttpUtils;
using VelaUtils::LogUtils;

class NoxLogThreadsTest : public logtest::LogTest {
protected:
    // An instance without a running thread, on a clock the test sets.
    std::unique_ptr<NoxLogThread> Stepped(int32_t interval, size_t maxPending = NoxLogThread::kMaxPending) {
        NoxLogThread::Settings s;
        s.uploadInterval = interval;
        s.uploadUrl = service.Url();
        s.channel = "ch";
        s.version = "1.0_2";
        s.model = "Phone X";
        s.memorySize = "2048";
        s.encryptKey = logtest::kKey;
        s.tuning.maxPending = maxPending;
        s.clock = [this] { return now.load(); };
        return std::make_unique<NoxLogThread>(std::move(s));
    }

    logtest::Upload UploadAt(size_t i) {
        auto u = logtest::Unpack(service.body(i));
        EXPECT_TRUE(u.has_value()) << "upload " << i << " does not unpack";
        return u.value_or(logtest::Upload{});
    }

    logtest::UploadService service;
    std::atomic<int64_t> now{1767225600000};
};

TEST_F(NoxLogThreadsTest, UploadIsTheScrambledEnvelopeOfTheGzippedEntryArray) {
    auto t = Stepped(5000);
    t->addException("a", "at A");
    t->addException("b \"quoted\"", "line1\nline2");
    now = 1767225600999;
    ASSERT_EQ(t->Step(now), NoxLogThread::StepResult::Sent);
    ASSERT_EQ(service.count(), 1u);
    auto u = UploadAt(0);
    EXPECT_EQ(u.entries, (std::vector<std::string>{"a\nat A", "b \"quoted\"\nline1\nline2"}));
    EXPECT_EQ(u.arrayText, R"(["a\nat A","b \"quoted\"\nline1\nline2"])");
    const auto& d = u.envelope.AsDict();
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"msg", "time", "channelId", "version", "model", "playerId", "memory"}));
    ASSERT_EQ(u.envelope.Find("time")->kind(), VelaJson::JsonValue::Kind::Int);
    EXPECT_EQ(u.envelope.Find("time")->AsInt(), 1767225600);
    EXPECT_EQ(u.envelope.Find("channelId")->AsString(), "ch");
    EXPECT_EQ(u.envelope.Find("version")->AsString(), "1.0_2");
    EXPECT_EQ(u.envelope.Find("model")->AsString(), "Phone X");
    EXPECT_EQ(u.envelope.Find("playerId")->AsString(), "-1");
    EXPECT_EQ(u.envelope.Find("memory")->AsString(), "2048");
    EXPECT_EQ(service.agent(0), NoxHttpUtils::DefaultUserAgent);
    EXPECT_TRUE(t->pending().empty());

    // The scripts' player id and new info go with the next upload; a model outside ASCII
    // survives the 7-bit scrambler as escapes.
    t->setPlayerId("90071992547409");
    t->setInfo("ch2", "2.0_1");
    t->addException("c", "");
    t->requestSend();
    ASSERT_EQ(t->Step(now), NoxLogThread::StepResult::Sent);
    auto v = UploadAt(1);
    EXPECT_EQ(v.envelope.Find("playerId")->AsString(), "90071992547409");
    EXPECT_EQ(v.envelope.Find("channelId")->AsString(), "ch2");
    EXPECT_EQ(v.envelope.Find("version")->AsString(), "2.0_1");
    EXPECT_EQ(NoxLogThread::EnvelopeText("m", 5, "c", "v", "\xe4\xb8\xad\"", "p", "1"),
              R"({"msg":"m","time":5,"channelId":"c","version":"v","model":"\u4e2d\"","playerId":"p","memory":"1"})");
}

TEST_F(NoxLogThreadsTest, StepUploadsAtTheIntervalOrWhenAskedAndNeverWithNothingPending) {
    auto t = Stepped(5000);
    // First check: due (no upload yet) but nothing pending, so no request.
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::NothingPending);
    t->addException("e", "s");
    t->addException("e", "s");  // the same entry is queued once
    EXPECT_EQ(t->pending().size(), 1u);
    now += 5000;
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::NotDue);  // not more than the interval
    now += 1;
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::Sent);
    EXPECT_EQ(service.count(), 1u);
    // After the upload the same error is queued again.
    t->addException("e", "s");
    EXPECT_EQ(t->pending().size(), 1u);
    EXPECT_EQ(t->Step(now + 1000), NoxLogThread::StepResult::NotDue);
    t->requestSend();
    EXPECT_EQ(t->Step(now + 1000), NoxLogThread::StepResult::Sent);
    EXPECT_EQ(service.count(), 2u);
    // Nothing pending at the next interval: no request.
    now += 20000;
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::NothingPending);
    EXPECT_EQ(service.count(), 2u);
}

TEST_F(NoxLogThreadsTest, FailedUploadKeepsItsEntriesForTheNextPass) {
    auto t = Stepped(5000);
    t->addException("a", "1");
    t->addException("b", "2");
    service.FailNext(1);
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::Failed);
    EXPECT_EQ(t->pending(), (std::vector<std::string>{"a\n1", "b\n2"}));
    t->addException("c", "3");
    t->addException("a", "1");  // already pending again
    t->requestSend();
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::Sent);
    ASSERT_EQ(service.count(), 2u);
    EXPECT_EQ(UploadAt(1).entries, (std::vector<std::string>{"a\n1", "b\n2", "c\n3"}));

    // A refused connection fails the same way.
    NoxLogThread::Settings s;
    s.uploadUrl = "http://127.0.0.1:1/log";
    s.clock = [this] { return now.load(); };
    NoxLogThread refused(std::move(s));
    refused.addException("x", "");
    EXPECT_EQ(refused.Step(now), NoxLogThread::StepResult::Failed);
    EXPECT_EQ(refused.pending().size(), 1u);
    Frames(1);
    EXPECT_GE(CountLog(engine::LogType::Warning), 2);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "log upload to " + service.Url() + " failed; 2 entries kept for a later pass"));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "log upload to http://127.0.0.1:1/log failed; 1 entries kept for a later pass"));
}

TEST_F(NoxLogThreadsTest, PendingListIsCappedByDroppingTheOldestWithACount) {
    auto t = Stepped(5000, 3);
    for (const char* e : {"1", "2", "3", "4"}) t->addException(e, "");
    EXPECT_EQ(t->pending(), (std::vector<std::string>{"2\n", "3\n", "4\n"}));
    t->upLoad({"5\n", "6\n"});
    EXPECT_EQ(t->pending(), (std::vector<std::string>{"4\n", "5\n", "6\n"}));
    int counted = 0;
    for (const auto& e : log) {
        counted += e.message == "log upload: 1 entries dropped, oldest first, past the cap of 3";
        counted += 10 * (e.message == "log upload: 2 entries dropped, oldest first, past the cap of 3");
    }
    EXPECT_EQ(counted, 11);
    // A failed upload goes back in front of what came meanwhile, still under the cap.
    service.FailNext(1);
    EXPECT_EQ(t->Step(now), NoxLogThread::StepResult::Failed);
    EXPECT_EQ(t->pending(), (std::vector<std::string>{"4\n", "5\n", "6\n"}));
}

TEST_F(NoxLogThreadsTest, RunningThreadUploadsSoonAfterAFlushAndReleaseJoinsIt) {
    StartLog(service.Url());
    LogUtils::Register(NoxLog::GetLogPlugin());
    ASSERT_NE(NoxLogThread::Instance(), nullptr);
    EXPECT_TRUE(NoxLogThread::Instance()->running());
    // The thread's first pass is due at once; it may take the first entries by itself.
    NoxLog::SetPlayerId("42");
    LogUtils::E({"facade", 7});  // written to the engine's error log, captured from there
    engine::Debug::LogException(std::runtime_error("thrown"));
    engine::Debug::LogWarning("not uploaded");
    // An error written on another thread reaches the list at the next frame.
    std::thread([] { engine::Debug::LogError("from a worker"); }).join();
    Frames(1);
    LogUtils::Flush();
    std::vector<std::string> got;
    size_t read = 0;
    ASSERT_TRUE(WaitFor([&] {
        for (; read < service.count(); ++read)
            for (auto& e : UploadAt(read).entries) got.push_back(e);
        return got.size() >= 3;
    }));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].rfind("facade  ,  7\n", 0), 0u) << got[0];
    EXPECT_EQ(got[1].rfind("thrown\n", 0), 0u);
    EXPECT_EQ(got[2].rfind("from a worker\n", 0), 0u);
    auto u = UploadAt(service.count() - 1);
    EXPECT_EQ(u.envelope.Find("playerId")->AsString(), "42");
    EXPECT_EQ(u.envelope.Find("channelId")->AsString(), "ch-7");
    EXPECT_EQ(u.envelope.Find("version")->AsString(), "1.2_3");
    EXPECT_EQ(u.envelope.Find("model")->AsString(), "Phone X");
    EXPECT_EQ(u.envelope.Find("memory")->AsString(), "4096");
    LogUtils::Release();
    EXPECT_EQ(NoxLogThread::Instance(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(cacheFile));  // nothing was pending
    const int errors = CountLog(engine::LogType::Error);
    LogUtils::E({"after release"});  // still logged, no longer queued
    EXPECT_EQ(CountLog(engine::LogType::Error), errors + 1);
    EXPECT_EQ(log.back().type, engine::LogType::Error);
    EXPECT_EQ(log.back().message, "after release");
    EXPECT_TRUE(NoxLogThread::GetExcption().empty());
}

TEST_F(NoxLogThreadsTest, AThreadOnTheEngineClockStillReadsItOnceTheEngineIsGone) {
    // No clock given: the thread reads the wall clock of the engine that runs at construction.
    NoxLogThread::Settings s;
    s.uploadInterval = 600000;
    s.uploadUrl = service.Url();
    s.encryptKey = logtest::kKey;
    s.tuning.checkPeriodMs = 1;
    auto t = std::make_unique<NoxLogThread>(std::move(s));
    Frames(30);  // one simulated second
    t->start();
    engine.reset();
    // The thread's passes after the engine went read the clock it took from the engine.
    t->addException("after the engine", "");
    t->requestSend();
    ASSERT_TRUE(noxtest::PollUntil([&] { return service.count() >= 1; }));
    auto u = UploadAt(service.count() - 1);
    EXPECT_EQ(u.entries, (std::vector<std::string>{"after the engine\n"}));
    EXPECT_EQ(u.envelope.Find("time")->AsInt(), kStartWallMs / 1000 + 1);  // frozen where the engine left it
    t->stopThread();
    EXPECT_FALSE(t->running());
}

TEST_F(NoxLogThreadsTest, TheEngineStopsTheLogThreadBeforeItGoes) {
    StartLog(service.Url());
    NoxLogThread* instance = NoxLogThread::Instance();
    ASSERT_NE(instance, nullptr);
    ASSERT_TRUE(instance->running());
    engine.reset();
    // Stopped and joined, not released: the quit chain still saves and releases it.
    EXPECT_EQ(NoxLogThread::Instance(), instance);
    EXPECT_FALSE(instance->running());
    NoxLogThread::AddExcption("kept", "");
    EXPECT_EQ(NoxLogThread::GetExcption(), (std::vector<std::string>{"kept\n"}));
}

TEST_F(NoxLogThreadsTest, FailureThenSuccessThroughTheRunningThreadLosesNothing) {
    service.FailNext(1);
    StartLog(service.Url());
    engine::Debug::LogError("first");
    NoxLog::Instance()->Flush();
    ASSERT_TRUE(WaitFor([&] { return service.count() >= 1; }));  // the refused upload
    engine::Debug::LogError("second");
    NoxLog::Instance()->Flush();
    // Every entry arrives once in the accepted uploads.
    std::vector<std::string> got;
    size_t read = 0;
    ASSERT_TRUE(WaitFor([&] {
        for (; read < service.count(); ++read)
            if (service.accepted(read))
                for (auto& e : UploadAt(read).entries) got.push_back(e.substr(0, e.find('\n')));
        return got.size() >= 2;
    }));
    EXPECT_FALSE(service.accepted(0));
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(NoxLogThreadsTest, QuitSavesPendingEntriesAndTheNextStartSendsThemAtOnce) {
    StartLog("");  // no service: the entries stay pending
    for (const char* e : {"one", "two", "three"}) engine::Debug::LogError(e);
    NoxLog::Instance()->Dispose();
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    auto bytes = VelaUtils::FileUtils::LoadByteFile(cacheFile);
    ASSERT_TRUE(bytes);
    VelaCommon::Utils::ByteArray file(*bytes);
    EXPECT_EQ(file.ReadInt(), 3);
    EXPECT_EQ(file.ReadUTFString().rfind("one\n", 0), 0u);

    // The next run (non-develop: a 600 s interval) deletes the file and sends the entries.
    NoxLog::Release();
    StartLog(service.Url());
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    ASSERT_TRUE(WaitFor([&] { return service.count() >= 1; }));
    auto u = UploadAt(0);
    ASSERT_EQ(u.entries.size(), 3u);
    EXPECT_EQ(u.entries[2].rfind("three\n", 0), 0u);
}

TEST_F(NoxLogThreadsTest, QuitWithNothingPendingLeavesAnOlderCacheFileAlone) {
    StartLog("");
    NoxLog::Instance()->Dispose();
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    NoxLog::Release();
    // A file that appears after start-up read the cache (say, from another run).
    StartLog("");
    WriteFile(cacheFile, "older");
    NoxLog::Instance()->Dispose();
    EXPECT_EQ(ReadFile(cacheFile), "older");
}

TEST_F(NoxLogThreadsTest, DamagedCacheFileDoesNotStopStartUp) {
    VelaCommon::Utils::ByteArray b;
    b.WriteInt(2);
    b.WriteUTF("kept\nstack");
    b.WriteInt(100);  // a second entry cut short
    WriteFile(cacheFile, std::string(b.Data().begin(), b.Data().end()));
    StartLog(service.Url());
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    ASSERT_TRUE(WaitFor([&] { return service.count() >= 1; }));
    EXPECT_EQ(UploadAt(0).entries, (std::vector<std::string>{"kept\nstack"}));
}

}  // namespace
