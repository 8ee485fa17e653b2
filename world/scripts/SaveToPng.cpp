/*
 * Renders a camera into a temporary texture, reads the pixels back through the active render
 * target, encodes them and writes the file. Awake hooks the button into the GUI drawing, Start
 * finds the shader and the camera, and a press runs Shot, which ends in the first
 * SaveRenderTextureToPNG. The overload for a plain texture makes a render texture of it and then
 * takes the same path. The image pass is separate from all this and uses only the material made in
 * Start.
 */
#include "world/scripts/SaveToPng.h"

#include <filesystem>
#include <fstream>

#include "core/config/AppConfig.h"
#include "core/data/JsonData.h"
#include "core/data/StaticExpansion.h"
#include "platform/engine/Application.h"
#include "platform/engine/DateText.h"
#include "platform/engine/GUI.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"

using engine::RenderTexture;

namespace {

// Puts the texture back as the active render target when the save is done, however it ends.
class ActiveTarget {
public:
    // The initialiser reads the old target before the body replaces it; after the switch it would
    // only remember the new texture.
    explicit ActiveTarget(const std::shared_ptr<RenderTexture>& texture) : previous_(RenderTexture::active()) {
        RenderTexture::SetActive(texture);
    }
    ~ActiveTarget() { RenderTexture::SetActive(previous_); }
    ActiveTarget(const ActiveTarget&) = delete;
    ActiveTarget& operator=(const ActiveTarget&) = delete;

private:
    std::shared_ptr<RenderTexture> previous_;
};

}  // namespace

bool SaveToPng::SaveRenderTextureToPNG(const std::shared_ptr<RenderTexture>& texture, const std::string& folder,
                                       const std::string& fileName) {
    const std::string path = folder + "/" + fileName + ".png";
    if (!texture) {
        engine::Debug::LogError("SaveToPng: no render texture to save as " + path);
        return false;
    }
    std::vector<uint8_t> bytes;
    {
        // The pixels are read from the active render target, hence the switch. The early return
        // below also brings the old target back, through the destructor.
        ActiveTarget target(texture);
        auto image = std::make_shared<engine::Texture2D>(texture->width(), texture->height(),
                                                         engine::Texture2D::Format::RGBA32, false);
        if (!image->ReadPixels({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0, 0))
            return false;
        image->Apply();
        bytes = engine::ImageConversion::EncodeToPNG(*image);
        image.reset();  // the image goes before the previous render target comes back
    }
    // Checked before the file is opened, so a failed encoding neither leaves an empty file nor
    // truncates an existing one.
    if (bytes.empty()) {
        engine::Debug::LogError("SaveToPng: the image for " + path + " could not be encoded");
        return false;
    }
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so its result is left
    // aside and is_directory decides. The error_code forms report file system errors without
    // throwing.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Debug::LogError("SaveToPng: cannot make the folder " + folder + " for " + path);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only here; the check that
    // follows covers a failed open, write and close alike.
    if (out) out.close();
    if (!out) {
        engine::Debug::LogError("SaveToPng: cannot write " + path);
        return false;
    }
    return true;
}

bool SaveToPng::SaveRenderTextureToPNG(const engine::Texture2D& texture, const std::shared_ptr<engine::Shader>& shader,
                                       const std::string& folder, const std::string& fileName) {
    const std::shared_ptr<RenderTexture> copy = RenderTexture::GetTemporary(texture.width(), texture.height(), 0);
    const engine::Material material(shader ? shader->name() : std::string());
    engine::Graphics::Blit(texture, *copy, &material);
    // The result is held so that the temporary texture is released after success and failure
    // alike.
    const bool saved = SaveRenderTextureToPNG(copy, folder, fileName);
    RenderTexture::ReleaseTemporary(copy);
    return saved;
}

std::string SaveToPng::ScreenshotFolder() { return engine::Application::dataPath() + "/../screenshot"; }

std::string SaveToPng::ShotName() {
    // One clock reading feeds both parts, so the date and the seconds describe the same moment.
    // Dividing by 1000.0 keeps the fraction: 1500 ms goes on as 1.5 s.
    const int64_t now = engine::Time::WallClockMilliseconds();
    const double utc = StaticExpansion::ToUtc(StaticExpansion::Utc2Date(static_cast<double>(now) / 1000.0));
    std::string name = engine::DateText::LongDateOf(now) + " ";
    VelaJson::detail::AppendNumber(name, utc);
    return name;
}

bool SaveToPng::Shot() {
    engine::Camera* camera = c.get();
    if (!camera) return false;
    const std::shared_ptr<RenderTexture> texture =
        RenderTexture::GetTemporary(width, height, 32, engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = texture;
    camera->Render();
    // Taken once and used again for lastShot_, since a second call could give a later time and so
    // a path that was not written.
    const std::string name = ShotName();
    const bool saved = SaveRenderTextureToPNG(texture, ScreenshotFolder(), name);
    if (saved) lastShot_ = ScreenshotFolder() + "/" + name + ".png";
    RenderTexture::ReleaseTemporary(texture);
    camera->targetTexture = nullptr;
    return saved;
}

void SaveToPng::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    engine::Graphics::Blit(source, destination, material_.get());
}

void SaveToPng::Awake() {
    // OnGUI overrides nothing, so this registration is what gets it called.
    engine::GUI::AddDrawer(this, [this] { OnGUI(); });
}

void SaveToPng::Start() {
    outShader = engine::Shader::Find(kShaderName);
    material_ = outShader ? std::make_shared<engine::Material>(outShader->name()) : nullptr;
    // A camera set beforehand wins over the name from the description.
    if (!c && !cameraObject_.empty()) c = engine::Camera::FindOn(engine::GameObject::Find(cameraObject_));
    if (engine::Camera* camera = c.get()) {
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0, 0, 0, 0);
    }
}

void SaveToPng::OnGUI() {
    // The button belongs to the develop-mode overlay.
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->isdevelop) return;
    // The button stands first in the condition so that it is drawn even without a camera; a press
    // then does nothing.
    if (engine::GUI::Button({10, 10, 120, 60}, kButtonText) && c) Shot();
}

void SaveToPng::OnDeserialize(const engine::json::Value& fields) {
    cameraObject_ = engine::json::ReadString(fields, "c", cameraObject_);
    width = static_cast<int32_t>(engine::json::ReadInt(fields, "width", width));
    height = static_cast<int32_t>(engine::json::ReadInt(fields, "height", height));
}
