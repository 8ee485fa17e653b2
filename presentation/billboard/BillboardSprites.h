#pragma once
// Where the billboard parts get their pictures: the atlas sprite service lives in the UI
// layer above this folder, so the application shell registers its three operations here at
// start-up. With nothing registered a request is answered with none at once (as the service
// itself answers before it has started), a release and a withdrawal do nothing.
//
// Callbacks are Delegates: a part binds its own method, so a withdrawal (UnLoadSprite) finds
// exactly that part's callback and a part that is gone is never called. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "core/base/Delegate.h"
#include "platform/engine/render/Sprite.h"

using BillboardSpriteCallback = Delegate<void(std::shared_ptr<engine::Sprite>)>;

class BillboardSprites {
public:
    struct Source {
        std::function<void(const std::string&, const BillboardSpriteCallback&)> load;
        std::function<void(const std::string&, const BillboardSpriteCallback&)> unload;
        std::function<void(const std::shared_ptr<engine::Sprite>&)> release;
    };
    // Installs the operations (an empty Source withdraws them).
    static void Register(Source source);
    static bool Registered();

    static void LoadSprite(const std::string& name, const BillboardSpriteCallback& callback);
    static void UnLoadSprite(const std::string& name, const BillboardSpriteCallback& callback);
    static void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite);
};
