#pragma once
// The renderer of a particle system's object. Material loops that colour a model skip it.
#include "platform/engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
