#pragma once

#include <memory>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class mImage;

// The template of an animated map decoration.
class MainEffectAuto {
public:
    // The templates by the decimal template id, for the whole run.
    static MyHashTable<std::shared_ptr<MainEffectAuto>> hashTemEffAuto;

    // The sprite sheet; null in a placeholder or when the picture did not decode.
    std::shared_ptr<mImage> img;

    // A placeholder while the template is asked for.
    MainEffectAuto() = default;
    // A template whose sprite sheet is decoded from the PNG bytes.
    explicit MainEffectAuto(const sbyteArray& png);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
