#pragma once
// Callbacks a component on a camera's object receives around each render of that camera:
// OnPreCull before the camera decides what it draws, OnPostRender after it has drawn and its
// image passes ran. Main thread.
namespace engine {

class ICameraHooks {
public:
    virtual ~ICameraHooks() = default;
    virtual void OnPreCull() {}
    virtual void OnPostRender() {}
};

}  // namespace engine
