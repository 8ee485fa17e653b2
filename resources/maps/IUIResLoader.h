#pragma once
// The UI resource service the game registers with the UI service point (UISupport): files,
// atlas and web sprites, and pooled models. Callbacks run on the main thread, inside the call
// for a cached answer or on a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Delegate.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace VelaCommon::UI::Interface {

// (sprite name or URL, the sprite or null).
using SpriteCallback = std::function<void(const std::string&, std::shared_ptr<engine::Sprite>)>;
// (model path, succeeded, the object or null). A Delegate, so UnLoadModel finds the same one.
using ModelCallback = Delegate<void(const std::string& path, bool ok, engine::GameObject* obj)>;

class IUIResLoader {
public:
    virtual ~IUIResLoader() = default;
    // The file's text; empty when missing.
    virtual std::string LoadFile(const std::string& file) = 0;
    virtual void LoadSprite(const std::string& spriteName, const std::string& altasSrouce, SpriteCallback cb) = 0;
    virtual void LoadSpriteByWWW(const std::string& url, SpriteCallback cb) = 0;
    virtual void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) = 0;
    virtual void ReleaseSprite(const std::string& spriteName) = 0;
    virtual void RemoveCacheSprite(const std::string& spriteName, const std::string& altasSrouce) = 0;
    // utype: the pool's use type.
    virtual void LoadModel(const std::string& modelPath, ModelCallback cb, int32_t utype) = 0;
    // Withdraws a pending load's callback (the same Delegate); nothing otherwise.
    virtual void UnLoadModel(const std::string& modelPath, const ModelCallback& cb) = 0;
    virtual void ReleaseModel(engine::GameObject* obj) = 0;
    virtual void DeleteWebSprite(const std::string& spName) = 0;
};

}  // namespace VelaCommon::UI::Interface
