#include "world/imageeffects/PostProcessBase.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Graphics.h"

engine::Material* PostProcessBase::MadeFrom(std::shared_ptr<engine::Material>& slot,
                                            const std::shared_ptr<engine::Shader>& shader) {
    if (!slot || slot->IsDestroyed()) {
        slot.reset();
        if (!shader) return nullptr;
        slot = std::make_shared<engine::Material>(shader->name());
        slot->SetName(shader->name());
        slot->hideFlags = engine::HideFlags::HideAndDontSave;
    }
    return slot.get();
}

engine::Material* PostProcessBase::material() { return MadeFrom(m_Material, shader); }

void PostProcessBase::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Graphics::Blit(source, destination, material());
}

std::shared_ptr<engine::Shader> PostProcessBase::FindShader(const std::string& name) const {
    return engine::Shader::Find(name);
}

void PostProcessBase::DisableForShader() {
    engine::Debug::LogError(std::string(kUnsupportedShader) + " (" + name() + ": " + shaderName_ + ")");
    SetEnabled(false);
}

bool PostProcessBase::CheckBase() {
    if (!engine::SystemInfo::supportsImageEffects()) {
        engine::Debug::LogError(std::string(kNoImageEffects) + " (" + name() + ")");
        SetEnabled(false);
        return false;
    }
    if (!shader) shader = FindShader(shaderName_);
    if (!Usable(shader)) {
        DisableForShader();
        return false;
    }
    return true;
}

bool PostProcessBase::CheckResources() { return CheckBase(); }

void PostProcessBase::OnEnable() { CheckResources(); }

void PostProcessBase::OnDisable() {
    if (m_Material) engine::Object::DestroyImmediate(m_Material.get());
    m_Material.reset();
}
