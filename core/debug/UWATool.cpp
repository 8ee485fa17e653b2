/*
 * Creates and destroys the profiler's scene object, with instance_ marking that start-up was
 * attempted.
 */
#include "core/debug/UWATool.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

void UWATool::initilize(bool isUWA) {
    if (!isUWA || instance_) return;
    // Set before the template loads, so after a failed load further calls do nothing until Release
    // clears it.
    instance_ = std::make_unique<UWATool>();
    auto prefab = engine::Resources::Load<engine::Prefab>(TemplateName);
    if (!prefab) {
        engine::Debug::LogError("obj UWA_Android is null");
        return;
    }
    engine::GameObject* object = engine::Instantiate(*prefab);
    if (!object) return;
    engine::DontDestroyOnLoad(object);
    instance_->mObj_ = object;
}

void UWATool::Release() {
    // The object is destroyed first, while the instance still holds the reference to it.
    if (instance_)
        if (engine::GameObject* object = instance_->mObj_.get()) engine::Object::Destroy(object);
    instance_.reset();
}
