#include "items/MainSkill.h"

#include "ui/GameCanvas.h"

void MainSkill::setTypeBuff(int8_t buff, int16_t effBuff, int16_t time) {
    typeBuff = buff;
    typeEffBuff = effBuff;
    timebuff = time;
    timeBegin = GameCanvas::timeNow;
}
