#pragma once
// An image under a circle-mask material: the material (built-in resources at matPath) is
// loaded on first use and set on the image; the cull radius is its float "_CircleWidth".
// setColor has no effect on the image. Every operation needs the image and does nothing
// without one. Dispose (also on destroy) takes the material off and forgets it. Main thread.
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace VelaUI {

class VelaCircleImage : public engine::Component {
public:
    static constexpr const char* kDefaultMatPath = "mats/UICircleGreen";

    static VelaCircleImage* Create(engine::GameObject* obj);

    void init();
    void setMaterialPath(const std::string& path) { matPath = path; }
    void setCullRadius(float r);
    void setOrgPosition(engine::Vector3 p);
    void setRadius(float r);
    void drawCircle();
    void setColor(engine::Color c) { mColor_ = c; }
    void Dispose();
    engine::RectTransform* rectTransform() const { return rectTransform_.get(); }

    std::string matPath = kDefaultMatPath;
    engine::Vector2 cacheSize;

    const std::shared_ptr<engine::Material>& material() const { return cacheMat_; }
    float radius() const { return radius_; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    // The image with the material set on it, loading the material first when needed.
    engine::Image* ReadyImage();

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Image> image_;
    bool init_ = false;
    std::shared_ptr<engine::Material> cacheMat_;
    engine::Vector3 orgPos_;
    float radius_ = 0;
    engine::Color mColor_ = engine::Color::white();
};

}  // namespace VelaUI
