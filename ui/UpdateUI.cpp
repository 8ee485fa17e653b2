/*
 * Builds the progress screen once and writes tips and progress into whichever of its parts exist.
 * The constructor looks the parts up and keeps them in Refs; each later call asks the Ref for its
 * pointer and skips a part that comes back null. The longer RefreshUI overloads end in the shorter
 * ones, so the tips text is set in one place.
 */
#include "ui/UpdateUI.h"

#include <cmath>

#include "platform/engine/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// Gives null for a null root, an unmatched path or an object without a T, so the constructor can
// store the result unchecked.
template <class T>
T* PartOf(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t && t->gameObject() ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

UpdateUI::UpdateUI() {
    auto prefab = engine::Resources::Load<engine::Prefab>(url);
    // Returning here still leaves an instance with empty Refs, so Create does not load the
    // template again until after Dispose.
    if (!prefab) return;
    engine::GameObject* screen = engine::Instantiate(*prefab);
    if (!screen) return;
    mObj_ = screen;
    fill1_ = PartOf<engine::Image>(screen, "Loading/Slider/Fill Area/Fill1");
    text_ = PartOf<engine::Text>(screen, "Loading/Slider/Tips");
    percentText_ = PartOf<engine::Text>(screen, "Loading/Slider/percentageLbl");
}

UpdateUI* UpdateUI::Create() {
    if (!instance_) instance_.reset(new UpdateUI());
    return instance_.get();
}

void UpdateUI::RefreshUI(const std::string& tips) {
    if (engine::Text* label = text_.get()) label->SetText(tips);
}

void UpdateUI::RefreshUI(const std::string& tips, float p) {
    RefreshUI(tips);
    if (engine::Image* fill = fill1_.get()) fill->SetFillAmount(p);
    if (engine::Text* percent = percentText_.get()) {
        const float scaled = p * 100.0f;
        // Converting a non-finite or out-of-range float to an integer is undefined, so such values
        // show as 0%. Others are cut toward zero: p = 0.999 gives 99.9 and shows 99%.
        const int64_t whole = std::isfinite(scaled) && std::fabs(scaled) < 1e15f ? static_cast<int64_t>(scaled) : 0;
        percent->SetText(std::to_string(whole) + "%");
    }
}

void UpdateUI::RefreshUI(const std::string& tips, int32_t, float p) { RefreshUI(tips, p); }

void UpdateUI::Active(bool active) {
    if (engine::GameObject* screen = mObj_.get()) screen->SetActive(active);
}

void UpdateUI::Dispose() {
    if (!instance_) return;
    if (engine::GameObject* screen = instance_->mObj_.get()) {
        screen->SetActive(false);
        engine::Object::Destroy(screen);
    }
    // Comes last because the screen is reached through the instance.
    instance_.reset();
}
