// The SDK agent service: registration, the one start and the reload, the platform gate, the
// no-agent defaults, the forwards, release, and errors that agents raise.
#include <functional>
#include <variant>

#include "SDKFixture.h"
#include "sdk/DebugSDKAgent.h"
#include "sdk/SDKType.h"

namespace noxtest {
namespace {

using VelaCommon::SDKAgent::Agent::BaseSDKAgent;
using VelaCommon::SDKAgent::Agent::DebugSDKAgent;
using VelaCommon::SDKAgent::Enum::SDKType;

// Drives the static service with recording agents and handlers and reads back what they noted. A
// test usually registers an agent under a tag, initializes the service with that tag, then calls
// the forwards. An agent keeps its init handlers in one list and the other calls, as text, in
// another. The service state is shared by the whole process, so the tests rely on the fixture's
// clearing and, inside loops, on their own.
class SDKAgentServiceTest : public SDKTest {};

TEST_F(SDKAgentServiceTest, TheFirstRegistrationOfATagWinsAndStaysSupportedWhileTheDebugAgentRuns) {
    auto first = std::make_shared<RecordingSDKAgent>();
    auto second = std::make_shared<RecordingSDKAgent>();
    Service::Register(SDKType::U8SDK, first);
    Service::Register(SDKType::U8SDK, second);
    // The null agent must not take the tag: QUISDK is still unsupported further down.
    Service::Register(SDKType::QUISDK, nullptr);  // ignored

    auto handler = std::make_shared<RecordingSDKHandler>();
    EXPECT_EQ(Service::Initialize(SDKType::U8SDK, handler), first);
    EXPECT_EQ(first->inits, std::vector<VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr>{handler});
    EXPECT_TRUE(second->inits.empty());

    // A reload replaces the active agent but leaves the registry alone. Support means
    // "registered", which is why U8SDK stays supported while DEBUG, though running, does not
    // count.
    Service::Reload(SDKType::DEBUG, handler);
    EXPECT_NE(std::dynamic_pointer_cast<DebugSDKAgent>(Service::GetAgent()), nullptr);
    EXPECT_TRUE(Service::IsSupportSDKAgent(SDKType::U8SDK));
    EXPECT_FALSE(Service::IsSupportSDKAgent(SDKType::QUISDK));
    EXPECT_FALSE(Service::IsSupportSDKAgent(SDKType::DEBUG));
}

TEST_F(SDKAgentServiceTest, ASecondInitializeKeepsTheFirstAgentAndHandlerAndReloadBindsTheSecond) {
    auto agent = std::make_shared<RecordingSDKAgent>();
    Service::Register(SDKType::U8SDK, agent);
    auto h1 = std::make_shared<RecordingSDKHandler>("c1", "d1");
    auto h2 = std::make_shared<RecordingSDKHandler>("c2", "d2");

    ASSERT_EQ(Service::Initialize(SDKType::U8SDK, h1), agent);
    // Both arguments of the second call are dropped: the tag does not switch the agent, and h2 is
    // not bound to the old one either.
    EXPECT_EQ(Service::Initialize(SDKType::DEBUG, h2), agent);
    EXPECT_EQ(agent->inits.size(), 1u);
    EXPECT_EQ(agent->handler(), h1);

    auto reloaded = std::dynamic_pointer_cast<DebugSDKAgent>(Service::Reload(SDKType::DEBUG, h2));
    ASSERT_NE(reloaded, nullptr);  // nothing is registered under "debug"
    EXPECT_EQ(reloaded->handler(), h2);
    // The debug agent answers with its handler's channel, so "c2" shows that the forwards now go
    // to the reloaded agent.
    EXPECT_EQ(Service::GetChannelId(), "c2");
    EXPECT_TRUE(agent->calls.empty());  // the forgotten agent was not released

    // Reload of the registered tag makes the same agent active again and inits it again.
    EXPECT_EQ(Service::Reload(SDKType::U8SDK, h1), agent);
    EXPECT_EQ(agent->inits.size(), 2u);
}

TEST_F(SDKAgentServiceTest, ARegisteredAgentIsUsedOnlyOnTheFourSdkPlatforms) {
    using P = engine::RuntimePlatform;
    const struct {
        P platform;
        bool usesAgent;
    } cases[] = {
        {P::Android, true},      {P::IPhonePlayer, true}, {P::WindowsPlayer, true},
        {P::WindowsEditor, true}, {P::OSXEditor, false},  {P::LinuxPlayer, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        // Clear has to empty the registry as well. The first registration of a tag wins, so the
        // agent of the previous row would otherwise beat the new one. It also ends the running
        // agent, which Initialize would keep.
        Service::Clear();
        ActAs(c.platform);
        auto agent = std::make_shared<RecordingSDKAgent>();
        Service::Register(SDKType::U8SDK, agent);
        Service::Initialize(SDKType::U8SDK, std::make_shared<RecordingSDKHandler>("default-channel"));
        // Where the registered agent is not used, Initialize falls back to the debug agent even
        // though the U8SDK tag was asked for.
        EXPECT_EQ(Service::GetAgent() == agent, c.usesAgent);
        // The debug agent answers with the handler's default channel.
        EXPECT_EQ(Service::GetChannelId(), c.usesAgent ? "getChannelId-answer" : "default-channel");
    }
}

// Variants are equal only if they hold the same alternative and the same value, so the comparison
// also checks the kind of answer. The expected texts are built as std::string because a bare
// literal could turn into the bool alternative under older conversion rules.
TEST_F(SDKAgentServiceTest, WithoutAnAgentEveryQueryGivesItsDefault) {
    using Value = std::variant<std::string, bool, float, int64_t>;
    const std::vector<std::pair<std::string, std::function<Value()>>> defaults = {
        {"GetChannelId", [] { return Service::GetChannelId(); }, },
        {"GetDeviceID", [] { return Service::GetDeviceID(); }},
        {"GetSubChannelId", [] { return Service::GetSubChannelId(); }},
        {"GetCpuInfo", [] { return Service::GetCpuInfo(); }},
        {"GetCustomParam", [] { return Service::GetCustomParam(); }},
        {"GetUserID", [] { return Service::GetUserID(); }},
        {"GetCurBatteryPercent", [] { return Service::GetCurBatteryPercent(); }},
        {"getAvailMemory", [] { return Service::getAvailMemory(); }},
        {"getNetWorkInfo", [] { return Service::getNetWorkInfo(); }},
        {"requestPermissions", [] { return Service::requestPermissions(); }},
        {"SDKExit", [] { return Service::SDKExit(); }},
        {"IsLogined", [] { return Service::IsLogined(); }},
        {"hasNotchInScreen", [] { return Service::hasNotchInScreen(); }},
        {"isSplitPackages", [] { return Service::isSplitPackages(); }},
        {"backgroundDownloadProgressed", [] { return Service::backgroundDownloadProgressed(); }},
        {"getTotalSize", [] { return Service::getTotalSize(); }},
        {"getTotalSizes", [] { return Service::getTotalSizes(); }},
    };
    // Matched to the queries by position: the tenth entry, true, belongs to requestPermissions. A
    // new query needs its value at the same place here.
    const std::vector<Value> expected = {
        std::string("999999"), std::string("unkonwn"), std::string(), std::string(), std::string(), std::string(),
        1.0f, std::string("-1"), std::string("0"), true, false, false, false, false, false, int64_t{0}, int64_t{0},
    };
    // Stops the test on a length mismatch, before the loop could index past the end of the shorter
    // list.
    ASSERT_EQ(defaults.size(), expected.size());
    for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(defaults[i].second(), expected[i]) << defaults[i].first;
    // Operations without an agent do nothing, and nothing was written or made.
    Service::Share("{}");
    Service::OnAppPause();
    // GetDeviceID was among the queries above, so the default id it gave was not saved to the
    // file, and no save folder was set.
    EXPECT_FALSE(Service::IsSaveDeviceID());
    EXPECT_EQ(Service::RootPath(), "");

    // The base agent's own answer differs from the no-agent default.
    BaseSDKAgent base;
    // The channel is "999999" in both cases, but the login state differs: the service says false
    // without an agent, the base agent says true.
    EXPECT_TRUE(base.isLogined());
    EXPECT_EQ(base.getChannelId(), "999999");
}

TEST_F(SDKAgentServiceTest, TheBaseAgentAsksTheDeviceToolAndTheToolRegistryReleasesTheToolItReplaces) {
    BaseSDKAgent base;
    // The fixture registered a null tool, so these are the values without a tool. The same base
    // object gives the tool's answers below, which means it looks the tool up at call time and
    // keeps no copy.
    EXPECT_EQ(base.getDeviceID(), "");
    EXPECT_EQ(base.getAvailMemory(), "-1");
    EXPECT_EQ(base.getCurBatteryPercent(), 1.0f);

    auto tool = std::make_shared<FixedSDKTool>();
    Tools::Register(tool);
    EXPECT_EQ(base.getDeviceID(), "tool-device");
    EXPECT_EQ(base.getSubChannelId(), "tool-sub");
    EXPECT_EQ(base.getCpuInfo(), "tool-cpu");
    EXPECT_EQ(base.getAvailMemory(), "1024");
    EXPECT_EQ(base.getCurBatteryPercent(), 0.5f);
    base.installApk("/data/app.apk");
    EXPECT_EQ(tool->installed, "/data/app.apk");

    Tools::Register(std::make_shared<FixedSDKTool>("next"));
    // Registering a replacement releases the old tool exactly once; the test still holds its own
    // pointer and can read the count.
    EXPECT_EQ(tool->releases, 1);
    EXPECT_EQ(Tools::GetDeviceID(), "next");
}

TEST_F(SDKAgentServiceTest, ReleaseReleasesTheAgentAndLeavesTheDefaultsUntilTheNextInitialize) {
    auto agent = std::make_shared<RecordingSDKAgent>();
    Service::Register(SDKType::U8SDK, agent);
    Service::Initialize(SDKType::U8SDK, nullptr);
    EXPECT_EQ(Service::GetCpuInfo(), "getCpuInfo-answer");

    Service::Release();
    EXPECT_EQ(agent->calls.back(), "release()");
    // The query must not bring an agent back. GetAgent would start the debug agent, so a plain
    // forward cannot be built on it.
    EXPECT_EQ(Service::GetCpuInfo(), "");
    EXPECT_FALSE(Service::IsLogined());
    Service::Release();  // nothing active: nothing happens
    // The two calls are the getCpuInfo query and the first release; a second release would make
    // three.
    EXPECT_EQ(agent->calls.size(), 2u);

    EXPECT_TRUE(Service::IsSupportSDKAgent(SDKType::U8SDK));  // the registry stays
    EXPECT_EQ(Service::Initialize(SDKType::U8SDK, nullptr), agent);
}

TEST_F(SDKAgentServiceTest, GetAgentWithoutAnAgentStartsTheDebugAgentWithoutAHandler) {
    Tools::Register(std::make_shared<FixedSDKTool>());
    // Asking for the agent is enough to start one; no Initialize came before.
    auto agent = std::dynamic_pointer_cast<DebugSDKAgent>(Service::GetAgent());
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->handler(), nullptr);
    // With no handler to ask, the base agent's values.
    EXPECT_EQ(Service::GetChannelId(), "999999");
    EXPECT_EQ(Service::GetDeviceID(), "tool-device");
    Service::Share("{}");  // no handler to report to: nothing happens
    // The agent started on demand stays active, so asking again gives the same object and does not
    // start another.
    EXPECT_EQ(Service::GetAgent(), agent);
}

TEST_F(SDKAgentServiceTest, AnErrorAnAgentRaisesReachesTheCallerUnchanged) {
    auto agent = std::make_shared<RecordingSDKAgent>();
    agent->throwOn = "login";
    Service::Register(SDKType::U8SDK, agent);
    Service::Initialize(SDKType::U8SDK, nullptr);
    // EXPECT_THROW checks the type alone. The inner catch compares the text and throws again, so
    // that the macro still sees the exception.
    EXPECT_THROW(
        {
            try {
                Service::Login("{}");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "login failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(Service::GetAgent(), agent);  // still active
    // The service neither logs the error nor drops the agent; dealing with it is left to the
    // caller.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// An agent whose share reports to a handler that releases the service from inside the call:
// the agent the forward is calling stays alive until the call returns.
TEST_F(SDKAgentServiceTest, AHandlerThatReleasesTheServiceDuringAForwardDoesNotFreeTheCallingAgent) {
    struct ReleasingHandler : RecordingSDKHandler {
        void onCallSucceed(int32_t action, int32_t code, const std::string& result) override {
            // Releasing before recording matters: the service drops its reference while the
            // agent's share is still running, and the result is noted afterwards. The handler
            // itself is kept alive by the test's own pointer.
            Service::Release();
            RecordingSDKHandler::onCallSucceed(action, code, result);
        }
    };
    auto handler = std::make_shared<ReleasingHandler>();
    Service::Initialize(SDKType::DEBUG, handler);
    Service::Share("{}");
    EXPECT_EQ(handler->results, std::vector<std::string>{"succeed|1,1,"});
    EXPECT_EQ(Service::GetChannelId(), "999999");  // released: the default
}

}  // namespace
}  // namespace noxtest
