#include "resources/maps/UIPluginFactory.h"

#include <utility>

#include "resources/maps/AltasMap.h"
#include "resources/maps/ShaderMap.h"

namespace VelaUI {

std::shared_ptr<UIPluginFactory> UIPluginFactory::factory_;

IAltasMap* UIPluginFactory::AltasMapOf(engine::GameObject* obj) { return AltasMap::GetAltasMap(obj); }

IShaderMap* UIPluginFactory::ShaderMapOf(engine::GameObject* obj) { return ShaderMap::GetShaderMap(obj); }

void UIPluginFactory::Register(std::shared_ptr<UIPluginFactory> factory) { factory_ = std::move(factory); }

IAltasMap* UIPluginFactory::GetAltasMap(engine::GameObject* obj) {
    UIPluginFactory* factory = factory_.get();
    return factory && obj ? factory->AltasMapOf(obj) : nullptr;
}

IShaderMap* UIPluginFactory::GetShaderMap(engine::GameObject* obj) {
    UIPluginFactory* factory = factory_.get();
    return factory && obj ? factory->ShaderMapOf(obj) : nullptr;
}

}  // namespace VelaUI
