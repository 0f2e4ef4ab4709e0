#include "effects/MainEffectAuto.h"

#include "engine/mImage.h"

MyHashTable<std::shared_ptr<MainEffectAuto>> MainEffectAuto::hashTemEffAuto;

MainEffectAuto::MainEffectAuto(const sbyteArray& png) : img(mImage::createImage(png, 0, 0)) {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainEffectAuto::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    hashTemEffAuto.clear();
}

CORVESSA_STATIC_RESET(MainEffectAuto);
