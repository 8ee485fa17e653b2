#pragma once
// The map tools' scene description: one SceneConfig, made on first use. Release drops it.
// Main thread.
#include <memory>

#include "world/scene/SceneConfig.h"

namespace SScene {

class SceneDataModel {
public:
    NOX_TYPE(SceneDataModel)
    SceneConfig sceneInfo;

    static SceneDataModel* Instance();
    static void Release();

private:
    static std::unique_ptr<SceneDataModel> instance_;
};

}  // namespace SScene

NOX_DESCRIBE(SScene::SceneDataModel) {
    t.Field("sceneInfo", &SScene::SceneDataModel::sceneInfo);
}
