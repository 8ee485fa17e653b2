#pragma once
// Development tool: a screenshot button. On the develop-mode overlay (the application
// configuration's develop flag) it shows a button "Shot"; a press renders the camera `c` once
// into a temporary width x height render texture (32-bit depth, 8-bit RGBA) and saves it as a
// PNG file in the folder "/../screenshot" beside the application's data folder, named after the
// current local date in the long date form, a blank and the current time as UTC seconds, plus
// ".png". On start it finds the output shader "tess/tool/Screenshot" and makes the camera clear
// to transparent black. As an image pass of the camera on its own object it copies each
// rendered image through a material of that shader (a plain copy without the shader).
//
// Description fields: "c" (the name or path of the object whose camera to shoot, looked up
// when the component starts), "width", "height". Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

class SaveToPng : public engine::Component, public engine::IImageEffect {
public:
    static constexpr const char* kShaderName = "tess/tool/Screenshot";
    static constexpr const char* kButtonText = "Shot";

    engine::Ref<engine::Camera> c;
    int32_t width = 1024;
    int32_t height = 1024;
    std::shared_ptr<engine::Shader> outShader;

    // Writes the texture as folder + "/" + fileName + ".png" (replacing a file of that name),
    // making the folder when missing. False, with the path logged, when the folder cannot be
    // made or the file not written. The active render target is restored afterwards.
    static bool SaveRenderTextureToPNG(const std::shared_ptr<engine::RenderTexture>& texture, const std::string& folder,
                                       const std::string& fileName);
    // The same for a texture first copied through a material of the shader into a temporary
    // render texture of its size.
    static bool SaveRenderTextureToPNG(const engine::Texture2D& texture, const std::shared_ptr<engine::Shader>& shader,
                                       const std::string& folder, const std::string& fileName);

    // The button's action: false when no camera is set or the file was not written.
    bool Shot();
    // Application::dataPath() + "/../screenshot".
    static std::string ScreenshotFolder();
    // "<long date> <UTC seconds>" of the engine's wall clock now.
    static std::string ShotName();
    // The file the last successful Shot wrote; empty before.
    const std::string& lastShot() const { return lastShot_; }

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void OnGUI();

    std::string cameraObject_;  // "c" of the description
    std::shared_ptr<engine::Material> material_;
    std::string lastShot_;
};
