#pragma once
// A story cut-scene's world: the pool service with roles (EntityTest), the demo's cut-scene
// camera template in the package's resources, the demo's camera path 1 under the script root,
// a main camera "MainCamera" on a 1920 x 1080 screen, and two preloadable prefabs
// ("Prefabs/CG/Tree", "Prefabs/CG/Rock"). Everything the cut-scene services keep is dropped
// after each test.
#include <filesystem>
#include <fstream>
#include <string>

#include "entities/EntityFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/CutSceneSupport.h"
#include "world/camera/ShadowWidget.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace noxtest {

class CutSceneTest : public EntityTest {
protected:
    void AddResources(Rows&, Rows&) override {
        Bundle("prefabs/cg/tree", {{"children", {{{"name", "trunk"}}}}});
        Bundle("prefabs/cg/rock");
    }
    void SetUp() override {
        EntityTest::SetUp();
        SetUpCutScene(root);
        PathFile(1, ReadSource("demo/scripts/data/camerapath/1.xml"));
        engine::Screen::SetResolution(1920, 1080, true);
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        main = object->AddComponent<engine::Camera>();
        main->fieldOfView = 50;
    }
    void TearDown() override {
        TearDownCutScene();
        EntityTest::TearDown();
    }

    // Writes the camera-path file of id under the script root.
    void PathFile(int32_t id, const std::string& text) {
        const auto file = root / "scripts" / CGPreloadHelper::CameraPathFile(id);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void RemovePathFile(int32_t id) { std::filesystem::remove(root / "scripts" / CGPreloadHelper::CameraPathFile(id)); }
    // The demo path with one text replaced.
    static std::string DemoPathWith(const std::string& from, const std::string& to) {
        std::string text = ReadSource("demo/scripts/data/camerapath/1.xml");
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    static StoryCGPoolMgr& Pool() { return *StoryCGPoolMgr::Instance(); }
    static engine::GameObject* PathObject(int32_t id) {
        auto it = Pool().CPS.find(id);
        return it == Pool().CPS.end() ? nullptr : it->second.get();
    }
    // A shadow following a fresh object, started (Instance set).
    ShadowWidget* MakeShadow() {
        engine::GameObject* target = engine::GameObject::Create("shadow_target");
        ShadowWidget::CreateShadow(target->transform(), {-7, 10, -2}, 0);
        Frames(1);
        ShadowWidget* shadow = ShadowWidget::Instance();
        if (shadow) {
            shadow->SetShadowCullingMask(kShadowOnMask);
            shadow->SetUnanbleShadowCullingMask(kShadowOffMask);
        }
        return shadow;
    }
    // Whether the shadow camera draws the "on" layers (Enable(true)) rather than the "off" ones.
    static bool ShadowOn(ShadowWidget* shadow) { return shadow->shadowCamera()->cullingMask == kShadowOnMask; }

    static constexpr int32_t kShadowOnMask = 0x60;
    static constexpr int32_t kShadowOffMask = 0x1000;

    engine::Camera* main = nullptr;
};

}  // namespace noxtest
