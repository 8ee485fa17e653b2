/*
 * Replaces the entity's layer step to keep the robot on NoMainCamera.
 */
#include "entities/NetCallBobot.h"

#include "core/scene/LayerHelper.h"

void NetCallBobot::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::NoMainCamera()); }
