// A UI model over the packaged demo: the demo's UI role body with a staff, a wing and a mount
// from the demo bundles, through the game's UI resource service and the real pools.
#include <gtest/gtest.h>

#include <filesystem>

#include "../resources/pools/PoolFixture.h"
#include "core/config/AppPath.h"
#include "net/HttpLoader.h"
#include "platform/engine/animation/Animator.h"
#include "resources/uires/UIExtend.h"
#include "ui/UISupport.h"
#include "ui/model/UIModel.h"
#include "ui/model/UIMountPart.h"
#include "ui/model/UIWeaponPart.h"
#include "ui/model/WeaponTypeUIEnum.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;
using VelaCommon::UI::UIExtend;
using VelaUI::PartFlags;

// Builds a complete UI model from the packaged demo bundles, mounts it, then destroys it and
// checks that the pools got everything back. The pool manager has to start first, then the UI
// resource service, then UISupport, which is handed that service; only then can a model load.
// Loading takes frames, so each stage is waited for with RunUntil before its result is read.
class DemoUIModelTest : public PoolTest {
protected:
    void TearDown() override {
        // UISupport was given the service, so it lets go before the service is reset. The base
        // fixture goes last.
        VelaUI::UISupport::Release();
        UIExtend::ResetForTests();
        VelaNet::HttpLoader::Dispose();
        AppPath::RootPath.clear();
        PoolTest::TearDown();
    }
    // Tests the condition before the first frame and once more on return, so the condition must
    // have no side effects. A false result means the frame limit ran out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 60) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
};

TEST_F(DemoUIModelTest, TheDemoRoleRidesWithAStaffAndAWingAndGivesAllBack) {
    const fs::path assets = fs::path(NOX_BINARY_DIR) / "package" / "assets";
    ASSERT_TRUE(fs::exists(assets / "res.mainfest")) << "the demo_package target lays out " << assets;
    bool started = false;
    VelaBundle::PoolMgr::initilizeAsyc(assets.string(), "res", [&](bool ok) { started = ok; });
    // Checked straight after the call, so the callback must already have run by then.
    ASSERT_TRUE(started);
    AppPath::RootPath = (root / "data" / "web").string() + "/";
    UIExtend::initilize();
    UIExtend* service = UIExtend::instance();
    VelaUI::UISupport::initilize(service, service, "", service);

    engine::Transform* stage = engine::GameObject::Create("ui_model_stage")->transform();
    int completions = 0;
    // The callback refers to the local counter, which is declared first and so outlives the model.
    auto model = std::make_shared<VelaUI::UIModel>(stage, [&] { ++completions; });
    model->ResId("prefabs/role/role_ui_1001");
    model->ChangePart(PartFlags::Weapon, "prefabs/parts/weapon_staff", VelaUI::WeaponTypeUIEnum::staff);
    model->ChangePart(PartFlags::Wing, "prefabs/parts/wing_1001", 0);
    // The parts are waited for separately, as the model's own completion is not taken to cover
    // them.
    ASSERT_TRUE(RunUntil([&] {
        return model->IsComplete() && model->GetPart(PartFlags::Weapon)->IsComplete() &&
               model->GetPart(PartFlags::Wing)->IsComplete();
    }));
    // Body, weapon and wing all loaded, yet the callback came once.
    EXPECT_EQ(completions, 1);
    engine::GameObject* body = model->GetBody();
    ASSERT_NE(model->animator(), nullptr);
    // The staff type selects the second idle, which the animator sees as a speed of 2.
    EXPECT_TRUE(model->WeaponPartEntity()->IsIdle2());
    EXPECT_FLOAT_EQ(model->animator()->GetFloat("speed"), 2);
    EXPECT_EQ(model->GetPart(PartFlags::Weapon)->Prefab()->transform()->parent()->gameObject()->name(), "weapon");
    EXPECT_EQ(model->GetPart(PartFlags::Wing)->Prefab()->transform()->parent()->gameObject()->name(), "hest");

    // Set before the mount is requested; the animator's action value is checked once the model is
    // riding.
    model->setMountSitStyle("action", 2030);  // the sitting pose
    model->ChangePart(PartFlags::Mount, "prefabs/parts/mount_horse", 0);
    ASSERT_TRUE(RunUntil([&] { return model->GetIsMount(); }));
    // body was fetched before mounting, so this shows the same object being moved under the
    // saddle, not a new one.
    EXPECT_EQ(body->transform()->parent()->gameObject()->name(), "saddle");
    EXPECT_FLOAT_EQ(model->animator()->GetFloat("action"), 2030);
    model->playMountMotion("jump");
    EXPECT_TRUE(model->MountPartEntity()->MountAnimator()->GetBool("jump"));
    Frames(30);  // the clips play on; their events find receivers

    model->Destroy();
    Frames(2);
    for (const char* path : {"prefabs/role/role_ui_1001", "prefabs/parts/weapon_staff", "prefabs/parts/wing_1001",
                             "prefabs/parts/mount_horse"}) {
        ASSERT_NE(Pool(path), nullptr) << path;
        // None in use and one idle means each instance went back to its pool and was kept there
        // for reuse.
        EXPECT_EQ(Pool(path)->UsedCount(), 0) << path;
        EXPECT_EQ(Pool(path)->IdleCount(), 1u) << path;
    }
    for (const auto& e : log) EXPECT_NE(e.type, engine::LogType::Error) << e.message;
}

}  // namespace
}  // namespace noxtest
