#pragma once
// An image pass: a component on a camera's object that implements this gets, after the camera
// has rendered, the rendered image and the destination to write (Camera::Render), in component
// order, each pass's destination being the next one's source. Main thread.
namespace engine {

class RenderTexture;

class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
