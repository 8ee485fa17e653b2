/*
 * Loads one picture in a routine: loadPath records the request and starts Load, which reads and
 * decodes a frame later and ends in Finish, on success and on failure alike. Finish shows the
 * sprite and reports it. The control holds on to the texture and sprite it made until Dispose
 * destroys them. Call init before loadPath, since it finds the image to show them on.
 */
#include "ui/VelaLoadImage.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace VelaUI {

VelaLoadImage* VelaLoadImage::Create(engine::GameObject* obj) {
    if (!obj) return nullptr;
    VelaLoadImage* control = obj->GetComponent<VelaLoadImage>();
    if (!control) control = obj->AddComponent<VelaLoadImage>();
    control->init();
    return control;
}

void VelaLoadImage::init() {
    isDispose_ = false;
    image_ = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    // Hidden until Finish has a sprite; after a failed load it stays hidden.
    if (image_) image_->SetEnabled(false);
}

void VelaLoadImage::loadPath(const std::string& path, LoadCallback func) {
    if (path.empty() || !path_.empty()) return;
    path_ = path;
    func_ = std::move(func);
    loading_ = true;
    task_ = StartRoutine(Load(path));
}

// The path is taken by value because the coroutine outlives the caller's string.
engine::Routine VelaLoadImage::Load(std::string path) {
    // The wait also lets loadPath store task_ before Finish clears it.
    co_await engine::NextFrame{};
    std::string error;
    std::optional<std::vector<uint8_t>> bytes;
    if (!engine::PackageFiles::IsSafeRelativeName(path)) {
        error = "the path leaves the streaming assets";
    } else {
        bytes = engine::PackageFiles::ReadUrl(engine::Application::streamingAssetsPath() + "/" + path, error);
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (bytes) {
        auto texture = std::make_shared<engine::Texture2D>(path, 512, 512);
        if (texture->LoadImage(*bytes, error)) {
            // Measured after decoding, so the rectangle follows the decoded texture, not the
            // initial 512 by 512.
            const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            sprite = engine::Sprite::Create(texture, whole, engine::Vector2{0.5f, 0.5f});
            if (sprite) texture_ = std::move(texture);
        }
    }
    if (!sprite) engine::Debug::LogWarning("VelaLoadImage: cannot load \"" + path + "\": " + error);
    Finish(std::move(sprite));
}

void VelaLoadImage::Finish(std::shared_ptr<engine::Sprite> sprite) {
    // Cleared before the callback, so a Dispose called from it does not stop the routine it is
    // running in.
    loading_ = false;
    task_ = {};
    sprite_ = sprite;
    if (sprite && image_) {
        image_->SetSprite(sprite);
        image_->SetEnabled(true);
    }
    // Called through a copy, because a Dispose inside the callback empties func_.
    if (LoadCallback func = func_) func(std::move(sprite));
}

void VelaLoadImage::Dispose() {
    if (isDispose_) return;
    isDispose_ = true;
    func_ = nullptr;
    if (loading_) StopRoutine(task_);
    loading_ = false;
    // An image that has since been given another sprite keeps it.
    if (image_ && image_->sprite() == sprite_) image_->SetSprite(nullptr);
    if (sprite_) engine::Object::Destroy(sprite_.get());
    if (texture_) engine::Object::Destroy(texture_.get());
    sprite_.reset();
    texture_.reset();
    image_ = {};
}

}  // namespace VelaUI
