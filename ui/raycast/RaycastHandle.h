#pragma once
// What the three raycast handles share: a plain object holding the plug-in the factory made for
// an object (none without a factory, or for a null object). The plug-ins are components, so
// the handle also watches the component's life: once it is destroyed the handle holds nothing
// and Release does nothing. Main thread.
#include "platform/engine/scene/Object.h"

namespace VelaUI::Raycast {

template <class Plugin>
class RaycastHandle {
public:
    // The plug-in while it lives; null otherwise.
    Plugin* raycast() const {
        if (!_raycast) return nullptr;
        if (watched_ && !life_.IsLive()) return nullptr;
        return _raycast;
    }
    // The plug-in's Release when one is held; the handle then holds nothing.
    void Release() {
        if (Plugin* p = raycast()) p->Release();
        _raycast = nullptr;
        life_.Reset();
        watched_ = false;
    }

protected:
    void Hold(Plugin* plugin) {
        _raycast = plugin;
        auto* object = dynamic_cast<engine::Object*>(plugin);
        watched_ = object != nullptr;
        life_ = engine::Ref<engine::Object>(object);
    }

private:
    Plugin* _raycast = nullptr;
    engine::Ref<engine::Object> life_;
    bool watched_ = false;
};

}  // namespace VelaUI::Raycast
