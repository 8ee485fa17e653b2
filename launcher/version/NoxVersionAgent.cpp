/*
 * Passes the setting and listener on to the update agent unchanged, so callers need not include
 * its state machine's header.
 */
#include "launcher/version/NoxVersionAgent.h"

#include "launcher/version/NoxUpdateAgent.h"

namespace VelaLauncher::Version {

void NoxVersionAgent::CheckVersion(VelaCommon::Update::Interface::IUpdateSetting* setting,
                                   VelaCommon::Update::Interface::IUpdateListener* listener) {
    NoxUpdateAgent::CheckVersion(setting, listener);
}

}  // namespace VelaLauncher::Version
