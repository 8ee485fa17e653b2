// The debug overlays as the GUI recorder sees them: the debug lines and their bound, the error
// window with its two buttons and its bounded, counted entries, the frame-rate monitor with the
// event system's selection, and the profiler plug-in's template.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/debug/DebugTool.h"
#include "core/debug/TraceFrame.h"
#include "core/debug/UIMonitor.h"
#include "core/debug/UWATool.h"
#include "platform/engine/GUI.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::GUI;
using engine::GUIRecord;

// The overlays keep their lines, entries and switches in static state that outlives a test, so the
// fixture resets it both before and after each one.
class DebugOverlaysTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DebugTool::ResetState();
        TraceFrame::ClearStack();
        // Set explicitly because one test below turns the switch off, and the window tests need it
        // on.
        TraceFrame::windowSwitch = true;
    }
    void TearDown() override {
        // The profiler object goes first, while the engine that holds it is still running;
        // EngineTest::TearDown comes last for the same reason.
        UWATool::Release();
        DebugTool::ResetState();
        TraceFrame::ClearStack();
        EngineTest::TearDown();
    }
    // Picks the text of each record of one kind out of the most recent GUI pass, in recorded
    // order. The result is empty when nothing of that kind was drawn, so a test must run a frame
    // before it reads.
    static std::vector<std::string> Texts(GUIRecord::Kind kind) {
        std::vector<std::string> out;
        for (const GUIRecord& r : GUI::LastPass())
            if (r.kind == kind) out.push_back(r.text);
        return out;
    }
};

TEST_F(DebugOverlaysTest, DebugLinesKeepTheLast21AndAreDrawnGreenWhilePrinting) {
    for (int i = 0; i < 25; ++i) DebugTool::LogString("line " + std::to_string(i));
    ASSERT_EQ(DebugTool::lines().size(), 21u);
    EXPECT_EQ(DebugTool::lines().front(), "line 4");
    DebugTool::Clear();
    // One Log call makes one line: the values are joined with ", " and the empty Variant is
    // written as "null".
    DebugTool::Log({engine::Variant(int64_t{1}), engine::Variant(int64_t{2}), engine::Variant()});
    EXPECT_EQ(DebugTool::lines(), (std::vector<std::string>{"1, 2, null"}));
    // Logging works without an instance, but drawing needs one, and the records exist only after a
    // frame has run.
    DebugTool::CreateInstance();
    Frames(1);
    const auto labels = Texts(GUIRecord::Kind::Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1, 2, null"}));
    EXPECT_EQ(GUI::LastPass().front().color.g, 1.0f);
    EXPECT_EQ(GUI::LastPass().front().color.r, 0.0f);
    // Flips printing off. The check reads the labels of a new pass, so the frame after it is
    // needed.
    DebugTool::hideAndShow();
    Frames(1);
    EXPECT_TRUE(Texts(GUIRecord::Kind::Label).empty());
}

TEST_F(DebugOverlaysTest, ErrorWindowShowsOneEntryAtATimeAndItsButtonsStepAndClose) {
    auto* trace = engine::GameObject::Create("_App")->AddComponent<TraceFrame>();
    // LogCallback is called directly, so the routing by log type is tested without going through
    // the engine's log. Errors and exceptions become window entries; the other two types must not.
    trace->LogCallback("first", "at a", engine::LogType::Error);
    trace->LogCallback("second", "at b", engine::LogType::Exception);
    trace->LogCallback("careful", "", engine::LogType::Warning);  // nowhere
    trace->LogCallback("hello", "", engine::LogType::Log);        // to the debug lines
    EXPECT_EQ(DebugTool::lines(), (std::vector<std::string>{"hello"}));
    Frames(1);
    EXPECT_EQ(Texts(GUIRecord::Kind::Window), (std::vector<std::string>{"错误"}));
    // Only the front entry is drawn, as message, newline, stack trace. "second" waits behind it.
    EXPECT_EQ(Texts(GUIRecord::Kind::TextArea), (std::vector<std::string>{"first\nat a"}));
    const auto buttons = Texts(GUIRecord::Kind::Button);
    EXPECT_EQ(buttons, (std::vector<std::string>{"继续", "全部取消"}));
    // The button is known to exist from the check above, so this loop cannot pass by finding
    // nothing.
    for (const GUIRecord& r : GUI::LastPass())
        if (r.kind == GUIRecord::Kind::Button && r.text == "继续") {
            EXPECT_EQ(r.rect.x, 440.0f);
            EXPECT_EQ(r.rect.y, 364.0f);
        }
    // This button drops only the front entry. Two frames are run so that LastPass describes a pass
    // drawn after the press was handled.
    GUI::PressButton("继续");
    Frames(2);
    EXPECT_EQ(Texts(GUIRecord::Kind::TextArea), (std::vector<std::string>{"second\nat b"}));
    // Clears every remaining entry, so both the window and the stack behind it must be empty.
    GUI::PressButton("全部取消");
    Frames(2);
    EXPECT_TRUE(Texts(GUIRecord::Kind::Window).empty());
    EXPECT_TRUE(TraceFrame::stack().empty());
}

TEST_F(DebugOverlaysTest, ErrorEntriesAreBoundedAndRepeatsCounted) {
    auto* trace = engine::GameObject::Create("_App")->AddComponent<TraceFrame>();
    // The same message and trace three times gives one entry whose count goes to 3, not three
    // entries.
    for (int i = 0; i < 3; ++i) trace->LogCallback("same", "s", engine::LogType::Error);
    ASSERT_EQ(TraceFrame::stack().size(), 1u);
    EXPECT_EQ(TraceFrame::stack().front().count, 3);
    Frames(1);
    // A repeated entry shows its count on a line of its own below the trace.
    EXPECT_EQ(Texts(GUIRecord::Kind::TextArea), (std::vector<std::string>{"same\ns\n(x3)"}));
    // These texts all differ, so nothing is merged. Together with "same" that is 251 entries; the
    // front ends up at "e50", which leaves e50 to e249, 200 entries, with the oldest dropped
    // first.
    for (int i = 0; i < 250; ++i) trace->LogCallback("e" + std::to_string(i), "", engine::LogType::Error);
    ASSERT_EQ(TraceFrame::stack().size(), TraceFrame::kMaxEntries);
    EXPECT_EQ(TraceFrame::stack().front().text, "e50\n");
    // Without the window switch an entry carries its time and is not drawn.
    TraceFrame::ClearStack();
    TraceFrame::windowSwitch = false;
    trace->LogCallback("late", "t", engine::LogType::Error);
    // The text in front of the tab is the time and changes from run to run, so only the part from
    // the tab on is searched for.
    EXPECT_NE(TraceFrame::stack().front().text.find("\tlate\nt\n"), std::string::npos);
    Frames(1);
    EXPECT_TRUE(Texts(GUIRecord::Kind::Window).empty());
}

TEST_F(DebugOverlaysTest, MonitorShowsTheFrameRateAndTheSelection) {
    engine::GameObject* app = engine::GameObject::Create("_App");
    engine::GameObject* eventObject = engine::GameObject::Create("EventSystem");
    eventObject->transform()->SetParent(app->transform());
    auto* events = eventObject->AddComponent<engine::EventSystem>();
    events->SetSelectedGameObject(app);
    Ext::Monitor::UI::UIMonitor::CreateInstance();
    auto* monitor = Ext::Monitor::UI::UIMonitor::Instance();
    ASSERT_NE(monitor, nullptr);
    // The test never hands the event system to the monitor; it has to find the one below "_App" by
    // itself.
    EXPECT_EQ(monitor->eventSystem(), events);
    // 40 frames are about 1.33 s of engine time, enough for the monitor to have measured a rate.
    Frames(40);  // 1/30 s frames: 30 a second
    EXPECT_NEAR(monitor->fps(), 30.0f, 0.5f);
    const auto labels = Texts(GUIRecord::Kind::Label);
    // floor of about 30 frames a second: 29 or 30 as the period's float time falls.
    const auto fps = std::find_if(labels.begin(), labels.end(), [](const std::string& l) { return l.rfind("FPS: ", 0) == 0; });
    ASSERT_NE(fps, labels.end());
    EXPECT_TRUE(*fps == "FPS: 30" || *fps == "FPS: 29") << *fps;
    EXPECT_EQ(Texts(GUIRecord::Kind::Box), (std::vector<std::string>{"EventSystem"}));
    ASSERT_FALSE(labels.empty());
    // rfind with position 0 is a prefix test: it pins the start of the label and leaves the fields
    // after pointerEnter open.
    EXPECT_EQ(labels.front().rfind("<b>Selected:</b>_App\nPointer:0\n<b>pointerEnter</b>: None\n", 0), 0u) << labels.front();
    // A description with CRLF line ends reads the same.
    const std::string crlf = "<b>Selected:</b>x\r\n<b>pointerEnter</b>: a\r\n<b>pointerPress</b>: b\r\n"
                             "<b>lastPointerPress</b>: c\r\n<b>pointerDrag</b>: d\r\n";
    // The carriage returns go, a "Pointer:0" line is put in after the selection, and one extra
    // newline closes the text.
    EXPECT_EQ(monitor->_MatchSelect(crlf),
              "<b>Selected:</b>x\nPointer:0\n<b>pointerEnter</b>: a\n<b>pointerPress</b>: b\n"
              "<b>lastPointerPress</b>: c\n<b>pointerDrag</b>: d\n\n");
}

TEST_F(DebugOverlaysTest, ProfilerTemplateOnlyWhenAskedAndLoggedWhenMissing) {
    UWATool::initilize(false);
    EXPECT_EQ(UWATool::Instance(), nullptr);
    UWATool::initilize(true);
    // Asked for, but the prefab does not exist yet: the failure is an error in the log, not an
    // exception.
    EXPECT_TRUE(HasLog(engine::LogType::Error, "obj UWA_Android is null"));
    // Drops the failed attempt, so that the next call starts anew and looks for the prefab again.
    UWATool::Release();
    const auto path = root / "package" / "Resources" / "UWA_Android.prefab";
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before initilize reads it.
    std::ofstream(path) << R"({"name": "UWA_Android"})";
    UWATool::initilize(true);
    // The Ref is held across Release so that it can show the object's end: it turns false once the
    // object is destroyed, which takes the frame below.
    engine::Ref<engine::GameObject> object = UWATool::Instance()->object();
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->dontDestroyOnLoad());
    UWATool::Release();
    Frames(1);
    EXPECT_FALSE(object);
}

}  // namespace
