#pragma once
// An image control that shows a sprite by atlas id or web URL through the atlas sprite
// service (UIAltasMgr), with a native size that may be asked for before the sprite arrives,
// alpha and colour. The image is hidden from each request until its answer.
//
// Only the latest request is shown: a new request withdraws the callback of one still under
// way, so a late answer for an earlier id or URL never replaces a later one. Requests made
// before init are kept (the last id and the last URL) and made at init. After Dispose no new
// request is made. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "ui/UIAltasMgr.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace VelaUI {

class VelaImage : public engine::Component {
public:
    // Told the height of the loaded sprite's texture rectangle, once, after a native size.
    using NativeSizeHandler = std::function<void(int32_t)>;

    // The object's control (added when missing), initialised. Null for a null object.
    static VelaImage* Create(engine::GameObject* obj);

    void init();
    void setImageByName(const std::string& id);
    void setImage(int32_t id) { setImageByName(std::to_string(id)); }
    // An empty URL shows the atlas service's default sprite.
    void setImageByWeb(const std::string& url, NativeSizeHandler handler = nullptr);
    void clearSprite();
    // Withdraws the load callback of id (empty: of the current one).
    void unLoadImage(const std::string& id = {});
    // Before the load has finished only recorded; afterwards applied at once.
    void SetNativeSize();
    void SetAlpha(float a);
    // color: "r,g,b,a", four whole numbers 0..255. Without fade the tint goes to the image's
    // material ("_Color"), when it has one; with fade only the tint and the time are stored.
    // Malformed text is logged and changes nothing (false).
    bool setColor(const std::string& color, bool isFade);
    void HideEffect(bool hide);
    void Dispose();
    void deleteWebSpriteCache();

    bool IsSetNativeSize() const { return isSetNativeSize_; }
    void SetIsSetNativeSize(bool on) { isSetNativeSize_ = on; }
    engine::RectTransform* rectTransform() const { return rectTransform_.get(); }
    float fillAmount() const;
    void SetFillAmount(float amount);
    engine::Color color() const;
    void SetColor(engine::Color c);
    bool imageEnabled() const;
    void SetImageEnabled(bool on);

    // State, for tests and the Lua facade.
    const std::string& spName() const { return spName_; }
    const std::string& lastSpName() const { return lastSpName_; }
    const std::string& url() const { return url_; }
    bool isLoadOver() const { return isLoadOver_; }
    bool isDispose() const { return isDispose_; }
    engine::Color32 tintColor() const { return tintColor_; }
    engine::Image* image() const;

protected:
    void OnDestroy() override;

private:
    void OnSpriteLoaded(std::shared_ptr<engine::Sprite> sprite);
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void HideForLoad();
    // Withdraws the callback of a request that has not been answered yet.
    void WithdrawPending();
    void UnloadStep();
    AltasSpriteCallback Callback() { return AltasSpriteCallback::Bind(this, &VelaImage::OnSpriteLoaded); }
    void ApplyAlpha();

    bool isDispose_ = false;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::RectTransform> rectTransform_;
    std::string lastSpName_;
    std::string spName_;
    std::string defalutSpName_;
    std::string url_;
    bool init_ = false;
    std::string tmpID_;
    std::string tmpUrl_;
    bool isSetNativeSize_ = false;
    bool isLoadOver_ = true;
    bool isSetAlpha_ = false;
    float setAlhpaVal_ = 1.0f;
    bool oldEnabled_ = false;
    float fillAmount_ = 0.0f;
    bool fillAmountSet_ = false;
    double lastTimestrap_ = 0;
    engine::Color32 tintColor_{255, 255, 255, 255};
    std::shared_ptr<engine::Material> cacheMat_;
    NativeSizeHandler onSetNativeSizeHandler_;
};

}  // namespace VelaUI
