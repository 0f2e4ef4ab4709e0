/*
 * Runs a passage in which the boat sails over the sea to a rising column of water, holds there
 * during the key prompts, and then climbs to the clouds or is thrown off. setPos comes first: it
 * loads the sheets, fills the effect lists, builds the route in mGo and places the player and
 * camera. The player's phase steers everything: updateActionPlayer follows the waypoints and
 * setTypeMoveRampart switches phase from outside. Each update moves the effects, then picks
 * targets, then moves the boat and the camera. paint draws the same lists from back to front in
 * world coordinates.
 */
#include "scene/MapGotoSky.h"

#include <algorithm>
#include <string>

#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "scene/MapOff_Rampart.h"
#include "ui/CanvasScreens.h"
#include "ui/MainScreen.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/Player.h"

// x is the column's left side and y its foot; it rises by h, so its top is at y - h. wMax and hMax
// are the size of the whole scene.
int MapGotoSky::x = 140;
int MapGotoSky::y = 0;
int MapGotoSky::w = 170;
int MapGotoSky::h = 504;
int MapGotoSky::wMax = 480;
int MapGotoSky::hMax = 700;
// Index in mGo of the waypoint the boat is heading for; it equals the list size once the route is
// done.
int MapGotoSky::stepMove = 0;
std::vector<std::array<int, 2>> MapGotoSky::mGo;
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Ria{"MapGotoSky.Song_Ria"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Giua{"MapGotoSky.Song_Giua"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Nho{"MapGotoSky.Song_Nho"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Keo{"MapGotoSky.Song_Keo"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Bien{"MapGotoSky.Song_Bien"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Song_Bien_Nho{"MapGotoSky.Song_Bien_Nho"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_May{"MapGotoSky.May"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_Die{"MapGotoSky.Die"};
mVector<std::shared_ptr<Point>> MapGotoSky::vecEff_May_Goto{"MapGotoSky.May_Goto"};
std::shared_ptr<FrameImage> MapGotoSky::fraEffSky0, MapGotoSky::fraEffSky1, MapGotoSky::fraEffSky2,
    MapGotoSky::fraEffSky3, MapGotoSky::fraEffSky4, MapGotoSky::fraEffSky5, MapGotoSky::fraEffSky6;
std::vector<std::shared_ptr<mImage>> MapGotoSky::mcloud, MapGotoSky::mcloudGoto;
bool MapGotoSky::isBeginEffBoat = false;
bool MapGotoSky::isStopUpdateCamera = false;
// tickGo counts updates since setPos, and valueGo raises the rate of drifting clouds as it grows.
int MapGotoSky::tickGo = 0;
int MapGotoSky::valueGo = 0;

void MapGotoSky::resetStatics() {
    x = 140;
    // Only a start value; setPos replaces it with 580.
    y = MotherCanvas::h - 100;
    w = 170;
    h = 504;
    wMax = 480;
    hMax = 700;
    stepMove = 0;
    mGo.clear();
    for (auto* v : {&vecEff_Song_Ria, &vecEff_Song_Giua, &vecEff_Song_Nho, &vecEff_Song_Keo, &vecEff_Song_Bien,
                    &vecEff_Song_Bien_Nho, &vecEff_May, &vecEff_Die, &vecEff_May_Goto}) {
        v->removeAllElements();
    }
    fraEffSky0 = fraEffSky1 = fraEffSky2 = fraEffSky3 = fraEffSky4 = fraEffSky5 = fraEffSky6 = nullptr;
    mcloud.clear();
    mcloudGoto.clear();
    isBeginEffBoat = isStopUpdateCamera = false;
    tickGo = valueGo = 0;
}
CORVESSA_STATIC_RESET(MapGotoSky);

namespace {

bool chance(int n) { return CRes::random(n) == 0; }

std::shared_ptr<Player> ownPlayer() { return std::dynamic_pointer_cast<Player>(GameScreenState::player); }

std::shared_ptr<FrameImage> sheet(const std::string& path, int fw, int fh) {
    return std::make_shared<FrameImage>(mImage::createImage(path), fw, fh);
}

// Skips a sheet that is null or has no picture yet, so painting can begin before the images are
// there.
void drawFrame(const std::shared_ptr<FrameImage>& s, int idx, int px, int py, int trans, int anchor, mGraphics& g) {
    if (s && s->imgFrame) s->drawFrame(idx, px, py, trans, anchor, g);
}

}  // namespace

// The result is used as a divisor and in random bounds, so it is at least 1 even without a sheet.
int MapGotoSky::frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }

// setPos calls this before it fills the effect lists, because the random start frames depend on
// the sheets' frame counts.
void MapGotoSky::LoadImage() {
    fraEffSky0 = sheet("/bg/eff_sky0.png", 24, 24);
    fraEffSky1 = sheet("/bg/eff_sky1.png", 24, 24);
    fraEffSky2 = sheet("/bg/eff_sky2.png", 36, 32);
    fraEffSky3 = sheet("/bg/eff_sky3.png", 24, 24);
    fraEffSky4 = sheet("/bg/eff_sky4.png", 24, 24);
    fraEffSky5 = sheet("/bg/sea1.png", 24, 24);
    fraEffSky6 = sheet("/bg/sea2.png", 24, 24);
    mcloud.clear();
    mcloudGoto.clear();
    for (int i = 0; i < 3; ++i) {
        mcloud.push_back(mImage::createImage("/bg/cloud" + std::to_string(i) + ".png"));
        mcloudGoto.push_back(mImage::createImage("/bg/goto" + std::to_string(i) + ".png"));
    }
}

// Route heights are given upward from the boat's start line, 30 pixels above the bottom. With hMax
// = 700, a stored height of 100 becomes y = 570.
void MapGotoSky::buildWaypoints(const int (*pos)[2], int n) {
    mGo.clear();
    for (int i = 0; i < n; ++i) mGo.push_back({pos[i][0], hMax - pos[i][1] - 30});
}

// Makes one fleck of foam below the column's foot, with its look and drift chosen by where it
// lands. For w = 170 the offset d runs from -24 to 193 and t is 68: below 68 counts as left, above
// 136 as right, and the rest as middle. The side flecks use frame 1, the middle ones frame 0.
std::shared_ptr<Point> MapGotoSky::makeFoam(int vxLeft, int vxMid, bool) {
    auto p = std::make_shared<Point>(x + CRes::random(w + 48) - 24, y + 40);
    const int d = p->x - x;
    const int t = (w + 36) / 3;
    if (d < t) {
        p->frame = 1;
        p->dis = 0;
        p->vx = vxLeft;
    } else if (d > 2 * t) {
        p->frame = 1;
        p->dis = 2;
        p->vx = CRes::random(2) == 0 ? -1 : 1;
    } else {
        p->frame = 0;
        p->dis = 0;
        p->vx = vxMid;
    }
    // Rises 7 pixels a tick, which also sets how long the fleck lives in updateEff.
    p->vy = -7;
    return p;
}

void MapGotoSky::setPos() {
    x = 140;
    y = 580;
    w = 170;
    h = 504;
    wMax = 480;
    hMax = 700;
    LoadImage();
    const int sh = MotherCanvas::h;
    for (auto* v : {&vecEff_Song_Ria, &vecEff_Song_Giua, &vecEff_Song_Nho, &vecEff_Song_Keo, &vecEff_Song_Bien,
                    &vecEff_Song_Bien_Nho, &vecEff_May, &vecEff_Die, &vecEff_May_Goto}) {
        v->removeAllElements();
    }
    // The two edges of the column, one piece every 24 pixels. Each starts at a random f so that
    // they don't animate in step.
    for (int i = 0; i <= h / 24; ++i) {
        for (int side = 0; side < 2; ++side) {
            auto p = std::make_shared<Point>(side == 0 ? x + 1 : x + w - 1, y - 24 - 24 * i);
            p->dis = side == 0 ? 2 : 0;
            p->f = CRes::random(2 * frames(fraEffSky0));
            p->vy = -8;
            vecEff_Song_Ria.addElement(p);
        }
    }
    // Bands across the column, about 80 pixels apart with up to 39 pixels of jitter after the
    // first. They keep the default frame, and updateEff reuses bands of frame 0 instead of
    // removing them.
    for (int i = 0; i < sh / 60; ++i) {
        auto p = std::make_shared<Point>(x + 12, y - 15 - 80 * i - (i == 0 ? 0 : CRes::random(40)));
        p->vy = -8;
        vecEff_Song_Giua.addElement(p);
    }
    for (int i = 0; i < sh / 60; ++i) {
        // Spread over the full height, so the column looks as if it were already running in the
        // first frame.
        auto p = std::make_shared<Point>(x + CRes::random(w + 48) - 24, y - CRes::random(h) - 15);
        p->vy = -CRes::random(7, 12);
        vecEff_Song_Nho.addElement(p);
    }
    for (int i = 0; i < 12; ++i) vecEff_Song_Keo.addElement(makeFoam(2, -2, true));
    // Waves around the foot on a 24-pixel grid. With x = 140 and w = 170 there are 12 columns from
    // 72 to 336. The two outer ones get two tiles, the four in the middle three, and the others a
    // fourth tile above, which leaves the column itself clear.
    const int lastCol = w / 24 + 4;
    for (int i = 0; i <= lastCol; ++i) {
        const int cx = (x / 24) * 24 - 48 + 24 * i;
        const int by = (y / 24) * 24;
        std::vector<int> ys{by, by + 24};
        if (i != 0 && i != lastCol) {
            ys.push_back(by + 48);
            if (i < 3 || i >= w / 24) ys.push_back(by - 24);
        }
        for (int yy : ys) {
            auto p = std::make_shared<Point>(cx, yy);
            // The range goes two past the last drawn value, so some waves start hidden and the
            // surface doesn't pulse as one.
            p->frame = CRes::random(2 * frames(fraEffSky5) + 2);
            p->dis = CRes::random(5) != 0 ? 2 : 0;
            vecEff_Song_Bien.addElement(p);
        }
    }
    // Covers the sea across the whole scene with 21 columns and 7 rows, from y 540 to 684.
    for (int j = 0; j <= wMax / 24; ++j) {
        for (int k = 0; k <= 160 / 24; ++k) {
            auto p = std::make_shared<Point>(24 * j, hMax + 24 * k - 160);
            p->frame = CRes::random(14);
            p->fSmall = CRes::random(6);
            p->dis = CRes::random(5);
            vecEff_Song_Bien_Nho.addElement(p);
        }
    }
    // Must come before the player block below, which reads the first waypoint from mGo.
    buildWaypoints(mPosGotoSky, 5);
    // Each row is the spacing, the height above the scene's bottom and the last x. The first
    // places clouds at 0, 45 and so on up to 450, at y = 100.
    static constexpr int rows[3][3] = {{45, 600, 450}, {86, 611, 430}, {70, 620, 420}};
    for (int r = 0; r < 3; ++r) {
        for (int cx = 0; cx <= rows[r][2]; cx += rows[r][0]) {
            auto p = std::make_shared<Point>(cx, hMax - rows[r][1]);
            // The row number picks the picture and also the layer: paintEff draws row 0 behind the
            // column and rows 1 and 2 in front of the boat.
            p->frame = r;
            vecEff_May_Goto.addElement(p);
        }
    }
    // A passage has no map items: the blob the loading screen still holds is the last map's.
    if (const auto screen = CanvasScreens::loadMapScr) screen->mItemMap = nullptr;
    LoadMap::mItemMapNonData.removeAllElements();
    stepMove = 0;
    const auto player = ownPlayer();
    if (player) {
        player->setSpeed(2, 2);
        player->x = 50;
        player->y = hMax - 30;
        player->Dir = MainObject::DIR_RIGHT;
        player->type_left_right = 2;
        player->vx = player->vy = 0;
        player->boatSea = std::make_shared<Boat>(player->ID, player->x, player->y, 0, 2);
        if (!player->myBoat.empty()) player->boatSea->setPartImage(player->myBoat, player->typePirate);
        player->toX = mGo[0][0];
        player->toY = mGo[0][1];
        player->isMoveNor = true;
    }
    if (const auto cam = MainScreen::cameraMain) {
        // The camera is cleared, then given the scene size less the screen size and a position
        // that puts the boat in mid-screen. A 320 by 240 screen gives 160 and 460 for the first
        // two.
        cam->setAll(0, 0, 0, 0);
        const int px = player ? player->x : 0, py = player ? player->y : 0;
        cam->setAll(wMax - MotherCanvas::w, hMax - MotherCanvas::h, px - MotherCanvas::hw, py - MotherCanvas::hh);
    }
    isBeginEffBoat = isStopUpdateCamera = false;
    tickGo = valueGo = 0;
    MapOff_Rampart::timeRampart = 0;
    MapOff_Rampart::timebegin = 0;
}

// Stores the new phase and prepares the two that need it. Type 3 starts a fresh two-stop route
// from step 0, and type 2 throws the boat up and to the left, drops its effects and raises the
// camera flag. Without a player nothing changes.
void MapGotoSky::setTypeMoveRampart(int type) {
    const auto player = ownPlayer();
    if (!player) return;
    player->typeMoveGotoSky = type;
    if (type == 3) {
        stepMove = 0;
        buildWaypoints(mPosWinSky, 2);
        player->toX = mGo[0][0];
        player->toY = mGo[0][1];
    } else if (type == 2) {
        player->vx = -8;
        player->vy = -12;
        if (player->boatSea) player->boatSea->vecEff.removeAllElements();
        isStopUpdateCamera = true;
    }
}

// Sends the boat to the current waypoint again without advancing. Once the route is finished
// stepMove is past the end, and the call does nothing.
void MapGotoSky::SetPosNextMove() {
    const auto player = ownPlayer();
    if (!player || stepMove < 0 || stepMove >= static_cast<int>(mGo.size())) return;
    player->toX = mGo[stepMove][0];
    player->toY = mGo[stepMove][1];
    player->isMoveNor = true;
}

void MapGotoSky::update() {
    // old is the count before this update, so 1999 means the 2000th. Clouds start with a 1 in 30
    // chance per tick, and the three steps make that 1 in 20, 1 in 15 and 1 in 10.
    const int old = tickGo++;
    if (old == 1999)
        valueGo = 10;
    else if (old == 2499)
        valueGo = 15;
    else if (old == 3499)
        valueGo = 20;
    updateEff();
    // Runs before the player moves, so a new target or speed takes effect in the same tick. The
    // camera is updated last and follows the boat's new position.
    updateActionPlayer();
    const auto player = ownPlayer();
    if (player && player->typeMoveGotoSky == Player::GOTO_CAPCHAR) MapOff_Rampart::updateKeyRhythm(3);
    if (player) player->updateMapGotoSky();
    if (MainScreen::cameraMain) MainScreen::cameraMain->UpdateCameraGameScreen();
    if (Interface_Game::timePointer > 0) --Interface_Game::timePointer;
}

void MapGotoSky::updateActionPlayer() {
    const auto player = ownPlayer();
    if (!player) return;
    const int phase = player->typeMoveGotoSky;
    const int n = static_cast<int>(mGo.size());
    // Both travelling phases share the waypoint code. A stop counts as reached within 9 pixels on
    // each axis, because the boat moves several pixels at a time and may not land on it exactly.
    if (phase == Player::GOTO_SKY_BEGIN || phase == Player::GOTO_FINISH) {
        if (stepMove < n && std::abs(player->x - mGo[stepMove][0]) <= 9 &&
            std::abs(player->y - mGo[stepMove][1]) <= 9) {
            ++stepMove;
            if (stepMove < n) {
                player->toX = mGo[stepMove][0];
                player->toY = mGo[stepMove][1];
                // Leaving the first stop doubles the speed and turns on the boat effect flag.
                if (phase == Player::GOTO_SKY_BEGIN && stepMove == 1) {
                    isBeginEffBoat = true;
                    player->setSpeed(4, 4);
                }
            } else if (phase == Player::GOTO_SKY_BEGIN) {
                // At the end of the way in the boat halts and the prompts begin. phase is a copy,
                // so the weaving branch below first runs on the next update, while update itself
                // reads the new phase in this one.
                player->vx = player->vy = 0;
                player->typeMoveGotoSky = Player::GOTO_CAPCHAR;
            }
        }
        // Holds the camera target at y = 85 once the climb gets that far, so the view stops below
        // the scene's top edge.
        if (phase == Player::GOTO_FINISH && MainScreen::cameraMain && MainScreen::cameraMain->yTo <= hMax - 615) {
            MainScreen::cameraMain->yTo = hMax - 615;
            isStopUpdateCamera = true;
        }
    } else if (phase == Player::GOTO_CAPCHAR) {
        // During the prompts only the x target changes, on a 1 in 25 chance once the boat has
        // arrived. With w = 170 it falls between 160 and 253, inside the column.
        if (std::abs(player->x - player->toX) <= 3 && std::abs(player->y - player->toY) <= 3 && chance(25)) {
            player->toX = x + 20 + CRes::random(w - 76);
        }
    }
}

void MapGotoSky::updateEff() {
    // Edge pieces are never removed; one that passes the top goes back to the foot, so their
    // number is constant.
    for (int i = 0; i < vecEff_Song_Ria.size(); ++i) {
        auto& p = *vecEff_Song_Ria.elementAt(i);
        p.y += p.vy;
        ++p.f;
        if (p.y < y - h) p.y = y - 24;
    }
    for (int i = vecEff_Song_Giua.size() - 1; i >= 0; --i) {
        auto& p = *vecEff_Song_Giua.elementAt(i);
        p.y += p.vy;
        ++p.f;
        if (p.y < y - h) {
            // The bands from setPos have frame 0 and start again at the foot. The extra ones added
            // below carry frame 1 and end at the top, or the list would keep growing.
            if (p.frame == 0)
                p.y = y - 15;
            else
                vecEff_Song_Giua.removeElementAt(i);
        }
    }
    if (chance(20)) {
        auto p = std::make_shared<Point>(x + 18, y - 15);
        p->frame = 1;
        p->vy = -CRes::random(6, 10);
        vecEff_Song_Giua.addElement(p);
    }
    for (int i = vecEff_Song_Nho.size() - 1; i >= 0; --i) {
        auto& p = *vecEff_Song_Nho.elementAt(i);
        // Two steps per tick, so a speed of 7 to 12 means 14 to 24 pixels and the animation also
        // runs twice as fast.
        for (int k = 0; k < 2; ++k) {
            p.y += p.vy;
            ++p.f;
        }
        if (p.y < y - h) vecEff_Song_Nho.removeElementAt(i);
    }
    if (chance(5)) {
        auto p = std::make_shared<Point>(x + CRes::random(w - 36) + 18, y - CRes::random(10) - 15);
        p->vy = -CRes::random(7, 12);
        vecEff_Song_Nho.addElement(p);
    }
    for (int i = vecEff_Song_Keo.size() - 1; i >= 0; --i) {
        auto& p = *vecEff_Song_Keo.elementAt(i);
        p.x += p.vx;
        p.y += p.vy;
        ++p.f;
        // clang-format off
        if (p.f >= 1 && p.f <= 3) p.fSmall = p.f;
        else if (p.f >= 4 && p.f <= 6) p.fSmall = 3;
        else if (p.f >= 7 && p.f <= 9) p.fSmall = 9 - p.f;
        else p.fSmall = 0;
        // clang-format on
        if (p.y < y - 24) vecEff_Song_Keo.removeElementAt(i);
    }
    if (chance(3)) {
        const int k = CRes::random(2, 4);
        for (int i = 0; i < k; ++i) vecEff_Song_Keo.addElement(makeFoam(1, -1, true));
    }
    const int seaFrames = frames(fraEffSky5);
    for (int i = 0; i < vecEff_Song_Bien.size(); ++i) {
        auto& p = *vecEff_Song_Bien.elementAt(i);
        ++p.frame;
        // Past its last picture a wave stays hidden until a 1 in 4 draw restarts it, perhaps
        // mirrored. The random pause keeps neighbours out of step.
        if (p.frame / 2 >= seaFrames && chance(4)) {
            p.frame = 0;
            p.dis = CRes::random(5) != 0 ? 2 : 0;
        }
    }
    for (int i = 0; i < vecEff_Song_Bien_Nho.size(); ++i) {
        auto& p = *vecEff_Song_Bien_Nho.elementAt(i);
        ++p.frame;
        if (p.frame / 2 >= seaFrames && chance(10)) {
            p.frame = 0;
            // A draw of 0 selects the other wave sheet in paintEff, so about one small wave in six
            // differs.
            p.fSmall = CRes::random(6);
            p.dis = CRes::random(5);
        }
    }
    const auto cam = MainScreen::cameraMain;
    const int camX = cam ? cam->xCam : 0, camY = cam ? cam->yCam : 0;
    // Clouds live in scene coordinates but are removed by the camera's position: 50 pixels past
    // the left edge of the view or 15 below it.
    for (int i = vecEff_May.size() - 1; i >= 0; --i) {
        auto& p = *vecEff_May.elementAt(i);
        p.update();
        if (p.x < camX - 50 || p.y > camY + MotherCanvas::h + 15) vecEff_May.removeElementAt(i);
    }
    // No clouds appear in the first 1000 updates. valueGo goes no higher than 20, so the bound
    // stays at 10 or more.
    if (tickGo > 1000 && chance(30 - valueGo)) {
        auto p = std::make_shared<Point>(camX + CRes::random(MotherCanvas::w) + 10, camY - 10);
        p->vx = -CRes::random(2);
        p->vy = 2;
        p->frame = CRes::random(3);
        // A value of 0, one in four, places the cloud in front of the boat.
        p->dis = CRes::random(4);
        vecEff_May.addElement(p);
    }
}

void MapGotoSky::paint(mGraphics& g) { paintEff(g); }

void MapGotoSky::paintEff(mGraphics& g) {
    const auto player = ownPlayer();
    const int phase = player ? player->typeMoveGotoSky : 0;
    const auto cam = MainScreen::cameraMain;
    const int camX = cam ? cam->xCam : 0;
    // The sea colour fills the bottom 200 pixels of the scene first, and the backdrop goes over
    // it.
    g.setColor(0x42A2F7);
    g.fillRect(0, hMax - 200, wMax, 200);
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->paint(g);
    for (int i = 0; i < vecEff_Song_Bien_Nho.size(); ++i) {
        const auto& p = *vecEff_Song_Bien_Nho.elementAt(i);
        // Two ticks per picture, so values 0 to 13 cover seven pictures and higher ones are the
        // hidden pause.
        if (p.frame > 13) continue;
        const int trans = p.dis == 0 ? 2 : 0;
        if (p.fSmall == 0)
            drawFrame(fraEffSky5, p.frame / 2, p.x, p.y, trans, 0, g);
        else
            drawFrame(fraEffSky6, (p.frame / 2 + 3) % frames(fraEffSky6), p.x, p.y, trans, 0, g);
    }
    for (int i = 0; i < vecEff_Song_Bien.size(); ++i) {
        const auto& p = *vecEff_Song_Bien.elementAt(i);
        if (p.frame / 2 < frames(fraEffSky5)) drawFrame(fraEffSky5, p.frame / 2, p.x, p.y, p.dis, 0, g);
    }
    // Called twice, before the column and after the boat, so each cloud is drawn in just one of
    // the two passes.
    auto paintClouds = [&](bool front) {
        for (int i = 0; i < vecEff_May.size(); ++i) {
            const auto& p = *vecEff_May.elementAt(i);
            if ((p.dis == 0) != front) continue;
            if (p.frame >= 0 && p.frame < static_cast<int>(mcloud.size()) && mcloud[p.frame]) {
                g.drawImage(mcloud[p.frame], p.x, p.y, 3);
            }
        }
    };
    auto paintGoal = [&](int from, int to) {
        for (int i = 0; i < vecEff_May_Goto.size(); ++i) {
            const auto& p = *vecEff_May_Goto.elementAt(i);
            if (p.frame < from || p.frame > to || p.frame >= static_cast<int>(mcloudGoto.size())) continue;
            if (mcloudGoto[p.frame]) g.drawImage(mcloudGoto[p.frame], p.x, p.y, 0);
        }
    };
    paintClouds(false);
    // The goal shows only in the finishing phase. The strip runs from y 60 to 100, where the first
    // row of goal clouds begins.
    if (phase == Player::GOTO_FINISH) {
        g.setColor(0xD9F7FF);
        g.fillRect(camX, hMax - 640, MotherCanvas::w, 40);
        paintGoal(0, 0);
    }
    g.setColor(0x54C6FD);
    // The column's body ends at y - 24, where the row of foot tiles starts. It is drawn before the
    // edges, bands and foam, which would otherwise be covered.
    g.fillRect(x + 3, y - h, w - 6, h - 24);
    for (int i = 0; i < 7; ++i) {
        drawFrame(fraEffSky3, mPlayFrameBottom[i] + (MotherCanvas::gameTick / 2) % 2, x + 1 + 24 * i, y - 24, 0, 0, g);
    }
    for (int i = 0; i < vecEff_Song_Ria.size(); ++i) {
        const auto& p = *vecEff_Song_Ria.elementAt(i);
        drawFrame(fraEffSky0, (p.f / 2) % frames(fraEffSky0), p.x, p.y, p.dis, 3, g);
    }
    for (int i = 0; i < vecEff_Song_Giua.size(); ++i) {
        const auto& p = *vecEff_Song_Giua.elementAt(i);
        for (int c = 0; c < 7; ++c) drawFrame(fraEffSky1, mPlayFrameSong[c], p.x + 24 * c, p.y, 0, 3, g);
    }
    for (int i = 0; i < vecEff_Song_Nho.size(); ++i) {
        const auto& p = *vecEff_Song_Nho.elementAt(i);
        drawFrame(fraEffSky2, (p.f / 2) % frames(fraEffSky2), p.x, p.y, 0, 3, g);
    }
    auto paintFoam = [&](const mVector<std::shared_ptr<Point>>& list) {
        for (int i = 0; i < list.size(); ++i) {
            const auto& p = *list.elementAt(i);
            // The foam sheet has four sizes per look: indexes 0 to 3 for the middle flecks and 4
            // to 7 for those at the sides.
            drawFrame(fraEffSky4, p.fSmall + 4 * p.frame, p.x, p.y, p.dis, 3, g);
        }
    };
    paintFoam(vecEff_Song_Keo);
    if (player) player->paintGotoSky(g);
    paintFoam(vecEff_Die);
    paintClouds(true);
    if (phase == Player::GOTO_FINISH) paintGoal(1, 2);
    const int tx = g.getTranslateX(), ty = g.getTranslateY();
    // Cancels the scene's translation, since the prompts and touch pad are placed on the screen;
    // the caller's translation is put back afterwards.
    g.translate(-tx, -ty);
    // A negative yPaintRhythm counts as unset, and the prompts then go 20 pixels above the bottom
    // of the screen.
    MapOff_Rampart::paintRhythm(g,
                                MapOff_Rampart::yPaintRhythm < 0 ? MotherCanvas::h - 20 : MapOff_Rampart::yPaintRhythm);
    MapOff_Rampart::paintTouchPad(g);
    g.translate(tx, ty);
}
