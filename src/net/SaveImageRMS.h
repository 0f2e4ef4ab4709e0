#pragma once

#include <memory>

#include "base/mVector.h"
#include "net/idSaveImage.h"

// The queues of downloaded pictures waiting to be stored as records.
class SaveImageRMS {
public:
    // Pictures of play, stored as "SUB_image" + id.
    static mVector<std::shared_ptr<idSaveImage>> vecSaveImage;
    // Pictures of the image pack, stored as "Main_Image_" + name.
    static mVector<std::shared_ptr<idSaveImage>> vecSaveImageAndroid;

    // Writes both queues now, on the calling thread; returns when both are empty.
    void start();
};
