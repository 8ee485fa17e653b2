// Canvas ordering and scaling for the scripts, the top-most raycaster (registry order, depth,
// the skipped graphics, camera-mode canvases), the raycast filters through the event system,
// and the script handles on the raycast plug-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "resources/maps/UIPluginFactory.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/CanDragAndClick.h"
#include "ui/CustomGraphicRaycaster.h"
#include "ui/CustomRaycast.h"
#include "ui/IgnoreRaycast.h"
#include "ui/NoxUIPluginFactory.h"
#include "ui/UICanvas.h"
#include "ui/UICanvasScaler.h"
#include "ui/UILuaTypes.h"
#include "ui/raycast/VelaCanDragAndClick.h"
#include "ui/raycast/VelaIgnoreRaycast.h"

namespace noxtest {
namespace {

using namespace engine;
using VelaUI::CustomGraphicRaycaster;

// Checks the canvas helpers, the custom raycaster and the raycast handles on a small scene built
// by each test. The fixture starts at 800 x 600 with the plug-in factory registered, so the cast
// points can be read as pixels. Some tests cast straight through one raycaster; the tap test goes
// through the event system instead, and Taps counts the clicks that arrive. Component removal and
// scaler changes are read only after a frame has been run.
struct Taps : Component, IPointerClickHandler {
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

class CanvasAndRaycastTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, true);
        // The raycast handles get their components through this registration. With null
        // registered, Get still returns a handle, but one that holds nothing.
        VelaUI::UIPluginFactory::Register(Ext::UI::NoxUIPluginFactory::Instance());
    }
    void TearDown() override {
        // The registration outlives a test, so it is cleared here. One test has already cleared it
        // by then, so a second null has to be accepted.
        VelaUI::UIPluginFactory::Register(nullptr);
        EngineTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A 100 x 100 image centred at (x, y, z) under parent, with a depth.
    static Image* MakeImage(GameObject* parent, const char* name, Vector3 at, int32_t depth) {
        GameObject* go = Child(parent, name);
        go->transform()->SetLocalPosition(at);
        auto* image = go->AddComponent<Image>();
        image->SetDepth(depth);
        return image;
    }
    // Casts through this one raycaster only, without the event system. The list starts empty, so
    // whatever it holds afterwards came from this call.
    static std::vector<RaycastResult> Query(CustomGraphicRaycaster* r, Vector2 at) {
        PointerEventData e;
        e.position = at;
        std::vector<RaycastResult> hits;
        r->Raycast(e, hits);
        return hits;
    }
    // An empty string means no hit. The size check is an EXPECT because a fatal ASSERT cannot be
    // used in a function that returns a value; with two hits the test fails but carries on with
    // the first.
    static std::string Hit(CustomGraphicRaycaster* r, Vector2 at) {
        const std::vector<RaycastResult> hits = Query(r, at);
        EXPECT_LE(hits.size(), 1u);
        return hits.empty() ? "" : hits[0].gameObject->name();
    }
};

TEST_F(CanvasAndRaycastTest, UICanvasOrdersTheCanvasesBelowAfterTheObjectsOwn) {
    GameObject* root = GameObject::Create("panel");
    auto* five = Child(root, "five")->AddComponent<Canvas>();
    GameObject* hidden = Child(root, "three");
    auto* three = hidden->AddComponent<Canvas>();
    // Inactive on purpose: its canvas must still be found and numbered along with the active ones.
    hidden->SetActive(false);
    auto* alsoFive = Child(root, "alsoFive")->AddComponent<Canvas>();
    five->SetSortingOrder(5);
    three->SetSortingOrder(3);
    alsoFive->SetSortingOrder(5);

    EXPECT_EQ(VelaUI::UICanvas::Get(nullptr, 10), nullptr);
    VelaUI::UICanvas* ui = VelaUI::UICanvas::Get(root, 10);
    ASSERT_NE(ui, nullptr);
    // Get numbers the child canvases upward from depth + 1 in their old order: 3 becomes 11, and
    // the two fives become 12 and 13.
    EXPECT_EQ(three->sortingOrder(), 11);
    EXPECT_EQ(five->sortingOrder(), 12);
    EXPECT_EQ(alsoFive->sortingOrder(), 13);  // ties by instance id
    ASSERT_NE(root->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 10);
    for (Canvas* c : root->GetComponentsInChildren<Canvas>(true)) EXPECT_TRUE(c->overrideSorting());
    EXPECT_NE(root->GetComponent<GraphicRaycaster>(), nullptr);

    // Again at another depth: the own canvas now takes part in the sort and ends at depth.
    VelaUI::UICanvas::Get(root, 20);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 20);
    // The second Get must reuse the canvas and raycaster added by the first, not stack another
    // pair on the object.
    EXPECT_EQ(root->GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(root->GetComponents<GraphicRaycaster>().size(), 1u);

    // Three outcomes: -1 for null, the canvas order where there is a canvas, even on an inactive
    // object, and the instance id where there is none.
    EXPECT_EQ(VelaUI::UICanvas::GetSortingOrder(nullptr), -1);
    EXPECT_EQ(VelaUI::UICanvas::GetSortingOrder(hidden), three->sortingOrder());
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(VelaUI::UICanvas::GetSortingOrder(bare), bare->GetInstanceID());
}

TEST_F(CanvasAndRaycastTest, TheScalerMatchesHeightOnWideScreensAndWarnsWithoutAScaler) {
    struct Case {
        int32_t width, height;
        float match;
    };
    // The ratios are about 1.78, 1.33 and 2.22, so the switch from matching width (0) to matching
    // height (1) lies somewhere between 1.33 and 1.78.
    for (const Case& c : {Case{1920, 1080, 1.0f}, Case{1440, 1080, 0.0f}, Case{2400, 1080, 1.0f}}) {
        Screen::SetResolution(c.width, c.height, true);
        GameObject* go = GameObject::Create("scaled");
        go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        // Neither expected value, so a scaler that was never touched fails in each of the cases.
        scaler->SetMatchWidthOrHeight(0.5f);
        EXPECT_EQ(VelaUI::UICanvasScaler::Get(go), VelaUI::UICanvasScaler::Get(go));
        Frames(1);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
    EXPECT_EQ(CountLog(LogType::Warning), 0);
    EXPECT_EQ(VelaUI::UICanvasScaler::Get(nullptr), nullptr);
    VelaUI::UICanvasScaler::Get(GameObject::Create("noScaler"));
    // Two frames but one warning: the complaint about the missing scaler must not repeat every
    // frame.
    Frames(2);
    ASSERT_EQ(CountLog(LogType::Warning), 1);
    EXPECT_NE(log.back().message.find("noScaler"), std::string::npos);
}

TEST_F(CanvasAndRaycastTest, TheTopMostRaycasterKeepsTheFirstOfEqualDepthsAndSkipsWhatCannotBeHit) {
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    auto* r = CustomGraphicRaycaster::Get(root);
    Image* first = MakeImage(root, "first", {100, 100, 0}, 3);
    Image* second = MakeImage(root, "second", {120, 100, 0}, 3);
    // first spans x 50 to 150 and second 70 to 170, so x = 110 lies in both. At equal depth 3 the
    // earlier one wins.
    EXPECT_EQ(Hit(r, {110, 100}), "first");
    second->SetDepth(4);
    EXPECT_EQ(Hit(r, {110, 100}), "second");
    const std::vector<RaycastResult> hits = Query(r, {110, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].module, r);
    EXPECT_EQ(hits[0].depth, 4);
    // This canvas was given no camera, and its hits report a distance of zero.
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_EQ(hits[0].screenPosition, (Vector2{110, 100}));

    // From here one reason for skipping is tried at a time. second is made hittable again before
    // the next reason, so each result has a single cause.
    second->SetRaycastTarget(false);
    EXPECT_EQ(Hit(r, {110, 100}), "first");
    second->SetRaycastTarget(true);
    second->SetDepth(-1);
    EXPECT_EQ(Hit(r, {110, 100}), "first");
    // Without this the negative depth would still hide second, and the culling check would prove
    // nothing.
    second->SetDepth(4);
    second->SetCulled(true);
    EXPECT_EQ(Hit(r, {110, 100}), "first");
    first->SetCulled(true);
    EXPECT_EQ(Hit(r, {110, 100}), "");

    MakeImage(root, "edge", {10, 10, 0}, 9);
    EXPECT_EQ(Hit(r, {10, 10}), "edge");
    // edge spans -40 to 60 on both axes, so (-5, 10) is within the image and only the view bounds
    // reject it.
    EXPECT_EQ(Hit(r, {-5, 10}), "");   // off the view, though inside the image
    EXPECT_EQ(Hit(r, {10, 601}), "");

    GameObject* empty = GameObject::Create("empty");
    empty->AddComponent<Canvas>();
    EXPECT_EQ(Hit(CustomGraphicRaycaster::Get(empty), {10, 10}), "");
    // Get also works on an object without a canvas; the raycaster it returns simply finds nothing.
    EXPECT_EQ(Hit(CustomGraphicRaycaster::Get(GameObject::Create("noCanvas")), {10, 10}), "");
}

TEST_F(CanvasAndRaycastTest, OnACameraCanvasFarAndReversedGraphicsAreSkippedAndDistanceIsAlongTheRay) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    // Placed between the two graphics used below, at 50 and 200.
    camera->farClipPlane = 100;
    GameObject* root = GameObject::Create("canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* r = CustomGraphicRaycaster::Get(root);
    // The middle of the 800 x 600 view, where the ray runs straight ahead, so the distance equals
    // the graphic's z of 50.
    const Vector2 centre{400, 300};

    Image* near = MakeImage(root, "near", {0, 0, 50}, 1);
    std::vector<RaycastResult> hits = Query(r, centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "near");
    EXPECT_NEAR(hits[0].distance, 50, 1e-3);

    MakeImage(root, "far", {0, 0, 200}, 5);  // deeper, but past the far plane
    EXPECT_EQ(Hit(r, centre), "near");

    near->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Hit(r, centre), "");  // the one candidate faces away
    // With the facing test off, the same turned graphic is hit at the same distance, so facing
    // alone had excluded it.
    r->ignoreReversedGraphics = false;
    hits = Query(r, centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 50, 1e-3);

    // Reversed graphics are still allowed, so facing plays no part here. near is now 30 behind the
    // camera, and far is 120 ahead, still past the plane at 100.
    camera->transform()->SetLocalPosition({0, 0, 80});  // the graphic is now behind the camera
    EXPECT_EQ(Hit(r, centre), "");
}

TEST_F(CanvasAndRaycastTest, IgnoreRaycastOnAParentLetsTheTapReachTheCanvasBelow) {
    GameObject::Create("events")->AddComponent<EventSystem>();
    GameObject* below = GameObject::Create("below");
    below->AddComponent<Canvas>()->SetSortingOrder(0);
    CustomGraphicRaycaster::Get(below);
    Image* button = MakeImage(below, "button", {200, 200, 0}, 0);
    auto* taps = button->gameObject()->AddComponent<Taps>();

    GameObject* above = GameObject::Create("above");
    above->AddComponent<Canvas>()->SetSortingOrder(1);
    CustomGraphicRaycaster::Get(above);
    GameObject* panel = Child(above, "panel");
    // Same place and size as button, so a tap at (200, 200) is over both and the canvas order
    // decides who gets it.
    Image* cover = MakeImage(panel, "cover", {200, 200, 0}, 0);
    auto* coverTaps = cover->gameObject()->AddComponent<Taps>();
    Frames(1);  // the canvases give their graphics depths

    // Down and up at one point make a click, which is what Taps counts.
    auto tap = [] {
        EventSystem::current()->InjectPointerDown({200, 200});
        EventSystem::current()->InjectPointerUp({200, 200});
    };
    tap();
    EXPECT_EQ(coverTaps->count, 1);
    EXPECT_EQ(taps->count, 0);

    // The mark goes on the parent, not on cover itself, so the filter has to apply to graphics
    // further down.
    auto handle = VelaUI::Raycast::VelaIgnoreRaycast::Get(panel);
    ASSERT_NE(handle->raycast(), nullptr);
    tap();
    EXPECT_EQ(coverTaps->count, 1);
    EXPECT_EQ(taps->count, 1);

    handle->Release();
    // The released component is looked for only after a frame; then cover takes taps again.
    Frames(1);
    EXPECT_EQ(panel->GetComponent<VelaUI::IgnoreRaycast>(), nullptr);
    tap();
    EXPECT_EQ(coverTaps->count, 2);
}

TEST_F(CanvasAndRaycastTest, CustomRaycastTakesHitsAndDrawsNothing) {
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    auto* r = CustomGraphicRaycaster::Get(root);
    GameObject* area = Child(root, "area");
    area->transform()->SetLocalPosition({300, 300, 0});
    VelaUI::CustomRaycast* hitArea = VelaUI::CustomRaycast::Get(area);
    // The raycaster skips negative depths, so the area is given a depth it can be hit at.
    hitArea->SetDepth(0);
    // Forces a rebuild, so the zero vertex count comes from real mesh generation and not from a
    // mesh that was never built.
    hitArea->SetVerticesDirty();
    hitArea->Rebuild();
    Frames(1);
    EXPECT_EQ(hitArea->mesh().currentVertCount(), 0);
    EXPECT_FALSE(hitArea->verticesDirty());
    EXPECT_EQ(Hit(r, {320, 320}), "area");
}

TEST_F(CanvasAndRaycastTest, HandlesReleaseOnlyWhatGetAddedAndHoldNothingWithoutAFactory) {
    GameObject* own = GameObject::Create("own");
    // Present before Get, so the handle does not own it and Release must leave it in place.
    own->AddComponent<VelaUI::IgnoreRaycast>();
    auto kept = VelaUI::Raycast::VelaIgnoreRaycast::Get(own);
    kept->Release();
    // Releasing twice must be harmless.
    kept->Release();
    GameObject* added = GameObject::Create("added");
    auto drag = VelaUI::Raycast::VelaCanDragAndClick::Get(added);
    ASSERT_NE(drag->raycast(), nullptr);
    drag->Release();
    Frames(1);
    EXPECT_NE(own->GetComponent<VelaUI::IgnoreRaycast>(), nullptr);
    EXPECT_EQ(added->GetComponent<VelaUI::CanDragAndClick>(), nullptr);

    // A handle whose component went some other way holds nothing.
    auto stale = VelaUI::Raycast::VelaIgnoreRaycast::Get(added);
    // Destroyed behind the handle's back. The handle must then report null, and its Release must
    // cope with the component being gone.
    Object::Destroy(added->GetComponent<VelaUI::IgnoreRaycast>());
    Frames(1);
    EXPECT_EQ(stale->raycast(), nullptr);
    stale->Release();

    EXPECT_EQ(VelaUI::Raycast::VelaIgnoreRaycast::Get(nullptr), nullptr);

    VelaUI::UIPluginFactory::Register(nullptr);
    GameObject* none = GameObject::Create("none");
    // The handle itself is not null, so callers can use raycast and Release on it without checking
    // first.
    auto empty = VelaUI::Raycast::VelaIgnoreRaycast::Get(none);
    EXPECT_EQ(empty->raycast(), nullptr);
    empty->Release();
    EXPECT_EQ(VelaUI::Raycast::VelaCanDragAndClick::Get(none)->raycast(), nullptr);
    EXPECT_EQ(none->GetComponent<VelaUI::CanDragAndClick>(), nullptr);  // nothing was added
    EXPECT_EQ(none->GetComponent<VelaUI::IgnoreRaycast>(), nullptr);
}

TEST_F(CanvasAndRaycastTest, LuaOrdersCanvasesAndMarksPanelsThroughTheHandles) {
    GameObject* panel = GameObject::Create("panel");
    Child(panel, "inner")->AddComponent<Canvas>()->SetSortingOrder(4);
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    // lua_setglobal pops the pushed object and names it go for the script below.
    LuaBind::Push(state.L(), panel);
    lua_setglobal(state.L(), "go");
    // The names are assigned without local, so they become globals: EvalLua can read them, and the
    // later chunk can still reach mark and drag.
    ASSERT_TRUE(state.DoString(R"(
        VelaUI.UICanvas.Get(go, 30)
        own = VelaUI.UICanvas.GetSortingOrder(go)
        none = VelaUI.UICanvas.GetSortingOrder(nil)
        scaler = VelaUI.UICanvasScaler.Get(go) ~= nil
        mark = VelaUI.Raycast.VelaIgnoreRaycast.Get(go)
        drag = VelaUI.Raycast.VelaCanDragAndClick.Get(go)
    )"));
    EXPECT_EQ(EvalLua<int64_t>(state.L(), "own"), 30);
    EXPECT_EQ(EvalLua<int64_t>(state.L(), "none"), -1);
    EXPECT_EQ(EvalLua<bool>(state.L(), "scaler"), true);
    // inner is the one canvas below panel, so its old order of 4 becomes 30 + 1.
    EXPECT_EQ(panel->transform()->Find("inner")->GetComponent<Canvas>()->sortingOrder(), 31);
    ASSERT_NE(panel->GetComponent<VelaUI::IgnoreRaycast>(), nullptr);
    ASSERT_TRUE(state.DoString("mark:Release() drag:Release()"));
    Frames(1);
    EXPECT_EQ(panel->GetComponent<VelaUI::IgnoreRaycast>(), nullptr);
    EXPECT_EQ(panel->GetComponent<VelaUI::CanDragAndClick>(), nullptr);
}

}  // namespace
}  // namespace noxtest
