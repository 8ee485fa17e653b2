/*
 * Runs a one-shot fade on a material colour, started in Start and cut short by OnDestroy.
 */
#include "presentation/effects/RoleFade.h"

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void RoleFade::Start() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> mat = renderer ? renderer->sharedMaterial() : nullptr;
    if (!mat) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const engine::Color start = mat->GetColor("_Color1");
    // The tween's callbacks hold only weak references, so a material or object that goes during
    // the fade is skipped, not kept alive or written to.
    std::weak_ptr<engine::Material> weakMat = mat;
    engine::Ref<engine::GameObject> self(gameObject());
    auto t = tween::Tweens::Value(start.a, 0.0f, kSeconds, [weakMat, start](float alpha) {
        if (auto m = weakMat.lock()) m->SetColor("_Color1", engine::Color{start.r, start.g, start.b, alpha});
    });
    t->SetEase(tween::Ease::Linear);
    t->OnComplete([self] {
        if (engine::GameObject* go = self.get()) engine::Object::Destroy(go);
    });
    tween_ = t;
}

void RoleFade::OnDestroy() {
    if (tween_) {
        // Stops the tween when the object goes before the fade ends.
        tween_->Kill(false);
        tween_.reset();
    }
}
