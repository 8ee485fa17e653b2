// The logging facade and the back end: level filter, message text, listeners, the engine-log
// capture and the cache file format. Upload tests are in NoxLogThreadsTest.cpp.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LogFixture.h"
#include "core/io/ByteArray.h"
#include "core/log/LogUtils.h"

namespace {

using Ext::Monitor::Log::NoxLog;
using Ext::Monitor::Log::NoxLogThread;
using VelaUtils::LogUtils;
using Listener = VelaCommon::Log::Interface::LogListener;

// A platform without the upload thread.
class NoxLogTest : public logtest::LogTest {
protected:
    // The platform is set in the constructor because gtest runs SetUp afterwards, so it is already
    // in place when the base fixtures set up.
    NoxLogTest() { platform = engine::RuntimePlatform::LinuxPlayer; }
    void Use(int32_t level) {
        // A second Initialize has no effect while a back end exists, so the old one must be
        // released before another level can apply.
        NoxLog::Release();
        StartLog("", level);
        LogUtils::Register(NoxLog::GetLogPlugin());
        // Counts taken after Use cover only what the test itself logs.
        log.clear();
    }
};

// SetUp does not start a back end, so every facade call here runs with no plugin registered and
// has to return quietly.
TEST_F(NoxLogTest, FacadeDoesNothingWithoutABackEnd) {
    EXPECT_EQ(NoxLog::GetLogPlugin(), nullptr);
    LogUtils::Log({"a"});
    LogUtils::LogWarnning({"a"});
    LogUtils::LogError({"a"});
    LogUtils::Flush();
    LogUtils::Release();
    LogUtils::RegisterLogListener(Listener([](const std::string&, const std::string&, engine::LogType) {}));
    // Reporting each stray entry shows its text on failure, which a size check would not.
    for (const auto& e : log) ADD_FAILURE() << e.message;
}

TEST_F(NoxLogTest, LevelsFilterWhatTheFacadePrints) {
    struct Case {
        int32_t level;
        bool log, warning, error;
    };
    // Level -1 prints nothing, 0 and 1 print errors only, 2 adds warnings, and 3 and 4 print all
    // three kinds.
    for (Case c : {Case{-1, false, false, false}, Case{0, false, false, true}, Case{1, false, false, true},
                   Case{2, false, true, true}, Case{3, true, true, true}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.level);
        Use(c.level);
        LogUtils::I({1, nullptr, "x"});
        LogUtils::W({"w"});
        LogUtils::E({"e"});
        EXPECT_EQ(CountLog(engine::LogType::Log), c.log ? 1 : 0);
        EXPECT_EQ(CountLog(engine::LogType::Warning), c.warning ? 1 : 0);
        EXPECT_EQ(CountLog(engine::LogType::Error), c.error ? 1 : 0);
        for (const auto& e : log) {
            if (e.type == engine::LogType::Warning) {
                EXPECT_EQ(e.message, "w");
            }
            if (e.type == engine::LogType::Error) {
                EXPECT_EQ(e.message, "e");
            }
        }
        if (c.log) {
            // The plain message is logged first, so it is at index 0. Its length is 1 + 5 + 4 + 5
            // + 1 = 16, each separator being a comma with two spaces on both sides.
            ASSERT_EQ(log.at(0).message, "1  ,  null  ,  x");
            EXPECT_EQ(log.at(0).message.size(), 16u);
        }
        // CanOutPut must agree with what was really printed at this level.
        EXPECT_EQ(NoxLog::Instance()->CanOutPut(LogLevel::Warning), c.warning);
    }
}

TEST_F(NoxLogTest, MessageTextJoinsItemsAndWritesNullForMissingOnes) {
    EXPECT_EQ(NoxLog::MessageText({}), "");
    EXPECT_EQ(NoxLog::MessageText({"only"}), "only");
    EXPECT_EQ(NoxLog::MessageText({nullptr}), "null");
    // An empty string stays empty and leaves a trailing separator, unlike a null item, which is
    // written as "null".
    EXPECT_EQ(NoxLog::MessageText({1.5, true, int64_t{-7}, ""}), "1.5  ,  True  ,  -7  ,  ");
}

TEST_F(NoxLogTest, SecondInitializeChangesNothing) {
    StartLog("", 1);
    NoxLog* first = NoxLog::Instance();
    // Level, develop flag and file all differ from the first call, so any value taken over would
    // show in the checks below.
    NoxLog::Initialize("http://other", "c", "v", true, 4, "elsewhere.txt", "m", "1");
    EXPECT_EQ(NoxLog::Instance(), first);
    EXPECT_EQ(first->logLevel(), 1);
    EXPECT_FALSE(first->isDevelop());
    EXPECT_EQ(first->logFile(), cacheFile);
}

TEST_F(NoxLogTest, ListenersSeeEveryEngineMessageInOrderAndAThrowingOneIsIgnored) {
    Use(4);
    std::vector<std::string> seen;
    // The thrower is registered ahead of the keeper, so the keeper's entries prove that the
    // exception does not end the round of listeners.
    Listener thrower([&](const std::string& c, const std::string&, engine::LogType) {
        seen.push_back("thrower:" + c);
        throw std::runtime_error("listener fault");
    });
    Listener keeper([&](const std::string& c, const std::string& stack, engine::LogType type) {
        seen.push_back("keeper:" + c + ":" + engine::LogTypeName(type) + (stack.empty() ? "" : ":stack"));
    });
    LogUtils::RegisterLogListener(thrower);
    LogUtils::RegisterLogListener(keeper);
    LogUtils::RegisterLogListener(Listener());  // a missing listener is ignored
    // One message goes straight to the engine log and one through the facade; listeners get both,
    // each with a stack.
    engine::Debug::LogWarning("direct");
    LogUtils::E({"facade"});
    EXPECT_EQ(seen, (std::vector<std::string>{"thrower:direct", "keeper:direct:Warning:stack", "thrower:facade",
                                              "keeper:facade:Error:stack"}));
    // Removal takes the same Listener object that was registered, and the other listener stays in
    // place.
    LogUtils::RemoveLogListener(thrower);
    seen.clear();
    engine::Debug::Log("again");
    EXPECT_EQ(seen, (std::vector<std::string>{"keeper:again:Log:stack"}));
}

TEST_F(NoxLogTest, AThrowingListenerIsLoggedOnceInTheGuardFormAndNeverReachesTheListeners) {
    Use(4);
    int thrown = 0, kept = 0;
    std::vector<std::string> keeperSaw;
    // If the guard's own error entry were passed back to the listeners, this one would throw again
    // and the count would go past 1.
    LogUtils::RegisterLogListener(Listener([&](const std::string&, const std::string&, engine::LogType) {
        ++thrown;
        throw std::runtime_error("listener fault");
    }));
    LogUtils::RegisterLogListener(Listener([&](const std::string& c, const std::string&, engine::LogType) {
        ++kept;
        keeperSaw.push_back(c);
    }));
    engine::Debug::SetPrintEnabled(true);  // the guard's entry is printed only: read it there
    testing::internal::CaptureStdout();
    engine::Debug::LogWarning("one message");
    const std::string printed = testing::internal::GetCapturedStdout();
    // Printing is switched off again before the checks, so a failing one cannot leave it on for
    // later tests.
    engine::Debug::SetPrintEnabled(false);

    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(keeperSaw, (std::vector<std::string>{"one message"}));
    size_t count = 0;
    // Each search starts one character past the last match, so repeated guard entries would all be
    // counted.
    for (size_t at = printed.find("NoxLog listener error=listener fault"); at != std::string::npos;
         at = printed.find("NoxLog listener error=listener fault", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << printed;
    EXPECT_NE(printed.find("[Error] NoxLog listener error=listener fault"), std::string::npos) << printed;
    // Neither this test's engine listener nor the back end's listeners saw the guard's entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].message, "one message");
}

TEST_F(NoxLogTest, WithoutTheUploadThreadErrorsAreNotQueuedOrCached) {
    Use(4);
    // Level 4 lets errors through, so it is the missing upload thread, not the filter, that keeps
    // this one out of the queue.
    engine::Debug::LogError("boom");
    EXPECT_EQ(NoxLogThread::Instance(), nullptr);
    // The static accessor works without an instance and gives an empty list.
    EXPECT_TRUE(NoxLogThread::GetExcption().empty());
    // Release is where pending entries would be saved, so the file check has to follow it.
    LogUtils::Release();
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
}

TEST_F(NoxLogTest, CacheBytesRoundTripAndDamagedFilesGiveWhatWasReadBefore) {
    // The entries cover a line break, an empty text and one character of three UTF-8 bytes.
    std::vector<std::string> entries = {"a\nstack", "", "\xe4\xb8\xad"};
    auto bytes = NoxLog::EncodeCache(entries);
    VelaCommon::Utils::ByteArray check(bytes);
    // The cache starts with the entry count, then gives each entry as a byte length and its bytes:
    // "a\nstack" is 1 + 1 + 5 = 7.
    EXPECT_EQ(check.ReadInt(), 3);
    EXPECT_EQ(check.ReadInt(), 7);
    bool ok = false;
    EXPECT_EQ(NoxLog::DecodeCache(bytes, &ok), entries);
    EXPECT_TRUE(ok);

    auto cut = bytes;
    // Only one of the last entry's three bytes is left, so that entry is dropped whole while the
    // two before it are kept.
    cut.resize(bytes.size() - 2);  // the last entry is short
    EXPECT_EQ(NoxLog::DecodeCache(cut, &ok), (std::vector<std::string>{"a\nstack", ""}));
    EXPECT_FALSE(ok);

    VelaCommon::Utils::ByteArray huge;
    huge.WriteInt(0x7fffffff);  // a count far beyond the bytes: nothing is reserved from it
    huge.WriteUTF("x");
    // Reading goes on until the bytes run out, so the one real entry is returned, with ok false
    // because the count was not met.
    EXPECT_EQ(NoxLog::DecodeCache(huge.Buffer(), &ok), (std::vector<std::string>{"x"}));
    EXPECT_FALSE(ok);

    VelaCommon::Utils::ByteArray negative;
    // A negative count gives no entries and is reported as damage, not as an empty cache.
    negative.WriteInt(-1);
    EXPECT_TRUE(NoxLog::DecodeCache(negative.Buffer(), &ok).empty());
    EXPECT_FALSE(ok);
    // Two bytes are too few even for the count.
    EXPECT_TRUE(NoxLog::DecodeCache({1, 2}, &ok).empty());
    EXPECT_FALSE(ok);
}

}  // namespace
