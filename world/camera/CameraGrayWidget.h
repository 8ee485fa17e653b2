#pragma once
// Turns the gray picture of a camera (the IE_Gray image pass) on and off. Main thread.
#include "platform/engine/scene/Component.h"

class CameraGrayWidget : public engine::Component {
public:
    // On the player camera's object (found or added there); nothing without a player camera.
    static void Transition(bool gray);
    // Finds or adds IE_Gray on the same object and enables it when gray, disables it otherwise.
    void execute(bool gray);
};
