/*
 * Links the image-effect classes to the names used in descriptions, and puts their shaders where a
 * search by name finds them. The two steps are separate calls. PostProcessBase searches for its
 * shader when it is enabled and switches itself off if none is found, so the shaders have to be
 * registered before such an effect is enabled.
 */
#include "world/imageeffects/ImageEffectComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "world/imageeffects/IE_Bloom.h"
#include "world/imageeffects/IE_Blur.h"
#include "world/imageeffects/IE_Glow.h"
#include "world/imageeffects/IE_Gray.h"
#include "world/imageeffects/IE_ModelGray.h"
#include "world/imageeffects/IE_RadialBlur.h"
#include "world/imageeffects/IE_Reflection.h"
#include "world/imageeffects/IE_Waves.h"
#include "world/imageeffects/IE_Waves2.h"
#include "world/imageeffects/ProfileUtil.h"
#include "world/imageeffects/RainsplashManager.h"

void RegisterImageEffectComponents() {
    using engine::ComponentRegistry;
    // The string, not the C++ class name, is the registered key, so renaming a class must leave
    // its string alone.
    ComponentRegistry::Register<IE_Bloom>("IE_Bloom");
    ComponentRegistry::Register<IE_Blur>("IE_Blur");
    ComponentRegistry::Register<IE_Glow>("IE_Glow");
    ComponentRegistry::Register<IE_Gray>("IE_Gray");
    ComponentRegistry::Register<IE_ModelGray>("IE_ModelGray");
    ComponentRegistry::Register<IE_RadialBlur>("IE_RadialBlur");
    ComponentRegistry::Register<IE_Waves>("IE_Waves");
    ComponentRegistry::Register<IE_Waves2>("IE_Waves2");
    ComponentRegistry::Register<IE_Reflection>("IE_Reflection");
    ComponentRegistry::Register<RainsplashManager>("RainsplashManager");
    ComponentRegistry::Register<ProfileUtil>("ProfileUtil");
}

void RegisterImageEffectShaders() {
    // IE_Blur brings two names, one for each of its shader constants.
    for (const char* name : {IE_Bloom::kShader, IE_Blur::kShader, IE_Blur::kFinalShader, IE_Gray::kShader,
                             IE_ModelGray::kShader, IE_RadialBlur::kShader, IE_Waves::kShader, IE_Waves2::kShader})
        if (!engine::Shader::Find(name)) engine::Shader::Register(std::make_shared<engine::Shader>(name));
}
