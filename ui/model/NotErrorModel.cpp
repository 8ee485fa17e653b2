/*
 * Registers an empty handler under "resetEvent", so the message finds a receiver.
 */
#include "ui/model/NotErrorModel.h"

namespace VelaUI {

NotErrorModel::NotErrorModel() {
    RegisterMessage("resetEvent", [this](const engine::Variant& e) { resetEvent(e); });
}

void NotErrorModel::resetEvent(const engine::Variant&) {}

}  // namespace VelaUI
