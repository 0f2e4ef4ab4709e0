/*
 * Gives effects their shared motion: a straight flight at fixed velocity, a homing flight that
 * steers each tick, the knock or lift of a hit target, and the choice of a bullet picture by
 * direction. For a straight flight create_Speed turns a displacement into a velocity and a step
 * count, and update applies that velocity. A homing flight starts in setInfoNormal and goes on
 * through updateAngleNormal, which moves x and y itself. Both flights read vMax, but in different
 * units; fRemove is written by create_Speed and only read by the homing step.
 */
#include "effects/MainEffect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

constexpr int kMoveNone = 9;    // a monster that never moves
constexpr int kMoveDummy = 8;   // a training dummy
constexpr int kMoveTower = 19;  // a tower

// The game's coarse distance, over a sum of squares that cannot wrap.
int distanceOf(int dx, int dy) {
    const int64_t sq = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    return CRes::sqrt(static_cast<int>(std::min<int64_t>(sq, INT_MAX)));
}

// Arithmetic shift by 10 of a product that may pass 32 bits.
int shift10(int64_t v) { return static_cast<int>(v >> 10); }

}  // namespace

const std::array<int, 24> MainEffect::mImageBullet = {0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2,
                                                      0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2};
// Read with the same index as mImageBullet, so the two tables must change together.
const std::array<int, 24> MainEffect::mXoayBullet = {
    mGraphics::TRANS_MIRROR, mGraphics::TRANS_MIRROR,        mGraphics::TRANS_ROT180, mGraphics::TRANS_ROT180,
    mGraphics::TRANS_ROT180, mGraphics::TRANS_MIRROR_ROT270, mGraphics::TRANS_ROT90,  mGraphics::TRANS_ROT90,
    mGraphics::TRANS_ROT90,  mGraphics::TRANS_ROT90,         mGraphics::TRANS_ROT90,  mGraphics::TRANS_MIRROR_ROT180,
    mGraphics::TRANS_NONE,   mGraphics::TRANS_NONE,          mGraphics::TRANS_NONE,   mGraphics::TRANS_NONE,
    mGraphics::TRANS_NONE,   mGraphics::TRANS_MIRROR_ROT90,  mGraphics::TRANS_ROT270, mGraphics::TRANS_ROT270,
    mGraphics::TRANS_ROT270, mGraphics::TRANS_ROT270,        mGraphics::TRANS_ROT270, mGraphics::TRANS_MIRROR};
const std::array<int, 24> MainEffect::mpaintone_Bullet = {12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,
                                                          0,  23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13};

void MainEffect::update() {
    ++f;
    x += vx;
    y += vy;
}

std::shared_ptr<Point_Focus> MainEffect::create_Speed(int xdich, int ydich, std::shared_ptr<Point_Focus> p) {
    return create_Speed(xdich, ydich, std::move(p), x, y, toX, toY);
}

std::shared_ptr<Point_Focus> MainEffect::create_Speed(int xdich, int ydich, std::shared_ptr<Point_Focus> p, int px,
                                                      int py, int ptoX, int ptoY) {
    // A zero component counts as 1 pixel; dividing by two or more steps brings it back to 0.
    if (xdich == 0) xdich = 1;
    if (ydich == 0) ydich = 1;
    const int distance = distanceOf(xdich, ydich);
    // With vMax 10 and a displacement of (200, -40) the length is about 204, giving 20 steps and a
    // velocity of (10, -2).
    int steps = vMax == 0 ? 1 : distance / vMax;
    if (steps == 0) steps = 1;
    // The division truncates, so a flight can end up to steps - 1 pixels short per axis: 205 over
    // 20 steps covers 200.
    const int svx = xdich / steps;
    const int svy = ydich / steps;
    if (!p) {
        // This overwrites fRemove; a caller that wants another lifetime must set it after the
        // call.
        fRemove = steps;
        vx = svx;
        vy = svy;
        return nullptr;
    }
    p->vx = svx;
    p->vy = svy;
    p->fRe = steps;
    p->x = px;
    p->y = py;
    p->toX = ptoX;
    p->toY = ptoY;
    return p;
}

void MainEffect::setInfoNormal(const std::shared_ptr<MainObject>& objset) {
    if (objset) {
        // Any other Dir keeps the heading the effect already had.
        switch (objset->Dir) {
            case 0: goc_Arc = 180; break;
            case 1: goc_Arc = 270; break;
            case 2: goc_Arc = 0; break;
            case 3: goc_Arc = 90; break;
            default: break;
        }
    } else {
        goc_Arc = 0;
    }
    vx = vy = 0;
    // 4096 is 4 pixels per tick, the starting speed that updateAngleNormal raises.
    va = 4096;
    life = 0;
    vx1000 = shift10(static_cast<int64_t>(va) * CRes::getcos(goc_Arc));
    vy1000 = shift10(static_cast<int64_t>(va) * CRes::getsin(goc_Arc));
}

bool MainEffect::updateAngleNormal(const std::shared_ptr<MainObject>& objset, int hPlus) {
    if (!objset) {
        stopUpdateNormal();
        return true;
    }
    ++life;
    const int dx = objset->x - x;
    const int dy = objset->y - hPlus - (objset->hOne >> 1) - y;
    const int radius = vMax / 1000;
    if (CRes::abs(dx) < radius && CRes::abs(dy) < radius) {
        stopUpdateNormal();
        return true;
    }
    // The homing move never sets fRemove, so its tick budget must come from the caller.
    if (life > fRemove) {
        stopUpdateNormal();
        return true;
    }
    const int a = CRes::angle(dx, dy);
    const int64_t far = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    // A target off to the side or behind within 64 pixels (4096 squared) does not turn the
    // heading, so the effect flies on instead of circling it.
    if (CRes::abs(a - goc_Arc) < 90 || far > 4096) {
        if (CRes::abs(a - goc_Arc) < 15) {
            goc_Arc = a;
        } else {
            // Turns 15 degrees the shorter way round. For a far target at angle 10 and a heading
            // of 350, d is -340, so the heading goes up to 365 and wraps to 5.
            const int d = a - goc_Arc;
            const bool up = (d >= 0 && d < 180) || d < -180;
            goc_Arc = CRes::fixangle(goc_Arc + (up ? 15 : -15)) % 360;
        }
    }
    // The last increment may pass vMax: with 10000 the speed runs 4096, 6144, 8192, 10240 and
    // stays there.
    if (va < vMax) va += 2048;
    vx1000 = shift10(static_cast<int64_t>(va) * CRes::getcos(goc_Arc));
    vy1000 = shift10(static_cast<int64_t>(va) * CRes::getsin(goc_Arc));
    // Adding dx gives a slight pull toward the target. The shift rounds down, so a sum of 2560
    // moves 2 pixels and -2560 moves -3.
    x += shift10(static_cast<int64_t>(vx1000) + dx);
    y += shift10(static_cast<int64_t>(vy1000) + dy);
    return false;
}

void MainEffect::setAva(int level, const std::shared_ptr<MainObject>& obj) {
    if (!obj || obj->returnAction()) return;
    const int side = Dir != 0 ? 1 : -1;
    switch (level) {
        case -1: obj->vXEffAva = 0; break;
        case 0:
            // A target already in the air keeps its height, so repeated hits do not stack the
            // lift.
            if (obj->dy == 0) obj->dy = 12;
            break;
        case 1:
            obj->vXEffAva = 4 * side;
            if (obj->dy == 0) obj->dy = 16;
            break;
        case 2:
            obj->vXEffAva = 6 * side;
            if (obj->dy == 0) obj->dy = 20;
            break;
        default: break;
    }
    if (LoadMap::specMap == LoadMap::MAP_SEA) obj->vXEffAva = 0;
    if (obj->typeObject == MainObject::CAT_MONSTER) {
        const int move = obj->getTypeMoveMonster();
        if (move == kMoveNone || move == kMoveDummy || move == kMoveTower) obj->vXEffAva = 0;
    }
    if (obj->Action != MainObject::AC_FIRE && obj->Action != MainObject::AC_DIE && obj->Hp >= 1) {
        obj->f = 0;
        obj->Action = MainObject::AC_AVA;
        obj->resetAction();
    } else {
        // A firing, dying or dead target is not knocked: the push and lift set above are taken
        // back, along with any lift it had before.
        obj->vXEffAva = 0;
        obj->dy = 0;
    }
}

void MainEffect::setDy(int value, const std::shared_ptr<MainObject>& obj) {
    if (!obj || obj->returnAction()) return;
    // Unlike setAva this replaces the height even in mid-air, and also for a firing or dying
    // target, whose action stays as it is.
    obj->dy = value;
    if (obj->Action != MainObject::AC_FIRE && obj->Action != MainObject::AC_DIE) {
        obj->Action = MainObject::AC_AVA;
        obj->f = 0;
    }
}

void MainEffect::paint_Bullet(mGraphics& g, const std::shared_ptr<FrameImage>& frm, int index, int px, int py) {
    if (!frm || index < 0 || index >= 24) return;
    const auto i = static_cast<size_t>(index);
    frm->drawFrame(mImageBullet[i], px, py, mXoayBullet[i], mGraphics::HCENTER | mGraphics::VCENTER, g);
}

int MainEffect::setFrameAngle(int goc) {
    if (goc < 16 || goc > 345) return 12;
    // Angles 16 to 29 give k 0 and direction 11, 30 to 44 give 10, and 180 gives k 11 and
    // direction 0. The largest angle that gets here, 345, gives k 22, the last table entry.
    const int k = std::min((goc - 15) / 15, 22);
    return mpaintone_Bullet[static_cast<size_t>(k + 1)];
}

// Equal x counts as facing left.
void MainEffect::setAngle() { Dir = static_cast<int8_t>(x < toX ? 2 : 0); }
