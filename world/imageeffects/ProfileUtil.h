#pragma once
// A marker component that scenes carry: no fields and no behaviour.
#include "platform/engine/scene/Component.h"

class ProfileUtil : public engine::Component {};
