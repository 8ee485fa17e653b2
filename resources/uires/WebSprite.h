#pragma once
// One picture from the web cache of the UI resource service (UIExtend): the texture decoded
// from its file on disk, a sprite over the whole texture with its pivot at the lower-left
// corner, and a count of the requesters that hold it. The sweep destroys pictures nobody
// holds. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"

namespace VelaCommon::UI {

class WebSprite {
public:
    // Decodes the file at filePath (PNG or JPEG; any size that decodes, within the decoder's
    // limits). When the file is missing, too large or not a picture, nothing is made (IsInit
    // false) and the reason is in error. The sprite and texture are named spriteName.
    WebSprite(std::string spriteName, std::string filePath, std::string* error = nullptr);

    // Raises the count and returns the sprite (null when nothing was made).
    std::shared_ptr<engine::Sprite> getSprite();
    // Lowers the count.
    void Release() { --refCount_; }
    // False while the count is above 0; otherwise destroys the sprite and its texture, forgets
    // them and returns true.
    bool Destroy();
    bool IsInit() const { return sp_ != nullptr; }

    const std::string& filePath() const { return filePath_; }
    const std::string& spriteName() const { return spriteName_; }
    const std::shared_ptr<engine::Sprite>& sp() const { return sp_; }
    int32_t refCount() const { return refCount_; }

private:
    std::string filePath_;
    std::string spriteName_;
    std::shared_ptr<engine::Sprite> sp_;
    int32_t refCount_ = 0;
};

}  // namespace VelaCommon::UI
