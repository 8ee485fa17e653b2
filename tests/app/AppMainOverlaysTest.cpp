// The develop-mode overlays that AppMain starts after the log back end: what the GUI recorder
// holds for a frame with and without the develop flag, an error reaching the error window and
// an info line reaching the debug lines.
#include <algorithm>
#include <string>
#include <vector>

#include "AppMainFixture.h"
#include "core/debug/DebugTool.h"
#include "core/debug/TraceFrame.h"
#include "core/log/LogUtils.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Log.h"

namespace noxtest {
namespace {

class AppMainOverlaysTest : public AppMainFixture {
protected:
    void TearDown() override {
        DebugTool::ResetState();
        TraceFrame::ClearStack();
        AppMainFixture::TearDown();
    }
    static bool Has(engine::GUIRecord::Kind kind, const std::string& text) {
        const auto& pass = engine::GUI::LastPass();
        return std::any_of(pass.begin(), pass.end(), [&](const engine::GUIRecord& r) {
            return r.kind == kind && r.text.find(text) != std::string::npos;
        });
    }
};

TEST_F(AppMainOverlaysTest, DevelopModeDrawsTheMonitorTheLinesAndTheErrorWindow) {
    DebugTool::ResetState();
    TraceFrame::ClearStack();
    WriteResource("config/app.json", R"({"clientVersion":"1.0.0","isdevelop":true})");
    PlaceScripts();
    ASSERT_NE(HandOver(), nullptr);
    RunToLua();
    engine::Debug::Log("overlay info line");
    engine::Debug::LogError("overlay failure");
    Frames(2);
    EXPECT_TRUE(Has(engine::GUIRecord::Kind::Box, "EventSystem"));
    EXPECT_TRUE(Has(engine::GUIRecord::Kind::Label, "overlay info line"));
    EXPECT_TRUE(Has(engine::GUIRecord::Kind::Window, "错误"));
    const auto& waiting = TraceFrame::stack();
    EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(),
                            [](const TraceFrame::Entry& e) { return e.text.find("overlay failure") != std::string::npos; }));
}

TEST_F(AppMainOverlaysTest, WithoutDevelopModeNothingIsDrawn) {
    DebugTool::ResetState();
    TraceFrame::ClearStack();
    PlaceScripts();
    ASSERT_NE(HandOver(), nullptr);
    RunToLua();
    engine::Debug::LogError("quiet failure");
    Frames(2);
    EXPECT_TRUE(engine::GUI::LastPass().empty());
    EXPECT_TRUE(TraceFrame::stack().empty());
}

}  // namespace
}  // namespace noxtest
