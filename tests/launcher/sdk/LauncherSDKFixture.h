#pragma once
// The launcher's settings fixture with the SDK side reset before and after: the agent service,
// the device tool, the runner's Android stand-in, the Java side of the Android interface and the network interfaces.
#include "app/AndroidSDKStandIn.h"
#include "launcher/sdk/SDKTools.h"
#include "launcher/setting/LauncherSettingsFixture.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/NetworkInterface.h"
#include "sdk/SDKAgentService.h"
#include "sdk/SDKAgentTools.h"

namespace noxtest {

class LauncherSDKTest : public LauncherSettingsTest {
protected:
    void SetUp() override {
        ResetSDK();
        LauncherSettingsTest::SetUp();
    }
    void TearDown() override {
        ResetSDK();
        LauncherSettingsTest::TearDown();
    }
    static void ResetSDK() {
        VelaCommon::SDKAgent::SDKAgentService::Clear();
        VelaCommon::SDKAgent::SDKAgentTools::Register(nullptr);
        VelaLauncher::SDK::SDKTools::GetInstance()->release();
        AndroidSDKStandIn::Uninstall();
        android::JavaRuntime::Reset();
        engine::NetworkInterface::SetAll({});
    }
    // The error entries' messages, in order.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.type == engine::LogType::Error) out.push_back(e.message);
        return out;
    }
};

}  // namespace noxtest
