/*
 * Runs and draws a side-scrolling boat passage along a sloping wall, in two stretches: a way out
 * with rocks, direction prompts and a time limit, then a finish stretch on the opposite slope.
 * LoadRampart must come first for either stretch, since it sets isFinish, places the boat and
 * refills the wave lists that updating and painting share. From then on updateRampart moves the
 * scroll, the effects and the player, and sends pressed directions and time-outs through
 * WorldRequests. paintRampart loads the pictures when first needed and draws the same state from
 * back to front. Both hand over to their _Finish versions while isFinish is set.
 */
#include "scene/MapOff_Rampart.h"

#include <string>

#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

// Slots by use: 0 wall crests, 1 water glints, 2 bank, 3 and 4 the two rocks, 5 water, 6 foam and
// splashes, 7 crests and glints of the finish stretch. Empty means not loaded yet.
std::vector<std::shared_ptr<mImage>> MapOff_Rampart::mImgMapOffline;
mVector<std::shared_ptr<Point>> MapOff_Rampart::vecSongTuong{"MapOff_Rampart.SongTuong"};
mVector<std::shared_ptr<Point>> MapOff_Rampart::vecSongBien{"MapOff_Rampart.SongBien"};
mVector<std::shared_ptr<Point>> MapOff_Rampart::vecDaBien{"MapOff_Rampart.DaBien"};
mVector<std::shared_ptr<Point>> MapOff_Rampart::vecEffDie{"MapOff_Rampart.EffDie"};
mVector<std::shared_ptr<Point>> MapOff_Rampart::vecEffSongTuong{"MapOff_Rampart.EffSongTuong"};
int MapOff_Rampart::xOffline = 0;
int MapOff_Rampart::yOffline = 0;
// Scroll since the stretch was loaded. It only runs downwards from 0, so its remainders in the
// paint methods are zero or negative.
int MapOff_Rampart::xCamOffline = 0;
int MapOff_Rampart::yCamOffline = 0;
int MapOff_Rampart::timeRampart = 0;
int64_t MapOff_Rampart::timebegin = 0;
bool MapOff_Rampart::isPromptStarted = false;
// Counted down by paintRampart, so it measures skipped paints and not update ticks.
int MapOff_Rampart::tickNoPaint = 0;
int MapOff_Rampart::tickSendDie = 0;
// Base height of the boat's course. yOffline and the rocks' starting heights derive from it, so it
// has to be set before them.
int MapOff_Rampart::yHarcodeMapRampart = 0;
int MapOff_Rampart::xHardCodeMapRampart = 0;
int MapOff_Rampart::vxHardcodeRampart = 6;
// Picks the branch in both updateRampart and paintRampart; LoadRampart sets it along with the
// matching speed, height and wave slope.
bool MapOff_Rampart::isFinish = false;
bool MapOff_Rampart::isFinishReported = false;
int MapOff_Rampart::yPaintRhythm = -1;
int MapOff_Rampart::tickAddDa = 0;

void MapOff_Rampart::resetStatics() {
    mImgMapOffline.clear();
    vecSongTuong.removeAllElements();
    vecSongBien.removeAllElements();
    vecDaBien.removeAllElements();
    vecEffDie.removeAllElements();
    vecEffSongTuong.removeAllElements();
    xOffline = yOffline = xCamOffline = yCamOffline = 0;
    timeRampart = 0;
    timebegin = 0;
    isPromptStarted = false;
    tickNoPaint = tickSendDie = 0;
    yHarcodeMapRampart = MotherCanvas::h / 5 * 4;
    xHardCodeMapRampart = 0;
    vxHardcodeRampart = 6;
    isFinish = false;
    isFinishReported = false;
    // Taken once, at first use.
    yPaintRhythm = -1;
    tickAddDa = 0;
}
CORVESSA_STATIC_RESET(MapOff_Rampart);

namespace {

// True with odds of 1 in n.
bool chance(int n) { return CRes::random(n) == 0; }

// Fixes the prompt row's height at the first call and keeps it until resetStatics puts back -1, so
// a later change of screen height does not move the row.
int rowY() {
    if (MapOff_Rampart::yPaintRhythm < 0) MapOff_Rampart::yPaintRhythm = MotherCanvas::h - 20;
    return MapOff_Rampart::yPaintRhythm;
}

// The wave crests of a strip: a running crest steps a frame every third tick and, after its
// last frame, runs again with odds 1 in restartOdds; a resting one starts with 1 in startOdds.
void stepWaves(mVector<std::shared_ptr<Point>>& waves, int restartOdds, int startOdds) {
    // The counter f also runs while a crest rests, so a newly started crest takes its first step
    // one to three ticks later. Frames are 0 to 6; a crest that does not run again rests on frame
    // 0.
    for (int i = 0; i < waves.size(); ++i) {
        auto& p = *waves.elementAt(i);
        ++p.f;
        if (p.isSmall) {
            if (p.f % 3 == 0) ++p.frame;
            if (p.frame > 6) {
                p.frame = 0;
                p.isSmall = chance(restartOdds);
            }
        } else if (chance(startOdds)) {
            p.isSmall = true;
        }
    }
}

// A slot beyond the list yields a shared null, so callers need just one null test whether the list
// is empty or a single picture is absent. The reference points into the list and must not be kept
// across a reload.
const std::shared_ptr<mImage>& picture(size_t i) {
    static const std::shared_ptr<mImage> none;
    return i < MapOff_Rampart::mImgMapOffline.size() ? MapOff_Rampart::mImgMapOffline[i] : none;
}

// The river's water columns from (b, a) down to the screen's foot, each 10 px lower (slope
// 10) or higher (slope -10) than the one before, the tiles cycling through three frames.
void paintWater(mGraphics& g, const std::shared_ptr<mImage>& water, int a, int b, int columns, int slope) {
    const int h = MotherCanvas::h;
    int s = 0;
    for (int i = 0; i < columns; ++i) {
        const int x = b + 48 * i;
        const int y = a + slope * i - 6;
        // One tile more than the whole ones that fit, to cover the foot of the screen. With h =
        // 320 and y = 200, more is 6 and seven tiles reach from 200 to 344. A column starting 24
        // px or more below the screen still gets one tile.
        const int more = h - y > -24 ? (h - y) / 24 + 1 : 0;
        for (int j = 0; j <= more; ++j) {
            g.drawRegion(water, 24 * ((s + j) % 3), 0, 48, 24, 0, static_cast<float>(x), static_cast<float>(y + 24 * j),
                         0);
        }
        // Carries the number of tiles drawn into the next column, so the frame cycle goes on from
        // there instead of restarting at each column's top.
        s += more + 1;
    }
}

// The wall's wave crests over the bank, and the running glints on the water.
void paintCrests(mGraphics& g, const std::shared_ptr<mImage>& wave, int a, int b) {
    // Crests hold offsets from the strip's origin (b, a), so they shift and wrap together with the
    // bank and water columns. The 24 px lift sets their feet on the wall line.
    for (int i = 0; i < MapOff_Rampart::vecSongTuong.size(); ++i) {
        const auto& p = *MapOff_Rampart::vecSongTuong.elementAt(i);
        g.drawRegion(wave, 0, 24 * p.frame, 24, 24, 0, static_cast<float>(b + p.x), static_cast<float>(a + p.y - 24),
                     0);
    }
}

void paintGlints(mGraphics& g, const std::shared_ptr<mImage>& glint) {
    for (int i = 0; i < MapOff_Rampart::vecSongBien.size(); ++i) {
        // Glints take no camera offset: they stay at fixed places on the screen while the water
        // scrolls beneath them. Resting ones are not drawn.
        const auto& p = *MapOff_Rampart::vecSongBien.elementAt(i);
        if (!p.isSmall) continue;
        g.drawRegion(glint, 0, 24 * p.frame, 24, 24, 0, static_cast<float>(p.x - 3),
                     static_cast<float>(MapOff_Rampart::yOffline + p.y), 0);
    }
}

}  // namespace

// Null when there is no player or the player is another kind of object; callers check before use
// and the scene goes on without a boat.
std::shared_ptr<Player> MapOff_Rampart::ownPlayer() {
    return std::dynamic_pointer_cast<Player>(GameScreenState::player);
}

// Prepares one stretch: 0 is the way out, any other value the finish. The base height comes first,
// then the boat, then the wave lists, as each step reads values set by the one before. With h =
// 320 the base height is 256 on the way out and 192 on the finish stretch.
void MapOff_Rampart::LoadRampart(int finish) {
    rowY();
    setTypeMoveRampart(0);
    // A passage has no map items: the blob the loading screen still holds is the last map's.
    if (const auto screen = CanvasScreens::loadMapScr) screen->mItemMap = nullptr;
    LoadMap::mItemMapNonData.removeAllElements();
    if (MainScreen::cameraMain) MainScreen::cameraMain->setAll(0, 0, 0, 0);
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    xHardCodeMapRampart = w / 3;
    const auto player = ownPlayer();
    if (finish == 0) {
        isFinish = false;
        vxHardcodeRampart = 6;
        yHarcodeMapRampart = h / 5 * 4;
        // The prompt clock starts now; only a start message lets it report a time-out.
        timebegin = MotherCanvas::timeNow;
        timeRampart = 0;
        isPromptStarted = false;
    } else {
        isFinish = true;
        yHarcodeMapRampart = h / 5 * 3;
        vxHardcodeRampart = 8;
    }
    isFinishReported = false;
    if (player) {
        if (finish == 0) {
            player->x = xHardCodeMapRampart;
            player->y = yHarcodeMapRampart;
        } else {
            player->x = 0;
            player->y = yHarcodeMapRampart + 20;
        }
        player->Dir = MainObject::DIR_RIGHT;
        player->type_left_right = 2;
        player->vx = player->vy = 0;
        // The boat is built from the position just assigned, so this has to follow the placement
        // above. Custom parts are applied only if the player has any.
        player->boatSea = std::make_shared<Boat>(player->ID, player->x, player->y, 0, 2);
        if (!player->myBoat.empty()) player->boatSea->setPartImage(player->myBoat, player->typePirate);
        player->lineShowRampartNext = player->lineShowRampartCur = 2;
    }
    Player::isChangeLine = false;
    Player::isShowDie = 0;
    xOffline = 0;
    yOffline = yHarcodeMapRampart - 40;
    xCamOffline = yCamOffline = 0;
    vecSongTuong.removeAllElements();
    vecSongBien.removeAllElements();
    vecDaBien.removeAllElements();
    vecEffDie.removeAllElements();
    vecEffSongTuong.removeAllElements();
    // 5 px per 24 px column, the same steepness as the 10 px per 48 px of the water and bank, so
    // crests sit on the wall line in both stretches.
    const int slope = finish == 0 ? -5 : 5;
    // The spare columns cover the strip's shift of up to 47 px to the left. Random start frames
    // keep the crests from moving in step.
    for (int k = 0; k < w / 24 + 4; ++k) {
        auto p = std::make_shared<Point>(24 * k, slope * k);
        p->frame = CRes::random(7);
        vecSongTuong.addElement(p);
    }
    for (int i = 0; i <= w / 24 + 1; ++i) {
        const int y0 = -6 + slope * i;
        // The 10 * i term gives later columns more rows, enough to reach the screen's foot
        // although they start higher on the way out. With h = 320, yOffline = 216 and i = 4, rows
        // is 150 / 24 = 6, and the last glint lies at 216 - 26 + 144 = 334.
        const int rows = (10 * i + h - yOffline + 6) / 24;
        for (int j = 0; j <= rows; ++j) {
            auto p = std::make_shared<Point>(24 * i, y0 + 24 * j);
            p->frame = CRes::random(7);
            p->isSmall = chance(10);
            vecSongBien.addElement(p);
        }
    }
}

// Type 1 also sends a rock down the player's next lane, outside the random spacing of
// updateRampart. Type 2 sets isShowDie, which stops random rocks, and restarts the player's finish
// counter. Both effects happen even without a player.
void MapOff_Rampart::setTypeMoveRampart(int type) {
    const auto player = ownPlayer();
    if (player) player->typeMoveMapRampart = type;
    if (type == 1) {
        addDaBien();
    } else if (type == 2) {
        Player::isShowDie = 2;
        if (player) player->tickFinish = 0;
    }
}

void MapOff_Rampart::changeFinish() {
    LoadRampart(1);
    // Skips the next five paints; updates go on meanwhile.
    tickNoPaint = 5;
}

void MapOff_Rampart::addDaBien() {
    const auto player = ownPlayer();
    const int lane = player ? player->lineShowRampartNext : 2;
    const int w = MotherCanvas::w;
    // The rock starts 48 px beyond the right edge, raised by the slope between there and the
    // boat's column so that it slides down into its lane. With w = 480, h = 320 and lane 2 it
    // starts at y = 256 + 48 - 60 - 48 = 196; on reaching x = 160 it has dropped 76 px, to 272.
    auto p =
        std::make_shared<Point>(w + 48, yHarcodeMapRampart + 24 * lane - ((w - xHardCodeMapRampart) / 48) * 10 - 48);
    // The lane is kept for paintRampart, which uses it to draw the rock behind or in front of the
    // boat.
    p->dis = lane;
    p->frame = CRes::random(2);
    vecDaBien.addElement(p);
}

// Zero or less once the time is up. A limit of 5000 begun at 1000 leaves 2000 when timeNow is
// 4000.
int MapOff_Rampart::timeLeft() {
    return static_cast<int>(static_cast<int32_t>(timeRampart) -
                            static_cast<int32_t>(MotherCanvas::timeNow - timebegin));
}

void MapOff_Rampart::updateRampart() {
    if (isFinish) {
        updateRampart_Finish();
        return;
    }
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->updateCloud();
    if (Interface_Game::timePointer > 0) --Interface_Game::timePointer;
    xCamOffline -= vxHardcodeRampart;
    // Derived from the total scroll, not added up: 6 px a tick is a rise of 1.25 px, and integer
    // steps would lose the fraction. At xCamOffline = -48 this gives 10, so the 48 px and 10 px
    // remainders used in painting wrap on the same tick and the strip shows no jump.
    yCamOffline = xCamOffline * -5 / 24;
    updateSongTuong();
    updateSongBien();
    updateEffDie();
    updateEffSongTuong();
    // Random rocks are at least 70 ticks apart; after that each tick has odds of 1 in 80, provided
    // isShowDie is 0.
    if (tickAddDa > 0) {
        --tickAddDa;
    } else if (chance(80) && Player::isShowDie == 0) {
        tickAddDa = 70;
        addDaBien();
    }
    updateDaBien();
    const auto player = ownPlayer();
    if (player && player->boatSea) player->updateMapRampart();
    updateKeyRhythm(0);
    if ((Player::isShowDie == 1 || Player::isShowDie == 11) && chance(3) && player) {
        // The spray takes over the player's speed, so it drifts along with the boat. It is added
        // after updateEffDie and so is painted once where it appeared before it moves.
        auto p = std::make_shared<Point>(player->x + CRes::random_Am_0(30) + 10, player->y + CRes::random_Am_0(4) + 18);
        p->vx = player->vx;
        p->vy = player->vy;
        vecEffDie.addElement(p);
    }
    addEffSongTuong();
    if (player && player->typeMoveMapRampart == Player::RAMPART_FREE) updateTimeOut();
}

void MapOff_Rampart::updateTimeOut() {
    // LoadRampart leaves timeRampart at 0, which already counts as run out; without this test a
    // time-out would be sent before any prompt.
    if (!isPromptStarted) return;
    if (tickSendDie > 0) {
        --tickSendDie;
        return;
    }
    if (timeLeft() <= 0) {
        WorldRequests::Rampart(0, 10);
        // While the time stays run out, the report is repeated every 41st tick: 40 ticks of
        // waiting, then a new check.
        tickSendDie = 40;
    }
}

// Sends at most one direction per tick, tried in the order 1, 2, 3, 0. Clearing the key keeps one
// press from being sent again, and indexRhythm moves on at once, without waiting for an answer, so
// paintRhythm marks the next prompt.
void MapOff_Rampart::updateKeyRhythm(int type) {
    static constexpr int order[4] = {1, 2, 3, 0};
    for (int dir : order) {
        if (!GameCanvas::keyMove(dir)) continue;
        WorldRequests::Rampart(type, dir);
        GameCanvas::ClearkeyMove(dir);
        ++Player::indexRhythm;
        return;
    }
}

void MapOff_Rampart::updateSongTuong() { stepWaves(vecSongTuong, 3, 5); }

void MapOff_Rampart::updateSongBien() { stepWaves(vecSongBien, 100, 100); }

void MapOff_Rampart::updateDaBien() {
    const int w = MotherCanvas::w;
    // Walks backwards so that removing a rock does not make the loop skip one. The start point in
    // x and y stays fixed; x2 and y2 hold the distance travelled, with y2 worked out from the
    // total to avoid rounding drift.
    for (int i = vecDaBien.size() - 1; i >= 0; --i) {
        auto& p = *vecDaBien.elementAt(i);
        p.x2 -= vxHardcodeRampart;
        p.y2 = p.x2 * -5 / 24;
        if (p.isSmall) {
            // isSmall means a splash is running on this rock. Its steps 0 to 4 last three ticks
            // each, then a new one may begin with odds of 1 in 4 per tick.
            if (MotherCanvas::gameTick % 3 == 0 && ++p.fSmall >= 5) p.isSmall = false;
        } else if (chance(4)) {
            p.isSmall = true;
            p.fSmall = 0;
        }
        // From the start at w + 48 this limit is x = -24, past the left edge.
        if (p.x2 < -w - 72) vecDaBien.removeElementAt(i);
    }
}

void MapOff_Rampart::updateEffDie() {
    for (int i = vecEffDie.size() - 1; i >= 0; --i) {
        auto& p = *vecEffDie.elementAt(i);
        p.update();
        // Five steps of two ticks each, then the puff is removed; p must not be used after that.
        if (MotherCanvas::gameTick % 2 == 0 && ++p.fSmall >= 5) vecEffDie.removeElementAt(i);
    }
}

// The wall spray runs along the lane's slope: -5/24 on the way out, +5/24 on the finish stretch.
void MapOff_Rampart::stepSpray(int slope) {
    for (int i = vecEffSongTuong.size() - 1; i >= 0; --i) {
        auto& p = *vecEffSongTuong.elementAt(i);
        p.x2 -= vxHardcodeRampart;
        p.y2 = p.x2 * slope / 24;
        if (MotherCanvas::gameTick % 2 == 0 && ++p.fSmall >= 5) vecEffSongTuong.removeElementAt(i);
    }
}

void MapOff_Rampart::addSpray(int slope) {
    if (!chance(10)) return;
    const int x = xOffline + CRes::random(MotherCanvas::w);
    // The height goes by whole 24 px columns, like the crests: x = 100 is column 4, so with slope
    // -5 the spray starts 20 px above yOffline.
    vecEffSongTuong.addElement(std::make_shared<Point>(x, yOffline + (x / 24) * slope));
}

void MapOff_Rampart::updateEffSongTuong() { stepSpray(-5); }

void MapOff_Rampart::addEffSongTuong() { addSpray(-5); }

void MapOff_Rampart::addEffSongTuong_Finish() { addSpray(5); }

void MapOff_Rampart::updateEffSongTuong_Finish() { stepSpray(5); }

// The scroll and the effects keep running without a player. This branch calls no rock, prompt or
// time-out step.
void MapOff_Rampart::updateRampart_Finish() {
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->updateCloud();
    xCamOffline -= vxHardcodeRampart;
    yCamOffline = xCamOffline * 5 / 24;
    updateSongTuong();
    updateSongBien();
    addEffSongTuong_Finish();
    updateEffSongTuong_Finish();
    const auto player = ownPlayer();
    if (!player) return;
    player->updateRampartFinish();
    // The end of the finish stretch is reported once, when the boat leaves on the right.
    if (!isFinishReported && player->x > MotherCanvas::w - 50) {
        isFinishReported = true;
        Player::isShowDie = 22;
        WorldRequests::Rampart(2, 0);
    }
}

void MapOff_Rampart::loadImgRampart() {
    // The list gets its eight slots before loading, so it is no longer empty and paintRampart does
    // not load again, even if a picture came back null.
    mImgMapOffline.assign(8, nullptr);
    for (int i = 0; i < 8; ++i) {
        const std::string path = i == 5 ? std::string("/bg/b03.png") : "/bg/rampart" + std::to_string(i) + ".png";
        mImgMapOffline[i] = mImage::createImage(path);
    }
}

void MapOff_Rampart::paintSplash(mGraphics& g, int step, int x, int y) {
    const auto& img = picture(6);
    // Steps outside 0 to 4 draw nothing, which also keeps the frame table's index in range.
    if (!img || step < 0 || step >= 5) return;
    g.drawRegion(img, 0, 48 * mPlayFrameSong[step], 48, 48, 0, static_cast<float>(x), static_cast<float>(y),
                 mGraphics::BOTTOM | mGraphics::HCENTER);
}

void MapOff_Rampart::paintDa(mGraphics& g, const Point& p) {
    const auto& rock = picture(3 + (p.frame == 1 ? 1 : 0));
    if (rock) g.drawImage(rock, p.x + p.x2, p.y + p.y2 + 10, mGraphics::BOTTOM | mGraphics::HCENTER);
    const auto& foam = picture(6);
    if (foam) {
        // Rows 2 and 3 of the foam sheet take turns every three ticks.
        g.drawRegion(foam, 0, 48 * (2 + (MotherCanvas::gameTick / 3) % 2), 48, 48, 0,
                     static_cast<float>(p.x + p.x2 - 18), static_cast<float>(p.y + p.y2 + 14),
                     mGraphics::BOTTOM | mGraphics::HCENTER);
    }
    // The splash moves 3 px to the right with each step, from 24 px left of the rock's centre to
    // 12 px.
    if (p.isSmall) paintSplash(g, p.fSmall, p.x + p.x2 + 3 * p.fSmall - 24, p.y + p.y2 + 14);
}

void MapOff_Rampart::paintRampart(mGraphics& g) {
    if (tickNoPaint > 0) {
        --tickNoPaint;
        return;
    }
    if (mImgMapOffline.empty()) loadImgRampart();
    if (isFinish) {
        paintRampart_Finish(g);
        return;
    }
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->paint(g);
    const int w = MotherCanvas::w;
    // Two columns beyond the whole ones cover the part-width column at the right and the shift of
    // up to 47 px to the left. For w = 480 that is 12 columns, reaching at least to x = 529.
    const int N = w / 48;
    const int a = yOffline + yCamOffline % 10;
    const int b = xCamOffline % 48 + xOffline;
    if (const auto& bank = picture(2)) {
        for (int k = 0; k < N + 2; ++k) g.drawImage(bank, b + 48 * k, a - 128 - 10 * k, 0);
    }
    if (const auto& water = picture(5)) paintWater(g, water, a, b, N + 2, -10);
    if (const auto& wave = picture(0)) paintCrests(g, wave, a, b);
    if (const auto& glint = picture(1)) paintGlints(g, glint);
    const auto player = ownPlayer();
    const int lane = player ? player->lineShowRampartCur : 2;
    // Smaller lane numbers lie higher on the screen, so those rocks go behind the boat. Rocks in
    // the boat's own lane or below are drawn after it and overlap it.
    for (int i = 0; i < vecDaBien.size(); ++i) {
        if (vecDaBien.elementAt(i)->dis < lane) paintDa(g, *vecDaBien.elementAt(i));
    }
    for (int i = 0; i < vecEffSongTuong.size(); ++i) {
        const auto& p = *vecEffSongTuong.elementAt(i);
        paintSplash(g, p.fSmall, p.x + p.x2, p.y + p.y2 - 3);
    }
    if (player) player->paint(g);
    for (int i = 0; i < vecDaBien.size(); ++i) {
        if (vecDaBien.elementAt(i)->dis >= lane) paintDa(g, *vecDaBien.elementAt(i));
    }
    for (int i = 0; i < vecEffDie.size(); ++i) {
        const auto& p = *vecEffDie.elementAt(i);
        paintSplash(g, p.fSmall, p.x, p.y);
    }
    paintRhythm(g, rowY());
    paintTouchPad(g);
}

void MapOff_Rampart::paintRampart_Finish(mGraphics& g) {
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->paint(g);
    const int w = MotherCanvas::w;
    const int N = w / 48;
    const int a = yOffline + yCamOffline % 10;
    const int b = xCamOffline % 48 + xOffline;
    if (const auto& bank = picture(2)) {
        for (int k = 0; k < N + 2; ++k) {
            // The bank picture is reused with transform 2, and each column is 10 px lower than the
            // last, not higher.
            g.drawRegion(bank, 0, 0, 48, 128, 2, static_cast<float>(b + 48 * k), static_cast<float>(a - 128 + 10 * k),
                         0);
        }
    }
    if (const auto& water = picture(5)) paintWater(g, water, a, b, N + 2, 10);
    if (const auto& wave = picture(7)) {
        paintCrests(g, wave, a, b);
        paintGlints(g, wave);
    }
    for (int i = 0; i < vecEffSongTuong.size(); ++i) {
        const auto& p = *vecEffSongTuong.elementAt(i);
        paintSplash(g, p.fSmall, p.x + p.x2, p.y + p.y2 - 3);
    }
    if (const auto player = ownPlayer()) player->paint(g);
}

void MapOff_Rampart::paintRhythm(mGraphics& g, int Y) {
    const auto& images = ReadMessenge::mImgCapRampart;
    // Without prompt pictures neither the row nor the time bar is shown.
    if (!images) return;
    const int hw = MotherCanvas::hw;
    // Time bar first, then the row over it.
    g.setColor(0x000000);
    g.drawRect(hw - 41, Y - 21, 81, 8);
    Interface_Game::PaintHPMP(g, 1, std::max(0, timeLeft()), timeRampart, hw - 40, Y - 20, 0, 7, 80, 4, false, 0, false,
                              0);
    const int n = static_cast<int>(images->size());
    if (n <= 0) return;
    const int c = Interface_Game::wComboSkill;
    // Centre of the first icon. Five icons spread evenly around hw; with four, the row sits half a
    // cell to the left.
    const int x0 = hw - c * (n / 2);
    for (int i = 0; i < n; ++i) {
        // The frame sheet holds a left end, a middle and a right end. A single icon takes the left
        // end.
        const int sx = i == 0 ? 0 : (i == n - 1 ? 2 * c : c);
        if (AvMain::imgCombo) {
            g.drawRegion(AvMain::imgCombo, sx, 0, c, c, 0, static_cast<float>(x0 + c * i - c / 2),
                         static_cast<float>(Y - c / 2), 0);
        }
        if ((*images)[i]) g.drawImage((*images)[i], x0 + c * i, Y, 3);
        // Covers the prompts up to and including indexRhythm; at -1 none is covered.
        if (i <= Player::indexRhythm && AvMain::imgDelay) {
            g.drawRegion(AvMain::imgDelay, 0, 0, c, c, 0, static_cast<float>(x0 + c * i - c / 2),
                         static_cast<float>(Y - c / 2), 0);
        }
    }
}

void MapOff_Rampart::paintTouchPad(mGraphics& g) {
    if (!CanvasDisplay::isTouch) return;
    if (!Interface_Game::imgMove.empty() && Interface_Game::imgMove[0]) {
        g.drawImage(Interface_Game::imgMove[0], Interface_Game::xPointMove, Interface_Game::yPointMove, 3);
    }
    const auto hud = GameScreenState::interfaceGame;
    // The pressed arrow stays lit while timePointer counts down from the 3 set in moveTypeKeypad.
    if (!hud || Interface_Game::timePointer <= 0) return;
    for (int i = 0; i < 4; ++i) {
        if (hud->mKeyMove[i] == Interface_Game::keyPoint) hud->paintMoveTouch(g, i);
    }
}

// Turns a tap within a square around the move pad into a held direction key. Taps outside it are
// left untouched for other handlers.
void MapOff_Rampart::moveTypeKeypad() {
    if (!GameCanvas::isPointerSelect) return;
    const int side = 4 * Interface_Game::wArrowMove;
    const int cx = Interface_Game::xPointMove, cy = Interface_Game::yPointMove;
    if (!GameCanvas::isPoint(cx - side / 2, cy - side / 2, side, side)) return;
    // The y axis points down, so angles grow clockwise: a tap straight below the centre gives 90
    // and picks pad 3, down. Angles up to 45 and from 316 match no case and keep the default,
    // right.
    const int angle = CRes::angle(GameCanvas::px - cx, GameCanvas::py - cy);
    // Pad order left, right, up, down, as in the move-key table.
    int pad = 1;
    if (angle >= 46 && angle <= 135)
        pad = 3;
    else if (angle >= 136 && angle <= 225)
        pad = 0;
    else if (angle >= 226 && angle <= 315)
        pad = 2;
    // Old holds are dropped before the new key is set, so two directions are not held together.
    // Clearing isPointerSelect uses up the tap.
    GameCanvas::clearKeyHold();
    GameCanvas::isPointerDown = true;
    GameCanvas::isPointerSelect = false;
    const auto hud = GameScreenState::interfaceGame;
    static constexpr int keys[4] = {4, 6, 2, 8};
    Interface_Game::keyPoint = hud ? hud->mKeyMove[pad] : keys[pad];
    Interface_Game::timePointer = 3;
    // The key number comes from the HUD's table, so it is checked before it indexes the hold
    // array.
    if (Interface_Game::keyPoint >= 0 && Interface_Game::keyPoint < MotherCanvas::KEY_SLOTS) {
        MotherCanvas::keyMyHold[Interface_Game::keyPoint] = true;
    }
}
