/*
 * Steps and draws the marks that a condition such as stun, bleeding, burning or poison puts on an
 * object, until their time runs out. The constructor picks the picture and the first parts by
 * kind, update() moves them and sets isRemove at the end, and paintFrist() and paint() draw them
 * at the object's current position. Arrows and flames are split between the two drawing calls, and
 * the critical sparks change from one to the other. The object is held weakly, so each use locks
 * it first and nothing is drawn once it is gone. Parts store offsets from the object, not world
 * positions, which makes them follow it.
 */
#include "effects/Effect_Spec.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/SheetIds.h"
#include "effects/Sheets.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "ui/CanvasDisplay.h"
#include "world/MainObject.h"

// update() indexes this list with typeEffect, so the position of an entry is tied to the id of its
// kind.
const std::array<std::string, 11> Effect_Spec::mtest = {"0 co gi",        "choang",   "Chay Mau",  "Giam tan cong",
                                                        "giam phong thu", "Hoa Mat",  "Điện giật", "Lửa cháy",
                                                        "Trói chân",      "hut mana", "Trúng độc"};
// One twelve-tick cycle of EFF_BAT_TU: the first row is the sideways distance of the two pictures,
// with -1 for a tick that draws nothing, and the second row is the frame. At f = 5 that gives
// distance 6 and frame 1.
const std::array<std::array<int, 12>, 2> Effect_Spec::mPlayFrameVip = {
    {{0, 0, 2, 2, 6, 6, 12, 12, -1, -1, -1, -1}, {0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0}}};
// Frames of a critical spark by age, two ticks to an entry; paintSparks() holds the index within 0
// to 3.
const std::array<int, 4> Effect_Spec::mPlayframe = {4, 7, 5, 7};

namespace {

using namespace sheetids;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottomCentre = 33;
constexpr int kLabelKind = 5;

}  // namespace

Effect_Spec::Effect_Spec(std::shared_ptr<MainObject> obj, int type, int time)
    : objMain(obj), timeEff(static_cast<int16_t>(time)) {
    typeEffect = static_cast<int16_t>(type);
    timeBegin = MotherCanvas::timeNow;
    // Without an object the height counts as 0, so the offsets below can still be computed.
    const int hOne = obj ? obj->hOne : 0;
    auto strip = [&](SheetId s) { fraImgEff = sheets::strip(s); };
    switch (type) {
        case CHOANG:
            strip(SHEET_MARK_STUN);
            if (obj) obj->DirSpec = obj->Dir;
            break;
        case CHAY_MAU:
            strip(SHEET_MARK_BLEED);
            dy = 35 - hOne;
            dx = CRes::random_Am_0(8);
            vy = 2;
            // With tick and fRemove both 0 the first drop has no run of its own: updateBleeding()
            // goes straight to its random wait and sets the real length when it restarts.
            tick = 0;
            fRemove = 0;
            break;
        case GIAM_TAN_CONG:
            strip(SHEET_MARK_ATTACK_DOWN);
            createGiamTanCong();
            break;
        case GIAM_PHONG_THU:
            strip(SHEET_MARK_DEFENCE_DOWN);
            createGiamPhongThu();
            break;
        case HOA_MAT: strip(SHEET_MARK_DAZZLE); break;
        case DIEN_GIAT:
            strip(SHEET_MARK_SHOCK);
            for (int i = 0; i < 3; ++i) {
                // A spark's y is a height above the object's y, since paintDien_Giat() subtracts
                // it; the other parts have their y added.
                auto p = newSpark(CRes::random_Am_0(20), CRes::random(0, hOne + 10));
                p->dis = 0;
                vecEff.addElement(p);
            }
            break;
        case LUA_CHAY: {
            strip(SHEET_MARK_FLAME);
            const int n = CRes::random(2, 5);
            for (int i = 0; i < n; ++i) vecEff.addElement(newFlame(hOne));
            break;
        }
        case TROI_CHAN: strip(SHEET_MARK_ROOT); break;
        case HUT_MANA: strip(SHEET_MARK_MANA_DRAIN); break;
        case TRUNG_DOC: strip(SHEET_MARK_POISON); break;
        case EFF_BAT_TU: strip(SHEET_MARK_UNDYING); break;
        case EFF_CRITICAL_LT:
            fraImgEff = sheets::grid(SHEET_SPARK_LARGE, 4);
            pMain = std::make_shared<Point>(0, 0);
            pMain->vx = -4;
            pMain->vy = -15;
            break;
        case DEC_DAMAGE: strip(SHEET_MARK_DAMAGE_DOWN); break;
        case DEC_POWER: fraImgEff = sheets::rows(SHEET_MARK_POWER_DOWN, 3); break;
        case LUA_PHAN_DAU: strip(SHEET_MARK_HEAD_FIRE); break;
        case LUA_TOAN_THAN: strip(SHEET_MARK_BODY_FIRE); break;
        default: break;
    }
    if (type == TROI_CHAN || type == LUA_PHAN_DAU || type == LUA_TOAN_THAN) levelPaint = -1;
}

std::shared_ptr<Point> Effect_Spec::newSpark(int xOff, int height) {
    auto p = std::make_shared<Point>(xOff, height);
    p->frame = CRes::random(3);
    return p;
}

std::shared_ptr<Point> Effect_Spec::newFlame(int hOne) {
    auto p = std::make_shared<Point>(CRes::random_Am_0(10), -hOne / 2 + CRes::random_Am_0(15));
    p->fRe = CRes::random(6, 10);
    // The flame sheet is read in groups of three frames, so this picks the first frame of a group:
    // 0, 3 or 6. The value of dis below picks the layer: 0 is drawn by paintFrist(), anything else
    // by paint().
    p->frame = 3 * CRes::random(3);
    p->dis = CRes::random(3);
    return p;
}

// Keeps the start height in dy because updateArrows() sends later arrows from the same place. With
// a height of 50 the attack mark starts at -45 and the defence mark at -40, and both fall towards
// 0, the object's y.
void Effect_Spec::createArrows(int startDy) {
    dy = startDy;
    auto p = std::make_shared<Point>(0, dy);
    p->vy = 2;
    vecEff.addElement(p);
}

void Effect_Spec::createGiamTanCong() {
    const auto o = objMain.lock();
    createArrows(5 - (o ? o->hOne : 0));
}

void Effect_Spec::createGiamPhongThu() {
    const auto o = objMain.lock();
    createArrows(10 - (o ? o->hOne : 0));
}

// Time left in units of 100 of timeNow, negative once it has run out. With timeEff 50 and 1200
// elapsed it is 50 - 12 = 38.
int Effect_Spec::getTimeEff() const {
    // Held at the 16-bit ends: a mark long past its time must not wrap round to a long one.
    const int64_t left = timeEff - (MotherCanvas::timeNow - timeBegin) / 100;
    return static_cast<int>(std::clamp<int64_t>(left, INT16_MIN, INT16_MAX));
}

void Effect_Spec::update() {
    // Expiry is tested before the object is locked, so a mark whose object is gone still ends on
    // time.
    if ((MotherCanvas::timeNow - timeBegin) / 100 >= timeEff) {
        isRemove = true;
        return;
    }
    const auto o = objMain.lock();
    const int hOne = o ? o->hOne : 0;
    switch (typeEffect) {
        case CHAY_MAU: updateBleeding(hOne); break;
        case GIAM_TAN_CONG:
        case GIAM_PHONG_THU: updateArrows(); break;
        case DIEN_GIAT: updateShock(hOne); break;
        case LUA_CHAY: updateBurning(hOne); break;
        case 0:
        case TROI_CHAN:
            // The label is posted again on each twentieth game tick. The shared gameTick decides
            // this, not the age of the mark.
            if (o && MotherCanvas::gameTick % 20 == 0) {
                GameScreen::addEffectNum(mtest[static_cast<size_t>(typeEffect)], o->x, o->y - hOne, kLabelKind);
            }
            break;
        case EFF_BAT_TU: ++f; break;
        case EFF_CRITICAL_LT: updateCritical(); break;
        default: break;
    }
}

// One drop runs for fRemove ticks, then waits a random while before the next. With fRemove 10,
// ticks 1 to 9 pass without a draw of chance, ticks 10 to 25 restart when random(20) gives 0, and
// tick 26 restarts in any case. The drop hangs still through tick 5 and then falls by vy.
void Effect_Spec::updateBleeding(int hOne) {
    ++tick;
    if (tick < fRemove || (tick <= fRemove + 15 && CRes::random(20) != 0)) {
        if (tick > 5) dy += vy;
        return;
    }
    dx = CRes::random_Am_0(8);
    dy = 35 - hOne;
    fRemove = CRes::random(8, 14);
    tick = 0;
}

void Effect_Spec::updateArrows() {
    bool spawn = false;
    for (int i = 0; i < vecEff.size(); ++i) {
        const auto p = vecEff.elementAt(i);
        if (!p) continue;
        p->update();
        if (p->y < 0) continue;
        // Holding y at 0 keeps a landed arrow in place although its vy goes on pushing it down.
        p->y = 0;
        if (p->frame > 4) {
            vecEff.removeElementAt(i--);
            continue;
        }
        // From here frame counts the ticks since landing. The second one calls for the next arrow,
        // and the arrow is removed on the sixth, so the old and the new one overlap.
        ++p->frame;
        if (p->frame == 2) spawn = true;
    }
    // Added after the loop, so the new arrow is not moved in the tick that creates it.
    if (spawn) {
        auto p = std::make_shared<Point>(0, dy);
        p->vy = 2;
        vecEff.addElement(p);
    }
}

void Effect_Spec::updateShock(int hOne) {
    if (CRes::random(3) != 0) {
        for (int k = 0; k < 2; ++k) {
            auto p = newSpark(CRes::random_Am_0(15), CRes::random(0, hOne + 1));
            p->dis = CRes::random(8);
            vecEff.addElement(p);
        }
    }
    for (int i = 0; i < vecEff.size(); ++i) {
        const auto p = vecEff.elementAt(i);
        // Sparks age here without Point::update(), so they keep their offset. One added above is
        // already at f = 1 when first drawn and goes when f would reach 4. Stepping i back after a
        // removal keeps the next part from being skipped.
        if (!p || ++p->f > 3) vecEff.removeElementAt(i--);
    }
}

void Effect_Spec::updateBurning(int hOne) {
    // The limit is tested before the batch is added, so the list can grow past it.
    if (CRes::random(3) == 0 && vecEff.size() <= 3) {
        const int n = CRes::random(1, 4);
        for (int k = 0; k < n; ++k) {
            auto p = newFlame(hOne);
            p->vy = -CRes::random(2);
            vecEff.addElement(p);
        }
    }
    stepParts([](const Point& p) { return p.fRe; });
}

// lastFrame gives the highest f at which a part still lives: a part is removed when f has passed
// it, not when f equals it.
void Effect_Spec::stepParts(int (*lastFrame)(const Point& part)) {
    for (int i = 0; i < vecEff.size(); ++i) {
        const auto p = vecEff.elementAt(i);
        if (!p) {
            vecEff.removeElementAt(i--);
            continue;
        }
        p->update();
        if (p->f > lastFrame(*p)) vecEff.removeElementAt(i--);
    }
}

// Swings pMain from side to side and leaves one spark at its position per tick. The turn comes
// after x has passed 16 or -16, and the sign of vx also tells the drawing calls which of them
// shows the sparks.
void Effect_Spec::updateCritical() {
    stepParts([](const Point&) { return 7; });
    if (!pMain) return;
    pMain->update();
    if (pMain->x < -16)
        pMain->vx = 4;
    else if (pMain->x > 16)
        pMain->vx = -4;
    // Heights of this kind are in tenths of a pixel, as paintSparks() divides by 10, so the climb
    // starts over about 50 pixels up.
    if (pMain->y < -500) pMain->y = 0;
    auto s = std::make_shared<Point>(pMain->x, pMain->y);
    s->vy = CRes::random(30);
    // Starting at f = 1 gives the first entry of mPlayframe one tick less than the others: f = 1
    // shows frame 4, f = 2 and 3 show 7, 4 and 5 show 5, and 6 and 7 show 7.
    s->f = 1;
    vecEff.addElement(s);
}

void Effect_Spec::drawLooped(mGraphics& g, int counter, int px, int py, int trans, int anchor) {
    // A picture that gives no frame draws nothing (and is never divided by).
    if (!fraImgEff) return;
    const int n = fraImgEff->nFrame;
    if (n <= 0) return;
    fraImgEff->drawFrame(counter % n, px, py, trans, anchor, g);
}

void Effect_Spec::paintArrows(mGraphics& g, bool back, int ox, int oy) {
    if (!fraImgEff) return;
    const int n = fraImgEff->nFrame;
    if (n <= 0) return;
    // Frames go in pairs, the even one for the back and the odd one for the front: v = 2 and v = 3
    // both draw frame 2 behind and frame 3 before. Each is moved by half a frame height, so the
    // two meet at the arrow's point.
    const int v = (MotherCanvas::gameTick / 2) % n;
    const int half = fraImgEff->frameHeight / 2;
    for (const auto& p : vecEff) {
        if (!p) continue;
        if (back) {
            fraImgEff->drawFrame(v & ~1, ox + p->x, oy + p->y - half, 0, kCentre, g);
        } else {
            fraImgEff->drawFrame(v | 1, ox + p->x, oy + p->y + half, 0, kCentre, g);
        }
    }
}

void Effect_Spec::paintFlames(mGraphics& g, bool back, int ox, int oy) {
    if (!fraImgEff) return;
    for (const auto& p : vecEff) {
        if (!p || (p->dis == 0) != back) continue;
        // Plays the three frames of the flame's group in a loop, two ticks each. With frame = 3
        // and f = 8 this is 4 + 3 - 3 = 4, the middle frame of the second group.
        const int fr = p->f / 2 + p->frame - (p->f / 6) * 3;
        fraImgEff->drawFrame(fr, ox + p->x, oy + p->y, 0, kCentre, g);
    }
}

void Effect_Spec::paintSparks(mGraphics& g, int ox, int oy) {
    if (!fraImgEff) return;
    for (const auto& p : vecEff) {
        if (!p) continue;
        fraImgEff->drawFrameNew(mPlayframe[static_cast<size_t>(std::min(3, std::max(0, p->f / 2)))], ox + p->x,
                                oy + p->y / 10, 0, kCentre, g);
    }
}

void Effect_Spec::paintDien_Giat(mGraphics& g) {
    const auto o = objMain.lock();
    if (!o || !fraImgEff) return;
    for (const auto& p : vecEff) {
        if (!p) continue;
        // Each spark variant has two frames: variant 2 at f = 3 gives 1 + 4 = 5. For sparks dis is
        // the drawing transform, not a layer as it is for flames.
        fraImgEff->drawFrame(p->f / 2 + 2 * p->frame, o->x + p->x, o->y - p->y, p->dis, kCentre, g);
    }
}

void Effect_Spec::paintFrist(mGraphics& g) {
    const auto o = objMain.lock();
    if (!o) return;
    switch (typeEffect) {
        case GIAM_TAN_CONG:
        case GIAM_PHONG_THU: paintArrows(g, true, o->x, o->y); break;
        case LUA_CHAY: paintFlames(g, true, o->x, o->y); break;
        case EFF_CRITICAL_LT:
            if (pMain && pMain->vx > 0) paintSparks(g, o->x, o->y);
            break;
        default: break;
    }
}

void Effect_Spec::paint(mGraphics& g) {
    const auto o = objMain.lock();
    if (!o) return;
    const int ox = o->x, oy = o->y, h = o->hOne;
    const int t4 = CanvasDisplay::gameTickChia4, tick3 = MotherCanvas::gameTick / 3;
    switch (typeEffect) {
        case CHOANG: drawLooped(g, t4, ox, oy + 3 - h, 0, kCentre); break;
        case CHAY_MAU:
            // Past fRemove the drop is in its wait and stays hidden. Before that it shows frames
            // 0, 1 and 2 for two ticks each and then keeps frame 2.
            if (fraImgEff && tick <= fRemove) {
                fraImgEff->drawFrame(tick < 6 ? tick / 2 : 2, ox + dx, oy + dy, 0, kCentre, g);
            }
            break;
        case GIAM_TAN_CONG:
        case GIAM_PHONG_THU: paintArrows(g, false, ox, oy); break;
        case HOA_MAT:
            drawLooped(g, MotherCanvas::gameTick / 6, ox - 5, oy + 3 - h, 0, kCentre);
            // Starts two frames ahead of the other picture, so that the pair does not turn in
            // step.
            drawLooped(g, 2 + MotherCanvas::gameTick / 6, ox + 5, oy + 3 - h, 0, kCentre);
            break;
        case DIEN_GIAT: paintDien_Giat(g); break;
        case LUA_CHAY: paintFlames(g, false, ox, oy); break;
        case TROI_CHAN: drawLooped(g, t4, ox, oy, 0, kCentre); break;
        case HUT_MANA: drawLooped(g, t4, ox, oy, 0, kBottomCentre); break;
        case TRUNG_DOC: drawLooped(g, t4, ox, oy - h, 0, kCentre); break;
        case EFF_BAT_TU: {
            if (!fraImgEff) break;
            // Adding 12 keeps the index in range for a negative f too: -1 becomes 11.
            const auto i = static_cast<size_t>(((f % 12) + 12) % 12);
            const int d = mPlayFrameVip[0][i];
            if (d < 0) break;
            const int fr = mPlayFrameVip[1][i];
            fraImgEff->drawFrame(fr, ox + d, oy, mGraphics::TRANS_MIRROR, kBottomCentre, g);
            fraImgEff->drawFrame(fr, ox - d, oy, mGraphics::TRANS_NONE, kBottomCentre, g);
            break;
        }
        case EFF_CRITICAL_LT:
            if (pMain && pMain->vx < 0) paintSparks(g, ox, oy);
            break;
        case DEC_DAMAGE: drawLooped(g, t4, ox + dx, oy + 1 - h, 0, kCentre); break;
        case DEC_POWER: drawLooped(g, MotherCanvas::gameTick / 2, ox + dx, oy - h, 0, kCentre); break;
        // The picture climbs a pixel with each step of tick3 and drops back on the third. With a
        // height of 50 and gameTick 15, tick3 is 5 and the offset is 12 - 50 - 2 = -40. The next
        // case does the same in steps of two pixels.
        case LUA_PHAN_DAU: drawLooped(g, tick3, ox, oy + 12 - h - tick3 % 3, o->Dir, kCentre); break;
        case LUA_TOAN_THAN: drawLooped(g, tick3, ox, oy + 20 - h - 2 * (tick3 % 3), o->Dir, kCentre); break;
        default: break;
    }
}
