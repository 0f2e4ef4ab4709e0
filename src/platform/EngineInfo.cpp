#include "platform/EngineInfo.h"

#include <SDL.h>

namespace platform {

std::string EngineInfo::platformName() { return SDL_GetPlatform(); }

std::string EngineInfo::engineKey() { return "SDL"; }

std::string EngineInfo::engineVersion() {
    // The library actually loaded, not the headers built against.
    SDL_version v;
    SDL_GetVersion(&v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace platform
