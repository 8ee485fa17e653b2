#pragma once
// The parts of a UI model, the key of its part map: None, Body, MagicWeapon, Mount, Weapon and
// Wing, numbered as the role parts are (the UI model has no board or guard part).
#include "presentation/parts/PartFlags.h"

namespace VelaUI {

using PartFlags = ::PartFlags;

}  // namespace VelaUI
