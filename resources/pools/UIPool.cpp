#include "resources/pools/UIPool.h"

#include "platform/engine/Application.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolObj.h"
#include "resources/pools/Record.h"

namespace VelaBundle {

void UIPool::setLiveTime(int32_t minutes) {
    preLiveTime_ = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? kDefaultLiveTime
                                                                                              : MinutesToMs(minutes);
}

void UIPool::initialize(const std::shared_ptr<VelaAsset>& asset) {
    BasePool::initialize(asset);
    if (engine::GameObject* root = root_.get()) root->transform()->SetLocalScale(engine::Vector3::zero());
}

void UIPool::setContext(const std::shared_ptr<VelaAsset>& asset) {
    if (!asset) return;
    mainObject_ = asset->Content();
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(mainObject_);
    if (!prefab || !prefab->root()) return;
    context_ = engine::Ref<engine::GameObject>(prefab->root());
    if (psNum_ > 0) createTemplateUI();
}

void UIPool::createTemplateUI() {
    engine::GameObject* copy = engine::Instantiate(context_.get());
    if (!copy) return;
    StripClone(copy);
    copy->SetActive(true);
    if (psNum_ > 998)
        for (engine::Canvas* canvas : copy->GetComponentsInChildren<engine::Canvas>(true)) canvas->SetEnabled(false);
    for (engine::RectTransform* rect : copy->GetComponentsInChildren<engine::RectTransform>(true))
        if (!rect->gameObject()->activeSelf()) rect->gameObject()->SetActive(true);
    if (engine::GameObject* root = root_.get()) copy->transform()->SetParent(root->transform(), false);
    template_ = engine::Ref<engine::GameObject>(copy);
}

void UIPool::signAsset(engine::GameObject* obj) {
    BasePool::signAsset(obj);
    auto record = std::make_shared<UIRecord>();
    if (engine::RectTransform* rect = obj->GetComponent<engine::RectTransform>()) {
        record->pos = rect->anchoredPosition3D();
        record->offsetMin = rect->offsetMin();
        record->offsetMax = rect->offsetMax();
        record->anchorMin = rect->anchorMin();
        record->anchorMax = rect->anchorMax();
        record->sizeDelta = rect->sizeDelta();
        record->pivot = rect->pivot();
    } else {
        record->pos = obj->transform()->position();
    }
    record->isActive = obj->activeSelf();
    record->scale = obj->transform()->localScale();
    obj->GetComponent<PoolObj>()->SetRecode(record);
}

void UIPool::onSpawn(engine::GameObject* obj) {
    obj->transform()->SetParent(nullptr, true);
    obj->SetActive(true);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    auto record = poolObj ? std::dynamic_pointer_cast<UIRecord>(poolObj->GetRecode()) : nullptr;
    if (!record) return;
    obj->transform()->SetLocalScale(record->scale);
    if (engine::RectTransform* rect = obj->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(record->anchorMin);
        rect->SetAnchorMax(record->anchorMax);
        rect->SetPivot(record->pivot);
        rect->SetSizeDelta(record->sizeDelta);
        rect->SetAnchoredPosition3D(record->pos);
        rect->SetOffsetMin(record->offsetMin);
        rect->SetOffsetMax(record->offsetMax);
    } else {
        obj->transform()->SetPosition(record->pos);
    }
}

void UIPool::onRecycle(engine::GameObject* obj, bool isPreLoad) {
    BasePool::onRecycle(obj, isPreLoad);
    obj->SetActive(false);
}

void UIPool::gameObjectDestory(engine::GameObject* obj) { engine::Object::Destroy(obj, kDestroyDelay); }

void UIPool::onDispose() {
    if (engine::GameObject* warm = template_.get()) engine::Object::Destroy(warm);
    template_.Reset();
    mainObject_.reset();
}

}  // namespace VelaBundle
