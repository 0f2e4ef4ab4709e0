#pragma once

#include <cstdint>
#include <string>

#include "base/ArrayCast.h"

// A downloaded picture waiting to be stored: by id (a picture of play) or by pack name.
class idSaveImage {
public:
    idSaveImage() = default;
    idSaveImage(int16_t id, sbyteArray bytes) : id(id), mbytImage(std::move(bytes)) {}
    idSaveImage(std::string name, sbyteArray bytes) : name(std::move(name)), mbytImage(std::move(bytes)) {}

    int16_t id = 0;
    std::string name;
    // The PNG bytes as received.
    sbyteArray mbytImage;
};
