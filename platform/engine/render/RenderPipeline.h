#pragma once
// The render step of the frame loop and the render of one camera.
//
// RenderFrame (the engine calls it after LateUpdate): every enabled camera on an active object,
// lowest depth first (equal depths in the order they were enabled), is rendered.
//
// RenderCamera: the OnPreCull hooks of the camera's object (ICameraHooks), the render recorded
// in the render log (its layers, its target, the replacement shader and tag), the drawing (the
// camera's pattern into a target texture; nothing for the screen), then the enabled image
// passes (IImageEffect) of its object in component order: the first gets the rendered image,
// each one's destination is the next one's source, the last writes the target (or the screen
// image). Between passes the images are temporary render textures of the target's size, all
// given back before the render ends. Then the OnPostRender hooks. A hook or pass may render
// another camera by hand. Main thread.
#include <string>

namespace engine {

class Camera;
class RenderTexture;
class Shader;

class RenderPipeline {
public:
    static void RenderFrame();
    static void RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag, bool byHand);
    // The image a camera without a target writes to: screen-sized, without pixels headless.
    static RenderTexture& ScreenImage();
};

}  // namespace engine
