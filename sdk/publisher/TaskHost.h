#pragma once
// The scene component that runs the publisher client's frame-stepped tasks (requests and the
// heartbeat). It does nothing on its own. Main thread.
#include "platform/engine/scene/Component.h"

namespace Quillon {

class TaskHost : public engine::Component {};

}  // namespace Quillon
