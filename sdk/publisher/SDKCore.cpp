#include "sdk/publisher/SDKCore.h"

#include <memory>

#include "core/data/Json.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "sdk/publisher/AttributionHelper.h"
#include "sdk/publisher/OnlineHeartbeat.h"
#include "sdk/publisher/SdkRequests.h"
#include "sdk/publisher/SdkStorage.h"
#include "sdk/publisher/TaskRunner.h"

namespace Quillon {
namespace {

using VelaJson::JsonData;

std::unique_ptr<SDKCore>& Slot() {
    static std::unique_ptr<SDKCore> slot;
    return slot;
}

// The member data.<name> of a reply text; null when any step is missing.
const JsonData* DataMember(const std::unique_ptr<JsonData>& tree, const char* name) {
    if (!tree || tree->kind() != JsonData::Kind::Object) return nullptr;
    const JsonData* data = tree->Get("data");
    if (!data || data->kind() != JsonData::Kind::Object) return nullptr;
    return data->Get(name);
}

}  // namespace

SDKCore* SDKCore::Instance() {
    if (!Slot()) Slot().reset(new SDKCore());
    return Slot().get();
}

void SDKCore::Clear() { Slot().reset(); }

SDKCore::SDKCore() {
    defaultCallback = [this](SdkRequest& request, SdkRequest::RequestResult result, const std::string& text) {
        if (result != SdkRequest::RequestResult::SUCCESS || request.GetEventName() != "ipc") return;
        auto tree = VelaJson::Json::ToObject(text);
        SaveIpcJson(DataMember(tree, "json"));
    };
}

void SDKCore::Init(const std::string& name) {
    packageName = name;
    TaskRunner::CreateInstance();
    OnlineHeartbeat::Instance()->Start();
    TrackingInstall();
}

void SDKCore::TrackingInstall() {
    if (SdkStorage::GetPref(kInstallKey, 0) == 0) {
        SdkRequests::TrackingInstall()
            ->SetCallback([](SdkRequest&, SdkRequest::RequestResult result, const std::string&) {
                if (result == SdkRequest::RequestResult::SUCCESS) SdkStorage::SetPref(kInstallKey, 1);
            })
            ->Start();
        TrackEvent("first_open", Dict{{"first_open", "first_open"}});
    } else {
        TrackingOpen();
    }
}

void SDKCore::TrackingOpen() { SdkRequests::TrackingOpen()->Start(); }

void SDKCore::TrackEvent(const std::string& name, const Dict& values) {
    AttributionHelper::TrackAttributionEvent(name, values);
    SdkRequests::TrackingCustomerEvent(name, values)->Start();
}

void SDKCore::SelectGameServer(const std::string& id, const std::string& name) {
    serverId = id;
    serverName = name;
    TrackEvent("selectServer", AttributionHelper::BuildIndexedParams({serverId, serverName}));
    LogPlatformEvent("selectServer", Dict{{"serverId", serverId}, {"serverName", serverName}});
    SdkRequests::TrackingServer()->Start();
}

void SDKCore::CreateGameRole(const std::string& id, const std::string& name) {
    roleId = id;
    roleName = name;
    TrackEvent("createRole", AttributionHelper::BuildIndexedParams({serverId, serverName, roleId, roleName}));
    LogPlatformEvent("createRole", Dict{{"serverId", serverId}, {"serverName", serverName}, {"roleId", roleId},
                                        {"roleName", roleName}});
    SdkRequests::TrackingRole()->Start();
}

void SDKCore::EnterGame(const std::string& id, const std::string& name, int32_t level) {
    roleId = id;
    roleName = name;
    SdkRequests::TrackingOpenServer(level)->SetCallback(defaultCallback)->Start();
}

void SDKCore::RoleLevelUpgrade(int32_t level) {
    const std::string levelText = std::to_string(level);
    Dict values = AttributionHelper::BuildIndexedParams({serverId, serverName, roleId, roleName, levelText});
    TrackEvent("roleLevelUpgrade", values);
    LogPlatformEvent("roleLevelUpgrade", Dict{{"serverId", serverId}, {"serverName", serverName}, {"roleId", roleId},
                                              {"roleName", roleName}, {"level", levelText}});
    if (std::string(kMilestones).find("L" + levelText + "/") != std::string::npos) {
        const std::string milestone = "roleLevel" + levelText;
        LogPlatformEvent(milestone, values);
        TrackEvent(milestone, values);
    }
}

void SDKCore::Feedback(const std::string& area) {
    SdkRequests::Feedback(area)
        ->SetCallback([](SdkRequest&, SdkRequest::RequestResult result, const std::string& text) {
            if (result != SdkRequest::RequestResult::SUCCESS) return;
            auto tree = VelaJson::Json::ToObject(text);
            const JsonData* url = DataMember(tree, "url");
            if (!url || url->kind() != JsonData::Kind::String) {
                engine::Debug::LogWarning("Feedback: the reply has no data.url text");
                return;
            }
            const std::string link = url->ToString();
            if (link.rfind("http://", 0) != 0 && link.rfind("https://", 0) != 0) {
                engine::Debug::LogWarning("Feedback: data.url " + link + " is not an http(s) URL; not opened");
                return;
            }
            engine::Application::OpenURL(link);
        })
        ->Start();
}

std::string SDKCore::GetAccountId() {
    if (accountId.empty()) accountId = SdkStorage::GetRegistryValue("key_accountId", "");
    return accountId;
}

std::string SDKCore::GetToken() {
    if (token.empty()) token = SdkStorage::GetRegistryValue("key_token", "");
    return token;
}

void SDKCore::SaveIpcJson(const JsonData* tree) {
    if (!tree) {
        engine::Debug::Log("JSON is null");
        return;
    }
    SdkStorage::SaveIpcJsonData(*tree);
}

void SDKCore::LogPlatformEvent(const std::string&, const Dict&) {}

}  // namespace Quillon
