/*
 * Pointers handed out by Instance dangle after Release; the next Instance call starts again with a
 * default-built SceneConfig.
 */
#include "world/scene/SceneDataModel.h"

namespace SScene {

std::unique_ptr<SceneDataModel> SceneDataModel::instance_;

SceneDataModel* SceneDataModel::Instance() {
    if (!instance_) instance_ = std::make_unique<SceneDataModel>();
    return instance_.get();
}

void SceneDataModel::Release() { instance_.reset(); }

}  // namespace SScene
