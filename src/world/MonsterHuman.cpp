/*
 * Runs a monster that is drawn from character parts such as head, hair and worn items. Its look
 * and health come from a CatalogyMonster template, and until one is loaded paint shows a
 * placeholder picture. Each frame update first finishes a walk-in arrival, then chooses between
 * holding still after a hit, closing in for a skill, and ordinary walking. ReveiceMonster prepares
 * that arrival by setting isXuatHien, which updateXuatHien clears once the monster has stopped at
 * its target.
 */
#include "world/MonsterHuman.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "skills/Start_Skill.h"
#include "ui/MainScreen.h"
#include "ui/text/T.h"
#include "world/Camera.h"
#include "world/CatalogyMonster.h"

MonsterHuman::MonsterHuman(int16_t id, int px, int py, const std::shared_ptr<CatalogyMonster>& tem)
    : MainMonster(id, px, py) {
    typeObject = CAT_MONSTER;
    clazz = CLASS_MONSTER;
    timeLoadInfo = MotherCanvas::timeNow;
    // Anchor, position, current target and next target all start at one point, so the monster has
    // nowhere to walk until a new target is set.
    xAnchor = x = toX = toXNew = px;
    yAnchor = y = toY = toYNew = py;
    downSpeedWater = 1;
    Dir = DIR_LEFT;
    idCatMonster = tem ? tem->idCat : 0;
    hIconFocus = 0;
    if (LoadMap::specMap == LoadMap::MAP_SEA) {
        setSpeed(4, 3);
        wOne = 100;
    } else {
        const int speed = LoadMap::specMap == LoadMap::MAP_PHO_BANG_VUON_DUA ? 3 : 5;
        setSpeed(speed, speed);
        wOne = 26;
    }
    limitMove = 60;
    timeAutoAction = CRes::random(100, 150);
    xsai = 0;
    timeRanChangeAction = 80;
    timeMaxMoveAttack = 3000;
    limitAttack = 30;
    ysai = 0;
    if (tem && tem->isTemplate) loadInfoAgain(tem);
    setWName();
}

bool MonsterHuman::isWideBody(int part) {
    return part == 778 || part == 781 || part == 784 || part == 788 || part == 791 || part == 794;
}

void MonsterHuman::loadInfoAgain(const std::shared_ptr<CatalogyMonster>& tem) {
    if (!tem) return;
    typeMoveMonster = tem->typeMove;
    // The name is taken afresh from the template before the level is added, so loading again does
    // not append it twice.
    name = tem->name;
    if (LvThongThao > 0) name += T::bat + std::to_string(LvThongThao);
    // Loading a template also fills health to the maximum.
    maxHp = Hp = tem->maxHp;
    isHumanMonster = tem->isHumanPart;
    typeBossMonster = tem->typeMonster;
    Lv = tem->lv;
    hOne = tem->hOne;
    sethead(tem->head);
    sethair(tem->hair);
    setWearing(tem->mWearing);
    typeShadow = isWideBody(body) ? 4 : 0;
    isLoadTemplate = true;
}

void MonsterHuman::paint(mGraphics& g) {
    if (!isLoadTemplate) {
        if (AvMain::imgHinhnhan) g.drawImage(AvMain::imgHinhnhan, x, y, 33);
        return;
    }
    if (Action == AC_DIE) {
        if (isDie) return;
        // The shadow stays at the place of death while dyDie lifts only the body.
        paintShadowMonster(g, xDie - 1, yDie - y, typeShadow);
        paintChar(g, xDie, yDie - dyDie);
        return;
    }
    paintEffBoss(g, 0);
    paintCharAllPart(g, typeShadow);
}

bool MonsterHuman::updateXuatHien() {
    if (!isXuatHien) {
        // Outside an arrival the speed is capped at 5; slower monsters, such as those set to 3,
        // keep theirs.
        if (vMax > 5) setSpeed(5, 5);
        return false;
    }
    move_to_XY_Normal();
    x += vx;
    y += vy;
    if (vx == 0 && vy == 0) {
        setSpeed(5, 5);
        isXuatHien = false;
    }
    // True also in the frame the arrival ends, so the normal steps start one frame later.
    return true;
}

void MonsterHuman::update() {
    updateActionPerson();
    // An arriving monster has already been moved by vx and vy, so the rest of the frame is
    // skipped.
    if (updateXuatHien()) return;
    if (timeBeFire > 0) {
        // The own player walks up to attack it.
        --timeBeFire;
        vx = 0;
        vy = 0;
    } else if (Action != AC_DIE) {
        bool skipCellTest = false;
        if (skillCurrent) {
            if (Action != AC_FIRE) move_to_XY_Normal();
            if (skillCurrent->isRemove) {
                skillCurrent = nullptr;
            } else if (std::abs(x - toX) < vMax && std::abs(y - toY) < vMax) {
                // The local copy keeps the use alive should the call replace skillCurrent.
                if (const auto use = skillCurrent) use->setMonsterMoveFire();
            }
        } else if (Action != AC_FIRE && Action != AC_AVA && !plashNow) {
            if (isInScreen(*this) || setIsInScreen(toX, toY, wOne, hOne) ||
                LoadMap::specMap == LoadMap::MAP_PHO_BANG_VUON_DUA) {
                Move_to_Focus_Person();
            } else {
                // Off screen it jumps to its target and takes the server's latest as the next.
                x = toX;
                y = toY;
                toX = toXNew;
                toY = toYNew;
                vx = 0;
                vy = 0;
                if (Action != AC_DIE) Action = AC_STAND;
            }
        } else if (plashNow && Action != AC_FIRE) {
            Action = AC_FIRE;
            // An attack just taken up leaves out the tile test, which is meant for walking.
            skipCellTest = true;
        }
        if (!skipCellTest && Action != AC_FIRE && Action != AC_AVA) {
            setMove(downSpeedWater, LoadMap::getTile(x + vx, y + vy));
        }
    }
    setEffDie();
    setRevice();
    MainMonster::update();
    updateDy();
    updatevXEffAva();
    if (LoadMap::specMap != LoadMap::MAP_PHO_BANG_VUON_DUA) updateDirFocusPlayer();
    updateEffElite();
}

void MonsterHuman::setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                                     const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    plashNow = std::make_shared<Plash>(skill, self(), targets);
    resetBeginFire();
    Action = AC_FIRE;
}

void MonsterHuman::beginFire() {
    if (!skillCurrent) return;
    const auto use = skillCurrent;
    setDataBeginSkill(use->skill, use->vecObjBeFire);
    // update drops the use on a later pass when it sees this flag, so the same skill is not begun
    // twice.
    use->isRemove = true;
}

void MonsterHuman::updateAva() {
    // Past the last frame, or at once when feAva is empty, the monster goes back to standing.
    if (f >= 0 && f < static_cast<int>(feAva.size())) {
        frame = feAva[static_cast<size_t>(f)];
        return;
    }
    Action = AC_STAND;
    f = 0;
    if (!feRun.empty()) frame = feRun[0];
}

void MonsterHuman::ReveiceMonster() {
    // Saves the place held before the move to the screen edge; update takes it over as the next
    // target when the monster is off screen.
    toXNew = x;
    toYNew = y;
    isXuatHien = true;
    vx = 0;
    vy = 0;
    setSpeed(10, 10);
    bool found = false;
    // Sixteen random points around the anchor are tried; if all are blocked or off the map, the
    // anchor itself is used.
    for (int i = 0; i < 16 && !found; ++i) {
        const int nx = xAnchor + CRes::random_Am_0(48);
        const int ny = yAnchor + CRes::random_Am_0(48);
        const int t = LoadMap::getTile(nx, ny);
        if (t != LoadMap::T_MAP_STAND && t != LoadMap::T_MAP_NULL) {
            toX = nx;
            toY = ny;
            found = true;
        }
    }
    if (!found) {
        toX = xAnchor;
        toY = yAnchor;
    }
    const int xCam = MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0;
    x = CRes::random(2) == 0 ? xCam - 30 : xCam + MotherCanvas::w + 30;
    // Keeps the start on the map. Near the map's edge this can bring it inside the view instead of
    // 30 pixels beyond it.
    x = std::max(0, std::min(x, LoadMap::maxWMap));
    // Starting level with the target makes the walk-in purely sideways.
    y = toY;
    // Nobody would see the arrival when the target is out of view, so the monster is put there
    // directly at normal speed.
    if (!setIsInScreen(toX, toY, wOne, hOne)) {
        isXuatHien = false;
        setSpeed(5, 5);
        x = toX;
        y = toY;
    }
}
