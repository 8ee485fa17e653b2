#pragma once
namespace engine {
class GameObject;
}

class TransformUtil {
public:
    // Local position zero, local scale one, local rotation identity. Null is ignored.
    static void resetForm(engine::GameObject* object);
};
