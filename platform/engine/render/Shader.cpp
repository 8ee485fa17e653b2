#include "platform/engine/render/Shader.h"

#include <map>
#include <utility>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>>& Registered() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto at = Registered().find(name);
    return at == Registered().end() ? nullptr : at->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader) Registered()[shader->name()] = std::move(shader);
}

void Shader::ClearRegistered() { Registered().clear(); }

}  // namespace engine
