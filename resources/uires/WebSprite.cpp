#include "resources/uires/WebSprite.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/engine/assets/Texture2D.h"

namespace VelaCommon::UI {

WebSprite::WebSprite(std::string spriteName, std::string filePath, std::string* error)
    : filePath_(std::move(filePath)), spriteName_(std::move(spriteName)) {
    std::string why;
    const engine::ImageLimits limits;
    std::error_code ec;
    const auto size = std::filesystem::file_size(filePath_, ec);
    if (ec) {
        why = "no file";
    } else if (size > limits.maxBytes) {
        // Checked before reading, so a huge file is never loaded into memory.
        why = "file of " + std::to_string(size) + " bytes above the limit of " + std::to_string(limits.maxBytes);
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        std::ifstream in(filePath_, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            why = "cannot read the file";
        } else {
            auto texture = std::make_shared<engine::Texture2D>(spriteName_, 2, 2);
            if (texture->LoadImage(bytes, why, limits)) {
                const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
                sp_ = engine::Sprite::Create(texture, whole, engine::Vector2{0, 0});
                if (sp_) sp_->SetName(spriteName_);
                else why = "no sprite over the texture";
            }
        }
    }
    if (error) *error = why;
}

std::shared_ptr<engine::Sprite> WebSprite::getSprite() {
    ++refCount_;
    return sp_;
}

bool WebSprite::Destroy() {
    if (refCount_ > 0) return false;
    if (sp_) {
        engine::Object::Destroy(sp_->texture().get());
        engine::Object::Destroy(sp_.get());
        sp_.reset();
    }
    return true;
}

}  // namespace VelaCommon::UI
