#include "items/MainSkill.h"

#include "ui/GameCanvas.h"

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
