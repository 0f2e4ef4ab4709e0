/*
 * Queues object moves for GameScreen and refuses new ones once 51 are waiting.
 */
#include "world/ObjMove.h"

#include <memory>

#include "scene/GameScreen.h"

bool ObjMove::addToQueue(int cat, int id, int x, int y) {
    if (GameScreen::vecObjMove.size() > 50) return false;
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(cat, id, x, y));
    return true;
}
