#pragma once

#include <memory>

namespace platform {
class Texture;
}

// One texture of the platform with its size in real pixels.
class Image {
public:
    std::shared_ptr<platform::Texture> texture;
    int w = 0;
    int h = 0;

    // Serves a load handed over by another thread; main thread, once per fixed step.
    static void update();
};
