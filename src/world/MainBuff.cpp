#include "world/MainBuff.h"

#include <algorithm>
#include <array>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainInfoItem.h"
#include "ui/CanvasDisplay.h"
#include "world/MainObject.h"

namespace {

constexpr int ANCHOR_CENTER = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int ANCHOR_BOTTOM = mGraphics::HCENTER | mGraphics::BOTTOM;

// Colour rows of the class buffs 1010..1014 in the shared strip.
constexpr std::array<int, 5> kClassRow = {0, 1, 3, 2, 4};
// Square colours of the combo stages 1019..1023.
constexpr std::array<int, 5> kComboColor = {0x87AA47, 0xB680A3, 0xE1973F, 0x6F8DB1, 0xB42925};

int framesOf(const std::shared_ptr<FrameImage>& fra) { return fra ? std::max(1, fra->nFrame) : 1; }

std::shared_ptr<FrameImage> stripOfPicture(const std::string& path, int frames) {
    auto img = mImage::createImage(path);
    if (!img || !img->image) return nullptr;
    return std::make_shared<FrameImage>(img, frames);
}

std::shared_ptr<FrameImage> gridOfPicture(const std::string& path, int id, int w, int h, int n) {
    auto img = mImage::createImage(path);
    if (!img || !img->image) return nullptr;
    return std::make_shared<FrameImage>(img, id, w, h, n);
}

}  // namespace

MainBuff::MainBuff(int16_t typeBuff) : IdBuff(typeBuff) {
    const int n = particleCount();
    switch (IdBuff) {
        case BUFF_1: {
            fraBuff = std::make_shared<FrameImage>(110, 5, 5);
            const int count = CanvasDisplay::isLowGraOrWP_PvP() ? 6 : 12;
            for (int i = 0; i < count; ++i) {
                auto p = std::make_shared<Point>(CRes::random_Am_0(22), 8 - CRes::random(18));
                p->frame = CRes::random(framesOf(fraBuff));
                p->x2 = p->x;
                p->y2 = p->y;
                p->vy = -CRes::random(2, 4);
                p->fRe = CRes::random(15, 20);
                vecEffBuff.addElement(p);
            }
            break;
        }
        case BUFF_0: fraBuff = std::make_shared<FrameImage>(90, 26, 19); break;
        case BUFF_NEW_FIGHTER:
        case BUFF_NEW_SWORDMAN:
        case BUFF_NEW_CHEF:
        case BUFF_NEW_NAVIGATOR:
        case BUFF_NEW_GUNNER:
        case BUFF_COMBO_SKILL_STAGE_1:
        case BUFF_COMBO_SKILL_STAGE_2:
        case BUFF_COMBO_SKILL_STAGE_3:
        case BUFF_COMBO_SKILL_STAGE_4:
        case BUFF_COMBO_SKILL_STAGE_5: {
            const bool classBuff = IdBuff <= BUFF_NEW_GUNNER;
            if (classBuff) {
                fraBuff = std::make_shared<FrameImage>(176, 3, 25, 1);
            } else {
                color = kComboColor[static_cast<size_t>(IdBuff - BUFF_COMBO_SKILL_STAGE_1)];
            }
            maxsize = n;
            for (int i = 0; i < n; ++i) {
                auto p = std::make_shared<Point>();
                seedRising(*p);
                if (classBuff) {
                    p->dis = kClassRow[static_cast<size_t>(IdBuff - BUFF_NEW_FIGHTER)];
                    p->vy = -5;
                } else {
                    p->vy = -4;
                }
                vecEffBuff.addElement(p);
            }
            break;
        }
        case BUFF_THUNDER_FALL: fraBuff = stripOfPicture("/test_eff/skill3/eff.png", 7); break;
        case BUFF_PELLET: {
            fraBuff = std::make_shared<FrameImage>(105, 5, 5);
            for (int i = 0; i < n; ++i) {
                const bool even = i % 2 == 0;
                auto p = std::make_shared<Point>((i % 8 + 1) / 2 * 8 - 16, even ? 0 : -50);
                if (i >= 8) {
                    p->y = -25;
                    p->f = 10;
                }
                p->x2 = p->x;
                p->y2 = p->y;
                p->vy = even ? -3 : 3;
                p->fRe = 20;
                p->frame = CRes::random(4);
                vecEffBuff.addElement(p);
            }
            break;
        }
        case BUFF_WALRUS: {
            fraBuff = std::make_shared<FrameImage>(105, 5, 5);
            fraBuff2 = std::make_shared<FrameImage>(110, 5, 5);
            for (int i = 0; i < n; ++i) {
                const bool even = i % 2 == 0;
                auto p = std::make_shared<Point>((i / 2 + 1) / 2 * 8 - 16, even ? 0 : -50);
                p->x2 = p->x;
                p->y2 = p->y;
                p->vy = even ? -5 : 5;
                p->fRe = 10;
                p->dis = even ? 0 : 1;
                p->frame = CRes::random(framesOf(even ? fraBuff : fraBuff2));
                vecEffBuff.addElement(p);
            }
            break;
        }
        case BUFF_CHARGER:
            fraBuff = std::make_shared<FrameImage>(180, 32, 63);
            numNextframe = 2;
            ylech = 5;
            break;
        case BUFF_WREN_DAM:
        case BUFF_WREN_DEF:
        case BUFF_WREN_COMBO:
            fraBuff = std::make_shared<FrameImage>(203, 33, 24);
            numNextframe = 3;
            levelPaint = -1;
            break;
        case BUFF_LAVA:
            fraBuff = std::make_shared<FrameImage>(249, 42, 19);
            levelPaint = -1;
            break;
        case BUFF_ICE:
            fraBuff = std::make_shared<FrameImage>(248, 40, 15);
            levelPaint = -1;
            break;
        case BUFF_TOWER_KILL_BOSS:
            fraBuff = std::make_shared<FrameImage>(308, 43, 30);
            numNextframe = 2;
            levelPaint = -1;
            break;
        case BUFF_LAVA_2:
            fraBuff = std::make_shared<FrameImage>(250, 57, 57);
            numNextframe = 4;
            mPlayframe = {0, 1, 2, 1};
            ylech = 10;
            break;
        case BUFF_HEAVY:
            for (int id = 360; id <= 365; ++id) mfraBuff.push_back(std::make_shared<FrameImage>(id, 32, 40));
            numNextframe = 2;
            levelPaint = -1;
            mPlayframe = {0, 1, 2, 3, 4, 5};
            break;
        case BUFF_FASHION_HAC_AM:
            fraBuff = gridOfPicture("/eff/n2.png", 66, 15, 55, 1);
            fraBuff2 = gridOfPicture("/eff/n3.png", 67, 3, 25, 1);
            for (int i = 0; i < 10; ++i) addSpark();
            break;
        case BUFF_FASHION_INCREASE_DAMAGE:
            fraBuff = std::make_shared<FrameImage>(401, 46, 21);
            levelPaint = -1;
            break;
        case BUFF_DECREASE_DAMAGE:
            fraBuff = std::make_shared<FrameImage>(432, 46, 21);
            fraBuff2 = std::make_shared<FrameImage>(400, 3);
            numFrame2 = 0;
            break;
        case BUFF_SPRAY:
            fraBuff = std::make_shared<FrameImage>(425, 5);
            numNextframe = 3;
            levelPaint = -1;
            break;
        case BUFF_RIFT:
            fraBuff = std::make_shared<FrameImage>(424, 3);
            numNextframe = 3;
            levelPaint = -1;
            break;
        default: break;
    }
}

int MainBuff::particleCount() const { return CanvasDisplay::isLowGraOrWP_PvP() ? 8 : 16; }

void MainBuff::seedRising(Point& p) const {
    p.x = CRes::random_Am_0(15);
    p.y = 10 - CRes::random(40);
    if (IdBuff <= BUFF_NEW_GUNNER) {
        p.frame = CRes::random(5);
    } else {
        p.dis = CRes::random(3) + 1;
    }
}

void MainBuff::setTimeBuff(int timebuff) {
    timeBuff = timebuff;
    timeBegin = MotherCanvas::timeNow;
}

void MainBuff::setFruitBuff(int16_t headNew, int16_t bodyNew, int16_t legNew) {
    head = headNew;
    body = bodyNew;
    leg = legNew;
    isFruit = true;
}

void MainBuff::setObjc(MainObject& target) {
    switch (IdBuff) {
        case BUFF_FASHION_HAC_AM_2: target.addDataEff(3, timeBuff); break;
        case BUFF_PHOTON: target.addDataEff(23, timeBuff); break;
        case BUFF_CHARMER: target.addDataEff(24, timeBuff); break;
        default: break;
    }
}

void MainBuff::setYlech(const MainObject& target) {
    if (IdBuff == BUFF_1) {
        ylech = 0;
    } else if (IdBuff == BUFF_0 || IdBuff == BUFF_HEAVY) {
        ylech = -(target.hOne / 2) + 5;
    }
}

void MainBuff::addRing(int yRing, int life, int frameRing) {
    auto p = std::make_shared<Point>(0, yRing);
    p->dis = 1;
    p->fRe = life;
    p->frame = frameRing;
    vecEffBuff.addElement(p);
}

void MainBuff::addSpark() {
    auto p = std::make_shared<Point>(Cx + CRes::random_Am_0(20), Cy - CRes::random(30) + 10);
    p->vy = -(CRes::random(4) + 2);
    p->dis = 0;
    p->frame = CRes::random(framesOf(fraBuff2));
    p->fRe = CRes::random(12, 20);
    vecEffBuff.addElement(p);
}

void MainBuff::updateRestart() {
    for (const auto& p : vecEffBuff) {
        if (!p) continue;
        p->update();
        if (p->f >= p->fRe) {
            p->x = p->x2;
            p->y = p->y2;
            p->f = 0;
        }
    }
}

void MainBuff::updateRising(int top) {
    for (int i = vecEffBuff.size() - 1; i >= 0; --i) {
        auto p = vecEffBuff.elementAt(i);
        if (!p) continue;
        p->update();
        if (p->y >= top) continue;
        if (i < maxsize) {
            seedRising(*p);
        } else {
            vecEffBuff.removeElementAt(i);
        }
    }
}

void MainBuff::updateRing(bool sameHeight) {
    ++f;
    for (int i = vecEffBuff.size() - 1; i >= 0; --i) {
        auto p = vecEffBuff.elementAt(i);
        if (!p || p->dis != 1) continue;
        p->update();
        if (p->f >= p->fRe) vecEffBuff.removeElementAt(i);
    }
    // Six rings a cycle, each a step higher and shorter lived unless they all start at the feet.
    static constexpr std::array<int, 6> kY = {4, -2, -8, -14, -20, -26};
    static constexpr std::array<int, 6> kLife = {8, 7, 6, 5, 4, 3};
    static constexpr std::array<int, 6> kFrame = {0, 0, 1, 2, 3, 3};
    const int phase = f % 12;
    if (phase % 2 != 0) return;
    const auto k = static_cast<size_t>(phase / 2);
    addRing(sameHeight ? 4 : kY[k], kLife[k], kFrame[k]);
}

void MainBuff::updateTeleport() {
    ++f;
    if (MotherCanvas::gameTick % 5 == 0) {
        for (int i = 0; i < 10; ++i) addSpark();
    }
    if (f == 6) {
        auto column = std::make_shared<Point>(Cx, Cy);
        column->dis = 1;
        column->fRe = 10;
        column->frame = 0;
        vecEffBuff.addElement(column);
    }
    if (f == 8) vy = -25;
    for (int i = vecEffBuff.size() - 1; i >= 0; --i) {
        auto p = vecEffBuff.elementAt(i);
        if (!p) continue;
        if (p->dis == 1) p->vy = vy;
        p->update();
        if (p->f >= p->fRe) vecEffBuff.removeElementAt(i);
    }
    if (f <= 9 && f % 3 == 2) {
        for (int i = 0; i < 4; ++i) addSpark();
    }
}

void MainBuff::update() {
    // Every target of one message steps the same record; only the first step of a tick counts.
    if (stepTick == MotherCanvas::gameTick) return;
    stepTick = MotherCanvas::gameTick;
    switch (IdBuff) {
        case BUFF_1:
        case BUFF_PELLET:
        case BUFF_WALRUS: updateRestart(); break;
        case BUFF_NEW_FIGHTER:
        case BUFF_NEW_SWORDMAN:
        case BUFF_NEW_CHEF:
        case BUFF_NEW_NAVIGATOR:
        case BUFF_NEW_GUNNER: updateRising(-89); break;
        case BUFF_COMBO_SKILL_STAGE_1:
        case BUFF_COMBO_SKILL_STAGE_2:
        case BUFF_COMBO_SKILL_STAGE_3:
        case BUFF_COMBO_SKILL_STAGE_4:
        case BUFF_COMBO_SKILL_STAGE_5: updateRising(-69); break;
        case BUFF_THUNDER_FALL:
            if (MotherCanvas::gameTick % 3 == 0 && fraBuff) {
                ++numFrame;
                if (numFrame > fraBuff->maxNumFrame) numFrame = 0;
            }
            break;
        case BUFF_CHARGER:
            if (fraBuff) {
                const int frames = framesOf(fraBuff);
                if ((MotherCanvas::gameTick / 2) % (frames + 1) == frames) levelPaint = levelPaint == -1 ? 0 : -1;
            }
            break;
        case BUFF_LAVA:
        case BUFF_ICE: updateRing(false); break;
        case BUFF_FASHION_INCREASE_DAMAGE: updateRing(true); break;
        case BUFF_DECREASE_DAMAGE:
            if (MotherCanvas::gameTick % 5 == 0) numFrame2 = (numFrame2 + 1) % 3;
            updateRing(true);
            break;
        case BUFF_FASHION_HAC_AM: updateTeleport(); break;
        default: break;
    }
    if (MotherCanvas::timeNow - timeBegin > timeBuff) isRemove = true;
}

void MainBuff::paintParticles(mGraphics& g, int x, int y) {
    for (const auto& p : vecEffBuff) {
        if (!p) continue;
        const auto& strip = p->dis == 1 && fraBuff2 ? fraBuff2 : fraBuff;
        if (!strip) continue;
        strip->drawFrame((p->f + p->frame) % framesOf(strip), x + p->x, y + p->y, 0, ANCHOR_CENTER, g);
    }
}

void MainBuff::paintRingRows(mGraphics& g, int x, int y, int row0, int rows, int dyRing) {
    if (!fraBuff || fraBuff->frameHeight <= 0) return;
    auto img = fraBuff->getImageFrame();
    if (!img || !img->image) return;
    // Rows are cut from the strip directly, so its frame count comes from the picture here.
    const int frames = mImage::getImageHeight(img->image) / fraBuff->frameHeight;
    for (const auto& p : vecEffBuff) {
        if (!p || p->dis != 1) continue;
        if (p->frame < 0 || p->frame >= frames) continue;
        g.drawRegion(img, 0, p->frame * fraBuff->frameHeight + row0, fraBuff->frameWidth, rows, 0,
                     static_cast<float>(x + p->x), static_cast<float>(y + p->y + dyRing), ANCHOR_BOTTOM);
    }
}

bool MainBuff::headPoint(const MainObject* owner, int& px, int& py) const {
    std::shared_ptr<MainObject> made = obj.lock();
    const MainObject* o = owner ? owner : made.get();
    if (!o) return false;
    px = o->x;
    py = o->y - o->hOne;
    return true;
}

void MainBuff::paintHeadStrip(mGraphics& g, const MainObject* owner) {
    int px = 0, py = 0;
    if (!fraBuff2 || !headPoint(owner, px, py)) return;
    fraBuff2->drawFrame(numFrame2, px, py, 0, ANCHOR_CENTER, g);
}

void MainBuff::paint(mGraphics& g, int x, int y, const MainObject* owner) {
    const int tick = MotherCanvas::gameTick;
    switch (IdBuff) {
        case BUFF_1:
        case BUFF_PELLET:
        case BUFF_WALRUS: paintParticles(g, x, y); break;
        case BUFF_0:
            if (fraBuff) fraBuff->drawFrame((tick / 6) % framesOf(fraBuff), x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            break;
        case BUFF_NEW_FIGHTER:
        case BUFF_NEW_SWORDMAN:
        case BUFF_NEW_CHEF:
        case BUFF_NEW_NAVIGATOR:
        case BUFF_NEW_GUNNER:
            if (!fraBuff) break;
            for (const auto& p : vecEffBuff) {
                if (p) fraBuff->drawFrame(p->frame + 5 * p->dis, x + p->x, y + p->y, 0, ANCHOR_CENTER, g);
            }
            break;
        case BUFF_COMBO_SKILL_STAGE_1:
        case BUFF_COMBO_SKILL_STAGE_2:
        case BUFF_COMBO_SKILL_STAGE_3:
        case BUFF_COMBO_SKILL_STAGE_4:
        case BUFF_COMBO_SKILL_STAGE_5:
            g.setColor(color);
            for (const auto& p : vecEffBuff) {
                if (p) g.fillRect(x + p->x, y + p->y, p->dis, p->dis);
            }
            break;
        case BUFF_THUNDER_FALL:
            if (fraBuff) fraBuff->drawFrame(numFrame, x, y, 0, ANCHOR_CENTER, g);
            break;
        case BUFF_CHARGER:
            if (fraBuff) {
                // The extra step of the cycle is blank.
                const int step = (tick / 2) % (framesOf(fraBuff) + 1);
                fraBuff->drawFrame(step, x + xlech, y + ylech, 0, ANCHOR_BOTTOM, g);
            }
            break;
        case BUFF_WREN_DAM:
        case BUFF_WREN_DEF:
        case BUFF_WREN_COMBO: {
            if (!fraBuff) break;
            // The three share one 24-tick cycle, a third each, so no two show in one frame.
            const int slot = (tick % 24) / 8;
            const int mine = IdBuff == BUFF_WREN_DAM ? 0 : IdBuff == BUFF_WREN_COMBO ? 1 : 2;
            if (slot != mine) break;
            const int base = IdBuff == BUFF_WREN_DAM ? 0 : IdBuff == BUFF_WREN_COMBO ? 2 : 4;
            fraBuff->drawFrame((tick / 3) % 2 + base, x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            break;
        }
        case BUFF_LAVA: paintRingRows(g, x, y, 0, 10, -6); break;
        case BUFF_ICE: paintRingRows(g, x, y, 0, 8, -4); break;
        case BUFF_TOWER_KILL_BOSS:
            if (fraBuff) fraBuff->drawFrame((tick / 2) % framesOf(fraBuff), x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            break;
        case BUFF_LAVA_2:
            if (fraBuff && mPlayframe.size() == 4) {
                fraBuff->drawFrame(mPlayframe[static_cast<size_t>((tick / 4) % 4)], x + xlech, y + ylech, 0,
                                   ANCHOR_BOTTOM, g);
            }
            break;
        case BUFF_HEAVY:
            if (mfraBuff.size() == 6 && mPlayframe.size() == 6) {
                const auto& fra = mfraBuff[static_cast<size_t>(mPlayframe[static_cast<size_t>((tick / 2) % 6)])];
                if (fra) fra->drawFrame(0, x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            }
            break;
        case BUFF_FASHION_HAC_AM:
            for (const auto& p : vecEffBuff) {
                if (!p) continue;
                if (p->dis == 0 && fraBuff2) {
                    fraBuff2->drawFrameNew((p->frame + p->f / 2) % framesOf(fraBuff2), p->x, p->y, 0, ANCHOR_CENTER, g);
                } else if (p->dis == 1 && fraBuff) {
                    fraBuff->drawFrameNew((p->f / 2) % framesOf(fraBuff), p->x, p->y, 0, ANCHOR_BOTTOM, g);
                }
            }
            Cx = x;
            Cy = y;
            break;
        case BUFF_FASHION_INCREASE_DAMAGE: paintRingRows(g, x, y, 0, 21, 5); break;
        case BUFF_DECREASE_DAMAGE:
            paintHeadStrip(g, owner);
            paintRingRows(g, x, y, 0, 10, -5);
            break;
        case BUFF_SPRAY:
        case BUFF_RIFT:
            if (fraBuff) fraBuff->drawFrame((tick / 3) % framesOf(fraBuff), x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            break;
        default: break;
    }
}

void MainBuff::paintLastSpec(mGraphics& g, int x, int y, const MainObject* owner) {
    const int tick = MotherCanvas::gameTick;
    switch (IdBuff) {
        case BUFF_LAVA: paintRingRows(g, x, y, 10, 9, 3); break;
        case BUFF_ICE: paintRingRows(g, x, y, 8, 7, 3); break;
        case BUFF_HEAVY:
            if (mfraBuff.size() == 6 && mPlayframe.size() == 6) {
                const auto& fra = mfraBuff[static_cast<size_t>(mPlayframe[static_cast<size_t>((tick / 2) % 6)])];
                if (fra) fra->drawFrame(1, x + xlech, y + ylech, 0, ANCHOR_CENTER, g);
            }
            break;
        case BUFF_DECREASE_DAMAGE:
            paintHeadStrip(g, owner);
            paintRingRows(g, x, y, 0, 21, 5);
            break;
        default: break;
    }
}
