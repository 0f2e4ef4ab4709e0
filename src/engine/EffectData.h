#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayCast.h"

class mImage;

// One record of the effect-data table.
class EffectData {
public:
    // Last use in whole seconds of the canvas clock; -1 never used.
    int64_t count = -1;
    // The package's frame data; null until the package arrived.
    sbyteArray data;
    // The package's picture; null until the package arrived.
    std::shared_ptr<mImage> img;

    void setData(sbyteArray frameData, std::shared_ptr<mImage> picture);
};
