/*
 * Moves, animates and draws a character steered by the server, either as a human built from parts
 * or as a form cut from a monster strip. Within update() the order is fixed: boat, information
 * request, animation, reported attacks, then the walk, while a dead character leaves before any of
 * that. Painting reads what update() leaves behind, chiefly Action, f and dy, and shows neither
 * body nor name until isInfo is set. Touch and key input ends in an attack by the own player or in
 * a conversation.
 */
#include "world/Other_Player.h"

#include <string>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "skills/Start_Skill.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/MonsterWalk.h"
#include "world/Pet.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

constexpr int8_t kFormTower = 19;

}  // namespace

Other_Player::Other_Player(int16_t id, int8_t kind, const std::string& nameSet, int xSet, int ySet) {
    hOne = 52;
    if (LoadMap::specMap == LoadMap::MAP_SEA) {
        setSpeed(4, 3);
        wOne = 100;
    } else {
        setSpeed(7, 7);
        wOne = 26;
    }
    name = nameSet;
    typeObject = kind;
    ID = id;
    x = toX = toXNew = xSet;
    y = toY = toYNew = ySet;
    // No remembered point until an attack takes one.
    xLast = -1;
    yLast = -1;
    hIconFocus = 0;
    // Standing characters do not move in step.
    f = CRes::random(static_cast<int>(feStand.size()));
    Action = AC_STAND;
    colorName = 5;
    setWName();
}

void Other_Player::setImgMonSterforOtherPlayer(int8_t kind) {
    // nFrame is the number of frames stacked in the strip and the sequences in mActionMonSter
    // index those frames, so the two must be changed together: paintImgMonSter() refuses a frame
    // outside nFrame. typeShadow is set for 17 and kFormTower alone; other kinds leave its earlier
    // value.
    switch (kind) {
        case 0:
            nFrame = 5;
            mActionMonSter = MonsterWalk::mMon12;
            break;
        case 1:
            nFrame = 7;
            mActionMonSter = MonsterWalk::mMon234;
            break;
        case 2:
            nFrame = 8;
            mActionMonSter = MonsterWalk::mMon2345Long;
            break;
        case 4:
            nFrame = 7;
            mActionMonSter = MonsterWalk::mMon1234;
            break;
        case 13:
            nFrame = 9;
            mActionMonSter = Pet::mMedic;
            break;
        case 17:
            nFrame = 4;
            mActionMonSter = MonsterWalk::mMonLoSuoi;
            typeShadow = 0;
            break;
        case kFormTower:
            nFrame = 2;
            mActionMonSter = MonsterWalk::mMonTru;
            typeShadow = 0;
            break;
        default:
            nFrame = 5;
            mActionMonSter = MonsterWalk::mMon012;
            break;
    }
    // A zero width makes the next paint with a loaded strip measure wOne and hOne again; otherwise
    // a changed form would be cut with the former size.
    wOne = 0;
    maxEffShip = 4;
    indexShip = 2;
    typeMoveMonster = kind;
}

void Other_Player::getInfo() {
    if (isInfo || MotherCanvas::gameTick % 20 != 0) return;
    if (MotherCanvas::timeNow - timeLoadInfo <= INFO_RETRY_MS) return;
    // Stamped at the request, not at the answer, so an unanswered request is repeated after the
    // interval while isInfo stays false.
    timeLoadInfo = MotherCanvas::timeNow;
    WorldRequests::char_info(ID);
}

void Other_Player::update() {
    // The early return keeps a dead character from walking and from taking attacks out of the
    // queue.
    if (Action == AC_DIE) {
        if (isHuman()) updateActionPerson();
        MainObject::update();
        return;
    }
    if (typeActionBoat != 0) {
        updateActionUpBoat();
        if (Action != AC_UP_BOAT) move_to_XY_Normal();
    }
    checkRemoveBoat();
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) updateMapTrain();
    getInfo();

    if (isHuman()) {
        updateActionPerson();
    } else {
        updateActionMonSter(false);
        updateDirPaint();
        if (Action != AC_FIRE) updateDy();
    }

    // Reported attacks, one at a time: stop, remember where the server has it, then walk in
    // reach and cast.
    if (!skillCurrent && vecSkillFires.size() > 0) {
        skillCurrent = vecSkillFires.elementAt(0);
        resetBeginFire();
        xLast = -1;
        yLast = -1;
        getPosLast();
        vecSkillFires.removeElementAt(0);
    }
    if (skillCurrent) {
        if (skillCurrent->isRemove) {
            // The attack goes on once the walk is less than vMax from its goal on both axes: with
            // vMax 7, gaps of 6 and 3 pass and a gap of 7 waits. skillCurrent is tested again
            // after each call instead of being assumed still set.
            skillCurrent = nullptr;
        } else if (CRes::abs(x - toX) < vMax && CRes::abs(y - toY) < vMax) {
            moveToLastPos();
            if (const auto use = skillCurrent) use->setMonsterMoveFire();
            if (skillCurrent && skillCurrent->isRemove) skillCurrent = nullptr;
        }
    }

    // Far off screen with nowhere on screen to go: put it on the server's point at once.
    if (!isInScreen(*this) && !setIsInScreen(toX, toY, wOne, hOne) && !setIsInScreen(toXNew, toYNew, wOne, hOne)) {
        // The present place, the current goal and the server's point must all be off screen, so
        // the jump is not seen. The return also leaves out the walk and MainObject::update() for
        // this tick, and Action becomes AC_STAND even during an attack.
        vx = 0;
        vy = 0;
        x = toX = toXNew;
        y = toY = toYNew;
        Action = AC_STAND;
        return;
    }
    if (typeActionBoat == 0 && Action != AC_FIRE) {
        Move_to_Focus_Person();
        // The tile is looked up one step ahead, with the velocity as it stands after
        // Move_to_Focus_Person().
        setMove(1, LoadMap::getTile(x + vx, y + vy));
    }
    MainObject::update();
}

int Other_Player::nameColor() const {
    // The last match wins: colorName gives way to 4 for a party member, matched by name, and both
    // give way to 6 for an ID listed in mSatnhan.
    int color = colorName;
    for (const auto& member : Player::vecParty) {
        if (member && member->name == name) {
            color = 4;
            break;
        }
    }
    for (int16_t id : Player::mSatnhan) {
        if (id == ID) return 6;
    }
    return color;
}

void Other_Player::paint(mGraphics& g) {
    paintBody(g, true);
    if (isInfo) paintName(g, nameColor(), 0);
}

void Other_Player::paintHideAvatar(mGraphics& g) {
    paintBody(g, false);
    if (isInfo) paintName(g, nameColor(), 0);
}

void Other_Player::paintBody(mGraphics& g, bool withParts) {
    if (!isInfo) return;
    if (isHuman()) {
        if (Action != AC_DIE) {
            if (withParts) {
                paintCharAllPart(g, 0);
            } else {
                paintCharNoPart(g, 0);
            }
        } else if (isDie) {
            if (LoadMap::specMap != LoadMap::MAP_SEA) paintShadow(g, x);
            // The lying body sinks a little into the water with the sea bob.
            if (fraDiePlayer && fraDiePlayer->nFrame > 0) {
                const auto img = fraDiePlayer->getImageFrame();
                // With frameHeight 40 and dySea -50 the height is 40 - 5 - 2 = 33: the lowest 7
                // rows of the frame are left out while the bottom edge stays at y - dy.
                const int h = fraDiePlayer->frameHeight + dySea / 10 - 2;
                if (img && h > 0) {
                    const int index = (f / 5) % fraDiePlayer->nFrame;
                    g.drawRegion(img, 0, index * fraDiePlayer->frameHeight, fraDiePlayer->frameWidth, h, 0,
                                 static_cast<float>(x - 4), static_cast<float>(y - dy),
                                 mGraphics::BOTTOM | mGraphics::LEFT);
                }
            }
        } else {
            // Until isDie is set the shadow stays on the ground at yDie and the body is drawn
            // dyDie above it.
            if (imgShadow) g.drawImage(imgShadow, xDie + 1, yDie, mGraphics::VCENTER | mGraphics::HCENTER);
            if (withParts) paintChar(g, xDie, yDie - dyDie);
        }
        return;
    }
    if (typeMoveMonster == kFormTower) {
        // The call at the end of this method skips the dead, so a fallen tower is drawn here,
        // while other dead forms show nothing.
        if (Action == AC_DIE) {
            if (typeShadow != -1) paintShadowMonster(g, x, 0, typeShadow);
            const int fr = getFrameMonster();
            const auto strip = ObjectData::getImageAll(IdIcon, ObjectData::HashImageMonster, 1000);
            if (strip && strip->img && nFrame > 0 && (wOne <= 0 || hOne <= 0)) {
                wOne = strip->w;
                hOne = strip->h / nFrame;
            }
            if (fr >= 0 && fr < nFrame && strip && strip->img && hOne > 0) {
                g.drawRegion(strip->img, 0, fr * hOne, wOne, hOne, Dir == DIR_RIGHT ? mGraphics::TRANS_MIRROR : 0,
                             static_cast<float>(x), static_cast<float>(y - dy), mGraphics::BOTTOM | mGraphics::HCENTER);
            }
        }
        dy = 0;
    }
    if (Action != AC_DIE) paintImgMonSter(g);
}

void Other_Player::paintImgMonSter(mGraphics& g) {
    if (mActionMonSter.empty()) return;
    int row = Action;
    const bool boatAction = LoadMap::specMap == LoadMap::MAP_SEA || typeActionBoat != 0;
    // On its boat a moving form uses the standing row, since it is the boat that travels.
    if (Action == AC_MOVE && boatAction && boatSea) row = AC_STAND;
    if (row < 0 || row >= static_cast<int>(mActionMonSter.size())) row = 0;
    const auto& seq = mActionMonSter[static_cast<size_t>(row)];
    if (seq.empty()) return;
    // Rows differ in length, so an f left from a longer row may lie past the end of this one and
    // starts over.
    if (f < 0 || f >= static_cast<int>(seq.size())) f = 0;
    const auto strip = ObjectData::getImageAll(IdIcon, ObjectData::HashImageMonster, 1000);
    if (IdIcon != 999 && imgShadowSmall) g.drawImage(imgShadowSmall, x, y - 3, mGraphics::VCENTER | mGraphics::HCENTER);
    if (!strip || !strip->img || nFrame <= 0) return;
    if (wOne <= 0 || hOne <= 0) {
        wOne = strip->w;
        // Frames are stacked from top to bottom: a strip 320 high with 8 frames gives hOne 40, and
        // frame 3 is then cut from row 120.
        hOne = strip->h / nFrame;
    }
    // A character on its own boat is drawn as the boat alone, and the return keeps the strip
    // figure from being painted over it. The four calls go from the back layer to the front one.
    if (boatAction && boatSea && boatSea->ID == ID) {
        boatSea->paintFrist(g);
        boatSea->paintHang(g);
        boatSea->paintBuom(g);
        boatSea->paintLast(g, 0);
        return;
    }
    const int fr = seq[static_cast<size_t>(f)];
    if (fr < 0 || fr >= nFrame) {
        logOnce("Other player form frame " + std::to_string(fr) + " outside its strip of " + std::to_string(nFrame));
        return;
    }
    g.drawRegion(strip->img, 0, fr * hOne, wOne, hOne, type_left_right == 2 ? mGraphics::TRANS_MIRROR : 0,
                 static_cast<float>(x), static_cast<float>(y - dy), mGraphics::BOTTOM | mGraphics::HCENTER);
    if (!fraTrongCay) return;
    // The marks sit 5 above the middle of the body: with hOne 40 and dy 0 that is y - 25. State 1
    // puts one on the left, 2 one on the right, 3 both, and 4 a group of three.
    const int ym = y - dy - hOne / 2 - 5;
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    if (state == 1 || state == 3) fraTrongCay->drawFrame(0, x - 20, ym, 0, anchor, g);
    if (state == 2 || state == 3) fraTrongCay->drawFrame(1, x + 20, ym, 0, anchor, g);
    if (state == 4) {
        fraTrongCay->drawFrame(2, x - 20, ym, 0, anchor, g);
        fraTrongCay->drawFrame(2, x + 20, ym, 0, anchor, g);
        fraTrongCay->drawFrame(2, x, ym - 15, 0, anchor, g);
    }
}

void Other_Player::paintOnlyShadown(mGraphics& g) {
    if (imgShadow) g.drawImage(imgShadow, x, y, mGraphics::VCENTER | mGraphics::HCENTER);
    if (imgHinhnhan) g.drawImage(imgHinhnhan, x, y, mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Other_Player::Giaotiep() {
    if (typeObject == CAT_NPC) {
        GiaotiepNPC();
        return;
    }
    switch (typePlayer) {
        case PLAYER_NORMAL: GiaotiepOtherPlayer(); break;
        case PLAYER_SUPPORT: addChat(T::playerSupport, true); break;
        case PLAYER_SHIPER: addChat(T::playerShiper, true); break;
        default: break;
    }
}

void Other_Player::setTouchPoint() {
    // shared_from_this() needs the object to be held by a shared_ptr already; on a bare object it
    // throws.
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    const bool canFight = Player::setFightPk(self);
    // Cleared whether or not the fight is allowed, so the same touch does not stay selected.
    GameCanvas::isPointerSelect = false;
    if (canFight) Player::beginPlayerFirePoint();
}

void Other_Player::setFireObject(int index) {
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    if (Player::setFightPk(self) && !LoadMap::mapLang()) {
        Player::beginPlayerFire(index);
    } else if (index == 2) {
        // Where no attack is possible, index 2 alone opens the conversation; other indexes do
        // nothing.
        Giaotiep();
    }
}
