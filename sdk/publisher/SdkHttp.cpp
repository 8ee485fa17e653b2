#include "sdk/publisher/SdkHttp.h"

#include <chrono>
#include <random>

#include "core/data/Json.h"
#include "platform/engine/Log.h"
#include "sdk/publisher/CodecUtil.h"
#include "sdk/publisher/SdkSettings.h"
#include "sdk/publisher/SecretMask.h"

namespace Quillon {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<uint32_t>(
        std::random_device{}() ^ static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    return generator;
}

}  // namespace

std::string SdkHttp::RandomFieldName() {
    std::uniform_int_distribution<int> length(1, 16);
    std::uniform_int_distribution<int> pick(0, 61);
    std::mt19937& gen = Generator();
    std::string name(static_cast<size_t>(length(gen)), '0');
    for (char& c : name) c = kAlphabet[pick(gen)];
    return name;
}

engine::WebRequest::Form SdkHttp::BuildForm(const std::optional<std::string>& json) {
    engine::WebRequest::Form form;
    if (json) form.emplace_back(RandomFieldName(), CodecUtil::Base64Encode(*json));
    return form;
}

std::shared_ptr<engine::WebRequest> SdkHttp::CreatePost(const std::string& json) {
    engine::Debug::Log("Request-params: " + SecretMask::MaskJson(json));
    return engine::WebRequest::PostForm(SdkSettings::Endpoint(), BuildForm(json), kTimeoutSeconds);
}

std::optional<std::string> SdkHttp::DecodeReply(const std::string& body, std::string* error) {
    auto text = CodecUtil::Base64Decode(body);
    if (!text) {
        if (error) *error = "reply is not Base64 (" + std::to_string(body.size()) + " bytes)";
        return std::nullopt;
    }
    auto tree = VelaJson::Json::ToObject(*text);
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object) {
        if (error) *error = "reply is not a JSON object (" + std::to_string(text->size()) + " bytes)";
        return std::nullopt;
    }
    return text;
}

engine::Routine SdkHttp::Request(std::string json, Handler onSuccess, Handler onFailure) {
    std::shared_ptr<engine::WebRequest> post = CreatePost(json);
    engine::Routine send = post->Send();
    co_await send;
    if (post->result() == engine::WebRequest::Result::Success) {
        std::string error;
        std::optional<std::string> text = DecodeReply(post->text(), &error);
        if (text) onSuccess(*text);
        else onFailure(error);
        co_return;
    }
    std::string errorText = post->error();
    if (post->text().empty()) {
        engine::Debug::Log("result: ");
    } else if (auto decoded = CodecUtil::Base64Decode(post->text())) {
        engine::Debug::Log("result: " + SecretMask::MaskJson(*decoded));
        auto tree = VelaJson::Json::ToObject(*decoded);
        if (tree && tree->kind() == VelaJson::JsonData::Kind::Object) {
            const VelaJson::JsonData* message = tree->Get("message");
            if (message && message->kind() == VelaJson::JsonData::Kind::String) errorText = message->ToString();
        }
    } else {
        engine::Debug::Log("result: (body is not Base64, " + std::to_string(post->text().size()) + " bytes)");
    }
    onFailure(errorText);
}

}  // namespace Quillon
