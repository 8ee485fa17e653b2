// The event reports against a real event service on loopback, sent through the game side's
// HTTP client.
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "core/log/UpLogToBackground.h"
#include "net/HttpClientMgr.h"
#include "net/HttpUtils.h"

namespace {

class UpLogToBackgroundThreads : public logtest::LogTest {
protected:
    logtest::UploadService service;
};

TEST_F(UpLogToBackgroundThreads, EventReportsGoScrambledToTheEventService) {
    UpLogToBackground::SdkIds ids{"c1", "dev-9", "sub"};
    EXPECT_EQ(UpLogToBackground::EventReport("2", ids, "Phone X"),
              R"({"event":"2","channelId":"c1","developTag":"dev-9","model":"Phone X","childChannel":"sub"})");
    AppConfig::Instance()->uplog_url = service.Url();
    VelaNet::HttpClientMgr::Initilize();  // the poster sends through the game side's HTTP client
    UpLogToBackground::SetPoster([](const std::string& url, const std::string& body) {
        VelaNet::HttpUtils::HttpPosReq(url, body, [](bool, int32_t, const std::string&) {});
    });
    UpLogToBackground::OnAppUpdate(ids);
    ASSERT_TRUE(WaitFor([&] { return service.count() >= 1; }));
    auto report = VelaJson::Json::Deserialize(GameUtil::passport_decrypt(service.body(0), logtest::kKey));
    ASSERT_EQ(report.kind(), VelaJson::JsonValue::Kind::Dict);
    ASSERT_EQ(report.Find("event")->kind(), VelaJson::JsonValue::Kind::String);
    EXPECT_EQ(report.Find("event")->AsString(), "2");
    EXPECT_EQ(report.Find("model")->AsString(), engine::SystemInfo::deviceModel());

    // Without a poster the report is not sent, and the reason is logged.
    UpLogToBackground::SetPoster({});
    UpLogToBackground::OnAppUpdate(ids);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "UpLoggToHttp error:no HTTP poster is registered"));
    VelaNet::HttpClientMgr::Release();
}

}  // namespace
