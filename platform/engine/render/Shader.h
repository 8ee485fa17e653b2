#pragma once
// A shader asset, known by its name ("Rhom Shaders/UI/OutlineEx"). Materials name their shader
// the same way. Nothing is compiled headless. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/scene/Object.h"

namespace engine {

class Shader : public Object {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Whether the device can run it (true unless set otherwise: tests stand in for a device
    // that cannot).
    bool isSupported() const { return supported_; }
    void SetSupported(bool supported) { supported_ = supported; }

    // The engine's shader search: the shader registered under the name (the ones the build
    // includes), else the one the package carries as Resources/shaders/<name>.shader whose
    // description names it ({"name": "UI/Unlit/Detail2"}); null when none.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a shader findable by its name (replacing one of the same name). Main thread.
    static void Register(std::shared_ptr<Shader> shader);
    // Forgets every registered shader (engine shutdown, tests).
    static void ClearRegistered();

    // Keywords set for every shader at once (as opposed to a material's own keywords). A new
    // engine starts with none.
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    static void ClearGlobalKeywords();

    // The id of a shader property name: the same for the same name for the whole process,
    // never reused, from 1 up; an empty name has none (-1). Materials and property blocks take
    // either the name or the id.
    static int32_t PropertyToID(const std::string& name);
    // The name of a property id; empty for an id PropertyToID never gave.
    static const std::string& PropertyName(int32_t id);

private:
    std::string name_;
    bool supported_ = true;
};

}  // namespace engine
