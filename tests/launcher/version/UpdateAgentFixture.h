#pragma once
// The update agent's smallest world: an engine, a settings source whose answers the test
// sets, a listener that records every report (and keeps the last warning's confirm action),
// and a recording SDK agent behind the SDK agent service.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/sdk/SDKTools.h"
#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "net/HttpClientMgr.h"
#include "sdk/SDKAgentService.h"
#include "support/EngineFixture.h"
#include "support/RecordingSDKAgent.h"

namespace noxtest {

struct FakeUpdateSetting : VelaCommon::Update::Interface::IUpdateSetting {
    std::string appTag = "demo", channelId = "7", subChannelId = "0", deviceId = "dev-1";
    std::string storagePath, installFile;
    std::string curVersionUrl = "http://127.0.0.1:1/version", curClientVersion = "1.0.0", curResVersion = "5";
    std::string insideVersionUrl = "http://127.0.0.1:1/inside-version", insideClientVersion = "1.0.0",
                insideResVersion = "3";
    bool needUpdate = true, aab = false;
    std::string encryptKey = "k-secret-1";

    std::string getAppTag() override { return appTag; }
    std::string getChannelId() override { return channelId; }
    std::string getSubChannelId() override { return subChannelId; }
    std::string getDeviceID() override { return deviceId; }
    std::string getStoragePath() override { return storagePath; }
    std::string getCurVersionUrl() override { return curVersionUrl; }
    std::string getCurClientVersion() override { return curClientVersion; }
    std::string getCurResVersion() override { return curResVersion; }
    std::string getInsideVersionUr() override { return insideVersionUrl; }
    std::string getInsideClientVersion() override { return insideClientVersion; }
    std::string getInsideResVersion() override { return insideResVersion; }
    std::string getInstallFile() override { return installFile; }
    bool IsNeedUpdate() override { return needUpdate; }
    bool IsAAB() override { return aab; }
    std::string getInsideEncryptKey() override { return encryptKey; }
};

// Records "name(arguments)" for each report, in order.
struct RecordingUpdateListener : VelaCommon::Update::Interface::IUpdateListener {
    std::vector<std::string> calls;
    std::vector<std::string> warnings;
    std::function<void()> confirm;  // the last warning's

    void onPatchedProgresss(float progress, const std::string& tips) override {
        calls.push_back("onPatchedProgresss(" + std::to_string(progress) + "," + tips + ")");
    }
    void onPatchedTips(const std::string& tips) override { calls.push_back("onPatchedTips(" + tips + ")"); }
    void onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) override {
        calls.push_back("onPatchedWarning(" + tips + ")");
        warnings.push_back(tips);
        confirm = std::move(onConfirm);
    }
    void onPatched(const std::string& c, const std::string& r) override { calls.push_back("onPatched(" + c + "," + r + ")"); }
    void onFinish(const std::string& c, const std::string& r) override { calls.push_back("onFinish(" + c + "," + r + ")"); }
    void installApk(const std::string& file) override { calls.push_back("installApk(" + file + ")"); }
    void onClearAppCache() override { calls.push_back("onClearAppCache()"); }
    void onSetLoadingShow(bool show, const std::string& tips) override {
        calls.push_back(std::string("onSetLoadingShow(") + (show ? "true" : "false") + "," + tips + ")");
    }
    // Presses the last warning's button.
    void Confirm() {
        auto action = std::move(confirm);
        confirm = nullptr;
        if (action) action();
    }
    bool Has(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

class UpdateAgentTest : public EngineTest {
protected:
    using Agent = VelaLauncher::Version::NoxUpdateAgent;

    void SetUp() override {
        EngineTest::SetUp();
        ResetSDK();
        sdkAgent = std::make_shared<RecordingSDKAgent>();
        VelaCommon::SDKAgent::SDKAgentService::Register("rec", sdkAgent);
        VelaCommon::SDKAgent::SDKAgentService::Initialize("rec", std::make_shared<RecordingSDKHandler>());
        setting.storagePath = (root / "store").string();
        setting.installFile = (root / "store" / "install.txt").string();
        std::filesystem::create_directories(root / "store");
        // Without the shared client a request fails inside its call (no thread, no socket);
        // the loopback tests start it.
        if (httpClient) VelaNet::HttpClientMgr::Initilize();
    }
    void TearDown() override {
        Agent::Dispose();
        VelaNet::HttpClientMgr::Release();
        ResetSDK();
        EngineTest::TearDown();
    }
    static void ResetSDK() {
        VelaCommon::SDKAgent::SDKAgentService::Clear();
        VelaLauncher::SDK::SDKTools::GetInstance()->release();
    }
    void Check() { Agent::CheckVersion(&setting, &listener); }
    // The SDK calls about downloads and extraction, in order.
    std::vector<std::string> DownloadCalls() const {
        std::vector<std::string> out;
        for (const auto& c : sdkAgent->calls)
            if (c.rfind("setResExtracting", 0) == 0 || c.find("Downloads") != std::string::npos) out.push_back(c);
        return out;
    }

    bool httpClient = false;
    FakeUpdateSetting setting;
    RecordingUpdateListener listener;
    std::shared_ptr<RecordingSDKAgent> sdkAgent;
};

}  // namespace noxtest
