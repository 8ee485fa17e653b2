#include "app/NoxGameLaucher.h"

#include "app/AppMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"

namespace {
// The one UI plug-in factory, until the UI framework holds it (VelaUI.UIPluginFactory).
std::shared_ptr<VelaUI::UIPluginFactory> gFactory;
}  // namespace

void NoxGameLaucher::Run(engine::GameObject* object, std::shared_ptr<VelaUI::UIPluginFactory> factory) {
    gFactory = std::move(factory);
    if (AppMain::Instance()) return;
    if (object && !object->IsDestroyed()) object->AddComponent<AppMain>();
}

void NoxGameLaucher::Restart() {
    if (AppMain::Instance()) engine::Application::Quit();
}

const std::shared_ptr<VelaUI::UIPluginFactory>& NoxGameLaucher::UIFactory() { return gFactory; }

void NoxGameLaucher::Bind(lua_State* L) { LuaBind::Facade(L, "NoxGameLaucher").Function("Restart", &NoxGameLaucher::Restart); }
