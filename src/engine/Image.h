#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "base/ArrayCast.h"

namespace platform {
class Texture;
}

// One texture of the platform with its size in real pixels.
class Image {
public:
    std::shared_ptr<platform::Texture> texture;
    int w = 0;
    int h = 0;

    // Hand-off slot states.
    static constexpr int IDLE = 0;
    static constexpr int SERVING = 1;
    static constexpr int WANT_BLANK = 2;
    static constexpr int WANT_PACKED = 3;
    static constexpr int WANT_BYTES = 4;
    // A waiting thread looks MAXTIME times, INTERVAL ms apart, before it gives up.
    static constexpr int INTERVAL = 5;
    static constexpr int MAXTIME = 500;
    // The hand-off slot's state; only one request is in the slot at a time.
    static std::atomic<int> status;

    // The packed texture "res" + path with every ".png" removed; null on any failure. A
    // missing or broken packed file is looked for once: later calls for it give null at once.
    static std::shared_ptr<Image> createImage(const std::string& path);
    // Decodes PNG bytes; null for no array, an empty one, or bytes that do not decode.
    static std::shared_ptr<Image> decode(const sbyteArray& data);
    // A 1×1 texture whose w and h stay 0.
    static std::shared_ptr<Image> createEmptyImage();
    static std::string cutPng(const std::string& s);
    // Textures of the platform are always made nearest-neighbour with clamped edges, so
    // there is nothing left to set here.
    static void setTextureQuality(const std::shared_ptr<platform::Texture>& texture);
    // Serves the hand-off slot once; main thread, once per fixed step. Textures are made only
    // on the main thread: the loaders above, called elsewhere, wait here for the main thread.
    static void update();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
