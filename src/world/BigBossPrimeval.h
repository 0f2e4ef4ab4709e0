#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"

class MainEffect;
class mGraphics;

// One of the two giants of the primeval event. Not a world object: it stands at a fixed screen
// column behind the map tiles, drawn from a few large pictures, and the server drives it:
// created, given HP and MP, made to attack (lunging at the other giant) and to die.
class BigBossPrimeval {
public:
    static constexpr int8_t ACTION_BIG_BOSS_STAND = 0;
    static constexpr int8_t ACTION_BIG_BOSS_FIRE = 1;
    static constexpr int8_t ACTION_BIG_BOSS_AVA = 2;
    static constexpr int8_t ACTION_BIG_BOSS_DIE = 3;
    // Rows of mPlayFrame: four per giant.
    static constexpr int ROWS = 8;
    static constexpr int PARTS = 4;

    // Type 1 is the second giant; any other value is the first.
    explicit BigBossPrimeval(int8_t type);

    int type = 0;
    // Screen column from the view's left edge, and height (-40 while alive).
    int x = 0;
    int y = -40;
    // Bob offset and speed.
    int yEff = 0;
    int vyEff = 1;
    // First row of this giant in mPlayFrame.
    int indexAction = 0;
    // Lunge and recoil steps per frame.
    int vxFire = 16;
    int vxAva = -2;
    int f = 0;
    // Width of the information panel and its y below the HUD top.
    int wNameFocus = 54;
    int yInfo = 42;
    // Falling speed while dying and the resting height after death.
    int vyDie = 10;
    int yDie = 40;
    int action = ACTION_BIG_BOSS_STAND;
    int hp = 10, MaxHP = 20, mp = 10, MaxMP = 10;
    // Damage of its current attack.
    int dam = 0;
    std::string name;
    // Impacts and damage numbers shown on this giant.
    mVector<std::shared_ptr<MainEffect>> vecEff;
    // Per row (action + indexAction), four parts: picture id in the other-images cache, dx, dy.
    int mPlayFrame[ROWS][PARTS][3] = {};

    // The column the giant stands on when at rest.
    int homeColumn() const;
    void update();
    void paint(mGraphics& g, int xCamera);
    void paintINFO(mGraphics& g);
    void setActionBigBoss(int8_t newAction);
    // This giant's hit shown on the victim.
    void addEffFire(BigBossPrimeval& victim);
};
