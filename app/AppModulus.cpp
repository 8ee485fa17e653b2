// The game modules, started in the order shown.
#include "app/AppModulus.h"

#include <memory>

#include "app/AppSteps.h"
#include "core/scene/GameTagLayers.h"
#include "entities/Role.h"
#include "entities/move/SyncHelper.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RolePathAgent.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "net/AppNet.h"
#include "net/FrameCheckConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/billboard/BillboardFactroy.h"
#include "presentation/billboard/BillboardSprites.h"
#include "presentation/camera/IPlayerCamera.h"
#include "presentation/parts/RoleParts.h"
#include "presentation/effects/EffectMgr.h"
#include "luaapi/AppUIExtend.h"
#include "resources/audio/AppAudioListenerWidget.h"
#include "resources/audio/AppAudioWidget.h"
#include "resources/uires/UIExtend.h"
#include "ui/UIAltasMgr.h"
#include "ui/UIRenderTextureCameraPool.h"
#include "ui/UISupport.h"
#include "world/camera/NpcCameraWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/scene/SceneAssetHelper.h"
#include "world/camera/PlayerCameraBridge.h"
#include "world/camera/PlayerCameraWidget.h"

std::unique_ptr<AppModulus> AppModulus::instance_;

void AppModulus::initilize() {
    if (instance_) return;
    instance_.reset(new AppModulus());
    // Roles get their head-top billboards; role presentation reaches the camera through here.
    BillboardFactroy::Install();
    // The billboard parts take their pictures from the atlas sprite service above them.
    BillboardSprites::Register({[](const std::string& name, const BillboardSpriteCallback& cb) { VelaUI::UIAltasMgr::LoadSprite(name, cb); },
                                [](const std::string& name, const BillboardSpriteCallback& cb) { VelaUI::UIAltasMgr::UnLoadSprite(name, cb); },
                                [](const std::shared_ptr<engine::Sprite>& sprite) { VelaUI::UIAltasMgr::ReleaseSprite(sprite); }});
    // Role presentation and the role states reach the player camera through its bridge.
    PlayerCameraBridge::Install();
    // Part entities make their weapon, wing, mount and companion parts from these classes.
    RoleParts::Install();
    // The UI resource service registers with the UI library, which sits above it.
    VelaCommon::UI::UIExtend::SetRegistrar([](auto* localization, auto* link, const std::string& atlasConfFile, auto* loader) {
        VelaUI::UISupport::initilize(localization, link, atlasConfFile, loader);
    });
    // The resource service's minute sweep first drops the model cameras nobody borrows.
    VelaUI::UIRenderTextureCameraPool::Install();
    VelaCommon::UI::UIExtend::initilize();
    AppSteps::Mark("UIExtend.initilize");
    NaviHandler::initilize();
    AppSteps::Mark("NaviHandler.initilize");
    // Roles ask for paths on the map being shown, and the main player's dodge ends report its
    // position through the position sync.
    RolePathAgent::Install([] { return SceneAssetHelper::Instance()->sceneName(); });
    Role::SetPositionSender([](Role& role) { SyncHelper::SendSyncPosition(role.GetID(), role.Position()); });
    AppNet::initilize();
    AppSteps::Mark("AppNet.initilize");
    LoadFrameCheck();
    AppAudioWidget::initilize();
    AppSteps::Mark("AppAudioWidget.initilize");
}

void AppModulus::LoadFrameCheck() {
    AppNet* net = AppNet::Instance();
    if (!net) return;
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load(kFrameCheckResource);
    if (!text) {
        engine::Debug::Log(std::string("AppModulus: no ") + kFrameCheckResource +
                           "; the frame check constants keep their defaults");
        return;
    }
    std::string error;
    auto config = VelaNet::FrameCheckConfig::FromJson(text->text(), &error);
    if (!config) {
        engine::Debug::LogError(std::string("AppModulus: ") + kFrameCheckResource + " refused (" + error +
                                "); the frame check constants keep their defaults");
        return;
    }
    net->SetCheckConfig(*config);
}

void AppModulus::Release() {
    if (!instance_) return;
    instance_->Dispose();
    instance_.reset();
}

void AppModulus::Dispose() {
    AppUIExtend::Release();
    AppSteps::Mark("AppUIExtend.Release");
    NaviHandler::Release();
    AppSteps::Mark("NaviHandler.Release");
    RolePathAgent::Install(nullptr);
    Role::SetPositionSender(nullptr);
    AppNet::Release();
    AppSteps::Mark("AppNet.Release");
    AppAudioWidget::Release();
    AppSteps::Mark("AppAudioWidget.Release");
    AppAudioListenerWidget::Release();
    AppSteps::Mark("AppAudioListenerWidget.Release");
    EffectMgr::Release();
    AppSteps::Mark("EffectMgr.Release");
    EntityMgr::Roles().RemoveAll();
    AppSteps::Mark("EntityMgr.Roles.RemoveAll");
    StaticEntityMgr::Roles().RemoveAll();
    AppSteps::Mark("StaticEntityMgr.Roles.RemoveAll");
    PlayerCameraWidget::Release();
    PlayerCameraBridge::Uninstall();
    RoleParts::Uninstall();
    AppSteps::Mark("PlayerCameraWidget.Release");
    NpcCameraWidget::ReleaseRes();
    AppSteps::Mark("NpcCameraWidget.ReleaseRes");
    ShadowWidget::Release();
    AppSteps::Mark("ShadowWidget.Release");
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas(Clone)")) {
        engine::Object::Destroy(canvas);
        AppSteps::Mark("Canvas(Clone) destroyed");
    }
}

void AppModulus::OnAppResume() {
    if (instance_) AppNet::OnAppResume();
}

void AppModulus::OnAppPause() {
    if (instance_ && AppNet::Instance()) AppNet::OnAppPause();
}
