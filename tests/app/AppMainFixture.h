#pragma once
// The game side before the hand-over: the core configuration and the application and platform
// configurations packaged, the loading progress recorded, and helpers that place the script
// archive and hand over to AppMain.
#include <string>
#include <vector>

#include "app/AppMain.h"
#include "app/AppTypes.h"
#include "app/NoxGameLaucher.h"
#include "core/events/LoadingCmd.h"
#include "luaapi/LuaMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/NoxFSFileWriter.h"
#include "support/BundleFiles.h"
#include "support/GameSideFixture.h"

namespace noxtest {

class AppMainFixture : public GameSideTest {
protected:
    struct Progress {
        int32_t value;
        std::string text;
    };
    void SetUp() override {
        GameSideTest::SetUp();
        AppTypes::RegisterAll();
        // The packaged core configuration, and the main script that records its commands.
        WriteResource("Cfg/CoreCfg.json", kCoreCfgJson);
        WriteResource("config/app.json", R"({"clientVersion":"1.0.0"})");
        WriteResource("config/platform_demo.json", R"({"channel":"7"})");
        PlaceManifest();
        AppEventDispatcher::Initilize();  // for the listener below; AppMain keeps it
        AppEventDispatcher::Instance()->AddListener(
            LoadingCmd::Loading_Progress, TriggerEventHandler([this](const VelaEvent::TriggerEventArgs& e) {
                progress.push_back({e.GetData<int32_t>(0).value_or(-1), e.GetData<std::string>(1).value_or("?")});
            }));
    }
    // The bundle manifest "res.mainfest" in the package's streaming assets, listing one bundle.
    void PlaceManifest() { WriteManifest(root / "package" / "assets", {{"prefabs/none", {}}}); }
    // The script archive, holding the main script, in place: the first-run check passes at
    // once and the main script comes out of the archive.
    void PlaceScripts() {
        AppSetting::initilize();
        const std::string source = (root / "src").string();
        WriteFile(source + "/main.lua", kRecordingMain);
        auto writer = NoxFS::NoxFSFileWriter::GetWriter(VelaUtils::PathText::Join(AppPath::ScriptPath, "scripts.pkg"));
        ASSERT_TRUE(writer && writer->WriteFiles(source, {source + "/main.lua"}));
        writer->Dispose();
        AppSetting::Release();
        steps.clear();
    }
    AppMain* HandOver() {
        NoxGameLaucher::Run(engine::GameObject::Create("_App"), nullptr);
        return AppMain::Instance();
    }
    // Frames until the Lua host has started (the tables load over a few frames), at most 20.
    void RunToLua() {
        for (int i = 0; i < 20 && !LuaMgr::Instance(); ++i) Frames(1);
    }
    std::vector<Progress> progress;
};

}  // namespace noxtest
