/*
 * Packs two values, a position and a colour into one EffectNum for addNumber.
 */
#include <string>

#include "effects/EffectNum.h"
#include "scene/GameScreen.h"

void GameScreen::addEffectNumBig_NEW_AP(int value, int valueAP, int x, int y, int color) {
    addNumber(std::make_shared<EffectNum>(value, valueAP, x, y, color));
}
