#pragma once
// The ear of the scene: the one component that would hear the audio sources. Nothing is heard
// headless; the listener is enabled and disabled, and follows the object it sits on. Main thread.
//
// Description: {"type": "AudioListener"}
#include "platform/engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
