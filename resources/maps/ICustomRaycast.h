#pragma once
// The raycast plug-in that an invisible graphic that catches the pointer over its rectangle. The plug-in factory hands it out for an object; the
// handles of the UI controls keep it. Main thread.
namespace engine {
class GameObject;
}

namespace VelaCommon::UI::Interface {

class ICustomRaycast {
public:
    virtual ~ICustomRaycast() = default;
    virtual void Init(engine::GameObject* obj) = 0;
    // Removes the component when the plug-in added it.
    virtual void Release() = 0;
};

}  // namespace VelaCommon::UI::Interface
