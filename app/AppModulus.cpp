// The modules that are not built yet join at the marked places, in the order shown.
#include "app/AppModulus.h"

#include <memory>

#include "app/AppSteps.h"
#include "entities/navigation/NaviHandler.h"
#include "net/AppNet.h"
#include "platform/engine/scene/GameObject.h"

std::unique_ptr<AppModulus> AppModulus::instance_;

void AppModulus::initilize() {
    if (instance_) return;
    instance_.reset(new AppModulus());
    // UI resource service: UIExtend.initilize joins here.
    NaviHandler::initilize();
    AppSteps::Mark("NaviHandler.initilize");
    AppNet::initilize();
    AppSteps::Mark("AppNet.initilize");
    // Audio: AppAudioWidget.initilize joins here.
}

void AppModulus::Release() {
    if (!instance_) return;
    instance_->Dispose();
    instance_.reset();
}

void AppModulus::Dispose() {
    NaviHandler::Release();
    AppSteps::Mark("NaviHandler.Release");
    AppNet::Release();
    AppSteps::Mark("AppNet.Release");
    // Audio: AppAudioWidget.Release, then AppAudioListenerWidget.Release join here.
    // Effects: EffectMgr.Release joins here.
    // Role registries: RolesBasePool.RemoveAll on EntityMgr's, then on StaticEntityMgr's.
    // Cameras: PlayerCameraWidget.Release, NpcCameraWidget.ReleaseRes, ShadowWidget.Release.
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
