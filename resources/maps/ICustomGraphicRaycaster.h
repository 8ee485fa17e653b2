#pragma once
// The raycast plug-in that a raycaster that reports only the top-most graphic under the pointer. The plug-in factory hands it out for an object; the
// handles of the UI controls keep it. Main thread.
namespace engine {
class GameObject;
}

namespace VelaCommon::UI::Interface {

class ICustomGraphicRaycaster {
public:
    virtual ~ICustomGraphicRaycaster() = default;
    virtual void Init(engine::GameObject* obj) = 0;
    // Removes the component when the plug-in added it.
    virtual void Release() = 0;
};

}  // namespace VelaCommon::UI::Interface
