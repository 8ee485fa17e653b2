#pragma once
// Meant to switch a part of the main player to the main-player shader and back; both do
// nothing (the parts keep their materials).
namespace engine {
class GameObject;
}

class ChangeMainShaderHelper {
public:
    static void changeToMain(engine::GameObject* /*part*/) {}
    static void changeToNormal(engine::GameObject* /*part*/) {}
};
