// The rich-text and loop-grid plug-ins over the engine's hypertext label and recycling list:
// uninitialised defaults, link clicks reaching the handler as text (a throwing handler is
// logged and the label keeps working), Release stopping the link callbacks, the outline made
// once, and the list operations reaching the list.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/HyperText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LoopHorizontalScrollRect.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/NoxLoopGridPlugin.h"
#include "ui/NoxRichTextPlugin.h"
#include "ui/NoxUIPluginFactory.h"

namespace noxtest {
namespace {

using namespace engine;
using Ext::UI::NoxUIPluginFactory;
using Ext::UI::RichText::NoxRichTextPlugin;

// Puts a label or a list under one canvas, takes a plug-in for it (mostly from the factory
// singleton), and compares what the plug-in answers with the state of the component itself. Link
// clicks start at the event system, reach the label, and go through the callback the plug-in
// registered to the test's handler. Input is handled within the Click call, so its results can be
// read without running a frame, while destroying an object needs one.
class NoxPlugInsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterBuiltinComponents();
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas_ = GameObject::Create("ui");
        canvas_->AddComponent<Canvas>();
    }
    // A label at the canvas origin: 200 x 40, glyphs 8 wide and 20 high.
    HyperText* MakeLabel() {
        GameObject* go = GameObject::Create("chat");
        go->transform()->SetParent(canvas_->transform(), false);
        go->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
        auto* label = go->AddComponent<HyperText>();
        // The label's font size equals the font's own size of 20, so a glyph keeps its width of 8
        // and the preferred width is simply the number of visible characters times 8.
        label->SetFont(std::make_shared<Font>("hand", 20.0f, 8.0f));
        label->SetFontSize(20);
        return label;
    }
    // Press and release fall on the same point with no move between them, so the pair counts as a
    // click and not as a drag.
    void Click(Vector2 p) {
        system_->InjectPointerDown(p);
        system_->InjectPointerUp(p);
    }
    EventSystem* system_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(NoxPlugInsTest, AnUninitialisedRichTextAnswersDefaults) {
    NoxRichTextPlugin plugin;
    plugin.Init(nullptr);
    // With no object behind the plug-in, these setters must return without touching a component,
    // and the getters below fall back to an empty string, zero or null.
    plugin.SetText("x");
    plugin.SetSize(10, 10);
    plugin.SetOutLineColor(Color(1, 0, 0, 1));
    plugin.RegisterLinkHandle([](const std::string&) {});
    EXPECT_FALSE(plugin.isInit());
    EXPECT_EQ(plugin.GetText(), "");
    EXPECT_EQ(plugin.GetWidth(), 0.f);
    EXPECT_EQ(plugin.GetPreferredHeight(), 0.f);
    EXPECT_EQ(plugin.GetTextComponent(), nullptr);
    EXPECT_EQ(CountLog(LogType::Error), 0);  // a null object is not an error
}

TEST_F(NoxPlugInsTest, RichTextDrivesTheLabelAndPassesLinkNamesAsText) {
    HyperText* label = MakeLabel();
    // Switched off first, so the check two lines down proves that taking the plug-in switches it
    // on again. Without it the label would get no clicks.
    label->SetRaycastTarget(false);
    auto plugin = NoxUIPluginFactory::Instance()->GetRichText(label->gameObject());
    EXPECT_TRUE(label->raycastTarget());

    // The link name holds a space, slashes and a semicolon. Everything up to the closing bracket
    // has to reach the handler as one unchanged string.
    plugin->SetText("go <a href=http://x/;rm -rf>buy</a>");
    EXPECT_EQ(plugin->GetText(), "go <a href=http://x/;rm -rf>buy</a>");
    // The tag takes no width: "go " and "buy" leave 6 visible characters, so 6 * 8 = 48. That fits
    // on one line of the 200-wide label, hence a height of 20.
    EXPECT_FLOAT_EQ(plugin->GetPreferredWidth(), 6 * 8);
    EXPECT_FLOAT_EQ(plugin->GetPreferredHeight(), 20);
    plugin->SetSize(300, 60);
    EXPECT_FLOAT_EQ(plugin->GetWidth(), 300);
    EXPECT_FLOAT_EQ(plugin->GetHeight(), 60);
    EXPECT_EQ(plugin->GetTextComponent(), label);
    plugin->SetAlignment(TextAnchor::LowerRight);
    plugin->SetHorizontalWrapMode(HorizontalWrapMode::Overflow);
    plugin->SetVerticalWrapMode(VerticalWrapMode::Overflow);
    EXPECT_EQ(label->alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(label->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->verticalOverflow(), VerticalWrapMode::Overflow);
    // Put back before the link boxes are read, so the click point is worked out from an upper-left
    // layout.
    plugin->SetAlignment(TextAnchor::UpperLeft);

    std::vector<std::string> links;
    // The handler captures links by reference, so the vector has to live for as long as the
    // handler can be called.
    plugin->RegisterLinkHandle([&](const std::string& name) {
        links.push_back(name);
        // Thrown after the name is stored, so the list still counts the call. Two names and two
        // logged exceptions show that the first throw did not unhook the handler.
        throw std::runtime_error("handler failed");
    });
    // The boxes are taken only after the text and size are final, since either can move them. at()
    // throws if no link was laid out, which fails the test instead of reading past the end.
    const Rect box = label->links().at(0).boxes.at(0);
    const Vector2 onLink = {box.x + box.width / 2, box.y + box.height / 2};  // the label sits at the origin
    Click(onLink);
    Click(onLink);
    EXPECT_EQ(links, (std::vector<std::string>{"http://x/;rm -rf", "http://x/;rm -rf"}));
    EXPECT_EQ(CountLog(LogType::Exception), 2);

    plugin->SetOutLineColor(Color(1, 0, 0, 1));
    // The second colour must go to the outline that the first call made: one component, now green.
    plugin->SetOutLineColor(Color(0, 1, 0, 1));
    EXPECT_EQ(label->gameObject()->GetComponents<Outline>().size(), 1u);
    EXPECT_EQ(label->GetComponent<Outline>()->effectColor(), Color(0, 1, 0, 1));
    plugin->SetIsFaceMat(false);
    EXPECT_EQ(label->quadMaterial(), nullptr);

    plugin->Release();
    // The same point hit the link twice before, so an unchanged count of 2 is due to Release and
    // not to a missed click.
    Click(onLink);
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(label->onLinkClick.listenerCount(), 0);
    EXPECT_EQ(plugin->GetText(), "");
}

TEST_F(NoxPlugInsTest, APlugInThatOutlivesItsLabelDoesNothing) {
    HyperText* label = MakeLabel();
    auto plugin = NoxUIPluginFactory::Instance()->GetRichText(label->gameObject());
    Object::Destroy(label->gameObject());
    // Destroy takes effect at the end of the frame, so without this step the label would still be
    // there and the test would prove nothing.
    Frames(1);
    EXPECT_EQ(plugin->GetText(), "");
    // Neither call has a result to check; the test passes if they return without reaching for the
    // destroyed label.
    plugin->SetText("x");
    plugin->Release();
}

TEST_F(NoxPlugInsTest, LoopGridForwardsToTheListOnTheObject) {
    GameObject* go = GameObject::Create("list");
    go->transform()->SetParent(canvas_->transform(), false);
    go->AddComponent<RectTransform>()->SetSizeDelta({200, 500});
    GameObject* contentGo = GameObject::Create("content");
    contentGo->transform()->SetParent(go->transform(), false);
    auto* content = contentGo->AddComponent<RectTransform>();
    GameObject* cell = GameObject::Create("cell");
    cell->transform()->SetParent(contentGo->transform(), false);
    // Cells 100 high in a list 500 high give five visible cells, the source of the 5 expected
    // after InitLoopRect.
    cell->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    cell->AddComponent<Image>();
    auto* list = go->AddComponent<LoopVerticalScrollRect>();
    list->SetContent(content);
    list->SetCellTemplate(cell);

    auto* factory = NoxUIPluginFactory::Instance();
    EXPECT_EQ(factory->GetHSLoopScrollRect(go), nullptr);  // a vertical list only
    auto* grid = factory->GetVSLoopScrollRect(go);
    ASSERT_NE(grid, nullptr);
    // Asking again returns the same grid, so callbacks set through one pointer hold for later
    // callers.
    EXPECT_EQ(factory->GetVSLoopScrollRect(go), grid);

    std::vector<int32_t> made;
    std::vector<std::pair<int32_t, int32_t>> renders;
    grid->SetInstanceFunc([&](GameObject*, int32_t id) { made.push_back(id); });
    grid->SetRenderFunc([&](int32_t id, int32_t index) { renders.emplace_back(id, index); });
    grid->SetItemCount(100);
    EXPECT_EQ(grid->GetTotalCount(), 100);
    grid->InitLoopRect();
    // The end index is exclusive: items 0 to 4 are shown, so it reads 5.
    EXPECT_EQ(grid->GetItemTypeEnd(), 5);
    EXPECT_TRUE(grid->IsFullFill());
    grid->GotoIndex(50);
    EXPECT_GT(grid->GetItemTypeEnd(), 50);
    grid->GotoTop();
    EXPECT_EQ(list->itemTypeStart(), 0);
    grid->ReFill(10);
    EXPECT_EQ(list->itemTypeStart(), 10);
    // The mode is passed as a plain number, and 2 has to arrive as Clamped.
    grid->SetMovementType(2);
    EXPECT_EQ(list->movementType(), LoopScrollRect::MovementType::Clamped);
    // Emptied so that only the refresh is counted: it renders once for each index from the start
    // up to, but not including, the end.
    renders.clear();
    grid->RefreshLoopRect(true);
    EXPECT_EQ(renders.size(), static_cast<size_t>(grid->GetItemTypeEnd() - list->itemTypeStart()));
    grid->ClearLoopRect();
    EXPECT_EQ(grid->GetItemTypeEnd(), 0);
    grid->ReleaseLoopRect();
    EXPECT_EQ(list->cellsMade(), 0);
    // Shows that cells were really made earlier, so the zero above comes from the release and not
    // from a list that never built anything.
    EXPECT_FALSE(made.empty());
}

}  // namespace
}  // namespace noxtest
