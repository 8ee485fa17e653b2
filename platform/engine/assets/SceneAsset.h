#pragma once
// A scene shipped in an asset bundle: the scene's description (the JSON form SceneManager.h
// describes) kept as text until the scene is loaded. Its name is the scene's name (the asset's
// file name without extension). Held by shared_ptr. Main thread.
#include <memory>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class SceneAsset : public Object {
public:
    SceneAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    // From the stored description: it must be a JSON object whose "objects", when present, is
    // an array. Null, with the reason in error, otherwise.
    static std::shared_ptr<SceneAsset> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& name() const { return name_; }
    // The description as JSON text.
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
