/*
 * Simulates and draws either drifting weather or sea waves, with Point objects as particles. The
 * constructor picks the image sheets and, for weather, fills vecEff around the camera; sea waves
 * are added later by updateSea. Each weather step in update may change the wind, brings strays
 * back into view through setPos and resetPos, then moves the particles. The sea and weather paths
 * share vecEff, and isSea keeps update and paintLast away from waves.
 */
#include "scene/Effect_Map.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "ui/CanvasScreens.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

// Sheet frames of a leaf, one entry per step. Row 0 is the sway (20 steps), row 1 the tumble (16
// steps); a leaf's dis picks the row.
const std::array<std::vector<int8_t>, 2> Effect_Map::frameLeaf = {
    std::vector<int8_t>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1},
    std::vector<int8_t>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7},
};

namespace {

int camX() { return MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0; }
int camY() { return MainScreen::cameraMain ? MainScreen::cameraMain->yCam : 0; }

std::shared_ptr<FrameImage> sheet(const char* path, int w, int h) {
    return std::make_shared<FrameImage>(mImage::createImage(path), w, h);
}

// At least 1, because callers divide by the result.
int frames(const std::shared_ptr<FrameImage>& f) { return f ? std::max(1, f->nFrame) : 1; }

}  // namespace

// One particle per so many pixels of view, then scaled by level. Snow on 320 × 240 gives 76800 /
// 3000 = 25; level 0 makes that 6, level 3 makes it 37, and level 2 leaves it alone. The result is
// at least 1, even for an empty view.
int Effect_Map::particleCount(int kind, int level, int w, int h) {
    const int area = w * h;
    int n = area / (kind == SNOW || kind == PHAO ? 3000 : kind == RAIN ? 2000 : kind == RAIN_THUNDER ? 1500 : 8000);
    switch (level) {
        case 0: n /= 4; break;
        case 1: n /= 2; break;
        case 3: n = n * 3 / 2; break;
        case 4: n *= 2; break;
        default: break;
    }
    return std::max(1, n);
}

Effect_Map::Effect_Map(int8_t kind, int8_t level) {
    if (kind == SEA) {
        // type stays 0 here, which is also GREEN_LEAF, so isSea is what tells a sea layer from
        // falling leaves.
        isSea = true;
        const bool sky = LoadMapScreen::isMapSky == 1;
        fraImgSub[0] = sheet(sky ? "/bg/sea1fly.png" : "/bg/sea1.png", 24, 24);
        fraImgSub[1] = sheet(sky ? "/bg/sea2fly.png" : "/bg/sea2.png", 24, 24);
        numNextFrame = 3;
        return;
    }
    type = kind;
    hRain = static_cast<int8_t>(level < 3 ? 5 : 6);
    const int n = particleCount(kind, level, MotherCanvas::w, MotherCanvas::h);
    // Must follow the setting of type and come before the particles, which copy the wind drawn
    // here.
    randomSpeed();
    if (!drifts()) return;
    if (isLeaf()) {
        fraImg = sheet("/bg/leaf.png", 11, 11);
    } else if (type == SNOW) {
        fraImg = sheet("/bg/snow.png", 7, 7);
    } else if (type == FLOWER) {
        fraImg = sheet("/bg/flower.png", 9, 10);
    } else if (type == MAI) {
        fraImg = sheet("/bg/flowermai.png", 9, 10);
    } else if (type == DAO) {
        fraImg = sheet("/bg/flowerdao.png", 9, 10);
    } else if (type == PHAO) {
        fraImg = sheet("/bg/flowerphao.png", 7, 7);
    } else {
        fraImg = sheet("/bg/rain.png", 12, 7);
    }
    // Margin in pixels around the view, within which particles may start or linger unseen.
    Plus = isRain() ? 10 : 30;
    const int xCam = camX(), yCam = camY();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Point>();
        p->x = xCam + Plus + CRes::random(std::max(1, MotherCanvas::w));
        p->y = yCam + CRes::random(std::max(1, MotherCanvas::h)) - Plus;
        p->vx = swingXSpeed;
        if (isLeaf() || isPetal()) p->vy = YSpped;
        // Set before setCreate, which draws the first frame from this range. Leaves get their
        // maxframe inside setCreate instead.
        if (type == SNOW || isPetal()) p->maxframe = frames(fraImg);
        setCreate(*p);
        vecEff.push_back(p);
    }
}

// Starts a new gust: resets the step counter, draws how many steps the gust lasts and a new
// sideways speed. The speed is negative, so everything drifts left.
void Effect_Map::randomSpeed() {
    time = 0;
    timeSpeed = CRes::random(30, 100);
    if (type == SNOW) {
        swingXSpeed = -CRes::random(3, 6);
    } else if (type == RAIN) {
        swingXSpeed = -CRes::random(2, 4);
    } else if (type == RAIN_THUNDER) {
        swingXSpeed = -CRes::random(3, 5);
    } else if (isLeaf() || isPetal()) {
        YSpped = 1;
        swingXSpeed = -CRes::random(2, 5);
    }
}

void Effect_Map::setCreate(Point& p) {
    if (isLeaf()) {
        p.dis = CRes::random(15) == 1 ? 1 : 0;
        p.maxframe = static_cast<int>(frameLeaf[static_cast<size_t>(p.dis)].size());
        // A random phase, added to the step counter when painting, so leaves of one row do not
        // move in unison.
        p.frame = CRes::random(p.maxframe);
    } else if (type == SNOW) {
        p.frame = CRes::random(std::max(1, p.maxframe));
        p.vy = CRes::random(10) > 0 ? 1 : 0;
    } else if (isPetal()) {
        p.frame = CRes::random(std::max(1, p.maxframe));
    } else if (isRain()) {
        p.h = CRes::random(1, hRain);
        p.frame = 0;
        p.vy = hRain;
    }
}

// Puts a particle back at an edge of the view. Rain enters from the top two times in three, since
// it falls steeply; the other kinds enter from the right two times in three, since they drift
// left.
void Effect_Map::resetPos(Point& p) {
    const int xCam = camX(), yCam = camY();
    const int w = std::max(1, MotherCanvas::w), h = std::max(1, MotherCanvas::h);
    const bool right = isRain() ? CRes::random(3) == 0 : CRes::random(3) != 0;
    if (right) {
        p.x = xCam + w + CRes::random(Plus);
        p.y = yCam - Plus + CRes::random(h);
    } else {
        p.x = xCam + Plus + CRes::random(w);
        p.y = yCam - CRes::random(Plus);
    }
    setCreate(p);
}

void Effect_Map::setPos() {
    const int xCam = camX(), yCam = camY();
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    for (const auto& p : vecEff) {
        // Gone past the left or bottom margin: start again at an edge.
        if (p->x < xCam - Plus || p->y > yCam + h + Plus) resetPos(*p);
        // A camera moving left can leave particles far to the right. With w 320, Plus 30 and the
        // camera at 0, a particle at 381 moves back 350 to 31 and keeps its height.
        if (p->x > xCam + w + 2 * Plus) p->x -= w + Plus;
    }
}

void Effect_Map::addSplash() {
    auto s = std::make_shared<Point>();
    s->x = camX() + CRes::random(std::max(1, MotherCanvas::w));
    if (const auto back = CanvasScreens::mapBack) {
        const int hBack = back->hBack;
        // Splashes land between the backdrop's hBack and the map's bottom. The comparison keeps
        // random from getting an empty range.
        s->y = LoadMap::maxHMap > hBack ? hBack + CRes::random(LoadMap::maxHMap - hBack) : hBack + 1;
    } else {
        s->y = 201;
    }
    // The first sheet frame of the splash; paintLast adds the animation step to it.
    s->dis = CRes::random(4) != 0 ? 2 : 0;
    vecEffSub.push_back(s);
}

void Effect_Map::update() {
    if (isSea || !drifts()) return;
    bool windChange = false;
    // When the gust runs out, the new wind is copied to the particles during this same step.
    if (++time > timeSpeed) {
        randomSpeed();
        windChange = true;
    }
    setPos();
    for (const auto& p : vecEff) {
        if (isLeaf()) {
            if (windChange) {
                p->vx = swingXSpeed;
                p->vy = YSpped;
            }
            p->update();
            // A swaying leaf starts to tumble with a chance of about 1 in 80 per step. maxframe
            // has to change along with dis, because the two rows differ in length.
            if (p->dis == 0 && CRes::random(80) == 0) {
                p->dis = 1;
                p->maxframe = static_cast<int>(frameLeaf[1].size());
            } else if (p->dis == 1 && p->maxframe > 0 &&
                       frameLeaf[1][static_cast<size_t>((p->f + p->frame) % p->maxframe)] == 7 &&
                       CRes::random(3) == 0) {
                // Back to swaying at the end of a tumble.
                p->dis = 0;
                p->maxframe = static_cast<int>(frameLeaf[0].size());
            }
        } else if (type == SNOW) {
            if (windChange) p->vx = swingXSpeed;
            // Flakes alternate between falling and hovering: a falling one stops about once in 30
            // steps, a hovering one falls again about once in 10.
            if (p->vy == 1) {
                if (CRes::random(30) == 0) p->vy = 0;
            } else if (CRes::random(10) == 0) {
                p->vy = 1;
            }
            p->update();
        } else if (isPetal()) {
            if (windChange) {
                p->vx = swingXSpeed;
                p->vy = YSpped;
            }
            if (CRes::random(5) == 0) p->frame = CRes::random(std::max(1, p->maxframe));
            p->update();
        } else {
            if (windChange) p->vx = swingXSpeed;
            p->update();
            // A drop ends at random, not on touching the ground, and its splash gets a place of
            // its own.
            if (CRes::random(40) == 0) {
                addSplash();
                resetPos(*p);
            }
        }
    }
    for (size_t i = 0; i < vecEffSub.size();) {
        auto& s = *vecEffSub[i];
        ++s.f;
        // A splash is marked at step 6, which hides it, and erased on the next step. After an
        // erase the index stays, as the next entry has moved into it.
        if (s.f >= 6) {
            if (s.isRemove) {
                vecEffSub.erase(vecEffSub.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            s.isRemove = true;
        }
        ++i;
    }
}

void Effect_Map::paintLast(mGraphics& g) {
    if (isSea || !drifts()) return;
    if (isRain()) {
        g.setColor(0xFFFFFF);
        // Drops are plain lines and need no sheet; only the splashes do.
        for (const auto& p : vecEff) g.drawLine(p->x, p->y, p->x - 1, p->y + p->h);
        if (!fraImg) return;
        for (const auto& s : vecEffSub)
            if (!s->isRemove) fraImg->drawFrame(s->dis + (s->f / 3) % frames(fraImg), s->x, s->y, 0, 3, g);
        return;
    }
    if (!fraImg) return;
    for (const auto& p : vecEff) {
        if (isLeaf()) {
            const auto& seq = frameLeaf[static_cast<size_t>(p->dis == 1 ? 1 : 0)];
            // The smaller of the two lengths, so the index stays inside the row.
            const int n = std::max(1, std::min(p->maxframe, static_cast<int>(seq.size())));
            fraImg->drawFrame(seq[static_cast<size_t>(((p->f + p->frame) % n + n) % n)], p->x, p->y, 0, 3, g);
        } else {
            fraImg->drawFrame(p->frame, p->x, p->y, 0, 3, g);
        }
    }
}

void Effect_Map::createSea(int x, int y) {
    auto p = std::make_shared<Point>(x, y);
    p->frame = CRes::random(2);
    p->dis = CRes::random(20) == 0 ? 2 : 0;
    // Lifetime in ticks: 3 × 7 = 21, enough for seven pictures of three ticks each.
    p->fRe = numNextFrame * 7;
    vecEff.push_back(p);
}

void Effect_Map::updateSea() {
    for (size_t i = 0; i < vecEff.size();) {
        if (++vecEff[i]->f >= vecEff[i]->fRe) {
            vecEff.erase(vecEff.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Waves age every tick, but new ones are sought only on every fifth.
    if (MotherCanvas::gameTick % 5 != 0) return;
    const int wt = LoadMap::wTile;
    if (wt <= 0) return;
    // Tile range of the view, begun one tile early and clipped to the map. With 24-pixel tiles and
    // the camera at 240, x0 is 9.
    const int x0 = std::max(0, camX() / wt - 1);
    const int x1 = std::min(LoadMap::mapW, x0 + LoadMap::maxX + 2);
    const int y0 = std::max(0, camY() / wt - 1);
    const int y1 = std::min(LoadMap::mapH, y0 + LoadMap::maxY + 2);
    const auto& types = LoadMap::mapType;
    for (int cy = y0; cy < y1; ++cy)
        for (int cx = x0; cx < x1; ++cx) {
            const size_t at = static_cast<size_t>(cx + cy * LoadMap::mapW);
            // mapType holds the tiles row after row; the size test covers a table shorter than the
            // map's width and height suggest.
            if (at >= types.size() || types[at] != LoadMap::T_MAP_SLOW) continue;
            if (CRes::random(20) == 0) createSea(cx * wt, cy * wt);
        }
}

void Effect_Map::paintSea(mGraphics& g) {
    for (const auto& p : vecEff) {
        // For a wave, frame picks the sheet, and the picture comes from its age.
        const auto& f = fraImgSub[static_cast<size_t>(p->frame == 1 ? 1 : 0)];
        if (f) f->drawFrame((p->f / numNextFrame) % frames(f), p->x, p->y, p->dis, 0, g);
    }
}
