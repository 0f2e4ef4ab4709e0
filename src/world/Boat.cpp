/*
 * Draws a ship in layers and keeps it afloat, together with the short-lived waves around it. A
 * sailing boat is placed by updateXY from its owner's position, which holds off the pull towards
 * the common harbour row for a while; otherwise update puts it on that row and rocks it. Waves are
 * queued by addEffSea, aged by updateBoat and painted either behind the hull or in front of it
 * according to their levelPaint. The pictures are static and shared by all boats.
 */
#include "world/Boat.h"

#include "account/ListChar_Screen.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemBoat.h"
#include "items/Potion.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreenState.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "scene/MapGotoSky.h"
#include "social/MainClan.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/Player.h"

int Boat::hlech = 12;
std::shared_ptr<FrameImage> Boat::fraPirateFlag;

std::shared_ptr<mImage> Boat::imgShip;
std::shared_ptr<mImage> Boat::imgEffSea;
std::shared_ptr<mImage> Boat::imgEffSea2;
std::shared_ptr<mImage> Boat::imgEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea;
std::shared_ptr<FrameImage> Boat::fraEffSea2;
std::shared_ptr<FrameImage> Boat::fraEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea4;

CORVESSA_STATIC_RESET(Boat);

// Puts the statics back to the values of their definitions, so a static added or changed above
// needs the same change here.
void Boat::resetStatics() {
    hlech = 12;
    fraPirateFlag = nullptr;
    imgShip = nullptr;
    imgEffSea = nullptr;
    imgEffSea2 = nullptr;
    imgEffSea3 = nullptr;
    fraEffSea = nullptr;
    fraEffSea2 = nullptr;
    fraEffSea3 = nullptr;
    fraEffSea4 = nullptr;
}

Boat::Boat(int ID_, int x_, int y_, int dy_, int Dir_) {
    TypeItem = 1;
    ysai = -50;
    ySort = y_ - 50;
    ID = static_cast<int16_t>(ID_);
    dy = dy_;
    vySea = 3;
    wOne = 100;
    hOne = 70;
    Dir = Dir_ == DIR_RIGHT ? DIR_RIGHT : DIR_LEFT;
    // The hull is drawn wlech ahead of the given point on the side it faces; updateXY applies the
    // same shift.
    x = Dir == DIR_RIGHT ? x_ + wlech : x_ - wlech;
    y = y_;
    // Boats within the lowest 100 pixels of the map get level 0. With maxHMap = 600, y = 499 gives
    // -1 and y = 500 gives 0.
    levelPaintBoat = y_ < LoadMap::maxHMap - 100 ? int8_t{-1} : int8_t{0};
    // Comes after ID is set, because the owner is looked up by it.
    setIconClan();
}

void Boat::setIconClan() {
    // The character list shows boats without crew icons.
    if (ListChar_Screen::isCurrent()) return;
    auto owner = get_Object(ID, 0);
    // Without an owner on the map, or without a crew, the icon id stays as it was.
    if (!owner || !owner->clan) return;
    idIconClan = owner->clan->idIcon;
}

void Boat::setPartImage(const std::vector<int16_t>& mp, int pirate_) {
    mPartImage = mp;
    pirate = static_cast<int8_t>(pirate_);
}

void Boat::paintPart(mGraphics& g, int id, int kind) { ItemBoat::paintPartBoat(g, id, kind, x, y, dy, Dir); }

void Boat::paint(mGraphics& g) {
    if (!isPaint) return;
    paintFrist(g);
    paintBuom(g);
    paintLastInMap(g);
}

// Paints one half of the waves per call, those with levelPaint -1 when behind is true and the rest
// when it is false, so two calls cover them all.
void Boat::paintWake(mGraphics& g, bool behind) {
    for (const auto& p : vecEff) {
        if (!p || (p->levelPaint == -1) != behind) continue;
        // On the sky passage's climb the bow and hull waves rise with the water.
        const std::shared_ptr<FrameImage>& wave = MapGotoSky::isBeginEffBoat ? fraEffSea4 : fraEffSea;
        const std::shared_ptr<FrameImage>& strip = p->frame == EFF_VET_NUOC_MANG_THUYEN_STAND ? fraEffSea2 : wave;
        // Guards the two divisions below: neither an empty strip nor a wave without a step length
        // gets that far.
        if (!strip || strip->nFrame <= 0 || p->fSmall <= 0) continue;
        // Each picture stays for fSmall updates: f = 7 with fSmall = 3 gives step 2, wrapped to
        // the length of the strip.
        const int idx = (p->f / p->fSmall) % strip->nFrame;
        if (p->frame == EFF_SONG_DAU_THUYEN_MOVE) {
            // The bow wave is drawn at the boat's present position and moves along with it, while
            // the others are drawn at their own points.
            strip->drawFrame(idx, Dir == DIR_RIGHT ? x + 37 : x - 37, y + dy / 2 + hlech - 3, Dir, 3, g);
        } else {
            strip->drawFrame(idx, p->x, p->y, p->dis, 3, g);
        }
    }
}

void Boat::paintFrist(mGraphics& g) {
    paintWake(g, true);
    if (mPartImage.size() > 0) paintPart(g, mPartImage[0], 0);
}

void Boat::paintBuom(mGraphics& g) {
    // With fewer than three parts there are no sails, and the crew icon and the flag are left out
    // as well.
    if (mPartImage.size() < 3) return;
    paintPart(g, mPartImage[1], 1);
    paintPart(g, mPartImage[2], 2);
    if (idIconClan >= 0) {
        auto icon = Potion::getIconClanBig(idIconClan);
        if (icon && icon->img && icon->w > 0) {
            // The icon is a column of square frames, so 32 by 96 pixels means three frames, and a
            // single square is not animated.
            const int frames = icon->h / icon->w;
            if (frames >= 2) {
                // A new icon may have fewer frames than the last one, so an index beyond its end
                // starts over before it is used.
                if (framepaint >= frames) framepaint = 0;
                // The last frame is held longer than the others before the animation starts again.
                const int wait = framepaint == frames - 1 ? 15 : 3;
                if (MotherCanvas::ticksSince(lastTick) > wait) {
                    framepaint = (framepaint + 1) % frames;
                    lastTick = MotherCanvas::gameTick;
                }
            } else {
                framepaint = 0;
            }
            // The icon shifts by one pixel every 6 ticks, between 15 and 16 on the side the boat
            // faces.
            const int t = (MotherCanvas::gameTick / 6) % 2;
            const int sway = Dir == DIR_RIGHT ? 16 - t : t - 16;
            g.drawRegion(icon->img, 0, framepaint * icon->w, icon->w, icon->w, 0, static_cast<float>(x + sway),
                         static_cast<float>(y - dy - 30), 3);
        }
    }
    // The flag shares the part drawing under kinds from 100 up: PIRATE_NORMAL becomes 103, and any
    // other value is added to 100.
    paintPart(g, 0, 100 + (pirate == PIRATE_NORMAL ? 3 : pirate));
}

void Boat::paintLastInMap(mGraphics& g) {
    const bool night = CanvasScreens::mapBack && CanvasScreens::mapBack->isNight;
    paintLast(g, night ? GameCanvas::NIGHT : GameCanvas::DAY);
}

void Boat::paintLast(mGraphics& g, int day_night) {
    if (mPartImage.size() > 3) paintPart(g, mPartImage[3], 3);
    // Low graphics keeps the boat's own part, drawn above, and leaves out the foam and the front
    // waves.
    if (MotherCanvas::lowGraphic) return;
    std::shared_ptr<mImage> foam = day_night == GameCanvas::NIGHT ? imgEffSea2 : imgEffSea;
    if (day_night != GameCanvas::NIGHT && MapGotoSky::isBeginEffBoat) {
        // The climb's own foam, none once the boat is thrown off the column.
        const auto own = std::dynamic_pointer_cast<Player>(GameScreenState::player);
        foam = own && own->typeMoveGotoSky == Player::GOTO_DIE ? nullptr : imgEffSea3;
    }
    if (foam) {
        // The two foam pictures lie one above the other, 12 pixels high each, and change places
        // every 12 ticks.
        g.drawRegion(foam, 0, ((MotherCanvas::gameTick / 12) % 2) * 12, 78, 12, Dir, static_cast<float>(x),
                     static_cast<float>(y + hlech + 2), 3);
    }
    // Front waves are not painted at night. Those behind the hull come from paintFrist, which
    // makes no such distinction.
    if (day_night != GameCanvas::NIGHT) paintWake(g, false);
}

void Boat::paintHang(mGraphics& g) {
    if (!imgShip) return;
    g.drawRegion(imgShip, 0, 0, 59, 39, Dir, static_cast<float>(x), static_cast<float>(y + hlech - dy - 6), 33);
}

void Boat::update() {
    updateBoat();
    updateDySea();
    // The harbour row takes over again once the countdown set by updateXY has run out. updateBoat
    // lowers it first, so after a last updateXY the boat keeps its y for 39 updates and moves on
    // the 40th.
    if (tickDonotMove <= 0) y = ReadMessenge::yBoatMap;
    // Follows the change of y, so that the drawing order matches the new position.
    ySort = y + ysai;
}

void Boat::updateBoat() {
    // Goes backwards so that removing a wave does not make the loop skip the next one.
    for (int i = vecEff.size() - 1; i >= 0; --i) {
        const auto& p = vecEff.elementAt(i);
        p->x += p->vx;
        // fRe is the lifetime in updates: a wave with fRe = 21 disappears on its 21st update.
        if (++p->f >= p->fRe) vecEff.removeElementAt(i);
    }
    if (tickDonotMove > 0) --tickDonotMove;
}

void Boat::updateXY(int xOwner, int yOwner, int dyOwner, int dirOwner) {
    y = yOwner;
    dy = dyOwner;
    Dir = dirOwner == DIR_RIGHT ? DIR_RIGHT : DIR_LEFT;
    x = Dir == DIR_RIGHT ? xOwner + wlech : xOwner - wlech;
    // The collision box is derived from x, y and Dir, so it is set after all three.
    boatSetVaCham(0, 0);
    tickDonotMove = 40;
}

void Boat::updateDySea() {
    // The random turn comes before the limits, which can therefore still reverse it at either end.
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? -3 : 3;
    if (dySea <= 0 && dySea < -30 && vySea < 0) vySea = 3;
    if (dySea > 0 && vySea > 0) vySea = -3;
    // dySea counts tenths of a pixel. Starting from 0 it stays between -33 and 3, so dy runs from
    // -3 to 0 and the boat rocks by whole pixels.
    dySea += vySea;
    dy = dySea / 10;
}

void Boat::addEffSea(int x_, int y_, int type, int dis, int vx_) {
    // Set even in low graphics, where no wave is added; setLevelPaint then just clears the flag
    // again.
    isSetLevelPaint = true;
    if (MotherCanvas::lowGraphic) return;
    auto p = std::make_shared<Point>();
    const int toward = Dir == DIR_RIGHT ? 1 : -1;
    p->frame = type;
    p->vx = vx_;
    p->dis = dis;
    p->levelPaint = 0;
    p->fSmall = 3;
    p->fRe = 21;
    switch (type) {
        case EFF_SONG_DAU_THUYEN_MOVE:
            // The bow wave takes the boat's own position and ignores x_ and y_.
            p->x = x;
            p->y = y;
            break;
        case EFF_SONG_MANG_THUYEN_MOVE:
            p->x = x_ + toward * CRes::random(20, 48);
            p->y = y_ + hlech + dy / 2 - 3;
            p->fSmall = 2;
            // 14 updates at 2 per picture make seven steps, as do the default 21 at 3.
            p->fRe = 14;
            break;
        case EFF_SONG_MANG_THUYEN_STAND:
            p->x = x_ + CRes::random_Am_0(30) + toward * wlech;
            p->y = y_ + hlech + dy / 2 - 3;
            break;
        case EFF_VET_NUOC_MANG_THUYEN_STAND:
            p->x = x_ + toward * wlech;
            p->y = y_ + hlech + dy / 2 - 4;
            // Puts this trail behind the hull from the start; the other kinds begin in front.
            p->levelPaint = -1;
            break;
        // An unknown type adds nothing to the list.
        default: return;
    }
    vecEff.addElement(p);
}

// Moves all present waves behind the hull. The flag spares the walk through the list until
// addEffSea has been called again.
void Boat::setLevelPaint() {
    if (!isSetLevelPaint) return;
    for (const auto& p : vecEff) {
        if (p) p->levelPaint = -1;
    }
    isSetLevelPaint = false;
}

void Boat::boatSetVaCham(int vx_, int vy_) {
    yset = y + vy_;
    // The box is 60 wide and reaches from x - 32 to x + 28 facing right, or from x - 28 to x + 32
    // facing left, before vx_ is added.
    xset = Dir == DIR_RIGHT ? x + vx_ - 32 : x + vx_ - 28;
    wset = 60;
    hset = 8;
}

void Boat::boatSetTouch() {
    // Writes the same four fields as boatSetVaCham, so whichever of the two ran last decides the
    // box.
    yset = y - 6;
    xset = Dir == DIR_RIGHT ? x - 11 : x - 17;
    wset = 90;
    hset = 12;
}

bool Boat::isInScreen() {
    const auto& cam = MainScreen::cameraMain;
    // Without a camera the view is taken to start at the map's origin.
    const int xCam = cam ? cam->xCam : 0;
    const int yCam = cam ? cam->yCam : 0;
    const int a = x + dx;
    const int half = wOne / 2;
    const int b = y + dy + 10;
    // Tests the whole box and not just the centre. With wOne = 100, dx = 0 and xCam = 100, a boat
    // at x = 50 still counts as visible and one at 49 does not.
    return a + half >= xCam && a - half <= xCam + MotherCanvas::w && b >= yCam && b - hOne <= yCam + MotherCanvas::h;
}
