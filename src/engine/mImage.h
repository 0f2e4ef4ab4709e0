#pragma once

#include <memory>
#include <string>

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
    // The array begins as a PNG picture does; bytes that do not are refused without asking
    // the decoder.
    static bool isPng(const sbyteArray& data);

    // Packed art by application path ("/interface/abc.png"): the stored image-pack record
    // "Main_Image" + path with "/" → "_" when there is one, else the packed file of the
    // current zoom level (of zoom level 1 for "noeff_mui_ten" art). A stored record that does
    // not decode is deleted and the packed file is used. Null when there is no picture.
    static std::shared_ptr<mImage> createImage(const std::string& url);
    // The packed resource "res" + url, outside the zoom folders; null when absent.
    static std::shared_ptr<mImage> createImageAll(const std::string& url);
};
