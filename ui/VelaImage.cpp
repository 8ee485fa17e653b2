/*
 * Shows sprites loaded by name or by URL through UIAltasMgr, hiding the image while a load runs.
 * Requests made before init are parked and replayed by it. Later requests withdraw the unfinished
 * one, record the new key, hide the image and start loading; OnSpriteLoaded then shows the result
 * and restores the enabled state. Dispose and OnDestroy unload and block further requests until
 * init runs again.
 */
#include "ui/VelaImage.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace VelaUI {
namespace {
// "r,g,b,a": four whole numbers 0..255 (spaces around each allowed).
bool ParseColor(const std::string& text, engine::Color32& out) {
    int values[4];
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth field runs to the end of the text, so in "1,2,3,4,5" it is "4,5" and is
        // refused below.
        const size_t end = i < 3 ? text.find(',', pos) : text.size();
        if (end == std::string::npos) return false;
        size_t b = pos, e = end;
        while (b < e && text[b] == ' ') ++b;
        while (e > b && text[e - 1] == ' ') --e;
        if (b == e) return false;
        auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, values[i]);
        // The parse must consume the whole field, so "12x" fails, as does a number too large for
        // int. out is written only after all four pass.
        if (ec != std::errc() || ptr != text.data() + e || values[i] < 0 || values[i] > 255) return false;
        pos = end + 1;
    }
    out = engine::Color32(static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]), static_cast<uint8_t>(values[2]),
                          static_cast<uint8_t>(values[3]));
    return true;
}
}  // namespace

VelaImage* VelaImage::Create(engine::GameObject* obj) {
    if (!obj) return nullptr;
    VelaImage* control = obj->GetComponent<VelaImage>();
    if (!control) control = obj->AddComponent<VelaImage>();
    control->init();
    return control;
}

engine::Image* VelaImage::image() const { return image_.get(); }

void VelaImage::init() {
    image_ = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    rectTransform_ = engine::Ref<engine::RectTransform>(gameObject()->GetComponent<engine::RectTransform>());
    isDispose_ = false;
    // Must be set before the replays below, or the setters would park the requests again.
    init_ = true;
    lastTimestrap_ = engine::Time::realtimeSinceStartup();
    tintColor_ = engine::Color32(255, 255, 255, 255);
    // The sprite the image came with, read before a replayed request can replace it.
    if (engine::Image* img = image()) defalutSpName_ = img->sprite() ? img->sprite()->name() : std::string();
    if (!tmpID_.empty()) {
        // Moved to a local because the setter takes a reference, and tmpID_ is cleared before the
        // call.
        const std::string id = std::move(tmpID_);
        tmpID_.clear();
        setImageByName(id);
    }
    if (!tmpUrl_.empty()) {
        const std::string url = std::move(tmpUrl_);
        tmpUrl_.clear();
        // The handler is passed as a copy, so the one stored with the parked request survives
        // being assigned back to its own field.
        setImageByWeb(url, onSetNativeSizeHandler_);
    }
    // Applies an amount that was set before there was an image to take it.
    if (fillAmountSet_) {
        if (engine::Image* img = image()) img->SetFillAmount(fillAmount_);
    }
}

void VelaImage::HideForLoad() {
    isLoadOver_ = false;
    engine::Image* img = image();
    if (!img) return;
    // Once true it is not read again, so a second request made while the image is hidden does not
    // record the hidden state as the one to restore.
    if (!oldEnabled_) oldEnabled_ = img->enabled();
    img->SetEnabled(false);
}

// Drops interest in an unfinished load, by name and by URL; a finished load is left alone.
void VelaImage::WithdrawPending() {
    if (isLoadOver_) return;
    if (!spName_.empty()) UIAltasMgr::UnLoadSprite(spName_, Callback());
    if (!url_.empty()) UIAltasMgr::UnLoadSpriteWWW(url_, Callback());
}

void VelaImage::setImageByName(const std::string& id) {
    if (isDispose_) return;
    // With no name recorded yet, asking for the sprite the image came with needs no load.
    if (spName_.empty() && id == defalutSpName_) return;
    if (id == spName_) return;
    if (!init_) {
        // Only the latest name is parked; an earlier one is overwritten.
        tmpID_ = id;
        return;
    }
    WithdrawPending();
    lastSpName_ = spName_;
    // The name and the hidden state are in place before LoadSprite, so a callback arriving during
    // that call would find them ready.
    spName_ = id;
    HideForLoad();
    UIAltasMgr::LoadSprite(id, Callback());
}

void VelaImage::setImageByWeb(const std::string& url, NativeSizeHandler handler) {
    // Stored ahead of the early returns because init replays a parked URL with the handler from
    // this field.
    onSetNativeSizeHandler_ = std::move(handler);
    if (isDispose_) return;
    if (url.empty()) {
        // An empty URL shows the default sprite directly, without hiding the image or starting a
        // load.
        if (init_) ShowSprite(UIAltasMgr::GetDefault());
        return;
    }
    if (!init_) {
        tmpUrl_ = url;
        return;
    }
    WithdrawPending();
    // Also lets go of a URL whose load has finished, which WithdrawPending skips.
    if (!url_.empty()) UIAltasMgr::UnLoadSpriteWWW(url_, Callback());
    url_ = url;
    HideForLoad();
    UIAltasMgr::LoadSpriteWWW(url, Callback(), true);
}

// A null sprite means the load failed: the image keeps its previous sprite and still gets its
// enabled state back.
void VelaImage::OnSpriteLoaded(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) {
        ShowSprite(sprite);
        // From here the recorded name is the sprite's own, which may differ from the requested id
        // or URL.
        spName_ = sprite->name();
        lastSpName_ = spName_;
    } else if (!url_.empty()) {
        UIAltasMgr::UnLoadSpriteWWW(url_, Callback());
    }
    engine::Image* img = image();
    if (img) img->SetEnabled(oldEnabled_);
    // Set before the handler runs, so a new request made inside it does not withdraw this finished
    // load.
    isLoadOver_ = true;
    if (isSetNativeSize_ && img) {
        img->SetNativeSize();
        if (onSetNativeSizeHandler_ && img->sprite()) {
            // Moved out and cleared before the call, so it runs once and a handler registered from
            // inside it is not lost.
            NativeSizeHandler handler = std::move(onSetNativeSizeHandler_);
            onSetNativeSizeHandler_ = nullptr;
            handler(static_cast<int32_t>(img->sprite()->textureRect().height));
        }
    }
    if (isSetAlpha_) ApplyAlpha();
}

void VelaImage::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    // Uses the outgoing name, so it must run before spName_ changes below.
    UIAltasMgr::RemoveCachedSprite(spName_);
    engine::Image* img = image();
    // The old sprite is released only when it differs, so showing the same one again does not
    // release it while in use.
    if (img && img->sprite() && img->sprite() != sprite) UIAltasMgr::ReleaseSprite(img->sprite());
    if (img) img->SetSprite(sprite);
    lastSpName_ = spName_;
    spName_ = sprite ? sprite->name() : std::string();
}

void VelaImage::clearSprite() {
    if (engine::Image* img = image()) img->SetSprite(nullptr);
}

void VelaImage::unLoadImage(const std::string& id) { UIAltasMgr::UnLoadSprite(id.empty() ? spName_ : id, Callback()); }

// The wish is remembered, so later loads are sized too. During a load the sizing waits for
// OnSpriteLoaded.
void VelaImage::SetNativeSize() {
    isSetNativeSize_ = true;
    if (!isLoadOver_) return;
    if (engine::Image* img = image()) img->SetNativeSize();
}

void VelaImage::ApplyAlpha() {
    if (engine::Image* img = image()) {
        engine::Color c = img->color();
        c.a = setAlhpaVal_;
        img->SetColor(c);
    }
}

void VelaImage::SetAlpha(float a) {
    setAlhpaVal_ = a;
    if (image()) {
        ApplyAlpha();
    } else {
        // Without an image the alpha waits and is applied when a load finishes.
        isSetAlpha_ = true;
    }
}

// True means the text was valid, even if no material took the colour. A fade only records the
// target and its start time here; otherwise the bytes are scaled to 0..1, so 128 becomes about
// 0.502.
bool VelaImage::setColor(const std::string& color, bool isFade) {
    engine::Color32 tint;
    if (!ParseColor(color, tint)) {
        engine::Debug::LogError("VelaImage.setColor: \"" + color + "\" is not four numbers 0..255 \"r,g,b,a\"");
        return false;
    }
    if (isFade) {
        tintColor_ = tint;
        lastTimestrap_ = engine::Time::realtimeSinceStartup();
        return true;
    }
    engine::Image* img = image();
    if (img && img->material()) {
        tintColor_ = tint;
        img->material()->SetColor("_Color", engine::Color(tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f));
    }
    return true;
}

void VelaImage::HideEffect(bool hide) {
    engine::Image* img = image();
    if (!img) return;
    if (hide) {
        // Only a real material is remembered, so hiding twice does not lose the one to restore.
        if (img->material()) cacheMat_ = img->material();
        img->SetMaterial(nullptr);
    } else if (cacheMat_) {
        img->SetMaterial(cacheMat_);
    }
}

float VelaImage::fillAmount() const {
    engine::Image* img = image();
    return img ? img->fillAmount() : fillAmount_;
}

void VelaImage::SetFillAmount(float amount) {
    fillAmount_ = amount;
    fillAmountSet_ = true;
    if (engine::Image* img = image()) img->SetFillAmount(amount);
}

engine::Color VelaImage::color() const {
    engine::Image* img = image();
    return img ? img->color() : engine::Color::white();
}

void VelaImage::SetColor(engine::Color c) {
    if (engine::Image* img = image()) img->SetColor(c);
}

bool VelaImage::imageEnabled() const {
    engine::Image* img = image();
    return img && img->enabled();
}

void VelaImage::SetImageEnabled(bool on) {
    if (engine::Image* img = image()) img->SetEnabled(on);
}

void VelaImage::deleteWebSpriteCache() {
    if (url_.empty()) return;
    UIAltasMgr::deleteWebImgCache(url_);
    url_.clear();
}

// The URL is unloaded before deleteWebSpriteCache, which clears url_.
void VelaImage::UnloadStep() {
    UIAltasMgr::UnLoadSprite(spName_, Callback());
    if (!url_.empty()) UIAltasMgr::UnLoadSpriteWWW(url_, Callback());
    deleteWebSpriteCache();
}

// Undoes what this control did to the image: a load's hiding and the material removed by
// HideEffect. The sprite stays on the image. image_ is cleared last because the steps above read
// it.
void VelaImage::Dispose() {
    isDispose_ = true;
    UnloadStep();
    engine::Image* img = image();
    if (img && oldEnabled_ && !img->enabled()) img->SetEnabled(true);
    if (img && cacheMat_) img->SetMaterial(cacheMat_);
    cacheMat_.reset();
    spName_ = lastSpName_;
    image_ = {};
}

// Goes further than Dispose: it also releases the sprite by name, takes it off the image and drops
// the handler with whatever it captured.
void VelaImage::OnDestroy() {
    isDispose_ = true;
    UnloadStep();
    UIAltasMgr::RemoveCachedSprite(spName_);
    UIAltasMgr::ReleaseSprite(spName_);
    if (engine::Image* img = image()) img->SetSprite(nullptr);
    image_ = {};
    onSetNativeSizeHandler_ = nullptr;
}

}  // namespace VelaUI
