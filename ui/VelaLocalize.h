#pragma once
// Localises the text on its object: at start and again on every later enable, the text shows
// UISupport::Get(key). An empty key is taken from the text itself (the authored text is its
// key). When the text is the text component of an input field on the object or above it, the
// field's text is set instead (so the field keeps what it shows). Main thread.
#include <string>

#include "platform/engine/scene/Component.h"

namespace VelaUI {

class VelaLocalize : public engine::Component {
public:
    std::string key;

    // The object's component, added when missing. Null for a null object.
    static VelaLocalize* Get(engine::GameObject* go);

    // Shows value on the text (or its input field); an empty value, or an object whose graphic
    // is not a text, does nothing.
    void setValue(const std::string& value);
    bool started() const { return mStarted_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override {}
    // {"key": "..."} in a scene or prefab description.
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void Localize();

    bool mStarted_ = false;
};

}  // namespace VelaUI
