#pragma once
// What every story cut-scene test needs beside its own world: the demo's cut-scene camera
// template in the test package's resources and the script root under the test folder, and
// afterwards every cut-scene service dropped (the shadow hook, the preload queue, the pool
// tables, the shadow).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/config/AppPath.h"
#include "world/camera/ShadowWidget.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace noxtest {

// A file of the source tree, as text ("" when missing).
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(NOX_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void SetUpCutScene(const std::filesystem::path& root) {
    const auto prefabs = root / "package" / "Resources" / "prefab";
    std::filesystem::create_directories(prefabs);
    std::ofstream(prefabs / "StoryCamera.prefab") << ReadSource("demo/Resources/prefab/StoryCamera.prefab");
    AppPath::ScriptPath = (root / "scripts").string();
}

inline void TearDownCutScene() {
    StoryCGPoolMgr::SetShadowHook(nullptr);
    CGPreloadHelper::Release();
    StoryCGPoolMgr::Release();
    ShadowWidget::Release();
    AppPath::ScriptPath.clear();
}

}  // namespace noxtest
