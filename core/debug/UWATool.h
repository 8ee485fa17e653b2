#pragma once
// Loads the outside performance profiler when the configuration asks for it: the object
// template "UWA_Android" of the packaged resources is instantiated and kept across scene loads;
// its own components start the profiler. Release destroys that object. Main thread.
#include <memory>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"

class UWATool {
public:
    static inline const char* TemplateName = "UWA_Android";

    // With isUWA and no instance yet: loads the template (a missing one is logged
    // "obj UWA_Android is null").
    static void initilize(bool isUWA);
    static void Release();
    static UWATool* Instance() { return instance_.get(); }
    engine::GameObject* object() const { return mObj_.get(); }

private:
    static inline std::unique_ptr<UWATool> instance_;
    engine::Ref<engine::GameObject> mObj_;
};
