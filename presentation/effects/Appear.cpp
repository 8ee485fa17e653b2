/*
 * Runs the dissolve backwards, restoring the materials before destroying itself so that OnDestroy
 * has none left to restore.
 */
#include "presentation/effects/Appear.h"

void Appear::doit() {
    SetAmount(1.0f);
    RunAmount(1.0f, 0.0f, [this] {
        RestoreMaterials();
        engine::Object::Destroy(this);
    });
}
