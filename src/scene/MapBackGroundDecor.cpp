// The backdrop's animated decor: towers, the whale, cacti, the shrine passage's strip, the tide,
// the beach people, the spectators and the thunder.
#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "scene/GameScreenState.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "scene/MapBackGroundParts.h"
#include "ui/CanvasDisplay.h"
#include "world/MainObject.h"

using namespace backdrop;

// Draws from back to front: the PosObj21 rows whose fourth value is 0, then the base and segments,
// then the rows marked 1. This lets small frames pass behind and in front of the tower. A row
// holds x, y, frame and layer, with frames stacked 18 pixels apart in the sheet.
void MapBackGround::paintTower(mGraphics& g, int X, int frames, int base, int segment) {
    const auto rowsOf = [&](int layer) {
        if (!img(frames)) return;
        for (const auto& r : PosObj21)
            if (r.size() >= 4 && r[3] == layer)
                g.drawRegion(img(frames), 0, r[2] * 18, 18, 18, 0, static_cast<float>(X + r[0]),
                             static_cast<float>(yeff + hBack + r[1]), 3);
    };
    rowsOf(0);
    if (img(base)) g.drawImage(img(base), X, hBack + yeff + 7, 3);
    // Five segments stacked upwards, 47 pixels apart: n = 235 puts the lowest centre 40 above the
    // base line, and n = 47 puts the highest 228 above it.
    if (img(segment))
        for (int n = 235; n >= 47; n -= 47) g.drawImage(img(segment), X, hBack + yeff + n - 275, 3);
    rowsOf(1);
}

// Reads mHBegin[0] unchecked, so the layer tops must be set first. The f counter advanced by
// updateWhale picks which pictures show.
void MapBackGround::paintWhale(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const int T = mHBegin[0];
    if (xCam <= 219 && img(5)) g.drawImage(img(5), 0, T - 85, 0);
    if (bigwhale) {
        // Shown for eight ticks from the moment updateWhale halts the first move: f 20 to 23 gives
        // frame 0, 24 to 27 gives frame 1.
        const int f = bigwhale->f;
        if (f >= 20 && f <= 27 && fraImgNew)
            fraImgNew->drawFrame(((f - 20) / 4) % 2, bigwhale->x + 4, T + bigwhale->y + 12, 0, 3, g);
        if (img(4)) g.drawImage(img(4), bigwhale->x, T + bigwhale->y, 0);
        // Stays at the fixed height T - 2 and follows the whale only in x, swapping its two rows
        // every four ticks.
        if (f <= 119 && img(6))
            g.drawRegion(img(6), 0, 12 * ((f / 4) % 2), 78, 12, 0, static_cast<float>(bigwhale->x),
                         static_cast<float>(T - 2), 0);
    }
    if (xCam <= 95 && img(1)) g.drawImage(img(1), 0, T - 30, 0);
    // Pieces run from x = 180 to the map's right edge, 96 apart. The first has its own picture.
    // Being drawn after the whale, they cover it where they overlap.
    for (int off = 0; off < LoadMap::maxWMap - 180; off += 96) {
        const int x = off + 180;
        if (x < xCam - 96 || x > xCam + W) continue;
        const auto& piece = off == 0 ? img(3) : img(2);
        if (piece) g.drawImage(piece, x, T - 30, 0);
    }
}

void MapBackGround::paintCactus(mGraphics& g) {
    const int xCam = camX(), W = sw();
    for (const auto& p : posXuongRong2) {
        if (p->isSmall) continue;
        // Positions are world pixels, so adding a share of the camera makes the cactus lag: at
        // xCam = 80 it shifts by 10 and slides only 70 across the screen. The list below uses a
        // sixth instead.
        const int b = xCam / 8 + p->x;
        if (b >= xCam - 145 && b <= xCam + W && img(4)) g.drawImage(img(4), b, yeff + p->y + mHBegin[0] - 55, 0);
    }
    for (const auto& p : posXuongRong) {
        if (p->isSmall) continue;
        const int b = xCam / 6 + p->x;
        if (b >= xCam - 145 && b <= xCam + W && img(2 + p->frame))
            g.drawImage(img(2 + p->frame), b, yeff + p->y + mHBegin[0] - 65, 0);
    }
    paintLayer(g, 1, mHBegin.size() > 1 ? mHBegin[1] + yeff : 0, 1);
    paintLayer(g, 0, mHBegin[0] + yeff, 0);
    if (img(5)) g.drawImage(img(5), xCam + W / 3 - xCam / 16 + 100, mHBegin[0] - 120, 0);
}

void MapBackGround::paintShrinePassage(mGraphics& g) {
    const int xCam = camX(), W = sw();
    fillView(g, color);
    // The scroll advances once per paint, not in update, so its speed follows the paint rate.
    xCamOffline -= vxGotoShrine;
    const int V = xCamOffline + xCam;
    const Rows* decor[3] = {&PosObj22, &PosObj23, &PosObj24};
    const int div[3] = {1, 3, 12};
    for (int i = std::min<int>(2, static_cast<int>(mWImg.size()) - 1); i >= 0; --i) {
        const int w = mWImg[static_cast<size_t>(i)];
        if (w <= 0) continue;
        // The remainder keeps the sign of V: with V = -250, divisor 1 and w = 100, tiles start at
        // -50, then 50, 150 and so on. The divisor must not be zero.
        for (int c = (V / mSpeedImg[static_cast<size_t>(i)]) % w; c < xCam + W + w; c += w)
            if (c >= -w && img(i)) g.drawImage(img(i), c, mHBegin[static_cast<size_t>(i)] + yeff, 0);
        const Rows& rows = *decor[i];
        int e = V / div[i];
        bool moved = true;
        // Each row's first value is the gap from the previous piece, so the list repeats as a
        // chain until it leaves the view. Without the moved flag, an empty list or one with no
        // positive gap would loop forever.
        while (e < xCam + W && moved) {
            moved = false;
            for (const auto& r : rows) {
                if (r.size() < 3) continue;
                e += r[0];
                moved = moved || r[0] > 0;
                if (e >= -30 && img(r[2]))
                    g.drawImage(img(r[2]), e, yeff + mHBegin[static_cast<size_t>(i)] + r[1] + 40, 33);
            }
        }
    }
}

void MapBackGround::paintTideStrip(mGraphics& g) {
    const int xCam = camX(), W = sw();
    const int maxH = LoadMap::maxHMap;
    fill(g, colorMini, xCam, maxH - hEff - 20, W, hEff + 20);
    const auto& strip = typeMap == 8 ? img(3) : img(1);
    if (!strip) return;
    // Subtracting the remainder pins the tiles to the map instead of the screen: xCam 100 and 127
    // both put the first tile at 64 + W. Tiles are then laid right to left.
    const int m = xCam % 64;
    for (int k = 0; m + 64 * k < W + 64; ++k)
        g.drawRegion(strip, 0, 12 * ((CanvasDisplay::gameTickChia4 + k) % 4), 64, 12, 0,
                     static_cast<float>(xCam + W - m - 64 * k), static_cast<float>(maxH - hEff - 28), 0);
    // The second row sits 16 lower, 12 to the right and two frames out of step. The shift is why
    // its loop runs one tile further.
    for (int k = 0; m + 64 * k < W + 128; ++k)
        g.drawRegion(strip, 0, 12 * ((CanvasDisplay::gameTickChia4 + k + 2) % 4), 64, 12, 0,
                     static_cast<float>(xCam + W + 12 - m - 64 * k), static_cast<float>(maxH - hEff - 12), 0);
}

// Both passes draw the same rows; the front one moves them 12 right and 60 down. Kind selects the
// sheet column and pose the row.
void MapBackGround::paintBeachPeople(mGraphics& g, bool front) {
    const auto& sheet = img(2);
    if (!sheet || mHBegin.empty()) return;
    const int xCam = camX(), W = sw();
    for (const auto& r : PosObj) {
        if (r.size() < 6) break;
        const int x = r[0];
        if (!(x + 12 > xCam - 17 && x + 12 < xCam + W + 17)) continue;
        g.drawRegion(sheet, r[2] * 17, r[3] * 30, 17, 30, r[5], static_cast<float>(front ? x + 12 : x),
                     static_cast<float>(mHBegin[0] + r[1] + (front ? 133 : 73)), 33);
    }
}

// ---- animation ----

void MapBackGround::update() {
    const int xCam = camX(), yCam = camY(), W = sw();
    for (const auto& p : mVecThunder) {
        ++p->f;
        // A bolt's x is a screen position until the tick before f reaches fRe, when the camera is
        // added once to fix it in the world. With fRe = 60 that happens at f = 59, and the bolt
        // restarts at f = 71.
        if (p->fRe == p->f + 1) p->x += xCam;
        if (p->f > p->fRe + 10) {
            p->f = 0;
            p->x = CRes::random(0, W);
            p->y = -CRes::random(40);
            p->dis = 2 * CRes::random(2);
            p->fRe = CRes::random(50, 150);
            if (CRes::random(4) == 0) mSound::playSound(Sound_Key::SOUND_EFF_THUNDER, mSound::volumeSound);
        }
    }
    if (!mVecThunder.empty()) {
        ++tickRanThunder;
        if (tickRanThunder > 50 && CRes::random(60) == 0) tickRanThunder = 0;
    }
    const int t = typeMap;
    const bool plain = isPlain();
    switch (t) {
        case 2:
        case 22:
        case 23:
        case 45:
        case 47:
        case 51:
        case 53:
        case 55: updateSwell(); break;
        case 8: updateTide(); break;
        case 40:
            // Leaving here also skips the second switch, so yeff keeps its previous value.
            if (plain) return;
            updateTide();
            updateBeachPeople();
            break;
        case 42:
            if (plain) return;
            updateBeachPeople();
            break;
        case 15:
        case 41: updateSpectators(); break;
        case 17: updateWhale(); break;
        default: break;
    }
    switch (t) {
        // clang-format off
        case 15: case 41: case 60: case 61: case 28: case 31: case 33: case 42: case 43: case 63: yeff = 0; break;
        case 20: case 21: case 22:
            yeff = CanvasDisplay::isLowGraOrWP_PvP() ? 0 : std::max(0, yCam / 6);
            break;
        case 40:
            yeff = plain ? 0 : std::max(0, yCam / 6);
            break;
        // clang-format on
        case 6: yeff = std::max(0, yCam / 12); break;
        // Layers sink by a sixth of the camera's height, so yCam = 60 lowers them by 10. The clamp
        // stops a negative camera from lifting them.
        default: yeff = std::max(0, yCam / 6); break;
    }
}

// Here isEff means falling. The swell rises to at most 6 and sinks to 0 in random single steps,
// and may turn before reaching either end.
void MapBackGround::updateSwell() {
    if (isEff) {
        if (hEff > 0 && CRes::random(15) == 0) hEff -= 1;
        if (CRes::random(200) == 0) isEff = false;
    } else {
        if (hEff <= 5 && CRes::random(15) == 0) hEff += 1;
        if (CRes::random(200) == 0) isEff = true;
    }
}

void MapBackGround::updateTide() {
    const int tick = MotherCanvas::gameTick;
    // The checks for a positive period also guard the modulo against zero. The tide climbs to 12
    // at most.
    if (valueTick > 0 && tick % valueTick == 0) {
        if (isEff) {
            if (hEff > 0) --hEff;
        } else if (hEff <= 11) {
            ++hEff;
        }
    }
    // Periods are measured on the global tick, not from the last turn: after a turn at tick 300, a
    // new period of 130 gives the next turn at 390, only 90 ticks later.
    if (valueEndTurn > 0 && tick % valueEndTurn == 0) {
        isEff = !isEff;
        valueTick = CRes::random(5, 10);
        valueEndTurn = CRes::random(12, 21) * 10;
    }
}

void MapBackGround::updateBeachPeople() {
    const auto player = GameScreenState::player;
    for (auto& r : PosObj) {
        if (r.size() < 6) break;
        if (r[3] == 0) {
            if (CRes::random(32) == 0) {
                r[3] = 1;
                r[4] = 0;
            }
            continue;
        }
        // Pose 1 lasts while the counter runs from 0 to 3 and pose 2 from 4 to 7. The person then
        // rests and turns according to the player's side.
        const int was = r[4];
        r[4] = static_cast<int16_t>(was + 1);
        if (was == 3) r[3] = 2;
        if (was == 7) {
            r[3] = 0;
            if (player) r[5] = static_cast<int16_t>(r[0] < player->x ? 2 : 0);
        }
    }
}

void MapBackGround::updateSpectators() {
    const int xCam = camX(), W = sw();
    for (const auto& p : mVecKhangia) {
        // Spectators out of view are frozen, counter included.
        if (p->x < xCam - 25 || p->x > xCam + W + 25) continue;
        ++p->f;
        if (p->frame == 1) {
            if (p->f > 15) {
                p->frame = 0;
                p->f = 0;
            }
        } else if (isEffKhangia ? CRes::random(5) != 0 : CRes::random(30) == 0) {
            p->frame = 1;
            p->f = 0;
        }
    }
    if (isEffKhangia) {
        if (CRes::random(2) == 0) isEffKhangia = false;
    } else if (CRes::random(100) == 0) {
        isEffKhangia = true;
    }
}

void MapBackGround::updateWhale() {
    if (!bigwhale) return;
    auto& w = *bigwhale;
    // Moves before the counter is tested, so a speed set in this call first acts in the next. The
    // first leg is ten steps of (-6, -4), taking x from 140 to 80 and y from 0 to -40.
    w.x += w.vx;
    w.y += w.vy;
    const int before = w.f;
    if (before == 9) {
        w.vx = -6;
        w.vy = -4;
    } else if (before == 19) {
        w.vx = w.vy = 0;
        LoadMap::timeVibrateScreen = 8;
    }
    ++w.f;
    // The return leg is sixteen steps of (5, 3), ending at x = 160, y = 8. The whale waits there
    // until the random restart.
    if (w.f == 100) {
        w.vx = 5;
        w.vy = 3;
    } else if (w.f == 116) {
        w.vx = w.vy = 0;
    }
    if (w.f >= 161 && CRes::random(40) == 0) {
        w.f = 0;
        w.x = 140;
        w.y = 0;
    }
}
