// The fixed scenes behind the login and loading screens, in screen coordinates.
#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/MapBackGround.h"
#include "scene/MapBackGroundParts.h"
#include "ui/GameCanvas.h"

using namespace backdrop;

// ---- login and loading scenes ----

void MapBackGround::addCloudRows(const int (&base)[3]) {
    // Appends three rows to PosCloud without emptying it, so the callers clear the list first or
    // old clouds would pile up.
    const int w = sw(), h = sh();
    for (int i = 0; i < 3; ++i) {
        std::vector<PointPtr> row;
        const int n = CRes::random(1, 3);
        for (int k = 0; k < n; ++k) {
            auto p = std::make_shared<Point>();
            // Cloud x is held in hundredths of a pixel, which lets a row move by less than one
            // pixel a tick; paintCloudLogin divides it by 100. The max keeps the random bound at 1
            // or more when the width is zero.
            p->x = CRes::random(std::max(1, w)) * 100;
            p->y = h + CRes::random_Am_0(10) + base[i];
            // Later rows drift more slowly, which gives depth. A draw of 150 becomes -150, -30 and
            // -16 for rows 0, 1 and 2, or 1.5, 0.3 and 0.16 pixels to the left each tick.
            p->vx = -CRes::random(100, 200) / (4 * i + 1);
            p->frame = i;
            row.push_back(p);
        }
        PosCloud.push_back(row);
    }
}

// Spreads the stars over five columns by index and jitters each one, so a small count still covers
// the width. With w = 320, star 7 falls in column 2 and starts from 32 + 128 = 160. Unlike clouds,
// stars use whole pixels, since they don't move.
std::vector<MapBackGround::PointPtr> MapBackGround::makeStars(int count, int top) {
    std::vector<PointPtr> row;
    const int w = sw();
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<Point>();
        p->x = w / 10 + w * (i % 5) / 5 + CRes::random_Am_0(std::max(1, w / 10));
        p->y = top - CRes::random(std::max(top, 1));
        // Star frames come in four groups of three. frame holds the first of a group and f / 2
        // adds 0, 1 or 2 when painting, so the resting f of 4 shows the third picture.
        p->frame = 3 * CRes::random(4);
        p->f = 4;
        // About one star in a hundred starts in mid-twinkle; isSmall marks that state for
        // updateCloudLogin.
        if (CRes::random(100) == 0) {
            p->isSmall = true;
            p->f = CRes::random(4);
        }
        row.push_back(p);
    }
    return row;
}

// Prepares the login scene. PosCloud holds stars at night and clouds by day, and the update and
// paint methods tell them apart by Day_Night alone, so the list has to be filled for the current
// time of day.
void MapBackGround::setBGLogin() {
    isLogin = true;
    lastMap = -1;
    addObj();
    PosCloud.clear();
    indexBg = 0;
    color = COLOR_LOGIN_SKY;
    const int w = sw(), h = sh();
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        // indexBg picks a pair of pictures, itself and the next slot: 0 and 1 by day, 2 and 3 at
        // night.
        indexBg = 2;
        color = COLOR_LOGIN_NIGHT;
        PosCloud.push_back(makeStars(w / 18, h - 230));
    } else if (h > 230) {
        addCloudRows({-290, -255, -230});
    }
    loadBGLogin();
}

// Rebuilds the scene objects in a fixed order that other methods rely on: updateBoat moves entry
// 0, paintObjFristLogin draws entries 1 to 3 and paintObjLastLogin draws the rest. Inserting an
// object shifts it into another layer.
void MapBackGround::addObj() {
    const int w = sw(), h = sh();
    const int D = GameCanvas::Day_Night;
    const auto r = [](int n) { return CRes::random_Am_0(n); };
    mPointObj.clear();
    const auto add = [&](int x, int y, int slot) {
        auto p = std::make_shared<Point>(x, y);
        p->frame = slot;
        mPointObj.push_back(p);
        return p;
    };
    auto ship = add(w + r(20) - 40, h + r(10) - 140, 12);
    if (D == GameCanvas::DAY) ship->vx = -CRes::random(10, 30);
    // x2 carries the ship's position in hundredths of a pixel, and updateBoat derives x from it.
    ship->x2 = ship->x * 100;
    // The slot depends on the time of day: D = 0 gives 6 here and 5 two lines down, D = 1 gives 10
    // and 9. These must stay among the slots that loadBGLogin fills.
    add(20 + r(10), h - 25 + r(10), 4 * D + 6);
    add(180 + r(10), h - 8 + r(10), 4 * D + 6);
    add(100 + r(10), h - 30 + r(10), 4 * D + 5);
    add(w - 25 + r(10), h - 65 + r(10), 4);
    add(20 + r(10), h - 70 + r(5), 7);
    // Wider screens get two more objects to fill the gap; at w = 320 they stand near x 266 and 54.
    if (w > 300) {
        add(w / 3 + w / 2 + r(10), h - 65 + r(10), 7);
        add(w / 2 - w / 3 + r(10), h - 70 + r(5), 4);
    }
}

// Does nothing once both lists have entries, so the paint methods can call it whenever they find a
// list empty. Slots not named for the time of day stay null and are skipped when drawn.
void MapBackGround::loadBGLogin() {
    if (!imgBgLogin.empty() && !imgSeaLogin.empty()) return;
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    imgBgLogin.assign(11, nullptr);
    const std::vector<int> slots = night ? std::vector<int>{2, 3, 4, 7, 9, 10} : std::vector<int>{0, 1, 4, 5, 6, 7};
    for (int k : slots) imgBgLogin[static_cast<size_t>(k)] = loadBg(stem("login", k));
    imgSeaLogin = {loadBg(night ? "sea3" : "sea0")};
    imgSky = loadBg(night ? "sky4" : "sky0");
}

void MapBackGround::setBGLoading() {
    PosCloud.clear();
    lastMap = -1;
    indexBg = 0;
    color = 0x9DD2FF;
    colorMini = 0x42A2F7;
    const int w = sw(), h = sh();
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    if (!night) {
        imgSky = loadBg("sky0");
        if (h > 230) {
            addCloudRows({-270, -220, -180});
        }
    } else {
        imgSky = loadBg("sky4");
        indexBg = 2;
        color = 0x467078;
        colorMini = 0x3377B1;
        PosCloud.push_back(makeStars(w / 14, h - 175));
    }
    mPointObj.clear();
    auto ship = std::make_shared<Point>(w + CRes::random_Am_0(20) - 40, h + CRes::random_Am_0(10) - 90);
    ship->frame = 12;
    if (!night) ship->vx = -CRes::random(10, 30);
    // Same hundredths scale as in addObj. The ship must be entry 0 here too, because updateBoat
    // serves both scenes.
    ship->x2 = ship->x * 100;
    mPointObj.push_back(ship);
}

namespace {

// Repeats the picture until the right edge is covered: at width 320 a step of 96 draws four. A
// step of zero would never reach the edge, hence the guard.
void tileAcross(mGraphics& g, const std::shared_ptr<mImage>& img, int step, int y) {
    if (!img || step <= 0) return;
    for (int k = 0; step * k < MotherCanvas::w; ++k) g.drawImage(img, step * k, y, 0);
}

void regionAcross(mGraphics& g, const std::shared_ptr<mImage>& img, int sx, int sy, int w, int h, int step, int y) {
    if (!img || step <= 0) return;
    for (int k = 0; step * k < MotherCanvas::w; ++k)
        g.drawRegion(img, sx, sy, w, h, 0, static_cast<float>(step * k), static_cast<float>(y), 0);
}

// Returns a shared null for an index outside the list, so callers need only one null test. The
// null is static because the result is a reference that must outlive the call.
const std::shared_ptr<mImage>& slot(const std::vector<std::shared_ptr<mImage>>& v, int i) {
    static const std::shared_ptr<mImage> none;
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : none;
}

}  // namespace

void MapBackGround::paintBgLogin(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int w = sw(), h = sh();
    fill(g, color, 0, 0, w, h);
    // The first frame shows only the fill colour while the pictures are requested; drawing starts
    // on a later frame.
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    // Layers go from far to near: sky, the indexBg + 1 picture, the indexBg picture, then the sea
    // strip over its top edge.
    tileAcross(g, imgSky, 20, h - 275);
    tileAcross(g, slot(imgBgLogin, indexBg + 1), 96, h - 239);
    tileAcross(g, slot(imgBgLogin, indexBg), 48, h - 191);
    // The source row flips between 0 and 24 every 8 ticks, giving a two-frame sea.
    regionAcross(g, slot(imgSeaLogin, 0), 0, 24 * ((MotherCanvas::gameTick / 8) % 2), 24, 24, 24, h - 191);
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        paintStarLogin(g);
    } else {
        paintCloudLogin(g);
    }
}

void MapBackGround::paintBgLoading(mGraphics& g) {
    const int w = sw(), h = sh();
    fill(g, color, 0, 0, w, h);
    tileAcross(g, imgSky, 20, h - 215);
    if (imgBgLogin.empty() || imgSeaLogin.empty()) {
        loadBGLogin();
        return;
    }
    // This fill covers the bottom 140 pixels and has to precede the strips drawn over it.
    fill(g, colorMini, 0, h - 140, w, 140);
    regionAcross(g, slot(imgBgLogin, indexBg), 0, 10, 48, 85, 48, h - 101);
    regionAcross(g, slot(imgBgLogin, indexBg + 1), 0, 0, 96, 48, 96, h - 184);
    regionAcross(g, slot(imgSeaLogin, 0), 0, 24 * ((MotherCanvas::gameTick / 8) % 2), 24, 20, 24, h - 136);
    if (GameCanvas::Day_Night == GameCanvas::NIGHT) {
        paintStarLogin(g);
    } else {
        paintCloudLogin(g);
    }
}

void MapBackGround::paintCloudLogin(mGraphics& g) {
    if (mImgCloud.empty()) {
        loadImgCloud(true);
        return;
    }
    for (const auto& row : PosCloud)
        for (const auto& p : row) {
            const auto& c = slot(mImgCloud, p->frame);
            if (c) g.drawImage(c, p->x / 100, p->y, 3);
        }
}

void MapBackGround::loadImgStar() { fraStar = std::make_shared<FrameImage>(loadBg("star"), 5, 5); }

void MapBackGround::paintStarLogin(mGraphics& g) {
    if (!fraStar) {
        loadImgStar();
        return;
    }
    for (const auto& row : PosCloud)
        for (const auto& p : row) fraStar->drawFrame(p->frame + p->f / 2, p->x, p->y, 0, 3, g);
}

void MapBackGround::updateCloudLogin() {
    if (isPlain() || PosCloud.empty()) return;
    const bool night = GameCanvas::Day_Night == GameCanvas::NIGHT;
    const int w = sw();
    for (size_t row = 0; row < PosCloud.size(); ++row)
        for (const auto& p : PosCloud[row]) {
            // At night the entries are stars. A twinkle counts f up and goes back to rest at 4
            // once it passes 5; a start at 3 runs 4, 5, then rest. The continue keeps stars out of
            // the cloud drift below.
            if (night) {
                if (p->isSmall) {
                    if (++p->f > 5) {
                        p->isSmall = false;
                        p->f = 4;
                    }
                } else if (CRes::random(100) == 0) {
                    p->frame = 3 * CRes::random(4);
                    p->f = CRes::random(4);
                    p->isSmall = true;
                }
                continue;
            }
            p->x += p->vx;
            // At 90 pixels beyond the left edge the cloud returns about 60 pixels past the right
            // one with a new speed for its row, so it never pops into view.
            if (p->x < -9000) {
                const int r = static_cast<int>(row);
                p->x = (w + CRes::random_Am_0(10)) * 100 + 6000;
                p->vx = -CRes::random(100, 200) / (4 * r + 1);
                p->frame = r;
            }
        }
}

void MapBackGround::updateBoat() {
    if (mPointObj.empty()) return;
    auto& p = *mPointObj[0];
    p.x2 += p.vx;
    p.x = p.x2 / 100;
    // Only x2 wraps here; x follows on the next tick.
    if (p.x2 < -10099) p.x2 = (sw() + CRes::random_Am_0(10)) * 100 + 6000;
    if (CRes::random(40) == 0) p.vy = CRes::random(2) == 0 ? -4 : 4;
    // The limits are tested after the random turn, so a turn the wrong way is corrected in the
    // same tick. Starting from 0, dis moves in steps of 4 and stays between -64 and 4.
    if (p.dis < -60 && p.vy < 0) p.vy = 4;
    if (p.dis > 0 && p.vy > 0) p.vy = -4;
    p.dis += p.vy;
}

// Draws entries from up to but not including to, and stops early if the list is shorter.
void MapBackGround::paintLoginObjects(mGraphics& g, size_t from, size_t to) {
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    for (size_t i = from; i < to && i < mPointObj.size(); ++i) {
        const auto& p = mPointObj[i];
        const auto& image = slot(imgBgLogin, p->frame);
        if (image) g.drawImage(image, p->x, p->y, 33);
    }
}

void MapBackGround::paintObjFristLogin(mGraphics& g) { paintLoginObjects(g, 1, 4); }

void MapBackGround::paintObjLastLogin(mGraphics& g) { paintLoginObjects(g, 4, mPointObj.size()); }

void MapBackGround::paintObjLoading(mGraphics& g) {
    if (imgBgLogin.empty()) {
        loadBGLogin();
        return;
    }
    // Starts at 1 because entry 0 is the ship.
    for (size_t i = 1; i < mPointObj.size(); ++i) {
        const auto& p = mPointObj[i];
        const auto& image = slot(imgBgLogin, p->frame);
        if (image)
            g.drawRegion(image, 0, 0, 90, p->dis / 24 + 74, 0, static_cast<float>(p->x), static_cast<float>(p->y), 33);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"
