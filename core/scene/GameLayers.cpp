/*
 * Names the game's user layers in the engine's layer table.
 */
#include "core/scene/GameLayers.h"

#include "platform/engine/physics/LayerMask.h"

void GameLayers::Install() {
    // Layers 0 (Default), 1 (TransparentFX) and 5 (UI) are the engine's own.
    static const char* const kUserLayers[] = {
        "Role", "MainRole", "Ground", "GroundMask", "BlockCameraMask", "BlockWallMask", "Teleporter", "Drop", "Title",
        "Npc", "Trap", "CGRole", "OcclusionMask", "SceneEffectMask", "AirWallMask", "TransparentFXNpc", "NoMainCamera",
    };
    // A name's place in the array sets its layer: Role is 8, Ground 10, NoMainCamera 24. Inserting
    // a name shifts those after it.
    int32_t layer = 8;
    for (const char* name : kUserLayers) engine::LayerMask::SetLayerName(layer++, name);
}
