#pragma once

#include <string>

class GameScreen;

// The crowded map the frame bench times, dressed as a player of the local world sees it: the
// world's tiles, monster kinds, townsfolk and pictures, answered through the client's own
// message handlers as the world answers them.
namespace stress {

constexpr int kFrameW = 1024;
constexpr int kFrameH = 550;
constexpr int kZoom = 2;

struct SceneSize {
    int mapW, mapH;
    int others, monsters, npcs, dropsAndPets;
};

// What the scene's server answered so far.
struct Served {
    int pictures = 0;      // pictures from the generated art
    int placeholders = 0;  // pictures asked for that the art does not have
    int parts = 0;         // character parts
    int decorations = 0;   // decoration templates
};

// Builds the scene on the current renderer. The world's pictures are read from
// CORVESSA_SERVER_ART (default: the build's generated server pictures at the bench's zoom).
void buildScene(const SceneSize& size);
// One tick of the game screen's update.
void step(GameScreen& screen);
// Ticks until every picture the frame asks for has come and its objects have taken it up.
void warmUp(GameScreen& screen);
// Live effects and floating numbers end as they play; each frame is topped up to the same crowd.
void topUp(int effects, int numbers);
const Served& served();
// The folder the pictures come from.
std::string artFolder();

}  // namespace stress
