#pragma once
// The receiver of the "resetEvent" clip event on part objects of a UI model: their clips raise
// it for the role states, which UI screens do not run, and an event nobody receives is an
// engine error. It does nothing. Main thread.
#include "platform/engine/Variant.h"
#include "platform/engine/scene/Component.h"

namespace VelaUI {

class NotErrorModel : public engine::Component {
public:
    NotErrorModel();
    void resetEvent(const engine::Variant& animationEvent);
};

}  // namespace VelaUI
