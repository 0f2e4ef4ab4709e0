/*
 * Sets up, steps and draws a passage in which the water scrolls sideways under a boat that stays
 * near mid-screen while axes swing past. setPos has to run first: it builds the tile strip, clears
 * the flags and gives the player a boat. In each update the player's phase decides where the boat
 * heads and raises createAxe, addAxe turns that request into an axe after a delay, and updateAxe
 * swings it. The last axe sets finalMove, which stops the scroll and is handed to the player.
 * paint reads the same static state and fetches missing pictures as it goes.
 */
#include "scene/MapGotoShrine.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "scene/MapOff_Rampart.h"
#include "ui/CanvasScreens.h"
#include "ui/MainScreen.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/Player.h"

mVector<std::shared_ptr<Point>> MapGotoShrine::vecAxe{"MapGotoShrine.Axe"};
std::shared_ptr<mImage> MapGotoShrine::imgAxe;
int MapGotoShrine::mapW = 45;
int MapGotoShrine::mapH = 18;
int MapGotoShrine::maxX = 0;
int MapGotoShrine::maxY = 0;
std::shared_ptr<MainImage> MapGotoShrine::imgTile, MapGotoShrine::imgTileWater;
// 45 columns by 18 rows, stored row by row.
std::array<int, 810> MapGotoShrine::mapPaint{};
// Water tiles are the values from fWater up to but not including fStand. The start values equal
// the mLockMap pair for tile set 14.
int MapGotoShrine::fWater = 9;
int MapGotoShrine::fStand = 12;
int MapGotoShrine::yHardCode = 0;
int MapGotoShrine::xHardCode = 0;
int MapGotoShrine::vxHardCode = 6;
int MapGotoShrine::range = 0;
int MapGotoShrine::yPaintRhythm = 0;
int MapGotoShrine::xCamOffline = 0;
int8_t MapGotoShrine::right = 0;
int8_t MapGotoShrine::createAxe = 0;
int8_t MapGotoShrine::finalMove = 0;
int8_t MapGotoShrine::finalAxe = 0;
int MapGotoShrine::tickAxe = 15;

void MapGotoShrine::resetStatics() {
    vecAxe.removeAllElements();
    imgAxe = nullptr;
    mapW = 45;
    mapH = 18;
    maxX = maxY = 0;
    imgTile = imgTileWater = nullptr;
    mapPaint.fill(0);
    fWater = 9;
    fStand = 12;
    // These positions depend on the screen size at the time of the call, so setPos works them out
    // again on entry.
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    yHardCode = h / 6 * 4;
    xHardCode = w / 2;
    vxHardCode = 6;
    range = w / 6;
    yPaintRhythm = h - 20;
    xCamOffline = 0;
    right = createAxe = finalMove = finalAxe = 0;
    tickAxe = 15;
}
CORVESSA_STATIC_RESET(MapGotoShrine);

namespace {
// Gives null when there is no player or the object is not a Player; callers test for it.
std::shared_ptr<Player> ownPlayer() { return std::dynamic_pointer_cast<Player>(GameScreenState::player); }
}  // namespace

// Fills the strip with repeating runs of three tiles. Rows 0 to 5 stay 0, which paint draws as
// nothing, so the backdrop shows there. Row 7, column 0 gives 9 + 8 % 3 = 11, inside the water
// range 9 to 11 that paint animates. The row length of 45 must match mapW, since paint indexes
// with it.
void MapGotoShrine::buildStrip() {
    for (int r = 0; r < 18; ++r) {
        for (int c = 0; c < 45; ++c) {
            // The last two columns repeat columns 2 and 3 so the wrap lines up.
            const int cc = c >= 43 ? c - 41 : c;
            int v = 0;
            // clang-format off
            if (r == 6) v = 23 + (cc + 2) % 3;
            else if (r >= 7 && r <= 15) v = 9 + (cc + r + 1) % 3;
            else if (r == 16) v = 20 + (cc + 2) % 3;
            else if (r == 17) v = 19;
            // clang-format on
            mapPaint[static_cast<size_t>(r * 45 + c)] = v;
        }
    }
}

// The sine and cosine are scaled by 1000, and the shift of 90 degrees puts 0 at the top of the
// circle. For a 320 by 240 screen and radius 160, 0 degrees gives (160, -40) and 90 gives (320,
// 120).
std::shared_ptr<Point> MapGotoShrine::getPointOnCircle(int width, int height, int degrees, int radius) {
    return std::make_shared<Point>(width / 2 + radius * CRes::getcos(degrees - 90) / 1000,
                                   height / 2 + radius * CRes::getsin(degrees - 90) / 1000);
}

void MapGotoShrine::setPos() {
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    // The division comes first, so the result is a multiple of 4: a height of 250 gives 41 * 4 =
    // 164.
    yHardCode = h / 6 * 4;
    xHardCode = w / 2;
    range = w / 6;
    yPaintRhythm = h - 20;
    vxHardCode = 6;
    xCamOffline = 0;
    right = createAxe = finalMove = finalAxe = 0;
    tickAxe = 15;
    MapOff_Rampart::timeRampart = 0;
    MapOff_Rampart::timebegin = 0;
    vecAxe.removeAllElements();
    // A passage has no map items: the blob the loading screen still holds is the last map's.
    if (const auto screen = CanvasScreens::loadMapScr) screen->mItemMap = nullptr;
    LoadMap::mItemMapNonData.removeAllElements();
    // The camera stays at the origin; the scroll comes from xCamOffline alone.
    if (MainScreen::cameraMain) MainScreen::cameraMain->setAll(0, 0, 0, 0);
    if (const auto player = ownPlayer()) {
        player->x = xHardCode;
        player->y = yHardCode;
        player->Dir = MainObject::DIR_RIGHT;
        player->type_left_right = 2;
        player->vx = player->vy = 0;
        player->boatSea = std::make_shared<Boat>(player->ID, player->x, player->y, 0, 2);
        if (!player->myBoat.empty()) player->boatSea->setPartImage(player->myBoat, player->typePirate);
        player->setSpeed(2, 2);
        player->isMoveNor = true;
    }
    // Both old sheets are dropped first. The water sheet is requested later by paint, and only
    // outside low graphics.
    imgTile = nullptr;
    imgTileWater = nullptr;
    imgTile = ObjectData::getImageOther(idTile, ObjectData::OTHER_TILE);
    // Tile set 14 is a sky set: the boats take their sky wake pictures.
    if (LoadMapScreen::isMapSky != 1) {
        LoadMapScreen::isMapSky = 1;
        LoadImageStatic::loadImageEffBoat();
    }
    // At width 320 this is 14 columns; paint adds two more as a margin.
    maxX = w / wTile + 1;
    maxY = h / wTile + 1;
    mapW = 45;
    mapH = 18;
    fWater = mLockMap[idTile * 2];
    fStand = mLockMap[idTile * 2 + 1];
    buildStrip();
}

// Changes only the phase. updateActionPlayer acts on it at the next update.
void MapGotoShrine::setTypeMoveRampart(int type) {
    if (const auto player = ownPlayer()) player->typeMoveGotoSky = type;
}

// The order matters. A request raised by updateActionPlayer starts its countdown in the same tick,
// a new axe gets its real position from updateAxe before it can be painted, and the player sees
// finalMove in the tick it is set.
void MapGotoShrine::update() {
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->update();
    xCamOffline -= vxHardCode;
    updateActionPlayer();
    addAxe();
    updateAxe();
    const auto player = ownPlayer();
    if (player && player->typeMoveGotoSky == Player::GOTO_CAPCHAR) MapOff_Rampart::updateKeyRhythm(3);
    if (player) player->updateMapGotoShrine(finalMove);
    if (Interface_Game::timePointer > 0) --Interface_Game::timePointer;
}

void MapGotoShrine::updateActionPlayer() {
    const auto player = ownPlayer();
    if (!player) return;
    switch (player->typeMoveGotoSky) {
        case Player::GOTO_SKY_BEGIN: player->typeMoveGotoSky = Player::GOTO_CAPCHAR; break;
        // The boat changes sides only when it is within 3 pixels of its target, on a 1 in 25
        // chance, and with no axe pending. The last test matters because addAxe reads right when
        // the axe is released, so right must not change during the wait.
        case Player::GOTO_CAPCHAR:
            if (std::abs(player->x - player->toX) <= 3 && std::abs(player->y - player->toY) <= 3 &&
                CRes::random(25) == 0 && createAxe == 0) {
                if (right == 1) {
                    right = 0;
                    player->toX = xHardCode - range;
                } else {
                    right = 1;
                    player->toX = xHardCode + range;
                }
                createAxe = 1;
            }
            break;
        case Player::GOTO_DIE:
            // finalAxe lets this run once. The boat is sent back to the centre and the countdown
            // restarts, even if an ordinary axe was already waiting; that one becomes the last
            // axe.
            if (finalAxe == 0) {
                player->toX = xHardCode;
                createAxe = 1;
                tickAxe = 15;
                finalAxe = 1;
            }
            break;
        default: break;
    }
}

void MapGotoShrine::addAxe() {
    if (createAxe != 1) return;
    // Fifteen calls count down and the sixteenth releases the axe, which gives the boat time to
    // move away.
    if (tickAxe > 0) {
        --tickAxe;
        return;
    }
    createAxe = 0;
    tickAxe = 15;
    auto axe = std::make_shared<Point>(0, 0);
    axe->dis = 0;
    const int w = MotherCanvas::w;
    const auto player = ownPlayer();
    if (player && player->typeMoveGotoSky == Player::GOTO_DIE) {
        axe->subType = 1;
        axe->x2 = -w / 2;
    } else {
        // x2 shifts the whole swing to the side the boat has left. With w = 320 and range 53, an
        // axe at 90 degrees is at x 54 while the boat heads for 213, or at 266 while it heads for
        // 107. The last axe uses -160 instead and comes down at 160, the boat's centre.
        axe->x2 = right == 1 ? -w / 2 - 2 * range : -w / 2 + 2 * range;
    }
    vecAxe.addElement(axe);
}

void MapGotoShrine::updateAxe() {
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    const int axeH = imgAxe ? imgAxe->h : 0;
    // Runs backwards so that a removal doesn't skip an entry. The removal is the last step because
    // p refers to the entry.
    for (int i = vecAxe.size() - 1; i >= 0; --i) {
        auto& p = *vecAxe.elementAt(i);
        if (p.subType == 1) {
            // The last axe swings only until its lower end reaches the boat's line, then hangs
            // there. finalMove guards the branch, so the boat is thrown once.
            if (p.y + axeH < yHardCode) {
                p.dis += 6;
            } else if (finalMove == 0) {
                // It reached the boat's line: the strip stops and the boat is thrown.
                finalMove = 1;
                vxHardCode = 0;
                if (const auto player = ownPlayer()) {
                    player->vx = -4;
                    player->vy = -4;
                }
            }
        } else {
            p.dis += 6;
        }
        const auto on = getPointOnCircle(w, h, p.dis, w / 2);
        p.x = on->x;
        p.y = on->y;
        // At 6 degrees a tick an ordinary axe is removed on its 38th step, at 228 degrees.
        if (p.dis > 224) vecAxe.removeElementAt(i);
    }
}

void MapGotoShrine::paintAxe(mGraphics& g, const Point& p) {
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    const int axeH = imgAxe ? imgAxe->h : 0;
    const int a = p.x + p.x2;
    const int b = p.y + p.y2 + axeH / 2;
    // Three lines, each shifted by one pixel, make a thick rope from above the screen to the
    // middle of the axe picture.
    for (int i = -1; i <= 1; ++i) g.drawLine(p.x2 + w / 4 + i, -h / 2 + i, a + i, b + i - axeH / 2);
    if (imgAxe) g.drawImage(imgAxe, a, b, mGraphics::BOTTOM | mGraphics::HCENTER);
}

void MapGotoShrine::paint(mGraphics& g) {
    if (!imgAxe) {
        imgAxe = mImage::createImage("/bg/axe.png");
        if (imgAxe) imgAxe->setWH();
    }
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->paint(g);
    const auto cam = MainScreen::cameraMain;
    const int camX = cam ? cam->xCam : 0, camY = cam ? cam->yCam : 0;
    const int i0 = std::max(0, camX / wTile - 1);
    const int iEnd = std::min(mapW, i0 + maxX + 2);
    const int j0 = std::max(0, camY / wTile - 1);
    const int jEnd = std::min(mapH, j0 + maxY + 2);
    if (!MotherCanvas::lowGraphic && (!imgTileWater || !imgTileWater->img)) {
        imgTileWater = ObjectData::getImageOther(idTile, ObjectData::OTHER_TILE_WATER);
    }
    const bool haveTiles = imgTile && imgTile->img;
    if (!haveTiles) {
        imgTile = ObjectData::getImageOther(idTile, ObjectData::OTHER_TILE);
        // Until the sheet arrives the frame is the sand fill alone.
        g.setColor(0xEBAD54);
        g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
        return;
    }
    // iEnd is also a factor of the divisor in the wrap below, so it must not be zero.
    if (iEnd > 0) {
        const int tick = MotherCanvas::gameTick;
        for (int i = i0; i < iEnd; ++i) {
            for (int j = j0; j < jEnd; ++j) {
                const int idx = i + j * mapW;
                if (idx < 0 || idx >= static_cast<int>(mapPaint.size())) continue;
                const int v = mapPaint[static_cast<size_t>(idx)];
                int x = wTile * i + xCamOffline;
                // A column that has left the screen moves right by whole widths of the drawn
                // block, so xCamOffline can keep falling without being reset. With 16 columns the
                // block is 384 wide and x = -30 becomes 354.
                if (x <= -wTile) x += wTile * iEnd * ((-wTile - x) / (wTile * iEnd) + 1);
                const int y = wTile * j;
                // Water changes picture in a 28-tick cycle: the second set for ticks 0 to 6, the
                // plain tile for 7 to 13, the first set for 14 to 20, then the plain tile again.
                // Tile 10 takes index 4 from the second set and 1 from the first.
                if (!MotherCanvas::lowGraphic && fWater <= v && v < fStand && tick % 14 <= 6) {
                    if (imgTileWater && imgTileWater->img) {
                        const int f = (tick / 14) % 2 == 1 ? 0 : fStand - fWater;
                        const int k = v + f - fWater;
                        g.drawRegion(imgTileWater->img, wTile * (k / 10), wTile * (k % 10), wTile, wTile, 0,
                                     static_cast<float>(x), static_cast<float>(y), 0);
                    }
                } else if (v >= 1) {
                    // Tile values count from 1 because 0 means empty. Sheets hold ten tiles per
                    // column, so value 23 is index 22, at (48, 48).
                    const int e = v - 1;
                    g.drawRegion(imgTile->img, wTile * (e / 10), wTile * (e % 10), wTile, wTile, 0,
                                 static_cast<float>(x), static_cast<float>(y), 0);
                }
            }
        }
    }
    const auto player = ownPlayer();
    const int py = player ? player->y : 0;
    // Axes higher on the screen than the player are drawn before the boat and the others after it,
    // so an axe passes from behind to in front as it comes down.
    for (int i = 0; i < vecAxe.size(); ++i) {
        if (vecAxe.elementAt(i)->y < py) paintAxe(g, *vecAxe.elementAt(i));
    }
    if (player) player->paintGotoSky(g);
    for (int i = 0; i < vecAxe.size(); ++i) {
        if (vecAxe.elementAt(i)->y >= py) paintAxe(g, *vecAxe.elementAt(i));
    }
    // The key prompts use screen coordinates, so the translation is undone for them and then
    // restored for the caller.
    const int tx = g.getTranslateX(), ty = g.getTranslateY();
    g.translate(-tx, -ty);
    MapOff_Rampart::paintRhythm(g, yPaintRhythm);
    MapOff_Rampart::paintTouchPad(g);
    g.translate(tx, ty);
}
