// The SDK facade's three HTTP requests from Lua against a loopback server: the Lua function
// gets (ok, code, text) on the main thread, the posts carry the JSON text as their body.
#include <atomic>

#include "luaapi/LuaClient.h"
#include "luaapi/SDKExtend.h"
#include "net/HttpClientMgr.h"
#include "support/GameSideFixture.h"
#include "support/LoopbackHttpServer.h"

namespace noxtest {
namespace {

class SDKExtendHttpThreads : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        VelaNet::HttpClientMgr::Initilize();
        LuaClient::AddBinder(&SDKExtend::Bind);
        auto& s = server.server();
        s.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(" 文本 ", "text/plain");
            ++served;
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Start();
        StartLua("answers = {}\nfunction keep(ok, code, text) answers[#answers + 1] = tostring(ok) .. ',' .. code .. ',' .. text end");
    }
    void TearDown() override {
        server.Stop();
        GameSideTest::TearDown();
    }

    LoopbackHttpServer server;
    std::atomic<int> served{0};
};

TEST_F(SDKExtendHttpThreads, EachRequestAnswersTheLuaFunctionOnce) {
    const std::string get = server.Url("/text"), echo = server.Url("/echo");
    ASSERT_TRUE(Eval<bool>("SDKExtend.HttpGetReq('" + get + "', keep) == nil"));
    ASSERT_TRUE(RunFramesUntil([&] { return Eval<int>("#answers") == 1; }));
    ASSERT_TRUE(Eval<bool>("SDKExtend.HttpPosReqJson('" + echo + "', '{\"a\":1}', keep) == nil"));
    ASSERT_TRUE(RunFramesUntil([&] { return Eval<int>("#answers") == 2; }));
    ASSERT_TRUE(Eval<bool>("SDKExtend.HttpPosReq('" + echo + "', '{\"b\":2}', keep) == nil"));
    ASSERT_TRUE(RunFramesUntil([&] { return Eval<int>("#answers") == 3; }));
    Frames(2);  // a second answer would show up here
    const auto answers = Eval<std::vector<std::string>>("answers").value_or(std::vector<std::string>{});
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], "true,100003,文本");
    EXPECT_EQ(answers[1], "true,100003,application/json|{\"a\":1}");
    EXPECT_EQ(answers[2].rfind("true,100003,", 0), 0u) << answers[2];
    EXPECT_NE(answers[2].find("|{\"b\":2}"), std::string::npos) << answers[2];
}

TEST_F(SDKExtendHttpThreads, AnAnswerAfterTheLuaStateClosedIsDropped) {
    ASSERT_TRUE(Eval<bool>("SDKExtend.HttpGetReq('" + server.Url("/text") + "', keep) == nil"));
    LuaMgr::Release();
    ASSERT_TRUE(RunFramesUntil([&] { return served.load() == 1; }));
    // Frames for a while with real pauses: the answer reaches the main thread and is handed to
    // a function whose state is gone.
    RunFramesUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
