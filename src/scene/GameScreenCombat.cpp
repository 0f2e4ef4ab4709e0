#include <string>

#include "effects/EffectNum.h"
#include "scene/GameScreen.h"

void GameScreen::addEffectNumBig_NEW_AP(int value, int /*type*/, int x, int y, int color) {
    addNumber(std::make_shared<EffectNum>(std::to_string(value), x, y, color, nullptr, 0));
}
