#pragma once

#include <memory>

class mImage;

// One cached image of the server's image caches.
class MainImage {
public:
    // Null while the picture is missing.
    std::shared_ptr<mImage> img;
};
