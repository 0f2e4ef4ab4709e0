#pragma once

#include <memory>

#include "base/ArrayCast.h"

class Image;

// The image handle the client passes around; sizes are logical pixels.
class mImage {
public:
    // Null when a load failed.
    std::shared_ptr<Image> image;
    // Logical size, filled only by setWH.
    int w = 0;
    int h = 0;

    // Texture size divided by the zoom level, remainder dropped; 0 without an image.
    static int getImageWidth(const std::shared_ptr<Image>& image);
    static int getImageHeight(const std::shared_ptr<Image>& image);
    void setWH();

    // Decodes the whole array as a PNG picture (w and h are not used). The handle always
    // comes back; its image is null when the array is null or empty or does not decode.
    static std::shared_ptr<mImage> createImage(const sbyteArray& data, int w, int h);
};
