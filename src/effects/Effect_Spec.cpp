#include "effects/Effect_Spec.h"

#include <utility>

#include "ui/GameCanvas.h"

Effect_Spec::Effect_Spec(std::shared_ptr<MainObject> obj, int type, int time)
    : objMain(std::move(obj)), timeEff(time), timeBegin(GameCanvas::timeNow) {
    typeEffect = static_cast<int16_t>(type);
}

void Effect_Spec::update() {
    if ((GameCanvas::timeNow - timeBegin) / 100 >= timeEff) isRemove = true;
}

int Effect_Spec::getTimeEff() const { return timeEff - static_cast<int>((GameCanvas::timeNow - timeBegin) / 100); }
