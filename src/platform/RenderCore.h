#pragma once

// Internal to the platform layer: the SDL objects behind one renderer.

#include <SDL.h>

namespace platform {

// Textures hold this with a shared pointer, so a texture that outlives its renderer finds
// `renderer` null and does not touch the freed SDL objects.
struct RenderCore {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The frame of a headless renderer.
    SDL_Surface* surface = nullptr;
    // SDL's software renderer, which can draw into textures.
    bool software = false;
};

}  // namespace platform
