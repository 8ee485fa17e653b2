#include "launcher/sdk/SDKTools.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/sdk/LauncherSDKFixture.h"
#include "platform/android/JavaException.h"
#include "support/RecordingSDKAgent.h"

namespace {
using android::JavaArgs;
using android::JavaRef;
using android::JavaRuntime;
using android::JavaValue;
using VelaLauncher::SDK::SDKTools;

constexpr const char* kActivity = "org.nox.test.Activity";

class SDKToolsTest : public noxtest::LauncherSDKTest {
protected:
    // The player class hands out one activity of kActivity; its methods are defined by Answer.
    void DefineActivity() {
        JavaRef activity = JavaRuntime::NewInstance(kActivity);
        JavaRuntime::DefineStaticField(JavaRuntime::kPlayerClass, JavaRuntime::kCurrentActivity,
                                       [activity] { return JavaValue::Object(activity); });
    }
    void Answer(const std::string& method, std::function<JavaValue(const JavaArgs&)> answer) {
        JavaRuntime::DefineMethod(kActivity, method,
                                  [answer](const JavaRef&, const JavaArgs& args) { return answer(args); });
    }
    static int Count(JavaRuntime::CallKind kind, const std::string& member) {
        int n = 0;
        for (const auto& c : JavaRuntime::Calls()) n += c.kind == kind && c.member == member;
        return n;
    }
    SDKTools& tools() { return *SDKTools::GetInstance(); }
};

TEST_F(SDKToolsTest, EachQueryCallsItsActivityMethodAndTheActivityIsFetchedOnce) {
    DefineActivity();
    Answer("getDeviceID", [](const JavaArgs&) { return JavaValue::String("dev-9"); });
    Answer("GetSubChannelId", [](const JavaArgs&) { return JavaValue::String("sub-3"); });
    Answer("getCpuInfo", [](const JavaArgs&) { return JavaValue::String("cpu-x"); });
    Answer("getAvailMemory", [](const JavaArgs&) { return JavaValue::String("512"); });
    Answer("getCurBatteryPercent", [](const JavaArgs&) { return JavaValue::Float(42.0f); });
    Answer("installApk", [](const JavaArgs&) { return JavaValue::Null(); });
    Answer("logEvent", [](const JavaArgs&) { return JavaValue::Null(); });

    EXPECT_EQ(tools().getDeviceID(), "dev-9");
    EXPECT_EQ(tools().getSubChannelId(), "sub-3");
    EXPECT_EQ(tools().getCpuInfo(), "cpu-x");
    EXPECT_EQ(tools().getAvailMemory(), "512");
    EXPECT_FLOAT_EQ(tools().getCurBatteryPercent(), 0.42f);
    tools().installApk("/data/app.apk");
    tools().UploadEvent("1", "speed=3");

    std::vector<std::string> calls;
    for (const auto& c : JavaRuntime::Calls())
        if (c.kind == JavaRuntime::CallKind::Call) calls.push_back(c.Signature());
    EXPECT_EQ(calls, (std::vector<std::string>{"getDeviceID()", "GetSubChannelId()", "getCpuInfo()",
                                               "getAvailMemory()", "getCurBatteryPercent()",
                                               "installApk(String:\"/data/app.apk\")",
                                               "logEvent(String:\"1\", String:\"speed=3\")"}));
    EXPECT_EQ(Count(JavaRuntime::CallKind::GetStatic, JavaRuntime::kCurrentActivity), 1);
    EXPECT_TRUE(Errors().empty());

    // release drops the activity and the singleton: the next instance fetches it again.
    tools().release();
    EXPECT_EQ(SDKTools::GetInstance()->getDeviceID(), "dev-9");
    EXPECT_EQ(Count(JavaRuntime::CallKind::GetStatic, JavaRuntime::kCurrentActivity), 2);
}

// A throwing activity method: the variant's message, two blanks before "error" and the
// failure right after, and the operation's default.
TEST_F(SDKToolsTest, AFailingActivityCallIsLoggedAndGivesTheDefault) {
    DefineActivity();
    const char* kMethods[] = {"getDeviceID", "GetSubChannelId", "getCpuInfo", "getAvailMemory",
                              "getCurBatteryPercent", "installApk", "logEvent"};
    for (const char* method : kMethods)
        Answer(method, [](const JavaArgs&) -> JavaValue { throw std::runtime_error("boom"); });
    const std::string trace = "java.lang.RuntimeException: boom";

    // Each call's result as text: the texts as they are, the battery in tenths, "-" for none.
    struct Case {
        std::function<std::string()> call;
        std::string message;
        std::string result;
    };
    const Case cases[] = {
        {[&] { return tools().getDeviceID(); }, "getDeviceIDInAndroid  error", ""},
        {[&] { return tools().getSubChannelId(); }, "getSubChannelIDInAndroid  error", ""},
        {[&] { return tools().getCpuInfo(); }, "getCpuInfo  error", ""},
        {[&] { return tools().getAvailMemory(); }, "getAvailMemoryInAndroid  error", ""},
        {[&] { return std::to_string(static_cast<int>(tools().getCurBatteryPercent() * 10)); },
         "getCurBatteryPercentInAndroid  error", "10"},
        {[&] { tools().installApk("a.apk"); return std::string("-"); }, "installApkInAndroid  error", "-"},
        {[&] { tools().UploadEvent("0", "warn"); return std::string("-"); }, "UploadEventInAndroid  error", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        std::string result;
        EXPECT_NO_THROW(result = c.call());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.message + trace});
    }
}

TEST_F(SDKToolsTest, WithoutAnActivityEveryCallGivesItsDefaultAndALaterActivityIsFound) {
    const int64_t handles = JavaRuntime::LiveHandles();
    EXPECT_EQ(tools().getDeviceID(), "");
    EXPECT_FLOAT_EQ(tools().getCurBatteryPercent(), 1.0f);
    tools().installApk("a.apk");
    ASSERT_EQ(Errors().size(), 3u);
    EXPECT_EQ(Errors()[0].rfind("getDeviceIDInAndroid  errorjava.lang.", 0), 0u) << Errors()[0];

    // A null activity is not kept either.
    JavaRuntime::DefineStaticField(JavaRuntime::kPlayerClass, JavaRuntime::kCurrentActivity,
                                   [] { return JavaValue::Null(); });
    EXPECT_EQ(tools().getCpuInfo(), "");
    EXPECT_EQ(Errors().back(), "getCpuInfo  errorcurrentActivity is null");

    DefineActivity();
    Answer("getCpuInfo", [](const JavaArgs&) { return JavaValue::String("cpu-late"); });
    EXPECT_EQ(tools().getCpuInfo(), "cpu-late");
    // An answer of the wrong type is a failure too.
    Answer("getCurBatteryPercent", [](const JavaArgs&) { return JavaValue::String("80"); });
    EXPECT_FLOAT_EQ(tools().getCurBatteryPercent(), 1.0f);
    EXPECT_EQ(JavaRuntime::LiveHandles(), handles + 1);  // the kept activity only
}

TEST_F(SDKToolsTest, TheDownloadAndUrlOperationsGoToTheAgent) {
    auto agent = std::make_shared<noxtest::RecordingSDKAgent>();
    VelaCommon::SDKAgent::SDKAgentService::Register("rec", agent);
    VelaCommon::SDKAgent::SDKAgentService::Initialize("rec", nullptr);
    tools().setResExtracting(true);
    tools().closeDownloads();
    tools().openDownloads();
    tools().openUrl("https://example.org/a?b=1");
    EXPECT_EQ(agent->calls, (std::vector<std::string>{"setResExtracting(true)", "closeDownloads()", "openDownloads()",
                                                      "extend(3,https://example.org/a?b=1)"}));
}

TEST_F(SDKToolsTest, MacAddressIsAGuidOfTheChosenInterface) {
    using NI = engine::NetworkInterface;
    const std::vector<uint8_t> mac = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    const std::vector<uint8_t> other = {0xFF, 0x01};
    struct Case {
        const char* name;
        std::vector<NI> interfaces;
        std::string guid;
    };
    const Case cases[] = {
        {"none", {}, "00000000-0000-0000-0000-000000000000"},
        {"first non-empty address", {{"lo", {}}, {"eth0", mac}, {"eth1", other}}, "0a1b2c3d-4e5f-0000-0000-000000000000"},
        {"en0 stops the walk even when empty", {{"lo", {}}, {"en0", {}}, {"eth1", other}},
         "00000000-0000-0000-0000-000000000000"},
        {"only empty addresses", {{"lo", {}}, {"tun", {}}}, "00000000-0000-0000-0000-000000000000"},
        {"a long address keeps 32 digits", {{"ib0", std::vector<uint8_t>(20, 0xAB)}},
         "abababab-abab-abab-abab-abababababab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NI::SetAll(c.interfaces);
        EXPECT_EQ(SDKTools::GetMacAddress(), c.guid);
    }
}

}  // namespace
