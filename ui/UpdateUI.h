#pragma once
// The first-run progress screen: made from the packaged template "platform/ui/update" with a
// filled image "Loading/Slider/Fill Area/Fill1" (0..1), a tips label "Loading/Slider/Tips" and
// a percentage label "Loading/Slider/percentageLbl". One instance (Create). Without a template
// (or without a part) every refresh of that part does nothing. The version and error refreshes
// have nothing to show on this screen. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UpdateUI {
public:
    static inline const std::string url = "platform/ui/update";

    // The one screen, made on first use (or again after Dispose).
    static UpdateUI* Create();
    static UpdateUI* Instance() { return instance_.get(); }

    void RefreshUI(const std::string& tips);
    void RefreshUI(const std::string& tips, float p);
    void RefreshUI(const std::string& tips, int32_t code, float p);
    void RefreshStartVersion(const std::string&) {}
    void RefreshUpdateVersion(const std::string&) {}
    void RefreshCurVersion(const std::string&) {}
    void RefreshError(int32_t, const std::function<void()>&) {}
    void Active(bool active);
    // Hides and destroys the screen and forgets the instance.
    static void Dispose();

    engine::GameObject* screen() const { return mObj_.get(); }
    engine::Image* fill() const { return fill1_.get(); }
    engine::Text* tipsText() const { return text_.get(); }
    engine::Text* percentText() const { return percentText_.get(); }

private:
    UpdateUI();

    static inline std::unique_ptr<UpdateUI> instance_;
    engine::Ref<engine::GameObject> mObj_;
    engine::Ref<engine::Image> fill1_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Text> percentText_;
};
