/*
 * Replaces a record's frame data and picture together, leaving count alone.
 */
#include "engine/EffectData.h"

#include "engine/mImage.h"

void EffectData::setData(sbyteArray frameData, std::shared_ptr<mImage> picture) {
    data = std::move(frameData);
    img = std::move(picture);
}
