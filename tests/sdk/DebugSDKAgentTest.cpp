// The debug agent: the handler's defaults, the share reported at once, the copy buffer.
#include "SDKFixture.h"
#include "platform/engine/CopyBuffer.h"
#include "sdk/DebugSDKAgent.h"

namespace noxtest {
namespace {

using VelaCommon::SDKAgent::Agent::DebugSDKAgent;

// Runs the debug agent on its own and, for the copy buffer, behind the service. The recording
// handler turns a report into text such as "succeed|1,1,", so a test can compare plain strings.
// The shared fixture clears the service and the device tool before and after a test.
class DebugSDKAgentTest : public SDKTest {};

TEST_F(DebugSDKAgentTest, ShareReportsSuccessOfTheUserGroupAtOnce) {
    DebugSDKAgent agent;
    agent.share("{\"title\":\"x\"}");  // no handler: nothing to report to
    auto handler = std::make_shared<RecordingSDKHandler>();
    agent.init(handler);
    agent.share("{\"title\":\"x\"}");
    EXPECT_EQ(handler->results, std::vector<std::string>{"succeed|1,1,"});
}

TEST_F(DebugSDKAgentTest, ChannelAndDeviceIdComeFromTheHandlerWithTheBaseAnswersBehind) {
    // The tool is registered before the agents are built. Its id differs from the handler's, so
    // the device column shows which of the two answered.
    Tools::Register(std::make_shared<FixedSDKTool>("tool-device"));
    const struct {
        bool withHandler;
        std::string handlerDevice, channel, device;
    } cases[] = {
        {false, "", "999999", "tool-device"},
        {true, "", "handler-channel", "tool-device"},  // an empty default id falls back to the tool
        {true, "handler-device", "handler-channel", "handler-device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        DebugSDKAgent agent;
        if (c.withHandler) agent.init(std::make_shared<RecordingSDKHandler>("handler-channel", c.handlerDevice));
        EXPECT_EQ(agent.getChannelId(), c.channel);
        EXPECT_EQ(agent.getDeviceID(), c.device);
    }
}

TEST_F(DebugSDKAgentTest, CopyToClipboardFillsTheEnginesCopyBuffer) {
    EXPECT_EQ(engine::CopyBuffer::text(), "");
    Service::Initialize("debug", nullptr);
    Service::copyToClipboard("邀请码 ABC-123");
    EXPECT_EQ(engine::CopyBuffer::text(), "邀请码 ABC-123");
    // An empty text must overwrite the buffer; skipping it as "nothing to copy" would leave the
    // invite text behind.
    Service::copyToClipboard("");
    EXPECT_EQ(engine::CopyBuffer::text(), "");
}

}  // namespace
}  // namespace noxtest
