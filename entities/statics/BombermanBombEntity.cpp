/*
 * Finds the flame pieces and the mesh renderer once when the model is built, then reshapes them
 * for each blast. buildRole must have found the model before changeRenderInfo has an effect. Each
 * part is held by a Ref and tested separately, so a model lacking one piece still shows the
 * others.
 */
#include "entities/statics/BombermanBombEntity.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void BombermanBombEntity::buildRole() {
    StaticEntity::buildRole();
    engine::GameObject* model = Prefab();
    if (!model) {
        engine::Debug::LogError("没有加载到PPT爆炸模型 id " + std::to_string(LoadModelId()));
        return;
    }
    engine::Transform* t = model->transform();
    row = engine::Ref<engine::Transform>(t->Find("flame_x"));
    col = engine::Ref<engine::Transform>(t->Find("flame_y"));
    engine::Transform* mesh = t->Find("mesh");
    meshRender = engine::Ref<engine::MeshRenderer>(mesh ? mesh->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr);
}

void BombermanBombEntity::Kick(engine::Vector3 target) { SetPosition(target); }

void BombermanBombEntity::changeRenderInfo(int32_t top, int32_t bottom, int32_t left, int32_t right,
                                           engine::Vector3 bombPos, engine::Vector3 rowPos, engine::Vector3 colPos) {
    // Without a model the call ends before the reach check, so bad reaches are not logged then.
    if (!Prefab()) return;
    if (top < 0 || bottom < 0 || left < 0 || right < 0) {
        engine::Debug::LogError("BombermanBombEntity " + std::to_string(id_) + ": negative reach (top " +
                                std::to_string(top) + ", bottom " + std::to_string(bottom) + ", left " +
                                std::to_string(left) + ", right " + std::to_string(right) + ") refused");
        return;
    }
    engine::GameObject* own = gameObject();
    // Switched off while the parts change, so no half-updated blast shows. The object ends up
    // active even if it was inactive before.
    own->SetActive(false);
    SetPosition(bombPos);
    engine::Transform* r = row.get();
    engine::Transform* c = col.get();
    if (r) {
        r->SetLocalPosition(rowPos);
        // With all four reaches 0 the row alone is shown, one cell long, so the bomb's own cell is
        // still covered. A purely vertical blast hides the row.
        r->gameObject()->SetActive(left + right >= 1 || top + bottom <= 0);
        // The extra 1 is the bomb's own cell: left 2 and right 1 give a length of 4.
        r->SetLocalScale(engine::Vector3{static_cast<float>(left + right + 1), 1, 1});
    }
    if (c) {
        c->SetLocalPosition(colPos);
        c->gameObject()->SetActive(top + bottom >= 1);
        c->SetLocalScale(engine::Vector3{1, static_cast<float>(top + bottom + 1), 1});
    }
    if (engine::MeshRenderer* mesh = meshRender.get()) {
        engine::MaterialPropertyBlock block;
        // The current block is read first so that other properties set on the renderer are kept
        // when it is written back.
        mesh->GetPropertyBlock(block);
        block.SetVector("_RGBA", engine::Vector4{static_cast<float>(left), static_cast<float>(bottom),
                                                 static_cast<float>(right), static_cast<float>(top)});
        mesh->SetPropertyBlock(block);
    }
    own->SetActive(true);
}
