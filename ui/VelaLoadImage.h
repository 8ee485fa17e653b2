#pragma once
// An image control that shows a picture file from the application's streaming assets: the
// file is read on the next frame by a routine, decoded into a texture, and shown as a sprite
// over the whole texture (pivot at the centre). One load per life, until Dispose. The path
// must stay inside the package (no absolute path, no ".." part). A failed load is logged and
// the callback gets null. Dispose (also on destroy) stops the load and destroys the texture
// and sprite it made. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Image;
}

namespace VelaUI {

class VelaLoadImage : public engine::Component {
public:
    // (the shown sprite, or null when the load failed).
    using LoadCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    static VelaLoadImage* Create(engine::GameObject* obj);

    void init();
    // Ignored for an empty path or when a load was already started.
    void loadPath(const std::string& path, LoadCallback func);
    void Dispose();

    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    bool isLoading() const { return loading_; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    engine::Routine Load(std::string path);
    void Finish(std::shared_ptr<engine::Sprite> sprite);

    engine::Ref<engine::Image> image_;
    std::string path_;
    bool loading_ = false;
    bool isDispose_ = false;
    engine::RoutineHandle task_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::shared_ptr<engine::Sprite> sprite_;
    LoadCallback func_;
};

}  // namespace VelaUI
