#include "items/MainSkill.h"

#include "items/Skill_Info.h"
#include "ui/GameCanvas.h"

void MainSkill::paint(mGraphics& g, int x, int y, int8_t fruitLevel) const {
    Skill_Info::paintIcon(g, x, y, idIcon, fruitLevel);
}

void MainSkill::setTypeBuff(int8_t buff, int16_t effBuff, int16_t time) {
    typeBuff = buff;
    typeEffBuff = effBuff;
    timebuff = time;
    timeBegin = GameCanvas::timeNow;
}

void MainSkill::setPos(int xNew, int yNew, const mVector<std::shared_ptr<Point>>& points, int8_t dir) {
    x = xNew;
    y = yNew;
    vecPos = points;
    dirPos = dir;
}
