#pragma once
// The publisher client's test world: an engine acting as the Windows player (so the
// launcher's registry values are read), the client's singletons and settings reset around
// each test, and a loopback publisher endpoint that checks the signature of every request
// and answers Base64 JSON.
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "platform/engine/Registry.h"
#include "sdk/SDKAgentService.h"
#include "sdk/publisher/AndroidUtil.h"
#include "sdk/publisher/OnlineHeartbeat.h"
#include "sdk/publisher/SDKCore.h"
#include "sdk/publisher/SdkSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

namespace noxtest {

inline constexpr const char* kTestApiKey = "test-key-0123456789-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789-abcdefghi";
inline constexpr const char* kTestPackage = "com.vantor.pc";
inline const std::string kRegistrySubkey = std::string("Software\\Quillon") + kTestPackage;

// One request as the endpoint saw it.
struct PublisherHit {
    std::string fieldName;
    std::map<std::string, std::string> params;
    bool signatureOk = false;
    std::string event() const { return params.count("event") ? params.at("event") : std::string(); }
};

class FakePublisher {
public:
    struct Reply {
        int status = 200;
        std::string body;  // sent as it is
    };

    static std::string Encode(const std::string& json) { return VelaUtils::Base64::Encode(json); }

    FakePublisher() {
        server.server().Post("/", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        server.Start();
    }
    // The server stops before the records its handler writes go, so a request still being
    // answered never writes into a destroyed list.
    ~FakePublisher() { server.Stop(); }

    std::string Url() const { return server.Url(""); }

    // The answer to requests of that event; others get {"resultCode":200,"data":{}}.
    void Answer(const std::string& event, int status, const std::string& body) {
        std::lock_guard lock(mutex_);
        answers_[event] = {status, body};
    }

    std::vector<PublisherHit> Hits() const {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::vector<PublisherHit> HitsOf(const std::string& event) const {
        std::vector<PublisherHit> out;
        for (auto& h : Hits())
            if (h.event() == event) out.push_back(h);
        return out;
    }
    // The custom events reported, by their trackingCustomerEvent name.
    std::vector<PublisherHit> CustomEvents(const std::string& name) const {
        std::vector<PublisherHit> out;
        for (auto& h : HitsOf("tracking-customer-event"))
            if (h.params["trackingCustomerEvent"] == name) out.push_back(h);
        return out;
    }
    size_t Count(const std::string& event) const { return HitsOf(event).size(); }
    int badRequests() const {
        std::lock_guard lock(mutex_);
        return bad_;
    }

    LoopbackHttpServer server;

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        PublisherHit hit;
        bool ok = req.params.size() == 1;
        std::string json;
        if (ok) {
            hit.fieldName = req.params.begin()->first;
            auto bytes = VelaUtils::Base64::Decode(req.params.begin()->second);
            ok = bytes.has_value();
            if (ok) json.assign(bytes->begin(), bytes->end());
        }
        auto tree = ok ? VelaJson::Json::ToObject(json) : nullptr;
        if (tree && tree->GetKeys()) {
            std::string signing, signature;
            const auto keys = tree->GetKeys().value_or(std::vector<std::string>{});
    for (const auto& key : keys) {
                std::string value = tree->Get(key)->ToString();
                hit.params[key] = value;
                if (key == "signature") {
                    signature = value;
                    continue;
                }
                if (!signing.empty()) signing += "&";
                signing += key + "=" + value;
            }
            hit.signatureOk = !signature.empty() && VelaUtils::MessageDigest::Md5Hex(signing + kTestApiKey) == signature;
        }
        std::lock_guard lock(mutex_);
        if (!hit.signatureOk) {
            ++bad_;
            res.status = 403;
            res.set_content(Encode(R"({"resultCode":403,"message":"bad signature"})"), "text/plain");
            return;
        }
        hits_.push_back(hit);
        auto answer = answers_.find(hit.event());
        if (answer != answers_.end()) {
            res.status = answer->second.status;
            res.set_content(answer->second.body, "text/plain");
        } else {
            res.status = 200;
            res.set_content(Encode(R"({"resultCode":200,"data":{}})"), "text/plain");
        }
    }

    mutable std::mutex mutex_;
    std::vector<PublisherHit> hits_;        // guarded by mutex_
    std::map<std::string, Reply> answers_;  // guarded by mutex_
    int bad_ = 0;                           // guarded by mutex_
};

class PublisherTest : public EngineTest {
protected:
    void Customize(engine::EngineOptions& options) override { options.platform = engine::RuntimePlatform::WindowsPlayer; }

    void SetUp() override {
        ResetClient();
        EngineTest::SetUp();
        // Until a test points it at its endpoint: a loopback port nobody listens on.
        Quillon::SdkSettings::Configure("http://127.0.0.1:9", kTestApiKey);
        engine->device().networkInterfaces = {{"Loopback", ""}, {"Ethernet", "00-11-22-33-44-55"}};
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetClient();
    }
    static void ResetClient() {
        Quillon::SDKCore::Clear();
        Quillon::OnlineHeartbeat::Instance()->Clear();
        Quillon::AndroidUtil::ClearCaches();
        Quillon::SdkSettings::Reset();
        VelaCommon::SDKAgent::SDKAgentService::Clear();
    }

    // Starts a loopback endpoint and points the client at it.
    FakePublisher& Publisher() {
        if (!publisher_) {
            publisher_ = std::make_unique<FakePublisher>();
            Quillon::SdkSettings::Configure(publisher_->Url(), kTestApiKey);
        }
        return *publisher_;
    }

    void SetLauncherValue(const std::string& name, const std::string& value) {
        engine::Registry::SetCurrentUserValue(kRegistrySubkey, name, value);
    }

    bool WaitForHits(size_t n, std::chrono::milliseconds bound = std::chrono::seconds(5)) {
        return RunFramesUntil([&] { return publisher_->Hits().size() >= n; }, bound);
    }

    // Whether any log line holds the text.
    bool AnyLogHolds(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
    }

    std::unique_ptr<FakePublisher> publisher_;
};

}  // namespace noxtest
