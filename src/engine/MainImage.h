#pragma once

#include <cstdint>
#include <memory>

class mImage;

// One cached image of the server's image caches.
class MainImage {
public:
    // Null while the picture is missing.
    std::shared_ptr<mImage> img;
    // Logical size of the picture.
    int16_t w = 0;
    int16_t h = 0;
    // Frames of a vertical strip; -1 when not set.
    int16_t frame = -1;
    // Last use in whole seconds of the canvas clock; -1 never used, 0 made by the image
    // reply and not used yet.
    int64_t count = -1;
    // Lookups since the last request while img is null.
    int32_t timeImageNull = 0;
    // When the picture entered a cache (ObjectData's count of arrivals): of two pictures not
    // drawn since, the older one leaves first when the caches are full.
    uint64_t arrival = 0;

    // A placeholder without picture.
    MainImage() = default;
    // A record of a picture that has arrived.
    explicit MainImage(std::shared_ptr<mImage> im);

    // w, h = logical size of img's picture; nothing while img is null.
    void set_W_H();
    // Refreshes w, h, then frame = h / hOne (0 when hOne is 0).
    void set_Frame(int hOne);
    // Refreshes w, h, then frame = h / w (square frames stacked), 1 when w is 0.
    void set_Frame();
};
