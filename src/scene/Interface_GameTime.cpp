/*
 * Turns seconds into HH:MM:SS text: 3725 gives 01:02:05, and negative input gives 00:00:00.
 */
#include <string>

#include "scene/Interface_Game.h"

std::string Interface_Game::ConvertTimeToStr(int seconds) {
    if (seconds < 0) seconds = 0;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two((seconds / 60) % 60) + ":" + two(seconds % 60);
}
