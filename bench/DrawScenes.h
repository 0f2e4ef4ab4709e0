#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mGraphics.h"

class mImage;
namespace platform {
class Renderer;
}
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace drawbench {

// Draw number i of a scene: a 32 × 32 logical region of a 256 × 256 (real) sprite sheet at
// zoom level 2, every fourth one mirrored, on a 1024 × 550 software-rendered frame.
struct Sprite {
    int x0, y0;  // region, logical
    int x, y;    // position, logical
    bool mirrored;
};
Sprite sprite(int i);

constexpr int kFrameW = 1024;
constexpr int kFrameH = 550;
constexpr int kZoom = 2;
constexpr int kTranslateX = 5;
constexpr int kTranslateY = 3;

// Draws through mGraphics.
class OurScene {
public:
    OurScene();
    ~OurScene();
    void clear();
    void draw(int first, int count);
    void finish();
    std::vector<uint32_t> pixels();

private:
    std::unique_ptr<platform::Renderer> renderer_;
    std::shared_ptr<mImage> sheet_;
    mGraphics g_;
};

// The same draws made directly with SDL.
class RawScene {
public:
    RawScene();
    ~RawScene();
    void clear();
    void draw(int first, int count);
    void finish();
    std::vector<uint32_t> pixels();

private:
    SDL_Surface* frame_;
    SDL_Renderer* renderer_;
    SDL_Texture* sheet_;
};

}  // namespace drawbench
