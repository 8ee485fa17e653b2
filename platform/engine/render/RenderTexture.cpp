/*
 * Keeps each texture's pixels in a byte vector made on demand, and lends temporary textures from
 * one free list. An empty vector stands for transparent black: GetPixel leaves it empty, while
 * pixels(), SetPixel and Fill make it. The temporary_ mark, the in-use count and the free list
 * have to change together, which GetTemporary and ReleaseTemporary see to.
 */
#include "platform/engine/render/RenderTexture.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine {
namespace {
std::weak_ptr<RenderTexture> gActive;
int32_t gTemporaryInUse = 0;
// Given-back temporary textures, oldest first; a request takes the first one that matches.
std::vector<std::shared_ptr<RenderTexture>>& FreeTemporaries() {
    static std::vector<std::shared_ptr<RenderTexture>> free;  // main thread
    return free;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth), format_(format) {}

// Const, yet it may allocate, which is why pixels_ is mutable. A 4 x 2 texture gets 4 * 2 * 4 = 32
// zero bytes.
const std::vector<uint8_t>& RenderTexture::pixels() const {
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    return pixels_;
}

// Callers may change the bytes but must keep the vector's size: SetPixel and GetPixel index it by
// width and height alone.
std::vector<uint8_t>& RenderTexture::pixels() {
    static_cast<const RenderTexture*>(this)->pixels();
    return pixels_;
}

void RenderTexture::SetWidth(int32_t width) {
    width_ = std::max(width, 1);
    // The old bytes are laid out in rows of the old width, so they cannot be kept. This happens
    // even when the width given is the current one.
    Release();
}

void RenderTexture::SetHeight(int32_t height) {
    height_ = std::max(height, 1);
    Release();
}

void RenderTexture::Release() {
    pixels_ = {};
    // Counted even when there was no storage to lose.
    ++contentsGeneration_;
}

Color32 RenderTexture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {0, 0, 0, 0};
    // Rows follow one another without padding: in a texture 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void RenderTexture::SetPixel(int32_t x, int32_t y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Called only to make the storage; without it the writes below would index an empty vector.
    pixels();
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[at] = c.r;
    pixels_[at + 1] = c.g;
    pixels_[at + 2] = c.b;
    pixels_[at + 3] = c.a;
}

void RenderTexture::Fill(Color32 c) {
    pixels();
    for (size_t at = 0; at + 3 < pixels_.size(); at += 4) {
        pixels_[at] = c.r;
        pixels_[at + 1] = c.g;
        pixels_[at + 2] = c.b;
        pixels_[at + 3] = c.a;
    }
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return gActive.lock(); }
void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) { gActive = texture; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth,
                                                           RenderTextureFormat format, FilterMode filter) {
    auto& free = FreeTemporaries();
    // Clamped as the constructor does, so a request for 0 x 5 finds a free 1 x 5 texture.
    const int32_t w = std::max(width, 1), h = std::max(height, 1);
    std::shared_ptr<RenderTexture> texture;
    for (auto at = free.begin(); at != free.end(); ++at) {
        const RenderTexture& t = **at;
        // The filter is not compared, since it is set again below for new and reused textures
        // alike.
        if (t.width_ == w && t.height_ == h && t.depth_ == depth && t.format_ == format) {
            texture = std::move(*at);
            // The move left a null pointer in this slot, so it must go before the next search
            // dereferences it. Erasing invalidates the iterator, hence the break.
            free.erase(at);
            break;
        }
    }
    if (!texture) texture = std::make_shared<RenderTexture>(width, height, depth, format);
    texture->filterMode_ = filter;
    texture->temporary_ = true;
    ++gTemporaryInUse;
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    if (!texture->temporary_) {
        Debug::LogWarning("RenderTexture.ReleaseTemporary: the texture was not borrowed with GetTemporary, or was given back already");
        return;
    }
    // Cleared before the texture joins the list, so a second release is refused and the same
    // texture cannot be listed twice and lent to two borrowers.
    texture->temporary_ = false;
    --gTemporaryInUse;
    FreeTemporaries().push_back(texture);
}

int32_t RenderTexture::temporaryInUse() { return gTemporaryInUse; }
int32_t RenderTexture::temporaryFree() { return static_cast<int32_t>(FreeTemporaries().size()); }
void RenderTexture::ClearTemporaryPool() { FreeTemporaries().clear(); }

}  // namespace engine
