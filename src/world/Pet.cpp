/*
 * Keeps a pet near its owner and draws it from a monster strip with the owner's name above it on
 * land. The type chooses a frame table, a frame count, speeds and lifts, and paint() combines
 * these with Action and f to pick the frame. update() first needs an owner, then steps, animates
 * and picks a new goal near that owner. At sea the goal logic is replaced by a fixed place behind
 * the owner's boat.
 */
#include "world/Pet.h"

#include <cstddef>
#include <string>

#include "base/CRes.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/LoadMap.h"
#include "world/Boat.h"
#include "world/MonsterWalk.h"

namespace {

// One entry stands for one value of f, so repeating a frame n times holds it for n steps: rep(0,
// 9) shows frame 0 for f 0 to 8.
std::vector<int> rep(int f, int n) { return std::vector<int>(static_cast<size_t>(n), f); }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<int> dogVipStand() {
    std::vector<int> out;
    // join() copies its parts before the result is assigned, so out may be both a part and the
    // target. Three rounds of 6 + 6 entries give a sequence of 36.
    for (int i = 0; i < 3; ++i) out = join({out, rep(5, 6), rep(6, 6)});
    return out;
}

// These rows must stay above the tables that copy them, because objects in one source file are
// initialised in the order they are written.
const std::vector<int> kGhostFire{0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 1, 1};
const std::vector<int> kBatMove{0, 0, 0, 1, 1, 1, 2, 2, 2};
const std::vector<int> kDogMove{2, 2, 3, 3, 4, 4};

}  // namespace

// The highest frame number in a table must stay below the nFrame set in setDataType(): this one
// goes up to 8 and is used with 9 frames. A higher number would leave gaps in the animation, as
// paint() skips it.
const Pet::Table Pet::mMedic{join({rep(0, 9), rep(1, 5)}),
                             {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
                             {7, 7, 7, 7, 7, 8, 8, 8},
                             rep(2, 10),
                             rep(2, 10)};
const Pet::Table Pet::mGundog{
    join({rep(0, 9), rep(1, 5)}), {1, 1, 1, 2, 2, 2, 1, 1, 1, 3, 3, 3}, {1, 1, 4, 4, 4, 4, 4, 4}, rep(1, 8), rep(1, 8)};
const Pet::Table Pet::mGhost{join({rep(0, 6), rep(1, 6), rep(2, 6), rep(1, 6)}),
                             join({rep(3, 6), rep(4, 6), rep(5, 6)}), kGhostFire, kGhostFire, kGhostFire};
const Pet::Table Pet::mBat{join({rep(0, 6), rep(1, 6), rep(2, 6)}), kBatMove, kBatMove, kBatMove, kBatMove};
const Pet::Table Pet::mDog{join({rep(0, 5), rep(1, 5)}), kDogMove, kDogMove, kDogMove, kDogMove};
const std::vector<int> Pet::mPlayStandMedic = join({rep(0, 9), rep(2, 5)});
const std::vector<int> Pet::mPlayStandDogVip = dogVipStand();

Pet::Pet(int16_t id, int16_t idOwner, int16_t idImage, int8_t type) {
    // Set before setDataPet(), which looks the owner up by this id.
    IDMainShiper = idOwner;
    setDataPet(id, idImage, type);
}

void Pet::setDataPet(int16_t id, int16_t idImage, int8_t type) {
    ID = id;
    typePet = type;
    IdIcon = idImage;
    // A size below 1 makes paint() measure the new strip, which matters when an existing pet
    // changes its picture.
    wOne = -1;
    hOne = -1;
    colorName = 5;
    objMainFocus = get_Object(IDMainShiper, CAT_PLAYER);
    if (objMainFocus) setInfoObjMain();
    f = 0;
    typeObject = CAT_PET;
    Action = AC_STAND;
    // Speed, shadow and lifts return to their defaults before setDataType(), which overrides them
    // for some types only. Without this a ghost turned into a medic would keep speed 3 and no
    // shadow.
    setSpeed(5, 5);
    typeShadow = 1;
    dyMovePet = 0;
    dyMain = 0;
    setDataType(idImage, type);
}

void Pet::setDataType(int16_t idImage, int8_t type) {
    switch (type) {
        case PET_MEDIC:
            nFrame = 9;
            mActionMonSter = mMedic;
            mActionStandMonSter = mPlayStandMedic;
            break;
        case PET_PUP:
            nFrame = 9;
            mActionMonSter = MonsterWalk::mMonBrawler;
            mActionStandMonSter = mActionMonSter[0];
            break;
        case PET_GUNDOG:
            nFrame = 5;
            mActionMonSter = mGundog;
            mActionStandMonSter = mActionMonSter[0];
            break;
        case PET_GHOST:
        case PET_GHOST_SKELETON:
            nFrame = 6;
            mActionMonSter = mGhost;
            mActionStandMonSter = mActionMonSter[0];
            setSpeed(3, 3);
            // With -1 paint() draws no shadow. dyMain lifts the picture while painting, and
            // dyMovePet lifts the point where setInfoObjMain() places the pet.
            typeShadow = -1;
            dyMain = 3;
            dyMovePet = 10;
            break;
        case PET_BAT:
            nFrame = 3;
            mActionMonSter = mBat;
            mActionStandMonSter = mActionMonSter[0];
            dyMain = 20;
            dyMovePet = 15;
            break;
        case MONSTER_PET_DOG: {
            // Pictures 55 and 56 need seven frames, because their stand sequence uses frames 5 and
            // 6.
            const bool vip = idImage == 55 || idImage == 56;
            nFrame = vip ? 7 : 5;
            mActionMonSter = mDog;
            mActionStandMonSter = vip ? mPlayStandDogVip : mActionMonSter[0];
            setSpeed(6, 6);
            if (idImage == 56) typeShadow = 0;
            break;
        }
        default:
            // A type this client has no table for walks and draws as the plain strip monster
            // rather than with no table at all.
            logOnce("Pet type " + std::to_string(type) + " unknown; drawn with the default strip table");
            nFrame = 5;
            mActionMonSter = MonsterWalk::mMon012;
            mActionStandMonSter = mActionMonSter[0];
            break;
    }
}

void Pet::setInfoObjMain() {
    if (!objMainFocus) return;
    x = toX = objMainFocus->x;
    y = toY = objMainFocus->y - dyMovePet;
    objMainFocus->isPet = true;
    // Replaces the default name colour 5 for the pet of the own player.
    if (objMainFocus == GameScreenState::player) colorName = 0;
}

void Pet::setPetActionFire() {
    Action = AC_FIRE;
    // Starts the fire row from its first entry instead of at the place the former action had
    // reached.
    f = 0;
}

bool Pet::ownerIsThere() const { return objMainFocus && !objMainFocus->isRemove; }

void Pet::update() {
    // An owner that left the map is looked for again like one never seen.
    if (objMainFocus && objMainFocus->isRemove) objMainFocus = nullptr;
    if (!objMainFocus) {
        // The world list is searched on ticks divisible by 100 alone. Until an owner is found the
        // pet neither moves nor animates.
        if (MotherCanvas::gameTick % 100 == 0) {
            objMainFocus = get_Object(IDMainShiper, CAT_PLAYER);
            if (objMainFocus) setInfoObjMain();
        }
        return;
    }
    // Drawn where the sequence begins, so the idle pose is not swapped halfway through.
    if (f == 0 && Action == AC_STAND) isPlayStand = CRes::random(6) == 0;
    x += vx;
    y += vy;
    updateActionMonSter(true);
    move_to_XY_Normal();
    if (!skillCurrent && vecSkillFires.size() > 0) {
        skillCurrent = vecSkillFires.elementAt(0);
        vecSkillFires.removeElementAt(0);
    }
    if (Action == AC_STAND) {
        // A moving pet gets its next goal from 24 away, before it arrives, so it can follow
        // without stopping at each goal.
        setBeginMove();
    } else if (Action == AC_MOVE && getDistance(toX, toY) <= 24) {
        setBeginMove();
    }
    if (Action != AC_STAND) isPlayStand = false;
}

void Pet::setBeginMove() {
    // The locked copy keeps the owner alive for the whole method.
    const std::shared_ptr<MainObject> owner = objMainFocus.lock();
    if (!owner || owner->typeActionBoat != 0) return;
    if (LoadMap::specMap == LoadMap::MAP_SEA) {
        const auto boat = owner->boatSea;
        if (!boat) return;
        // The pet sits 30 behind the bow direction: a boat at x 200 facing left puts it at 230,
        // otherwise at 170. The goal is set to the same point so that it does not walk off.
        x = boat->Dir == DIR_LEFT ? boat->x + 30 : boat->x - 30;
        y = boat->y + 1;
        dy = 5;
        toX = x;
        toY = y;
        Dir = boat->Dir;
        if (Action == AC_MOVE) Action = AC_STAND;
        return;
    }
    // The farther the owner, the faster the pet: 200 away gives speed 8 and 300 gives 14. Up to
    // 100 it moves by chance, on a roll of 0 or 1 within 48 and of 0 to 24 beyond that, so at 60 a
    // roll of 30 leaves it where it is.
    const int d = getDistance(owner->x, owner->y);
    const int r = CRes::random(100);
    if (d > 250) {
        setSpeed(14, 14);
    } else if (d > 150) {
        setSpeed(8, 8);
    } else if (d > 100) {
        setSpeed(vMax, vMax);
    } else {
        const bool go = d <= 48 ? r <= 1 : r <= 24;
        if (!go) return;
        setSpeed(vMax, vMax);
    }
    int px = owner->x;
    int py = owner->y;
    // Up to ten places beside the owner are tried for a normal or slow tile; if none fits, the
    // last one is used. A moving pet tries 12 above the owner four times, then 12 below.
    for (int i = 0; i < 10; ++i) {
        px = owner->x + (CRes::random(2) == 0 ? -1 : 1) * CRes::random(12, 48);
        if (Action == AC_MOVE) {
            py = i < 4 ? owner->y - 12 : owner->y + 12;
        } else {
            py = owner->y + (CRes::random(2) == 0 ? -1 : 1) * CRes::random(12, 24);
        }
        const int t = LoadMap::getTile(px, py);
        if (t == LoadMap::T_MAP_NORMAL || t == LoadMap::T_MAP_SLOW) break;
    }
    toX = px;
    toY = py;
}

const std::vector<int>* Pet::currentSequence() const {
    if (isPlayStand && Action == AC_STAND && !mActionStandMonSter.empty()) return &mActionStandMonSter;
    if (mActionMonSter.empty()) return nullptr;
    // An action without a row falls back to row 0. The result points into this pet's own table, so
    // it must not be kept across setDataType().
    const size_t row =
        Action >= 0 && Action < static_cast<int>(mActionMonSter.size()) ? static_cast<size_t>(Action) : 0;
    return &mActionMonSter[row];
}

void Pet::paint(mGraphics& g) {
    const bool sea = LoadMap::specMap == LoadMap::MAP_SEA;
    if (!sea && typeShadow != -1) paintShadowMonster(g, x, -3, typeShadow);
    // Everything below reads the owner, so this test has to come first; the shadow above does not
    // need one.
    if (!ownerIsThere()) return;
    if (sea && objMainFocus->Action == AC_DIE) return;
    const auto* seq = currentSequence();
    if (!seq || seq->empty()) return;
    if (f < 0 || f >= static_cast<int>(seq->size())) f = 0;
    const auto strip = ObjectData::getImageAll(IdIcon, ObjectData::HashImageMonster, 1000);
    if (strip && strip->img && nFrame > 0) {
        if (wOne <= 0 || hOne <= 0) {
            wOne = strip->w;
            hOne = strip->h / nFrame;
        }
        const int fr = (*seq)[static_cast<size_t>(f)];
        if (Action != AC_DIE && fr >= 0 && fr < nFrame && hOne > 0) {
            g.drawRegion(strip->img, 0, fr * hOne, wOne, hOne, Dir == DIR_RIGHT ? mGraphics::TRANS_MIRROR : 0,
                         static_cast<float>(x), static_cast<float>(y - objMainFocus->dySea / 10 - dyMain),
                         mGraphics::BOTTOM | mGraphics::HCENTER);
        }
    }
    if (!sea) {
        FontBorderSmall(g, objMainFocus->name, x, y - dyMain - hOne - 11, mFont::CENTER, colorName);
    }
}
