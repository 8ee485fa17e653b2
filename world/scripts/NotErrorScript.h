#pragma once
// Development tool: receives the attack models' clip events ("resetEvent",
// "enterAttackEvent") on preview objects that have no role behind them, and does nothing, so
// the events find a receiver. Main thread.
#include "platform/engine/scene/Component.h"

namespace AnimatorTools {

class NotErrorScript : public engine::Component {
public:
    NotErrorScript() {
        RegisterMessage("resetEvent", [this](const engine::Variant&) { resetEvent(); });
        RegisterMessage("enterAttackEvent", [this](const engine::Variant&) { enterAttackEvent(); });
    }
    void resetEvent() {}
    void enterAttackEvent() {}
};

}  // namespace AnimatorTools
