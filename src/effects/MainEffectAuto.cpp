#include "effects/MainEffectAuto.h"

#include "engine/mImage.h"

MyHashTable<std::shared_ptr<MainEffectAuto>> MainEffectAuto::hashTemEffAuto;

MainEffectAuto::MainEffectAuto(const sbyteArray& png) : img(mImage::createImage(png, 0, 0)) {}
