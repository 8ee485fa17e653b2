/*
 * Keeps the launcher's plug-in factory in a file-level pointer and puts AppMain on the launcher's
 * object, with AppMain's existence as the only sign that the game side is running.
 */
#include "app/NoxGameLaucher.h"

#include "app/AppMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "resources/maps/UIPluginFactory.h"

namespace {
// The factory the launcher handed over.
VelaCommon::UI::Interface::IUIPluginFactory* gFactory = nullptr;
}  // namespace

void NoxGameLaucher::Run(engine::GameObject* object, VelaCommon::UI::Interface::IUIPluginFactory* factory) {
    gFactory = factory;
    // Comes before the AppMain check, so a repeated Run still replaces the factory.
    VelaUI::UIPluginFactory::Register(gFactory);
    if (AppMain::Instance()) return;
    if (object && !object->IsDestroyed()) object->AddComponent<AppMain>();
}

void NoxGameLaucher::Restart() {
    if (AppMain::Instance()) engine::Application::Quit();
}

VelaCommon::UI::Interface::IUIPluginFactory* NoxGameLaucher::UIFactory() { return gFactory; }

void NoxGameLaucher::Bind(lua_State* L) { LuaBind::Facade(L, "NoxGameLaucher").Function("Restart", &NoxGameLaucher::Restart); }
