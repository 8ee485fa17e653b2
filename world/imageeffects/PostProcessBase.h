#pragma once
// Base of the camera image effects that pass the camera's image through one material made
// from one shader.
//
// When enabled it checks what it needs: without image-effect support on the device it logs an
// error saying so, and with its shader missing or unsupported it logs "unfound shader or shader
// is not supported"; in both cases it disables itself, and the camera's image then passes
// unchanged. The shader is looked up by its name when the component has none (FindShader).
// The material is made from the shader on first use, hidden and not saved; when the component
// is disabled it is destroyed at once, and made again on next use. Main thread.
//
// The plain effect (Gray, ModelGray) copies the image once through the material.
#include <memory>
#include <string>

#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

class PostProcessBase : public engine::Component, public engine::IImageEffect {
public:
    std::shared_ptr<engine::Shader> shader;
    std::shared_ptr<engine::Material> m_Material;

    // The effect's material: made from shader when there is none or it was destroyed; null
    // without a shader.
    engine::Material* material();
    // One copy of the source to the destination through the material (a plain copy without one).
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    const std::string& shaderName() const { return shaderName_; }
    static constexpr const char* kUnsupportedShader = "unfound shader or shader is not supported";
    static constexpr const char* kNoImageEffects = "image effects are not supported on this device";

protected:
    explicit PostProcessBase(std::string shaderName) : shaderName_(std::move(shaderName)) {}

    // The engine's shader search by name; effects served by the shader service override it.
    virtual std::shared_ptr<engine::Shader> FindShader(const std::string& name) const;
    // The checks run when enabled; false when the component disabled itself.
    virtual bool CheckResources();
    // The base checks: image-effect support, then shader.
    bool CheckBase();
    static bool Usable(const std::shared_ptr<engine::Shader>& s) { return s && s->isSupported(); }
    // Logs "unfound shader or shader is not supported" and disables the component.
    void DisableForShader();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string shaderName_;
};
