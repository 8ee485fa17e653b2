/*
 * Returns a used record to blank values so that it can be filled again without leftovers from the
 * effect before.
 */
#include "presentation/effects/EffectData.h"

void EffectData::Dispose() {
    uniqueID = 0;
    id = 0;
    etype = 0;
    eclass = 0;
    audio.clear();
    volume = 0;
    audioLoop = false;
    bindtype = 0;
    anchor = 0;
    bundle.clear();
    duration = 0;
    offset_height = 0;
    offset_forward = 0;
    shaker_force = 0;
    shaker_type = 0;
    shaker_delay = 0;
    shaker_timer = 0;
    shaker_repeat.clear();
    shader_amplitude = 0;
    arguments.clear();
    color = engine::Color();
    rotate = engine::Vector3();
    isRandom = false;
    showType = 0;
    moveSpeed = 0;
    poolType = 0;
    poolCount = 0;
    poolUserInterval = 0;
    // Stays true until EffectMgr::GetCacheEffectData hands the record out again.
    _isDispose = true;
}
