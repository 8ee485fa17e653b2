// The image controls: VelaImage (requests before init, the latest request wins, hidden while
// loading, native size after the load, alpha, colour, dispose), VelaFrame (frames on the
// frame clock, bad indices), VelaLoadImage (a picture from the streaming assets, paths that
// leave them, failures, dispose) and VelaCircleImage (its material).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImageFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/Stack.h"
#include "support/LuaEval.h"
#include "support/PictureBytes.h"
#include "ui/UILuaTypes.h"
#include "ui/VelaCircleImage.h"
#include "ui/VelaFrame.h"
#include "ui/VelaImage.h"
#include "ui/VelaLoadImage.h"

namespace noxtest {
namespace {

using VelaUI::VelaImage;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Puts each control on an object with an Image and checks what the Image shows while a picture is
// asked for, answered, replaced or given up. The VelaImage tests start the atlas service on the
// scripted loader, so a request stays open until Answer is called and the test picks the order of
// the answers. VelaLoadImage reads real files below the test's root folder instead and needs
// frames to finish. The VelaFrame and VelaCircleImage tests run without the service. The last test
// drives a VelaImage from Lua.
class ImageControlsTest : public ImageServiceTest {
protected:
    engine::GameObject* ImageObject(const std::string& name = "img") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        return go;
    }
};

TEST_F(ImageControlsTest, ARequestBeforeInitIsMadeAtInitAndTheImageIsHiddenUntilItsAnswer) {
    StartService();
    engine::GameObject* go = ImageObject();
    VelaImage* control = go->AddComponent<VelaImage>();  // not initialised yet
    // The id is stored as "Icon_2" in the configuration, so it is matched without regard to case;
    // its sprite is coin.
    control->setImageByName("icon_2");
    EXPECT_TRUE(loader.requests.empty());
    // init() makes the request that was held back; with Create no separate call is needed.
    control->init();
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].name, "coin");
    engine::Image* image = go->GetComponent<engine::Image>();
    EXPECT_FALSE(image->enabled());
    control->SetNativeSize();  // recorded until the sprite is there
    EXPECT_FALSE(control->isLoadOver());
    SpritePtr coin = loader.Answer(0);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), coin);
    EXPECT_EQ(control->spName(), "coin");
    // The answered sprite is 32 by 16, and the size asked for earlier is applied when it arrives.
    EXPECT_FLOAT_EQ(go->GetComponent<engine::RectTransform>()->rect().width, 32);
}

TEST_F(ImageControlsTest, AnImageThatAskedForAThenBShowsBWhateverOrderTheAnswersCome) {
    StartService();
    engine::GameObject* go = ImageObject();
    VelaImage* control = VelaImage::Create(go);
    control->setImageByName("icon_1");
    control->setImageByName("icon_2");
    ASSERT_EQ(loader.requests.size(), 2u);
    // Answers come in reverse: the newer request is served first, and the older one must then
    // change nothing.
    SpritePtr coin = loader.Answer(1);
    loader.Answer(0);  // the late answer for A is not shown
    engine::Image* image = go->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), coin);
    EXPECT_EQ(control->spName(), "coin");
    EXPECT_TRUE(image->enabled());

    // A then a web picture: the late atlas answer is dropped as well.
    control->setImageByName("icon_1");
    // The callback receives the height of the picture, 16 for a scripted sprite.
    control->setImageByWeb("http://h/face.png", [&](int32_t h) { EXPECT_EQ(h, 16); });
    ASSERT_EQ(loader.requests.size(), 4u);
    control->SetNativeSize();
    SpritePtr face = loader.Answer(3);
    // Atlas and web requests share one order: the older gem arrives last and must not replace the
    // face.
    loader.Answer(2);
    EXPECT_EQ(image->sprite(), face);
}

TEST_F(ImageControlsTest, AWebPictureRequestedBeforeInitIsReplayedAndDisposeStopsRequests) {
    StartService();
    engine::GameObject* go = ImageObject();
    VelaImage* control = go->AddComponent<VelaImage>();
    int told = 0;
    // Both calls come before init() and must survive until it runs.
    control->SetNativeSize();
    control->setImageByWeb("http://h/a.png", [&](int32_t h) { told = h; });
    EXPECT_TRUE(loader.requests.empty());
    control->init();
    ASSERT_EQ(loader.requests.size(), 1u);
    loader.Answer(0);
    EXPECT_EQ(told, 16);

    control->Dispose();
    // A web picture is given back by its address, not by a sprite name.
    EXPECT_EQ(loader.calls.back(), "delete http://h/a.png");
    control->setImageByName("icon_1");
    control->setImageByWeb("http://h/b.png");
    // The count stays at the one request made before Dispose.
    EXPECT_EQ(loader.requests.size(), 1u);
}

TEST_F(ImageControlsTest, DestroyingTheControlWithdrawsItsRequestAndGivesItsSpriteBack) {
    StartService();
    engine::GameObject* shown = ImageObject("shown");
    VelaImage* a = VelaImage::Create(shown);
    a->setImageByName("icon_1");
    loader.Answer(0);
    engine::GameObject* waiting = ImageObject("waiting");
    // This request is left open, so the two objects are destroyed in different states: one with
    // its sprite, one still waiting.
    VelaImage::Create(waiting)->setImageByName("icon_2");
    engine::Object::Destroy(shown);
    engine::Object::Destroy(waiting);
    Frames(1);
    // Each control first removes its cache entry, then releases by name: the one that got its
    // sprite uses the sprite name gem, the waiting one the id it asked for, icon_2.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"uncache ui/icons/gem", "release name gem", "uncache ui/icons/coin",
                                                      "release name icon_2"}));
    EXPECT_EQ(VelaUI::UIAltasMgr::Instance()->PendingTasks(), 0u);  // the waiting request went with it
    loader.Answer(1);  // answered after the control is gone: given back, nobody called
    EXPECT_EQ(loader.calls.back(), "release coin");
}

TEST_F(ImageControlsTest, SetColorTakesFourBytesAndRefusesAnythingElse) {
    StartService();
    engine::GameObject* go = ImageObject();
    VelaImage* control = VelaImage::Create(go);
    auto material = std::make_shared<engine::Material>("UI/Default");
    // setColor writes to this material's _Color, so the test keeps the pointer to read it back.
    go->GetComponent<engine::Image>()->SetMaterial(material);
    // A blank before a number is accepted, and bytes become fractions: 51 / 255 = 0.2.
    EXPECT_TRUE(control->setColor("255, 0,51,255", false));
    EXPECT_FLOAT_EQ(material->GetColor("_Color").b, 0.2f);
    EXPECT_EQ(control->tintColor().r, 255);
    // In turn: empty, too few, too many, not numbers, above 255, below 0, an empty part and a
    // fraction. A refused text must leave both the material and the tint from the good call above.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "256,0,0,0", "-1,0,0,0", "1,,2,3", "1.5,2,3,4"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(control->setColor(bad, false));
        EXPECT_FLOAT_EQ(material->GetColor("_Color").b, 0.2f);
        EXPECT_EQ(control->tintColor().r, 255);
    }
    EXPECT_TRUE(HasLog(engine::LogType::Error, "VelaImage.setColor"));

    // HideEffect takes the material off and puts it back.
    control->HideEffect(true);
    EXPECT_EQ(go->GetComponent<engine::Image>()->material(), nullptr);
    control->HideEffect(false);
    // The same material object returns, not a copy, so its colour is kept.
    EXPECT_EQ(go->GetComponent<engine::Image>()->material(), material);

    control->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(control->color().a, 0.25f);
}

TEST_F(ImageControlsTest, AFramePlaysItsImagesOnTheFrameClockAndIgnoresBadIndices) {
    engine::GameObject* go = ImageObject("frames");
    auto s0 = std::make_shared<engine::Sprite>("f0", engine::Rect{0, 0, 10, 10});
    auto s1 = std::make_shared<engine::Sprite>("f1", engine::Rect{0, 0, 20, 10});
    go->GetComponent<engine::Image>()->SetSprite(s0);
    engine::GameObject* child = ImageObject("f1");
    // The child must be in place before the VelaFrame is added, because its sprite is collected
    // then and the child is hidden.
    child->transform()->SetParent(go->transform(), false);
    child->GetComponent<engine::Image>()->SetSprite(s1);
    auto* frame = go->AddComponent<VelaUI::VelaFrame>();
    EXPECT_FALSE(child->activeSelf());
    // The object's own sprite is frame 0 and the child's is frame 1, so -1 and 2 lie just outside.
    EXPECT_EQ(frame->FrameCount(), 2);
    EXPECT_EQ(frame->Play(-1), 0);
    EXPECT_EQ(frame->Play(2), 0);
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), s0);
    frame->fSep = 0.05f;
    Frames(3);  // 0.1 s: past one frame gap
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite(), s1);
    // The width follows the frame being shown: 20 for f1, against 10 for f0.
    EXPECT_FLOAT_EQ(frame->showerWidth(), 20);

    engine::GameObject* empty = engine::GameObject::Create("empty");
    auto* none = empty->AddComponent<VelaUI::VelaFrame>();
    EXPECT_EQ(none->FrameCount(), 0);
    EXPECT_EQ(none->Play(0), 0);
    Frames(3);  // nothing to play, nothing breaks
    EXPECT_EQ(none->showerWidth(), 0);
}

TEST_F(ImageControlsTest, ALoadImageShowsAPictureFromTheStreamingAssetsOnce) {
    const auto png = PngBytes(6, 4);
    std::filesystem::create_directories(root / "package" / "assets" / "pics");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load starts.
    std::ofstream(root / "package" / "assets" / "pics" / "logo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    engine::GameObject* go = ImageObject();
    auto* control = VelaUI::VelaLoadImage::Create(go);
    engine::Image* image = go->GetComponent<engine::Image>();
    EXPECT_FALSE(image->enabled());
    std::vector<SpritePtr> got;
    control->loadPath("pics/logo.png", [&](SpritePtr s) { got.push_back(s); });
    // Only the first path counts; this callback must never run, which is why one result is
    // expected below.
    control->loadPath("pics/other.png", [&](SpritePtr s) { got.push_back(s); });  // one load per life
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->texture()->width(), 6);
    EXPECT_FLOAT_EQ(got[0]->pivot().x, 0.5f);
    EXPECT_EQ(image->sprite(), got[0]);
    EXPECT_TRUE(image->enabled());

    control->Dispose();
    // got still holds the sprite, so the object can be asked whether Dispose destroyed it.
    EXPECT_TRUE(got[0]->IsDestroyed());
    EXPECT_TRUE(got[0]->texture()->IsDestroyed());
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ImageControlsTest, ALoadImageThatCannotLoadCallsBackWithNone) {
    std::filesystem::create_directories(root / "package" / "assets");
    std::ofstream(root / "package" / "assets" / "bad.png") << "not a picture";
    std::ofstream(root / "secret.png") << "outside";
    for (const char* path : {"missing.png", "bad.png", "../secret.png", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        // A control loads once per life, so each path gets a new object.
        engine::GameObject* go = ImageObject();
        auto* control = VelaUI::VelaLoadImage::Create(go);
        int calls = 0;
        // Starts as a real sprite, so the null checked below can only have come from the callback.
        SpritePtr got = std::make_shared<engine::Sprite>("x");
        control->loadPath(path, [&](SpritePtr s) {
            ++calls;
            got = s;
        });
        Frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, nullptr);
        EXPECT_FALSE(go->GetComponent<engine::Image>()->enabled());
    }
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "VelaLoadImage"));

    // Disposed while loading: no callback.
    engine::GameObject* go = ImageObject();
    auto* control = VelaUI::VelaLoadImage::Create(go);
    int calls = 0;
    control->loadPath("missing.png", [&](SpritePtr) { ++calls; });
    control->Dispose();
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ImageControlsTest, ACircleImageWorksOnItsOwnCopyOfTheMaterial) {
    engine::GameObject* go = ImageObject();
    auto* circle = VelaUI::VelaCircleImage::Create(go);
    // Set before the first use, since setCullRadius already looks the material up.
    circle->matPath = "mats/none";
    circle->setCullRadius(3);  // no such material: logged, no material set
    EXPECT_EQ(go->GetComponent<engine::Image>()->material(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "mats/none"));
    circle->setRadius(40);
    circle->drawCircle();
    EXPECT_FLOAT_EQ(go->GetComponent<engine::RectTransform>()->sizeDelta().x, 40);
    circle->setOrgPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2);
    circle->Dispose();
    circle->setRadius(5);  // without the image: nothing
    // The ignored 5 leaves the earlier 40.
    EXPECT_FLOAT_EQ(circle->radius(), 40);
}

TEST_F(ImageControlsTest, LuaDrivesAnImageControlThroughItsListedMembers) {
    StartService();
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    engine::GameObject* go = ImageObject();
    LuaBind::Push(state.L(), go);
    lua_setglobal(state.L(), "go");
    ASSERT_TRUE(state.DoString(R"(
        img = VelaUI.VelaImage.Create(go)
        img:SetNativeSize()
        img:setImageByWeb("http://h/a.png", function(h) told = h end)
        good = img:setColor("1,2,3,4")
        bad = img:setColor("1,2")
        img.fillAmount = 0.5
    )"));
    ASSERT_EQ(loader.requests.size(), 1u);
    // Runs the Lua function that the control kept as its callback; it stores the height in told.
    loader.Answer(0);
    EXPECT_EQ(EvalLua<int>(state.L(), "told"), 16);
    EXPECT_EQ(EvalLua<bool>(state.L(), "good"), true);
    // A bad colour comes back to Lua as false, not as an error that would stop the script.
    EXPECT_EQ(EvalLua<bool>(state.L(), "bad"), false);
    EXPECT_EQ(EvalLua<bool>(state.L(), "img.IsSetNativeSize"), true);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace noxtest
