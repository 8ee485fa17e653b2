#pragma once
// Log back-end tests: the settings in place (AppConfig with a scrambler key), a loopback
// log-upload service that records what it receives, and helpers that unpack an upload the way
// the service does (unscramble, read the envelope, Base64, gunzip, read the entry array).
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/config/AppConfig.h"
#include "core/data/Json.h"
#include "core/io/ZipClass.h"
#include "core/log/NoxLog.h"
#include "core/log/NoxLogThread.h"
#include "core/scene/GameUtil.h"
#include "core/text/Base64.h"
#include "support/LoopbackHttpServer.h"
#include "support/SettingsFixture.h"

namespace logtest {

inline constexpr const char* kKey = "k3y-log";

// What the service read from one upload.
struct Upload {
    VelaJson::JsonValue envelope;         // the unscrambled envelope
    std::string arrayText;                // the gunzipped entry array text
    std::vector<std::string> entries;     // the array read as JSON
};

inline std::optional<Upload> Unpack(const std::string& body, const std::string& key = kKey) {
    Upload u;
    std::string envelope;
    try {
        envelope = GameUtil::passport_decrypt(body, key);
    } catch (const std::exception&) {
        return std::nullopt;  // not a scrambled upload: the test's assertion on the result says so
    }
    u.envelope = VelaJson::Json::Deserialize(envelope);
    if (u.envelope.kind() != VelaJson::JsonValue::Kind::Dict) return std::nullopt;
    const VelaJson::JsonValue* msg = u.envelope.Find("msg");
    if (!msg || msg->kind() != VelaJson::JsonValue::Kind::String) return std::nullopt;
    auto packed = VelaUtils::Base64::Decode(msg->AsString());
    if (!packed) return std::nullopt;
    auto plain = VelaZip::ZipClass::DeCompress(*packed);
    u.arrayText.assign(plain.begin(), plain.end());
    VelaJson::JsonValue array = VelaJson::Json::Deserialize(u.arrayText);
    if (array.kind() != VelaJson::JsonValue::Kind::List) return std::nullopt;
    for (const auto& e : array.AsList()) u.entries.push_back(e.AsString());
    return u;
}

// The loopback upload service: POST /log answers with the next status of `statuses` (200 once
// they are used up) and records every body.
class UploadService {
public:
    UploadService() {
        server_.server().Post("/log", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            agents_.push_back(req.get_header_value("User-Agent"));
            int status = statuses_.empty() ? 200 : statuses_.front();
            if (!statuses_.empty()) statuses_.erase(statuses_.begin());
            res.status = status;
            accepted_.push_back(status >= 200 && status < 300);
            res.set_content("ok", "text/plain");
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url("/log"); }
    void FailNext(int count, int status = 500) {
        std::lock_guard lock(mutex_);
        statuses_.insert(statuses_.end(), count, status);
    }
    size_t count() const {
        std::lock_guard lock(mutex_);
        return bodies_.size();
    }
    std::string body(size_t i) const {
        std::lock_guard lock(mutex_);
        return bodies_.at(i);
    }
    bool accepted(size_t i) const {
        std::lock_guard lock(mutex_);
        return accepted_.at(i);
    }
    std::string agent(size_t i) const {
        std::lock_guard lock(mutex_);
        return agents_.at(i);
    }

private:
    noxtest::LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> agents_;
    std::vector<bool> accepted_;
    std::vector<int> statuses_;
};

class LogTest : public noxtest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        InitSettings();
        WriteResource("config/app_debug.json", R"({"log":4})");
        AppConfig::initilize();
        AppConfig::Instance()->encryptKey = kKey;
        cacheFile = (root / "data" / "log" / "clienttrace.txt").string();
    }
    void TearDown() override {
        Ext::Monitor::Log::NoxLog::Release();
        Ext::Monitor::Log::NoxLogThread::Release();
        SettingsTest::TearDown();
    }

    void StartLog(const std::string& url, int32_t level = 4, bool develop = false) {
        Ext::Monitor::Log::NoxLog::Initialize(url, "ch-7", "1.2_3", develop, level, cacheFile, "Phone X", "4096");
    }

    bool WaitFor(const std::function<bool()>& done) { return RunFramesUntil(done); }

    std::string cacheFile;
};

}  // namespace logtest
