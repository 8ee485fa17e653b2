#include "sdk/publisher/OnlineHeartbeat.h"

#include <memory>

#include "core/data/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebRequest.h"
#include "sdk/publisher/CodecUtil.h"
#include "sdk/publisher/SdkRequests.h"
#include "sdk/publisher/SecretMask.h"
#include "sdk/publisher/TaskRunner.h"

namespace Quillon {

OnlineHeartbeat* OnlineHeartbeat::Instance() {
    static OnlineHeartbeat instance;
    return &instance;
}

void OnlineHeartbeat::Start() {
    if (started_) return;
    TaskHost* host = TaskRunner::CreateInstance()->GetBehaviour();
    if (!host) return;  // logged by the runner
    started_ = true;
    host->StartRoutine(run());
}

int32_t OnlineHeartbeat::IntervalOf(const std::string& decodedReply) {
    using VelaJson::JsonData;
    auto tree = VelaJson::Json::ToObject(decodedReply);
    if (!tree || tree->kind() != JsonData::Kind::Object) return kDefaultIntervalSeconds;
    const JsonData* code = tree->Get("resultCode");
    if (!code || code->kind() != JsonData::Kind::Number || code->ToFloat() != 200) return kDefaultIntervalSeconds;
    const JsonData* data = tree->Get("data");
    const JsonData* interval = data && data->kind() == JsonData::Kind::Object ? data->Get("interval") : nullptr;
    if (!interval || interval->kind() != JsonData::Kind::Number) return kDefaultIntervalSeconds;
    double seconds = interval->ToFloat();
    if (!(seconds > 0) || seconds > 86400.0 * 365) return kDefaultIntervalSeconds;
    return static_cast<int32_t>(seconds);
}

engine::Routine OnlineHeartbeat::run() {
    int32_t wait = kDefaultIntervalSeconds;
    std::shared_ptr<engine::WebRequest> request = SdkRequests::Online()->CreateWebRequest();
    if (request) {
        engine::Routine send = request->Send();
        co_await send;
        if (request->result() == engine::WebRequest::Result::Success) {
            std::optional<std::string> text = CodecUtil::Base64Decode(request->text());
            if (text) {
                engine::Debug::Log("Request online, response: " + SecretMask::MaskJson(*text));
                wait = IntervalOf(*text);
            } else {
                engine::Debug::LogWarning("Request online, response: (not Base64, " +
                                          std::to_string(request->text().size()) + " bytes)");
            }
        } else {
            engine::Debug::Log("Request online, response: " + request->error());
        }
    }
    co_await engine::WaitForSeconds{static_cast<float>(wait)};
    if (TaskHost* host = TaskRunner::CreateInstance()->GetBehaviour()) host->StartRoutine(run());
}

}  // namespace Quillon
