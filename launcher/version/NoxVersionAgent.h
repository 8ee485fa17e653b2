#pragma once
// The launcher's entry into the version check. Main thread.
#include "launcher/version/IUpdateListener.h"
#include "launcher/version/IUpdateSetting.h"

namespace VelaLauncher::Version {

class NoxVersionAgent {
public:
    // Forwards to NoxUpdateAgent::CheckVersion.
    static void CheckVersion(VelaCommon::Update::Interface::IUpdateSetting* setting,
                             VelaCommon::Update::Interface::IUpdateListener* listener);
};

}  // namespace VelaLauncher::Version
