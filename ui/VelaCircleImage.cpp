/*
 * Puts an image under its own copy of a mask material and sizes its rect. The setters first go
 * through ReadyImage, which loads and attaches the material when needed. setRadius only records a
 * size, and drawCircle applies it.
 */
#include "ui/VelaCircleImage.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace VelaUI {

VelaCircleImage* VelaCircleImage::Create(engine::GameObject* obj) {
    if (!obj) return nullptr;
    VelaCircleImage* control = obj->GetComponent<VelaCircleImage>();
    if (!control) control = obj->AddComponent<VelaCircleImage>();
    control->init();
    return control;
}

void VelaCircleImage::init() {
    rectTransform_ = engine::Ref<engine::RectTransform>(gameObject()->GetComponent<engine::RectTransform>());
    image_ = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    // Running Create again on the same object therefore moves it back to the stored position.
    transform()->SetLocalPosition(orgPos_);
    init_ = true;
}

engine::Image* VelaCircleImage::ReadyImage() {
    engine::Image* img = image_.get();
    if (!img) return nullptr;
    // A held copy is never reloaded, so a new matPath counts only before the first load or after
    // Dispose. After a failed load the image is still returned, so position and size keep working,
    // and the next call tries again.
    if (!cacheMat_) {
        auto loaded = engine::Resources::Load<engine::Material>(matPath);
        if (!loaded) {
            engine::Debug::LogWarning("VelaCircleImage: no material \"" + matPath + "\"");
            return img;
        }
        // A copy of its own, so its radius does not change other circles.
        cacheMat_ = std::make_shared<engine::Material>(*loaded);
    }
    // Puts the mask back if another material was set on the image meanwhile.
    if (img->material() != cacheMat_) img->SetMaterial(cacheMat_);
    return img;
}

void VelaCircleImage::setCullRadius(float r) {
    // ReadyImage can succeed without a material, hence the second test.
    if (ReadyImage() && cacheMat_) cacheMat_->SetFloat("_CircleWidth", r);
}

void VelaCircleImage::setOrgPosition(engine::Vector3 p) {
    if (!ReadyImage()) return;
    orgPos_ = p;
    transform()->SetLocalPosition(p);
}

void VelaCircleImage::setRadius(float r) {
    if (!ReadyImage()) return;
    radius_ = r;
    cacheSize = {r, r};
}

void VelaCircleImage::drawCircle() {
    if (!ReadyImage()) return;
    if (engine::RectTransform* rect = rectTransform_.get()) rect->SetSizeDelta(cacheSize);
}

void VelaCircleImage::Dispose() {
    // Takes off only this control's copy; a different material set since then stays. The
    // comparison needs cacheMat_, so the reset comes after.
    if (engine::Image* img = image_.get(); img && cacheMat_ && img->material() == cacheMat_) img->SetMaterial(nullptr);
    cacheMat_.reset();
    image_ = {};
    rectTransform_ = {};
}

}  // namespace VelaUI
