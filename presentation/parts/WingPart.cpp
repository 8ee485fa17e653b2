/*
 * Hangs the wing model on one bone of the body model: BindPoint finds that bone on demand, while
 * ModelId and ChangePart read and write the id in the role's record.
 */
#include "presentation/parts/WingPart.h"

#include "core/scene/GameUtil.h"
#include "entities/PartEntity.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/parts/BindPointEnum.h"

engine::Transform* WingPart::BindPoint() {
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (engine::Transform* cached = _bindPoint.get()) return cached;
    PartEntity* role = _role();
    engine::GameObject* body = role ? role->Body() : nullptr;
    if (!body) return nullptr;
    _bindPoint = engine::Ref<engine::Transform>(GameUtil::findChildsByName(body->transform(), BindPointEnum::hest));
    return _bindPoint.get();
}

int32_t WingPart::ModelId() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    return record ? record->WingId : 0;
}

void WingPart::ChangePart(int32_t modelId) {
    PartEntity* role = _role();
    // The record is written before loading starts, so ModelId already answers with the new id
    // during the load.
    if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->WingId = modelId;
    loadPart(modelId);
}
