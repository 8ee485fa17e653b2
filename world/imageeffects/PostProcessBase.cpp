/*
 * Checks on enabling that the effect can run, then builds its material lazily when an image first
 * asks for it. Disabling destroys the material but keeps the shader, so enabling again needs no
 * new search.
 */
#include "world/imageeffects/PostProcessBase.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Graphics.h"

engine::Material* PostProcessBase::material() {
    // The shared pointer can outlive the engine object it points to, so a non-null pointer alone
    // does not prove that the material is usable.
    if (!m_Material || m_Material->IsDestroyed()) {
        m_Material.reset();
        if (!shader) return nullptr;
        m_Material = std::make_shared<engine::Material>(shader->name());
        m_Material->SetName(shader->name());
        m_Material->hideFlags = engine::HideFlags::HideAndDontSave;
    }
    return m_Material.get();
}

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
    // A shader assigned beforehand wins over the name. A failed search leaves the field empty, so
    // the next enabling searches again.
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
