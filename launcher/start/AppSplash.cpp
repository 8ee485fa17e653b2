/*
 * Registers the SDK agent, waits two seconds of game time and then loads the launcher scene.
 */
#include "launcher/start/AppSplash.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "sdk/SDKAgentService.h"
#include "sdk/SDKType.h"
#include "sdk/lumet/LumetSDKAgent.h"

namespace VelaLauncher {

void AppSplash::Awake() {
    // Done while the splash scene wakes, so the agent is registered before AppLauncher wakes in
    // the next scene and initialises the SDK glue.
    VelaCommon::SDKAgent::SDKAgentService::Register(VelaCommon::SDKAgent::Enum::SDKType::U8SDK,
                                                     std::make_shared<SDK::VELALUMETSDK::LumetSDKAgent>());
}

void AppSplash::Start() { StartRoutine(playLater(this)); }

engine::Routine AppSplash::playLater(AppSplash* self) {
    // The routine stops with the component, so self is alive when it resumes.
    co_await engine::WaitForSeconds{kDelay};
    self->play();
}

void AppSplash::play() {
    engine::Debug::Log("AppSplash: loading the scene '" + std::string(kLauncherScene) + "'");
    engine::SceneManager::LoadScene(kLauncherScene);
}

}  // namespace VelaLauncher
