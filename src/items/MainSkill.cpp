/*
 * Gives a skill record its behaviour: drawing its icon, starting a buff, placing a positioned
 * skill and finding its reach. The reach comes from a table indexed by the effect id, so
 * typeEffSkill must be set before getData is called.
 */
#include "items/MainSkill.h"

#include "engine/MotherCanvas.h"
#include "items/Skill_Info.h"

void MainSkill::paint(mGraphics& g, int x, int y, int8_t fruitLevel) const {
    Skill_Info::paintIcon(g, x, y, idIcon, fruitLevel);
}

// Each call restarts timeBegin from the current clock, even when the same buff is set again.
void MainSkill::setTypeBuff(int8_t buff, int16_t effBuff, int16_t time) {
    typeBuff = buff;
    typeEffBuff = effBuff;
    timebuff = time;
    timeBegin = MotherCanvas::timeNow;
}

void MainSkill::setPos(int xNew, int yNew, const mVector<std::shared_ptr<Point>>& points, int8_t dir) {
    x = xNew;
    y = yNew;
    vecPos = points;
    dirPos = dir;
}

// The number after each row is the effect id of its first entry: the fourth value of row 10
// belongs to id 13, which gives 64.
const int16_t MainSkill::mRangeSkill[150] = {
    100, 120, 100, 32,  100, 100, 100, 120, 80,  100,  // 0
    120, 120, 120, 64,  48,  48,  48,  48,  120, 120,  // 10
    80,  48,  100, 48,  64,  48,  100, 100, 64,  100,  // 20
    32,  120, 48,  48,  100, 100, 120, 120, 48,  100,  // 30
    48,  100, 120, 120, 48,  48,  100, 100, 100, 120,  // 40
    120, 48,  48,  100, 100, 120, 120, 80,  80,  80,   // 50
    80,  120, 120, 100, 48,  60,  60,  60,  60,  60,   // 60
    60,  84,  84,  32,  48,  84,  48,  120, 32,  32,   // 70
    32,  60,  60,  60,  60,  60,  60,  60,  48,  60,   // 80
    32,  32,  84,  84,  48,  84,  84,  84,  84,  48,   // 90
    72,  72,  84,  48,  84,  48,  84,  48,  84,  84,   // 100
    84,  48,  48,  84,  84,  72,  48,  72,  48,  84,   // 110
    72,  60,  60,  60,  60,  60,  60,  60,  48,  48,   // 120
    48,  48,  48,  120, 120, 120, 120, 120, 120, 120,  // 130
    120, 120, 120, 60,  60,  120, 120, 360, 60,  60,   // 140
};

void MainSkill::getData() {
    // The bound follows the size of the table, so ids 0 to 149 are looked up.
    constexpr int n = static_cast<int>(sizeof mRangeSkill / sizeof mRangeSkill[0]);
    range = typeEffSkill >= 0 && typeEffSkill < n ? mRangeSkill[typeEffSkill] : 48;
}
