#include <string>

#include "effects/EffectNum.h"
#include "scene/GameScreen.h"

mVector<std::shared_ptr<MainEffect>> GameScreen::VecNum{"GameScreen.VecNum"};

void GameScreen::addEffectNum(const std::string& text, int x, int y, int8_t colorKind) {
    VecNum.addElement(std::make_shared<EffectNum>(text, x, y, colorKind, nullptr, 0));
}

void GameScreen::addEffectNumBig_NEW_AP(int value, int /*type*/, int x, int y, int color) {
    VecNum.addElement(std::make_shared<EffectNum>(std::to_string(value), x, y, color, nullptr, 0));
}
