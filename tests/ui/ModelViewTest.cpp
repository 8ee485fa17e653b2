// The model views over the real object pools and camera pool: kept requests and their replay,
// camera recovery after moveModel, release and its pool balance, drags, the scene view's point
// and teardown, and the Lua facade's colour errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../resources/pools/PoolFixture.h"
#include "PoolUILoader.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/EngineTypes.h"
#include "platform/lua/LuaState.h"
#include "luaapi/LuaByteArray.h"
#include "support/LuaEval.h"
#include "ui/UILuaTypes.h"
#include "ui/DragEventListener.h"
#include "ui/RenderTextureCamera.h"
#include "ui/UIRenderTextureCameraPool.h"
#include "ui/UISupport.h"
#include "ui/model/UIModel.h"
#include "ui/model/UIModelPartBase.h"
#include "ui/modelview/ModelViewSupport.h"
#include "ui/modelview/VelaModelView.h"
#include "ui/modelview/VelaSceneModelView.h"

namespace noxtest {
namespace {

using VelaUI::PartFlags;
using VelaUI::UIRenderTextureCameraPool;
using VelaUI::VelaModelView;
using VelaUI::VelaSceneModelView;
using json = nlohmann::json;

// Counts the cameras on loan: a GUID of -1 marks a free one, and empty pool entries are skipped.
// The tests use it to check that each borrowed camera comes back.
int Borrowed() {
    int n = 0;
    for (const auto& c : UIRenderTextureCameraPool::pools())
        if (c && c->GUID != -1) ++n;
    return n;
}

// Runs the views against real pools with four small bundles: a body with an animator and a
// character controller, a sword, a wing and a horse. The loader counts loads by path, which shows
// whether a part request was passed on or kept. Loading takes a varying number of frames, so tests
// wait with RunUntil and then look at the model.
class ModelViewTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // The camera pool is static and outlives a test, so it is emptied here and again in
        // TearDown.
        UIRenderTextureCameraPool::ResetForTests();
        Bundle("models/body", {{"components", json::array({{{"type", "Animator"}}, {{"type", "CharacterController"}}})},
                               {"children", json::array({{{"name", "weapon"}}, {{"name", "hest"}}})}});
        Bundle("parts/sword");
        Bundle("parts/wing");
        Bundle("parts/horse", {{"children", json::array({{{"name", "saddle"}}})}});
        Manifest({{"models/body", {}}, {"parts/sword", {}}, {"parts/wing", {}}, {"parts/horse", {}}});
        ASSERT_TRUE(Start());
        // UISupport gets the address of the fixture's loader. TearDown releases it before anything
        // else, while the loader still exists.
        VelaUI::UISupport::initilize(nullptr, nullptr, "", &loader);
    }
    void TearDown() override {
        VelaUI::UISupport::Release();
        UIRenderTextureCameraPool::ResetForTests();
        PoolTest::TearDown();
    }
    // Checks the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame. It returns false after maxFrames frames without success.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
    VelaModelView* MakeView() {
        engine::GameObject* go = engine::GameObject::Create("view");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 400});
        return VelaModelView::Create(go);
    }
    // Calls the listener directly with an event that carries nothing but the delta, without the
    // event system. The area must have a DragEventListener, since the lookup is not checked.
    static void Drag(engine::GameObject* area, float dx) {
        engine::PointerEventData e;
        e.delta = {dx, 0};
        area->GetComponent<VelaUI::DragEventListener>()->OnDrag(e);
    }
    static float Yaw(engine::GameObject* body) { return body->transform()->localEulerAngles().y; }
    // Gives the turn as a value from 0 up to 360, even across the wrap: from 350 to 10 is 10 - 350
    // + 360 = 20. Adding 360 first matters because fmod keeps the sign of its operand.
    static float Turned(float from, float to) { return std::fmod(to - from + 360.0f, 360.0f); }
    // A Lua state with the engine types, vectors and the UI classes, the object as global name.
    std::unique_ptr<LuaBind::LuaState> Lua(engine::GameObject* go, const char* name) {
        auto state = std::make_unique<LuaBind::LuaState>();
        LuaBind::BindEngineTypes(state->L());
        LuaByteArray::Bind(state->L());
        VelaUI::BindUILuaTypes(state->L());
        // A script that needs no object passes null, and then no global is set. The types are
        // bound before the object is pushed.
        if (go) {
            LuaBind::Push(state->L(), go);
            lua_setglobal(state->L(), name);
        }
        return state;
    }

    // Writes a file below the test package's Resources folder, making the folders on the way. The
    // stream is a temporary, so the file is closed when the statement ends.
    void PutResource(const std::string& relative, const std::string& text) {
        const auto path = root / "package" / "Resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    PoolLoader loader;
};

TEST_F(ModelViewTest, APositionKeptBeforeTheBodyIsReplayedOnceAndALaterOneMovesAtOnce) {
    VelaModelView* view = MakeView();
    ASSERT_NE(view->camera(), nullptr);
    // The image stays transparent until a body is there, and turns opaque once the model is
    // complete.
    EXPECT_EQ(view->image()->color().a, 0.0f);
    // There is no body to move yet, so the view keeps the position and applies it on arrival.
    view->Position({1, 2, 3});
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    engine::GameObject* body = view->model()->GetBody();
    EXPECT_EQ(body->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(view->image()->color().a, 1.0f);
    EXPECT_NE(view->image()->renderTexture(), nullptr);

    view->Position({4, 5, 6});
    EXPECT_EQ(body->transform()->position(), (engine::Vector3{4, 5, 6}));
    // Not kept: the next body stays where the model puts it.
    view->moveModel();
    // The old body left with moveModel, so asking for the same id loads another one.
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    // If (4, 5, 6) had been kept like the first position, it would be replayed on this body.
    EXPECT_NE(view->model()->GetBody()->transform()->position(), (engine::Vector3{4, 5, 6}));
    view->release();
}

TEST_F(ModelViewTest, PartsBeforeTheBody) {
    VelaModelView* view = MakeView();
    view->setWing("");  // released at once: nothing pending
    EXPECT_FALSE(view->model()->GetPart(PartFlags::Wing)->isLoading);
    view->setWeaponPart("parts/sword", 1);
    EXPECT_EQ(loader.loads["parts/sword"], 0);  // kept until the body
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    // The kept request is passed on once when the body arrives.
    EXPECT_EQ(loader.loads["parts/sword"], 1);
    view->release();
}

TEST_F(ModelViewTest, MoveModelThenAPartBorrowsAgainAndQualityCarriesOver) {
    VelaModelView* view = MakeView();
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    view->moveModel();
    // Handing the model over also gives the camera back to its pool and takes the texture off the
    // image.
    EXPECT_EQ(view->camera(), nullptr);
    EXPECT_EQ(Borrowed(), 0);
    EXPECT_EQ(view->image()->renderTexture(), nullptr);
    view->setRTQuality(true);  // no camera held: applies to the next
    view->setWeaponPart("parts/sword", 1);
    // The part request alone makes the view borrow a camera. The new one takes over the quality
    // asked for in between, and the model's root moves below it.
    ASSERT_NE(view->camera(), nullptr);
    EXPECT_TRUE(view->camera()->IsHighQuality());
    EXPECT_EQ(view->model()->getRoot(), view->camera()->Root());
    EXPECT_EQ(view->image()->color().a, 0.0f);
    // The body went away with moveModel, so the sword waits again and the image stays transparent
    // until the next one is complete.
    EXPECT_EQ(loader.loads["parts/sword"], 0);
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    EXPECT_EQ(view->image()->color().a, 1.0f);
    EXPECT_EQ(loader.loads["parts/sword"], 1);
    view->release();
}

TEST_F(ModelViewTest, ReleaseRunsOnceAndCreateBorrowsOnce) {
    VelaModelView* view = MakeView();
    engine::GameObject* go = view->gameObject();
    // A second Create on the same object returns the existing view and must not take a second
    // camera.
    EXPECT_EQ(VelaModelView::Create(go), view);
    EXPECT_EQ(Borrowed(), 1);
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    VelaModelView::Destory(go);
    // The second call finds the view already released and must not give the camera back again.
    VelaModelView::Destory(go);
    EXPECT_EQ(Borrowed(), 0);
    view->setWeaponPart("parts/sword", 1);  // a released view borrows nothing
    view->setWing("");
    EXPECT_EQ(Borrowed(), 0);
    // The model and image are gone after the release, so callers have to expect null from both.
    EXPECT_EQ(view->model(), nullptr);
    EXPECT_EQ(view->image(), nullptr);
    VelaModelView::Destory(engine::GameObject::Create("plain"));  // no view: nothing
    // Create after release initialises it again.
    EXPECT_EQ(VelaModelView::Create(go), view);
    EXPECT_EQ(Borrowed(), 1);
    // Destroying the object without calling release returns the camera too, by the end of the
    // frame.
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(ModelViewTest, ACameraDestroyedFromOutsideIsBorrowedAgain) {
    VelaModelView* view = MakeView();
    // Takes the camera away while the view still holds it. The view must then report null instead
    // of the destroyed camera.
    engine::Object::Destroy(view->camera()->gameObject());
    Frames(1);
    EXPECT_EQ(view->camera(), nullptr);
    view->ResId("models/body");
    // The replacement is borrowed within the ResId call, with no frame in between, and the model's
    // root is hung below it.
    ASSERT_NE(view->camera(), nullptr);
    EXPECT_EQ(view->model()->getRoot(), view->camera()->Root());
    view->release();
}

TEST_F(ModelViewTest, DragsTurnTheLoadedBodyOnly) {
    VelaModelView* view = MakeView();
    engine::GameObject* area = view->dragArea();
    ASSERT_NE(area, nullptr);
    // With no drag child present the view makes the area itself, in the size of its own rect.
    EXPECT_EQ(area->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{300, 400}));
    Drag(area, 30);  // no body yet
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    engine::GameObject* body = view->model()->GetBody();
    // Read after the load, so the drag made before there was a body must have left no error
    // behind, while its effect on the angle is not measured.
    float yaw0 = Yaw(body);
    view->setDragEnable(false);
    Drag(area, 30);
    EXPECT_NEAR(Yaw(body), yaw0, 1e-3);
    view->setDragEnable(true);
    Drag(area, -30);
    // The body turns against the drag, one degree for each unit: a delta of -30 gives +30.
    EXPECT_NEAR(std::fmod(Yaw(body) - yaw0 + 360.0f, 360.0f), 30.0f, 1e-2);
    view->release();
    EXPECT_FALSE(area->GetComponent<VelaUI::DragEventListener>()->onDrag);
}

TEST_F(ModelViewTest, ControllerAndMaterialText) {
    VelaModelView* view = MakeView();
    // Without a body this call is dropped and not kept, and it must not fail.
    view->SetCharacterController(false);  // before the body: nothing
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    view->SetCharacterController(false);
    EXPECT_FALSE(view->model()->GetBody()->GetComponent<engine::CharacterController>()->enabled());
    // Covers the empty text, too few and too many values, values beyond 0 to 255 on both sides,
    // text that is no number, and an empty field between two commas.
    for (const char* bad : {"", "1,2,3", "1,2,3,256", "a,b,c,d", "1,2,3,4,5", "-1,2,3,4", "1,,3,4"})
        EXPECT_THROW(view->changeMaterial("UI/RoleTint", bad, "1,2,3,4"), std::invalid_argument) << bad;
    // Blanks around a number are accepted, before and after it.
    engine::Color32 c = VelaUI::ModelViewSupport::ParseColor32(" 255, 0,10 ,1");
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 10);
    EXPECT_EQ(c.a, 1);
    view->release();
}

TEST_F(ModelViewTest, SceneViewPointInitTwiceAndTeardown) {
    EXPECT_EQ(VelaSceneModelView::Create("p1", nullptr), nullptr);  // no static root
    engine::GameObject* stat = engine::GameObject::Create("SceneStatic");
    // Puts p1 two levels below the static root, so looking at direct children would not find it.
    engine::GameObject* deep = engine::GameObject::Create("mid");
    deep->transform()->SetParent(stat->transform());
    engine::GameObject* p1 = engine::GameObject::Create("p1");
    p1->transform()->SetParent(deep->transform());
    engine::GameObject* dragObj = engine::GameObject::Create("drag");
    auto* drag = dragObj->AddComponent<engine::RectTransform>();

    VelaSceneModelView* view = VelaSceneModelView::Create("p1", drag);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject(), p1);
    // No object is named p2, so one is made directly below the static root.
    VelaSceneModelView* made = VelaSceneModelView::Create("p2", nullptr);
    EXPECT_EQ(made->transform()->parent(), stat->transform());

    VelaUI::UIModel* model = view->MModel();
    // A second Create with the same point and drag area returns the same view and keeps its model.
    // It must not add a second drag handler either, which the turn below would show.
    EXPECT_EQ(VelaSceneModelView::Create("p1", drag), view);
    EXPECT_EQ(view->MModel(), model);  // kept
    int calls = 0;
    engine::Transform* given = nullptr;
    view->setMCall([&](engine::Transform* t) { given = t; });
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete(); }));
    EXPECT_EQ(given, model->ObjTrans());
    // The id is already the loaded one, so there is nothing to wait for and the callback runs
    // inside the call.
    view->SetResIDFromLua("models/body", [&] { ++calls; });
    EXPECT_EQ(calls, 1);  // current id: at once
    float yaw0 = Yaw(model->GetBody());
    Drag(dragObj, -10);
    // One handler turns the body by 10 degrees; two would turn it by 20.
    EXPECT_NEAR(std::fmod(Yaw(model->GetBody()) - yaw0 + 360.0f, 360.0f), 10.0f, 1e-2);  // once

    // The reference tests false once its object is destroyed. Still being true after p1 has gone
    // shows that the body was taken out of the hierarchy in time.
    engine::Ref<engine::GameObject> bodyRef(model->GetBody());
    engine::Object::Destroy(p1);  // without onDispose: the body goes back to its pool
    Frames(1);
    EXPECT_TRUE(bodyRef);
    EXPECT_EQ(Pool("models/body")->UsedCount(), 0);
    // The view had added this listener to the drag object itself, so it takes it away again.
    EXPECT_EQ(dragObj->GetComponent<VelaUI::DragEventListener>(), nullptr);

    made->onDispose();
    Frames(1);
    EXPECT_EQ(stat->transform()->Find("p2"), nullptr);
}

TEST_F(ModelViewTest, AMountedModelTurnsItsMountInsteadOfTheBody) {
    VelaModelView* view = MakeView();
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    view->setMountPart("parts/horse");
    // Waits for the mount to be in use; a loaded part alone would not yet change what a drag
    // turns.
    ASSERT_TRUE(RunUntil([&] { return view->model()->GetIsMount(); }));
    engine::GameObject* body = view->model()->GetBody();
    engine::GameObject* mount = view->model()->GetPart(PartFlags::Mount)->Prefab();
    // Both angles are noted, because the body must keep its own local angle while the mount takes
    // the turn.
    const float body0 = Yaw(body), mount0 = Yaw(mount);
    Drag(view->dragArea(), -20);
    EXPECT_NEAR(Turned(mount0, Yaw(mount)), 20.0f, 1e-2);
    EXPECT_NEAR(Yaw(body), body0, 1e-3);
    view->release();
}

TEST_F(ModelViewTest, TheDragHandlerIsTheViewsOwnAndLeavesTheScriptsCallbackAlone) {
    engine::GameObject* go = engine::GameObject::Create("view");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    engine::GameObject* area = engine::GameObject::Create("drag");
    area->transform()->SetParent(go->transform(), false);
    int scripted = 0;
    // Stands for a script that set its callback before the view was made.
    VelaUI::DragEventListener::Get(area)->onDrag = [&](const engine::PointerEventData&) { ++scripted; };
    VelaModelView* view = VelaModelView::Create(go);
    EXPECT_EQ(view->dragArea(), area);  // the existing child is the drag area
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    const float yaw0 = Yaw(view->model()->GetBody());
    Drag(area, -15);
    // One drag reaches both the script's callback and the view's handler.
    EXPECT_EQ(scripted, 1);
    EXPECT_NEAR(Turned(yaw0, Yaw(view->model()->GetBody())), 15.0f, 1e-2);
    auto* listener = area->GetComponent<VelaUI::DragEventListener>();
    EXPECT_EQ(listener->dragHandlerCount(), 1u);
    view->release();
    // The release withdraws the view's handler, while the listener stays on the area because it
    // was there first.
    EXPECT_EQ(listener->dragHandlerCount(), 0u);
}

TEST_F(ModelViewTest, LuaAssignsThePropertiesAndAMalformedColourIsALuaErrorThatChangesNothing) {
    engine::GameObject* go = engine::GameObject::Create("view");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto lua = Lua(go, "go");
    // Position and rotation are assigned before the body exists and are replayed on it. The bad
    // colour text raises an error that pcall catches, and reading ResId from this class yields
    // nil. The unknown shader name serves as a marker: had the failed call been kept, the arriving
    // body would log it.
    ASSERT_TRUE(lua->DoString(R"(
        view = VelaUI.VelaModelView.Create(go)
        view.Position = Vector3.New(1, 2, 3)
        view:setRotate(0, 90, 0)
        view.ResId = "models/body"
        ok, err = pcall(function() view:changeMaterial("UI/Missing", "1,2,3", "1,2,3,4") end)
        unreadable = view.ResId == nil
    )"));
    EXPECT_EQ(EvalLua<bool>(lua->L(), "ok"), false);
    EXPECT_NE(EvalLua<std::string>(lua->L(), "err").value_or("").find("is not four values 0..255"), std::string::npos);
    EXPECT_EQ(EvalLua<bool>(lua->L(), "unreadable"), true);
    VelaModelView* view = go->GetComponent<VelaModelView>();
    ASSERT_TRUE(RunUntil([&] { return view->model()->IsComplete(); }));
    engine::GameObject* body = view->model()->GetBody();
    EXPECT_EQ(body->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(Yaw(body), 90.0f, 1e-2);
    // The failed call kept nothing: the arrived body was not recoloured with its shader.
    EXPECT_FALSE(HasLog(engine::LogType::Error, "no shader named 'UI/Missing'"));
    // With valid colours and a body present the call gets as far as the shader lookup, which logs
    // the missing name and raises no Lua error.
    ASSERT_TRUE(lua->DoString(R"(view:changeMaterial("UI/Missing", "1,2,3,4", "5,6,7,8"))"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "no shader named 'UI/Missing'"));
    ASSERT_TRUE(lua->DoString(R"(view:release())"));
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(ModelViewTest, ASceneViewReleasesItsLuaFunctionsAtDispose) {
    // A root named Static is accepted as well as the SceneStatic used above.
    engine::GameObject* stat = engine::GameObject::Create("Static");
    auto lua = Lua(nullptr, "");
    // Both callbacks hold the same sentinel, and the script then drops its own reference. The
    // finaliser sets collected, so this happens only after the view has let go of both functions.
    // Releasing just one of them would leave it unset.
    ASSERT_TRUE(lua->DoString(R"(
        local function holding(s, f) return function(...) local _ = s; f(...) end end
        local sentinel = setmetatable({}, {__gc = function() collected = true end})
        sv = VelaUI.VelaSceneModelView.Create("stage", nil)
        sv.MCall = holding(sentinel, function(t) given = t.name end)
        sv:SetResIDFromLua("models/body", holding(sentinel, function() loaded = (loaded or 0) + 1 end))
        sentinel = nil
    )"));
    VelaSceneModelView* view = stat->transform()->Find("stage")->gameObject()->GetComponent<VelaSceneModelView>();
    ASSERT_TRUE(RunUntil([&] { return view->MModel()->IsComplete(); }));
    // The load callback runs once, when the body arrives.
    EXPECT_EQ(EvalLua<int>(lua->L(), "loaded"), 1);
    EXPECT_EQ(EvalLua<std::string>(lua->L(), "given"), view->MModel()->ObjTrans()->gameObject()->name());
    EXPECT_EQ(EvalLua<std::string>(lua->L(), "sv.ResId"), "models/body");
    ASSERT_TRUE(lua->DoString("collectgarbage('collect') collectgarbage('collect')"));
    // While the view lives, the collection must leave its functions alone, and MCall can still be
    // read back as a function.
    EXPECT_EQ(EvalLua<bool>(lua->L(), "collected == nil and type(sv.MCall) == 'function'"), true);
    // The functions have to be let go inside onDispose, since the check comes before the next
    // frame. The stage object itself is gone after that frame.
    ASSERT_TRUE(lua->DoString("sv:onDispose() collectgarbage('collect') collectgarbage('collect')"));
    EXPECT_EQ(EvalLua<bool>(lua->L(), "collected"), true);
    Frames(1);
    EXPECT_EQ(stat->transform()->Find("stage"), nullptr);
    EXPECT_EQ(Pool("models/body")->UsedCount(), 0);
}

TEST_F(ModelViewTest, ASceneViewMovedToAnotherDragAreaDropsTheListenerItAddedAndKeepsAFoundOne) {
    engine::GameObject::Create("Static");
    auto area = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::RectTransform>(); };
    // The first area starts without a listener, so the view adds one. The second already has one
    // with a script's callback.
    engine::RectTransform* added = area("a");
    engine::RectTransform* found = area("b");
    int scripted = 0;
    VelaUI::DragEventListener::Get(found->gameObject())->onDrag = [&](const engine::PointerEventData&) { ++scripted; };

    VelaSceneModelView* view = VelaSceneModelView::Create("p", added);
    view->ResId("models/body");
    ASSERT_TRUE(RunUntil([&] { return view->MModel()->IsComplete(); }));
    view->init(found);
    Frames(1);
    // The added listener goes when the view moves on, visible after the frame.
    EXPECT_EQ(added->gameObject()->GetComponent<VelaUI::DragEventListener>(), nullptr);
    engine::GameObject* body = view->MModel()->GetBody();
    const float yaw0 = Yaw(body);
    // On the found listener a drag now runs the script's callback and also turns the body by 5
    // degrees.
    Drag(found->gameObject(), -5);
    EXPECT_EQ(scripted, 1);
    EXPECT_NEAR(Turned(yaw0, Yaw(body)), 5.0f, 1e-2);
    // Back to no drag area: the found listener stays, with the script's callback only.
    view->init(nullptr);
    Drag(found->gameObject(), -5);
    EXPECT_EQ(scripted, 2);
    // Still 5 degrees from the start and not 10: the second drag reached the script but no longer
    // the view.
    EXPECT_NEAR(Turned(yaw0, Yaw(body)), 5.0f, 1e-2);
    EXPECT_EQ(found->gameObject()->GetComponent<VelaUI::DragEventListener>()->dragHandlerCount(), 0u);
    view->onDispose();
    Frames(1);
    EXPECT_EQ(Pool("models/body")->UsedCount(), 0);
}

TEST_F(ModelViewTest, TheImageWearsTheBuiltInMaterialsOrOnesMadeOnTheNamedShaders) {
    // The white material is packaged; of the gray one only its shader is.
    PutResource("mats/UIDetail2.mat", R"({"shader": "UI/Unlit/Detail2"})");
    // This shader has no material file beside it, so the gray material has to be made in code on
    // the shader's declared name.
    PutResource("shaders/UI/Unlit/UIDetail3.shader", R"({"name": "UI/Unlit/UIDetail3"})");
    VelaModelView* view = MakeView();
    const std::shared_ptr<engine::Material> white = view->image()->material();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->name(), "UIDetail2");
    // The name comes from the material file and the shader name from its contents.
    EXPECT_EQ(white->shaderName(), "UI/Unlit/Detail2");
    view->setGray(true);
    const std::shared_ptr<engine::Material> gray = view->image()->material();
    ASSERT_NE(gray, nullptr);
    EXPECT_NE(gray, white);
    EXPECT_EQ(gray->shaderName(), "UI/Unlit/UIDetail3");
    view->setGray(false);
    EXPECT_EQ(view->image()->material(), white);
    view->setGray(true);
    // Compares pointers, so switching to gray again must reuse the first material and not make an
    // equal one.
    EXPECT_EQ(view->image()->material(), gray);  // made once
    view->release();
    // The released view no longer gives out its image, so the component is looked up on the object
    // by name.
    EXPECT_EQ(engine::GameObject::Find("view")->GetComponent<engine::RawImage>()->material(), nullptr);
}

TEST_F(ModelViewTest, DestroyingASceneViewBeforeItsBodyArrivesWithdrawsTheLoad) {
    engine::GameObject::Create("Static");
    VelaSceneModelView* view = VelaSceneModelView::Create("p", nullptr);
    int calls = 0;
    view->setMCall([&](engine::Transform*) { ++calls; });
    view->ResId("models/body");
    // Destroyed in the same frame as the request, while the body is still on its way.
    engine::Object::Destroy(view->gameObject());
    // Leaves time for a load that was not withdrawn to finish and show itself through the callback
    // or the pool.
    Frames(10);
    EXPECT_EQ(calls, 0);
    // The pool may not exist at all if the load was withdrawn early. If it does, no body may be
    // counted as in use.
    if (VelaBundle::BasePool* pool = Pool("models/body")) EXPECT_EQ(pool->UsedCount(), 0);
}

}  // namespace
}  // namespace noxtest
