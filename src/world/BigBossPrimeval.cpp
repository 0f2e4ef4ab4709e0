#include "world/BigBossPrimeval.h"

#include "engine/MotherCanvas.h"

BigBossPrimeval::BigBossPrimeval(int8_t typeSet) : type(typeSet) {
    name = type == 1 ? "Redgiant" : "Bluegiant";
    x = homeColumn();
}

int BigBossPrimeval::homeColumn() const { return type == 1 ? MotherCanvas::hw : MotherCanvas::hw - 200; }

void BigBossPrimeval::setActionBigBoss(int8_t newAction) {
    if (action == ACTION_BIG_BOSS_DIE) return;
    if (newAction == ACTION_BIG_BOSS_DIE) {
        action = ACTION_BIG_BOSS_DIE;
        f = 0;
        vyDie = 10;
        return;
    }
    if (action == ACTION_BIG_BOSS_AVA) {
        x = homeColumn();
    } else if (action != ACTION_BIG_BOSS_STAND) {
        return;
    }
    action = newAction;
    f = 0;
}
