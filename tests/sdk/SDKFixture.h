#pragma once
// An engine per test with the SDK agent service and the device tool cleared before and after,
// and a device tool that answers fixed values and counts its releases.
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "sdk/SDKAgentService.h"
#include "sdk/SDKAgentTools.h"
#include "support/EngineFixture.h"
#include "support/RecordingSDKAgent.h"

namespace noxtest {

class FixedSDKTool : public VelaCommon::SDKAgent::Interface::ISDKTool {
public:
    explicit FixedSDKTool(std::string deviceId = "tool-device") : deviceId(std::move(deviceId)) {}
    std::string deviceId;
    std::string installed;
    int releases = 0;

    std::string getDeviceID() override { return deviceId; }
    std::string getSubChannelId() override { return "tool-sub"; }
    void installApk(const std::string& path) override { installed = path; }
    float getCurBatteryPercent() override { return 0.5f; }
    std::string getCpuInfo() override { return "tool-cpu"; }
    std::string getAvailMemory() override { return "1024"; }
    void release() override { ++releases; }
};

class SDKTest : public EngineTest {
protected:
    using Service = VelaCommon::SDKAgent::SDKAgentService;
    using Tools = VelaCommon::SDKAgent::SDKAgentTools;

    void SetUp() override {
        Reset();
        EngineTest::SetUp();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        Service::Clear();
        Tools::Register(nullptr);
    }
    void ActAs(engine::RuntimePlatform p) { engine->device().platform = p; }
};

}  // namespace noxtest
