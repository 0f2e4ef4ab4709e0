// Parts and body compositing of a character, and its look setters (parts, hair, weapon and fashion from server data).

#include "world/MainObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/SmallImage.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "world/CharPartInfo.h"
#include "world/DataHairServer.h"
#include "world/Player.h"
#include "world/mPart.h"

// clang-format off
const int MainObject::CharInfo[MainObject::NUM_BODY_FRAMES][7][3] = {
    {{0, -5, -42}, {0, -11, -18}, {0, -8, -30}, {0, -15, -39}, {0, -9, -44}, {0, -8, -44}, {0, -29, -57}},
    {{0, -5, -41}, {0, -11, -18}, {0, -8, -29}, {0, -15, -38}, {0, -9, -43}, {0, -8, -43}, {0, -29, -57}},
    {{0, -11, -40}, {1, -18, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}, {0, -29, -57}},
    {{0, -11, -41}, {2, -6, -18}, {2, -7, -30}, {2, -14, -43}, {0, -15, -43}, {0, -14, -43}, {0, -29, -57}},
    {{0, -11, -43}, {3, -6, -22}, {3, -17, -37}, {3, -17, -45}, {0, -15, -45}, {0, -14, -45}, {0, -29, -57}},
    {{0, -11, -41}, {4, -14, -20}, {3, -17, -35}, {4, -17, -43}, {0, -15, -43}, {0, -14, -43}, {0, -29, -57}},
    {{0, -11, -42}, {5, -5, -19}, {2, -7, -31}, {2, -14, -44}, {0, -15, -44}, {0, -14, -44}, {0, -29, -57}},
    {{0, -11, -44}, {6, -9, -23}, {4, -13, -35}, {5, -17, -46}, {0, -15, -46}, {0, -14, -46}, {0, -29, -57}},
    {{1, -7, -40}, {7, -12, -17}, {5, -15, -29}, {6, -22, -47}, {0, -11, -42}, {0, -10, -42}, {0, -29, -57}},
    {{1, -7, -39}, {7, -12, -17}, {5, -15, -28}, {6, -22, -46}, {0, -11, -41}, {0, -10, -41}, {0, -29, -57}},
    {{3, -6, -39}, {7, -12, -17}, {5, -15, -28}, {6, -22, -46}, {0, -10, -41}, {0, -9, -41}, {0, -29, -57}},
    {{2, -7, -42}, {6, -9, -18}, {5, -15, -31}, {7, -22, -43}, {0, -11, -44}, {0, -10, -44}, {0, -29, -57}},
    {{1, -7, -41}, {5, -4, -16}, {5, -15, -30}, {8, -22, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {2, -6, -30}, {9, -18, -32}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -42}, {6, -8, -18}, {2, -6, -31}, {9, -18, -33}, {0, -14, -44}, {0, -13, -44}, {0, -29, -57}},
    {{2, -13, -39}, {9, -21, -18}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{2, -13, -39}, {14, -9, -18}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{4, -13, -40}, {9, -21, -18}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{4, -13, -40}, {14, -9, -18}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {8, -2, -46}, {12, -9, -55}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {6, -8, -18}, {8, -2, -46}, {12, -9, -55}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {9, -2, -48}, {13, -4, -56}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {6, -8, -18}, {9, -2, -48}, {13, -4, -56}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -12, -39}, {8, -17, -18}, {10, -4, -32}, {14, 4, -50}, {0, -16, -41}, {0, -15, -41}, {0, -29, -57}},
    {{1, -12, -39}, {6, -8, -18}, {10, -4, -32}, {14, 4, -50}, {0, -16, -41}, {0, -15, -41}, {0, -29, -57}},
    {{2, -10, -40}, {9, -21, -18}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{2, -10, -40}, {14, -9, -18}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{1, -5, -44}, {10, -21, -27}, {12, -9, -32}, {16, -16, -41}, {0, -9, -46}, {0, -8, -46}, {0, -29, -57}},
    {{2, -7, -44}, {11, -23, -29}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{2, -7, -44}, {12, -28, -25}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{2, -7, -44}, {13, -17, -37}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{1, -7, -41}, {8, -17, -18}, {14, -16, -29}, {18, -25, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -7, -41}, {14, -9, -17}, {14, -16, -29}, {18, -25, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -4, -41}, {8, -17, -18}, {15, -11, -34}, {19, -16, -47}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -4, -41}, {14, -9, -17}, {15, -11, -34}, {19, -16, -47}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -7, -41}, {8, -17, -18}, {16, -19, -30}, {20, -28, -43}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -7, -41}, {14, -9, -17}, {16, -19, -30}, {20, -28, -43}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -4, -41}, {8, -17, -18}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -4, -41}, {14, -9, -17}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{2, -7, -41}, {8, -17, -18}, {18, -13, -29}, {22, -26, -31}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{2, -7, -41}, {14, -9, -17}, {18, -13, -29}, {22, -26, -31}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{2, -2, -41}, {9, -19, -18}, {19, -9, -29}, {23, -19, -39}, {0, -6, -43}, {0, -5, -43}, {0, -29, -57}},
    {{2, -2, -41}, {14, -8, -17}, {19, -9, -29}, {23, -19, -39}, {0, -6, -43}, {0, -5, -43}, {0, -29, -57}},
    {{1, -13, -39}, {1, -18, -17}, {10, -5, -32}, {14, 3, -50}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{1, -13, -40}, {2, -6, -18}, {10, -5, -33}, {14, 3, -51}, {0, -17, -42}, {0, -16, -42}, {0, -29, -57}},
    {{1, -13, -42}, {3, -6, -22}, {10, -5, -35}, {14, 3, -53}, {0, -17, -44}, {0, -16, -44}, {0, -29, -57}},
    {{1, -13, -40}, {4, -14, -19}, {10, -5, -33}, {14, 3, -51}, {0, -17, -42}, {0, -16, -42}, {0, -29, -57}},
    {{1, -13, -41}, {5, -5, -19}, {10, -5, -34}, {14, 3, -52}, {0, -17, -43}, {0, -16, -43}, {0, -29, -57}},
    {{1, -13, -44}, {6, -9, -23}, {10, -5, -37}, {14, 3, -55}, {0, -17, -46}, {0, -16, -46}, {0, -29, -57}},
    {{3, -3, -41}, {8, -17, -18}, {17, -14, -34}, {21, -19, -48}, {0, -7, -43}, {0, -6, -43}, {0, -29, -57}},
    {{3, -4, -41}, {14, -9, -17}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{3, -4, -42}, {5, -5, -19}, {17, -15, -35}, {21, -20, -49}, {0, -8, -44}, {0, -7, -44}, {0, -29, -57}},
    {{2, -13, -39}, {1, -18, -17}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{4, -13, -40}, {1, -18, -17}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{2, -10, -40}, {1, -18, -17}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{0, -17, -44}, {11, -23, -29}, {4, -19, -35}, {5, -23, -46}, {0, -21, -46}, {0, -20, -46}, {0, -29, -57}},
    {{2, -15, -44}, {12, -28, -25}, {4, -18, -34}, {5, -22, -45}, {0, -19, -46}, {0, -18, -46}, {0, -29, -57}},
    {{2, -20, -43}, {12, -28, -25}, {6, -26, -32}, {10, -8, -35}, {0, -24, -45}, {0, -23, -45}, {0, -29, -57}},
    {{4, -19, -44}, {12, -28, -25}, {7, -25, -33}, {11, -1, -21}, {1, -23, -46}, {1, -22, -46}, {0, -29, -57}},
    {{4, -19, -44}, {11, -23, -29}, {7, -25, -33}, {11, -1, -21}, {1, -23, -46}, {1, -22, -46}, {0, -29, -57}},
    {{1, -11, -40}, {14, -9, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}, {0, -29, -57}},
    {{1, -8, -42}, {0, -11, -18}, {5, -16, -31}, {6, -23, -49}, {0, -12, -44}, {0, -11, -44}, {0, -29, -57}},
};

// One row for each clazz from 2 to 5, with a dx and dy pair per body frame: frame 5 uses entries
// 10 and 11. paintBody adds the pair to the weapon slot while lechYHead is not zero, and negates
// dx when mirrored. A new body frame needs a pair in each row.
const int8_t MainObject::fLechWeaponBigBody[4][2 * MainObject::NUM_BODY_FRAMES] = {
    {0, -3, 0, -3, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 3, -6, 3, -6, 0, 0,
     0, 0, 0, 0, 0, 0, 0, -11, 0, -11, -1, -9, -1, -9, -2, -8, -2, -8, 0, 0, 0, 0, 0, -5, 0, -5, 0, -5, 0, -5, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -8, -2, -8, -2, -8, -2, -8, -2, -8, -2, -8,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, -5, 0, 0, 0, 0, 0, 0, 0, -5, 0, -5},
    {-1, -2, -1, -2, -3, -5, -2, -10, -2, -5, -2, -6, 0, -9, 0, -9, -6, -5, -6, -5, -6, -5, -5, -5, -5, -5, -2, -4,
     -2, -4, -2, -7, -2, -7, 0, 0, 0, 0, 0, -9, 0, -9, 0, 0, 0, 0, -2, -5, -2, -5, -2, -7, -2, -7, -2, -5, -2, -5,
     -2, -5, -2, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -5, -2, -5, -2, -5,
     -2, -5, -2, -5, -2, -5, 0, 0, 0, 0, 0, 0, -2, -7, 0, 0, -2, -7, 0, -9, 0, -9, 0, 0, 0, 0, 0, 0, -2, -4, -5, -5},
    {0, -9, 0, -9, 0, -7, 0, -7, 0, -7, 0, -7, 0, -7, 0, -9, 0, -6, 0, -6, 0, -6, 0, -8, 0, -7, -5, -11, -5, -11,
     0, 0, 0, 0, 0, 0, 0, 0, 0, -7, 0, -7, 0, -7, 0, -7, 0, -6, 0, -6, 0, 0, 0, 0, -2, -7, -2, -7, -2, -7, -2, -7,
     -3, -5, -3, -5, -1, -5, -1, -5, -3, -6, -3, -6, -3, -6, -3, -6, -2, -6, -2, -6, 0, -5, 0, -5, 0, -6, 0, -6,
     0, -6, 0, -6, 0, -6, 0, -6, -3, -6, -3, -6, -3, -6, 0, 0, 0, 0, 0, 0, 0, -6, 0, -6, 0, 0, 0, 0, 0, 0, 0, 9, 0, 6},
    {2, -6, 2, -6, -4, -4, -4, -4, -1, -5, -1, -5, -4, -4, -3, -6, -4, -6, -4, -6, -4, -6, -4, -6, -4, -6, -3, -6,
     -3, -6, -4, -6, -4, -6, 0, 0, 0, 0, 0, -9, 0, -9, 0, 0, 0, 0, 4, -2, 4, -2, 0, 0, 0, 0, -2, -6, -2, -6, -2, -6,
     -2, -6, -2, -6, -2, -6, -1, -5, -1, -5, -1, -6, -1, -6, -2, -6, -2, -6, 0, -5, 0, -5, -1, -5, -1, -5, 4, -2,
     4, -2, 4, -2, 4, -2, 4, -2, 4, -2, -2, -6, -2, -6, -2, -6, -4, -6, 0, 0, 0, 0, -3, -6, -3, -6, -4, -6, 0, 0,
     0, 0, -4, -4, -4, -6},
};
// clang-format on

namespace {

bool listHas(const std::vector<int16_t>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Frames whose head picture is the profile one: no eyes and no hair strip.
bool isProfileFrame(int fr) { return fr == 17 || fr == 18 || fr == 53 || fr == 58 || fr == 59; }

// For these bodies paintBody moves the hair up 20 pixels and 5 to the side, and setHeadBigBody
// sets the height to 72.
bool isTallBody(int body) { return body == 950 || body == 963 || body == 972; }

// An image object can exist before its picture has arrived, so each level is tested.
bool hasPicture(const std::shared_ptr<MainImage>& m) { return m && m->img && m->img->image; }

// Class base of the plain parts of low-graphics play.
int lowClassBase(int clazz) {
    // The value is the leg part; partLow takes the body at one less and the hair at three less.
    // Clazz 2 gives leg 27, body 26 and hair 24.
    switch (clazz) {
        case 2: return 27;
        case 3: return 31;
        case 4: return 35;
        case 5: return 39;
        default: return 4;
    }
}

constexpr int kBodyStrip719 = 301, kBodyStrip748 = 300, kBodyStrip756 = 302;
constexpr int kHeadStrip = 303;
constexpr int kBodyEffectImage = 384;

}  // namespace

std::shared_ptr<mPart> MainObject::getOnePart(int value) {
    // A negative id marks an empty slot, which paintBody skips.
    if (value < 0) return nullptr;
    return CharPartInfo::getPart(value);
}

// True when the fashion weapon is not listed in idWeaponF. getpaint uses it to decide whether the
// real weapon may show beside it.
bool MainObject::ischeckWeaponF() const { return !listHas(idWeaponF, weaponFashion); }

// Maps a paint slot to the part worn there: 0 head, 1 leg, 2 body, 3 weapon, 4 hat, 5 hair, 6
// fashion weapon. A null result leaves the slot out of the picture.
std::shared_ptr<mPart> MainObject::getpaint(int s) {
    switch (s) {
        case 0: return getOnePart(head);
        case 1: return isPaintLeg ? getOnePart(leg) : nullptr;
        case 2: return getOnePart(body);
        // A fashion weapon listed in idWeaponF hides the real one, unless isDonotShowWeaponF is 1,
        // which switches the fashion weapon off in slot 6.
        case 3: return isPaintWeapon && (isDonotShowWeaponF == 1 || ischeckWeaponF()) ? getOnePart(weapon) : nullptr;
        // A dragon keeps its hat for any setting except 1; other characters need the setting to be
        // 0.
        case 4: return isDonotShowHat == 0 || (isDonotShowHat != 1 && isDragon) ? getOnePart(hat) : nullptr;
        case 5: return getOnePart(hair);
        case 6:
            // A listed fashion weapon follows isPaintWeapon like the real weapon does. One that is
            // not listed stays visible while isPaintWeapon is off.
            return isDonotShowWeaponF == 0 && (ischeckWeaponF() || isPaintWeapon) ? getOnePart(weaponFashion) : nullptr;
        default: return nullptr;
    }
}

std::shared_ptr<mPart> MainObject::partLow(int s) {
    // Plain parts are for others on the game screen in low-graphics play. The player's own
    // character, and everyone on other screens, keeps the full look.
    const bool low = this != GameScreenState::player.get() && CanvasDisplay::isLowGraOrWP_PvP() &&
                     CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::gameScr;
    // Objects of type 1 with a typeBossMonster other than 0 also keep their full look.
    if (!low || (typeObject == 1 && typeBossMonster != 0)) return getpaint(s);
    if (typeObject == 1) {
        switch (s) {
            case 0: return getOnePart(8);
            case 1: return getOnePart(10);
            case 2: return getOnePart(9);
            case 3: return getOnePart(weapon);
            default: return nullptr;
        }
    }
    // Slots 4 and 6 fall to the default below, so hats and fashion weapons vanish in this mode,
    // while the weapon stays the real one.
    const int base = lowClassBase(clazz);
    switch (s) {
        case 0: return getOnePart(0);
        case 1: return getOnePart(base);
        case 2: return getOnePart(base - 1);
        case 3: return getOnePart(weapon);
        case 5: return getOnePart(base - 3);
        default: return nullptr;
    }
}

// A row for the current hair wins over idHairbay. The result is negative when neither supplies a
// strip, and callers test for that.
int MainObject::checkEffHair() const {
    for (const auto& row : dataEffHair) {
        if (row && row->id == hair) return row->idIcon;
    }
    return idHairbay;
}

// Steps the head animation and returns its strip, or -1 when the head has none. State 0 is the
// plain head, and states 1 and 2 are strip rows 0 and 1. tickEffHead counts calls, not game ticks:
// paintBody calls this for each slot it reaches and sethead calls it once, so the limits below are
// not paint counts.
int MainObject::checkPlayFrameHead() {
    if (!listHas(idPlayFrameHead, head)) return -1;
    ++tickEffHead;
    switch (framePlayHead) {
        case 0:
            // The plain head lasts at least 401 calls and then ends on a random draw, so
            // characters do not change in step.
            if (tickEffHead >= 401 && CRes::random(60) == 0) {
                framePlayHead = 1;
                tickEffHead = 0;
            }
            break;
        case 1:
            if (tickEffHead >= 5) {
                framePlayHead = 2;
                tickEffHead = 0;
            }
            break;
        case 2:
            // The second row is held for at least 121 calls before a random draw returns to the
            // plain head.
            if (tickEffHead >= 121 && CRes::random(30) == 0) {
                framePlayHead = 0;
                tickEffHead = 0;
            }
            break;
        default:
            framePlayHead = 0;
            tickEffHead = 0;
            break;
    }
    return kHeadStrip;
}

namespace {

// One step of a strip sequence: a new random row whenever the row is used up.
void stepStripSequence(const std::vector<std::vector<int>>& rows, int& row, int& pos) {
    // The position moves only on ticks divisible by 4, which keeps each entry on screen for
    // several paints.
    if (MotherCanvas::gameTick % 4 != 0) return;
    ++pos;
    const auto r = static_cast<size_t>(row);
    // A negative row becomes a huge size_t in the cast above, so it fails this same test and is
    // replaced by a valid one.
    if (r >= rows.size() || pos >= static_cast<int>(rows[r].size())) {
        pos = 0;
        row = CRes::random(static_cast<int>(rows.size()));
    }
}

// The strip entry at the sequence's position; -1 when the sequence has no such entry.
int stripEntry(const std::vector<std::vector<int>>& rows, int row, int pos) {
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return -1;
    const auto& r = rows[static_cast<size_t>(row)];
    if (pos < 0 || static_cast<size_t>(pos) >= r.size()) return -1;
    return r[static_cast<size_t>(pos)];
}

}  // namespace

// Moves the sequence forward on every call, whatever the frame, but allows the strip only on
// frames 0 and 1. The leg strip has no step of its own and reads the position kept here, so body
// and leg show the same entry.
bool MainObject::checkCFBody(int fr) {
    stepStripSequence(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
    return fr == 0 || fr == 1;
}

// Uses the same rows as the body but its own row and position, so the weapon can run through a
// different sequence.
bool MainObject::checkCFWeapon(int fr) {
    stepStripSequence(mPlayframeBody, indexPlayWeapon, tickPlayframeWeapon);
    return fr == 0 || fr == 1;
}

// Besides returning the picture id, this sets the frame count, offset and action of the effect. It
// must run before a FrameImage is built, because frameEffBody is passed to the constructor.
int MainObject::checkEffBody() {
    if (!listHas(idEffBody, body)) return -1;
    frameEffBody = 4;
    xEffBody = 3;
    yEffBody = -47;
    typeActionEffBody = EBODY_RANDOM_NORMAL;
    // The frame can advance on every fifth tick, and a random draw sometimes holds it back, which
    // makes the pace uneven.
    if (MotherCanvas::gameTick % 5 == 0 && CRes::random(6) != 0) framePlayEB = (framePlayEB + 1) % frameEffBody;
    return kBodyEffectImage;
}

namespace {

// Tells drawStrip where a row's size comes from: both sides from the plain picture, the width from
// the strip with the plain height, or a strip cut into three equal rows.
enum class StripKind { HairOrHead, BodyOrLeg, Weapon };

// A strip row in place of the plain picture. Returns false when the plain picture is to be
// drawn: a picture is not loaded yet, the strip is measured on this paint, or the row is
// out of range. row(n) gives the row for a strip of n rows.
template <class RowOf>
bool drawStrip(mGraphics& g, std::shared_ptr<MainImage>& strip, int stripId, int plainId, int& nFrame, int& fw, int& fh,
               StripKind kind, RowOf row, int px, int py, int trans, int anchor) {
    if (!strip) {
        strip = ObjectData::getImageAll(static_cast<int16_t>(stripId), ObjectData::HashImageOtherNew,
                                        ObjectData::IMAGE_OTHER_NEW);
    }
    if (!hasPicture(strip)) return false;
    // The plain picture is required even though the strip is drawn, because for most kinds the row
    // height is taken from it.
    auto plain =
        ObjectData::getImageAll(static_cast<int16_t>(plainId), ObjectData::HashImageCharPart, ObjectData::CHAR_PART);
    if (!hasPicture(plain)) return false;
    // An nFrame of 0 means not measured yet. The look setters reset it to 0 when a part changes,
    // so the sizes are taken again from the new pictures.
    if (nFrame == 0) {
        switch (kind) {
            // clang-format off
            case StripKind::HairOrHead: fw = plain->w; fh = plain->h; break;
            case StripKind::BodyOrLeg: fw = strip->w; fh = plain->h; break;
            case StripKind::Weapon: fw = strip->w; fh = strip->h / 3; break;
                // clang-format on
        }
        // A strip 120 high with rows of 40 has 3 rows. A row height of 0 leaves the count at 0, so
        // nothing is divided by zero.
        nFrame = fh > 0 ? strip->h / fh : 0;
        return false;
    }
    const int k = row(nFrame);
    // Callers rely on this to ask for the plain picture: stripEntry returns -1 for a missing
    // entry, and the head passes -1 in its resting state.
    if (k < 0 || k >= nFrame) return false;
    g.drawRegion(strip->img, 0, k * fh, fw, fh, trans, static_cast<float>(px), static_cast<float>(py), anchor);
    return true;
}

}  // namespace

// Draws one body frame slot by slot, in an order that depends on the facing, so later slots cover
// earlier ones. Each slot takes its part from partLow and its place from CharInfo, adds the shifts
// for big bodies, then tries an animated strip and falls back to the plain picture. The eyes are
// painted with the head slot and the body effect comes last.
void MainObject::paintBody(mGraphics& g, int x, int y, int fr, int dirr, bool isEye) {
    // A forced frame replaces fr for two paints: the counter reaches 1 on the first and 2 on the
    // second, which clears it.
    if (frameOneStep != -1) {
        fr = frameOneStep;
        if (++ntickFrameOneStep >= 2) {
            ntickFrameOneStep = 0;
            frameOneStep = -1;
        }
    }
    // fr indexes CharInfo and the weapon shifts below, so a frame outside the table must stop
    // here.
    if (fr < 0 || fr >= NUM_BODY_FRAMES) {
        logOnce("Body frame " + std::to_string(fr) + " is outside the frame table; not drawn");
        return;
    }
    const bool mirror = dirr == 2;
    const std::vector<int>& order = mirror ? mSortPaintRight : mSortPaint;
    const int trans = mirror ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    // A mirrored part is placed by its right edge: its offsets are subtracted from x, and anchor
    // 24 goes with that edge.
    const int anchor = mirror ? 24 : 0;
    // Both values keep the 5-pixel eye equally far from the head's front. With dxEye 3 it covers 6
    // to 11 from the left edge, or -11 to -6 from the right edge when mirrored.
    const int ex = mirror ? -8 - dxEye : dxEye + 3;
    const int eyeTrans = mirror ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    for (const int s : order) {
        if (s < 0 || s > 6) continue;
        const std::shared_ptr<mPart> part = partLow(s);
        // The fashion weapon has no column of its own in CharInfo and uses the weapon's.
        const int c = s == 6 ? 3 : s;
        // A dragon shows either hat or hair: the hat until timeDragon rises above 0, then the hair
        // in its place.
        if (isDonotShowHat == 0 && isDragon) {
            if (c == 5 && timeDragon < 1) continue;
            if (c == 4 && timeDragon > 0) continue;
        }
        if (!part || !part->pi) continue;
        // A cell holds the picture number, x offset and y offset. Frame 2 with the leg column
        // gives 1, -18, -18: picture 1, 18 pixels left of x and 18 above y, before the picture's
        // own dx and dy are added.
        const int* cell = CharInfo[fr][c];
        const int img = cell[0];
        // The table may ask for more pictures than a part has, so the number is checked before it
        // indexes the list.
        if (img < 0 || static_cast<size_t>(img) >= part->pi->size()) {
            logOnce("Character part of kind " + std::to_string(part->type) + " has no picture " + std::to_string(img) +
                    " for body frame " + std::to_string(fr) + "; slot skipped");
            continue;
        }
        const PartImage& pim = (*part->pi)[static_cast<size_t>(img)];
        int px = mirror ? x - cell[1] - pim.dx : x + cell[1] + pim.dx;
        int py = y + cell[2] + pim.dy;
        // Applies to the real weapon alone; slot 6 keeps its plain place. The clazz test also
        // keeps the row index within 0 to 3.
        if (s == 3 && lechYHead != 0 && clazz >= 2 && clazz <= 5) {
            const int8_t* shift = fLechWeaponBigBody[clazz - 2];
            px += mirror ? -shift[2 * fr] : shift[2 * fr];
            py += shift[2 * fr + 1];
        }
        // Heads marked by isKoLechHead stay in place on a big body, while hat and hair below still
        // take the shift.
        if (c == 0 && !isKoLechHead) py += lechYHead;
        if (c == 4 || c == 5) {
            py += lechYHead;
            if (c == 5 && isTallBody(body)) {
                py -= 20;
                px += mirror ? 5 : -5;
            }
        }
        const int headStrip = checkPlayFrameHead();
        bool drawn = false;
        if (s == 5) {
            const int id = checkEffHair();
            if (id >= 0 && !isProfileFrame(fr)) {
                // The remainder runs to n itself, one past the last row. With 3 rows the sequence
                // is 0, 1, 2, 3, and drawStrip refuses 3, so the plain hair is shown once in every
                // cycle.
                drawn = drawStrip(
                    g, imgEffHair, id, pim.id, nFrameEffHair, wEffHair, hEffHair, StripKind::HairOrHead,
                    [](int n) { return CanvasDisplay::gameTickChia4 % (n + 1); }, px, py, trans, anchor);
            }
        } else if (s == 2) {
            const int id = body == 719   ? kBodyStrip719
                           : body == 748 ? kBodyStrip748
                           : body == 756 ? kBodyStrip756
                                         : idBodybay;
            // The id is tested first, so the sequence moves only for a body that has a strip. The
            // fruit look keeps its plain body, though the sequence still moves.
            if (id >= 0 && checkCFBody(fr) && !isBuffFruit) {
                const int k = stripEntry(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
                drawn = drawStrip(
                    g, imgEffPlayBody, id, pim.id, nFrameEffBody, wEffBody, hEffBody, StripKind::BodyOrLeg,
                    [k](int) { return k; }, px, py, trans, anchor);
            }
        } else if (s == 1) {
            // Calling checkCFBody here would move the shared sequence twice in one paint, so the
            // frames are tested directly.
            if (idLegBay >= 0 && (fr == 0 || fr == 1)) {
                const int k = stripEntry(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
                drawn = drawStrip(
                    g, imgEffPlayLeg, idLegBay, pim.id, nFrameEffLeg, wEffLeg, hEffLeg, StripKind::BodyOrLeg,
                    [k](int) { return k; }, px, py, trans, anchor);
            }
        } else if (s == 0) {
            // Only frames 0 to 7 may show the head strip. The resting state 0 gives k = -1, which
            // makes drawStrip refuse and leaves the plain head.
            if (fr <= 7 && headStrip >= 0) {
                const int k = framePlayHead - 1;
                drawn = drawStrip(
                    g, imgEffHead, headStrip, pim.id, nFrameEffHead, wEffHead, hEffHead, StripKind::HairOrHead,
                    [k](int) { return k; }, px, py, trans, anchor);
            }
        }
        // Exactly one weapon slot takes the strip: the real weapon when there is no fashion
        // weapon, otherwise the fashion weapon.
        if ((s == 3 && weaponFashion == -1) || (s == 6 && weaponFashion != -1)) {
            if (idWeaponBay >= 0 && checkCFWeapon(fr)) {
                const int k = stripEntry(mPlayframeBody, indexPlayWeapon, tickPlayframeWeapon);
                drawn = drawStrip(
                    g, imgEffPlayWeapon, idWeaponBay, pim.id, nFrameEffWeapon, wEffWeapon, hEffWeapon,
                    StripKind::Weapon, [k](int) { return k; }, px, py, trans, anchor);
            }
        }
        // Also covers the paints on which a strip is still loading or being measured, so the part
        // does not blink out.
        if (!drawn) SmallImage::drawSmallImage(g, pim.id, px, py, trans, anchor, 0);
        // Eyes are drawn only for eye values 0 and 1; value 2 is the pause in updateEye and shows
        // the head picture as it is. An indexEye of -1 means that setEye found no eyes for this
        // head.
        if (isEye && !MotherCanvas::lowGraphic && !isProfileFrame(fr) && c == 0 && indexEye >= 0 && eye <= 1) {
            const float eyeY = static_cast<float>(py + 6 + dyEye);
            // The eye picture is a grid of 5 by 5 cells, with a column per indexEye and a row per
            // eye: index 2 with eye 1 is cut at 10, 5.
            g.drawRegion(AvMain::imgEye, 5 * indexEye, 5 * eye, 5, 5, eyeTrans, static_cast<float>(px + ex), eyeY, 0);
            int extra = 0;
            bool hasExtra = false;
            // These two heads get a 2-pixel slice of the same cell as a second eye. Its side
            // follows type_left_right, not dirr.
            if (head == 770) {
                extra = type_left_right == 0 ? -3 : 6;
                hasExtra = true;
            } else if (head == 769 && mGraphics::zoomLevel >= 2) {
                extra = type_left_right == 0 ? -2 : 5;
                hasExtra = true;
            }
            if (hasExtra) {
                g.drawRegion(AvMain::imgEye, 5 * indexEye + 2, 5 * eye, 2, 5, eyeTrans,
                             static_cast<float>(px + ex + extra), eyeY, 0);
            }
        }
    }
    const int idEff = checkEffBody();
    if (idEff >= 0) {
        // The first paint after setHeadBigBody dropped the effect only builds it; drawing begins
        // on the next one.
        if (!fraEffBody) {
            fraEffBody = std::make_shared<FrameImage>(idEff, frameEffBody);
        } else if (typeActionEffBody == EBODY_RANDOM_NORMAL) {
            fraEffBody->drawFrame(framePlayEB, type_left_right == 2 ? x - xEffBody : x + xEffBody, y + yEffBody,
                                  type_left_right, 3, g);
        }
    }
}

// Shows the character outside the map, facing one way whatever Dirr says. The eyes are stepped
// here because paintBody only reads their state.
void MainObject::paintCharShow(mGraphics& g, int x, int y, int /*Dirr*/, bool isNhip) {
    paintDataEff(g, x, y, 1);
    paintEffFullSet(g, x + 1, y, 0);
    updateEye();
    // With isNhip the standing frames change on every tick. Otherwise the first one is held, and
    // frame 0 stands in for an empty list.
    const int fr = isNhip && !feStand.empty() ? feStand[static_cast<size_t>(MotherCanvas::gameTick) % feStand.size()]
                   : feStand.empty()          ? 0
                                              : feStand[0];
    paintBody(g, x, y, fr, 0, isNhip);
    paintEffFullSet_Last(g, x + 1, y + 1, 0);
    paintDataEff(g, x, y, 0);
}

void MainObject::paintCharSelect(mGraphics& g, int x, int y, int Dirr, int fr) {
    updateEye();
    paintBody(g, x, y, fr, Dirr, true);
}

void MainObject::paintHead(mGraphics& g, int x, int y, int trans) {
    // The offsets in CharInfo count from the feet. Adding 38 brings the head near y: in frame 0
    // its offset of -42 becomes -4.
    paintHeadEveryWhere(g, head, hair, isDonotShowHat != 0 ? -1 : hat, x, y + 38, trans);
}

namespace {

void paintHeadParts(mGraphics& g, int head, int hair, int hat, int x, int y, int trans, bool inList) {
    // The ids are paired by position with mSortPaintHead, which gives the CharInfo column of each,
    // so the two orders must match.
    const int ids[3] = {head, hair, hat};
    for (int i = 0; i < 3; ++i) {
        const int c = MainObject::mSortPaintHead[i];
        if (ids[i] < 0) continue;
        auto part = CharPartInfo::getPart(ids[i]);
        if (!part->pi || part->pi->empty()) continue;
        const int* cell = MainObject::CharInfo[0][c];
        const auto img = static_cast<size_t>(cell[0]);
        if (img >= part->pi->size()) continue;
        const PartImage& pim = (*part->pi)[img];
        int pdy = pim.dy;
        // In lists a large upward offset is cut to a quarter so the part stays near its row: -24
        // becomes -6, while -10 is left alone.
        if (inList && pdy < -10) pdy /= 4;
        const int px = trans != 0 ? x - cell[1] - pim.dx : x + cell[1] + pim.dx;
        SmallImage::drawSmallImage(g, pim.id, px, y + cell[2] + pdy, trans, trans != 0 ? 24 : 0, 0);
    }
}

}  // namespace

void MainObject::paintHeadEveryWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans) {
    paintHeadParts(g, head, hair, hat, x, y, trans, false);
}

void MainObject::paintHeadListWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans) {
    paintHeadParts(g, head, hair, hat, x, y, trans, true);
}

void MainObject::paintOnePart(mGraphics& g, int value, int index, int x, int y, int valueDy) {
    if (value < 0 || index < 0 || index > 6) return;
    auto part = CharPartInfo::getPart(value);
    if (!part->pi) return;
    const int* cell = CharInfo[0][index];
    const auto img = static_cast<size_t>(cell[0]);
    if (img >= part->pi->size()) return;
    const PartImage& pim = (*part->pi)[img];
    // valueDy chooses the vertical offset. For the head column of frame 0, whose cell is 0, -5,
    // -42, the value 0 gives -42, 2 gives the x offset -5, and other values give 0.
    const int a = valueDy == 0 ? cell[2] : valueDy == 2 ? cell[1] : 0;
    SmallImage::drawSmallImage(g, pim.id, x + cell[1] + pim.dx, y + a + pim.dy, 0, 0, 0);
}

// ---------------------------------------------------------------- look setters

namespace {

// A list shorter than expected reads as -1, the mark for an empty slot, so callers need no length
// check.
int16_t wearAt(const std::vector<int16_t>& mWear, int i) {
    return i >= 0 && static_cast<size_t>(i) < mWear.size() ? mWear[static_cast<size_t>(i)] : int16_t{-1};
}

std::shared_ptr<MainImage> fetchStrip(int id) {
    // Returning null for a negative id lets sethair and setHairBay drop the old strip when the new
    // hair has none.
    if (id < 0) return nullptr;
    return ObjectData::getImageAll(static_cast<int16_t>(id), ObjectData::HashImageOtherNew,
                                   ObjectData::IMAGE_OTHER_NEW);
}

// The choice must stay the same as in paintBody, which uses the picture fetched with this id.
int bodyStripId(int body, int idBodybay) {
    return body == 719 ? kBodyStrip719 : body == 748 ? kBodyStrip748 : body == 756 ? kBodyStrip756 : idBodybay;
}

}  // namespace

// The head must be stored first, because both checkPlayFrameHead and setEye look it up.
void MainObject::sethead(int headset) {
    head = static_cast<int16_t>(headset);
    nFrameEffHead = 0;
    const int strip = checkPlayFrameHead();
    if (strip >= 0) imgEffHead = fetchStrip(strip);
    setEye();
}

// The hair is stored before checkEffHair, which searches by it. The measured size is dropped
// because it belongs to the old hair.
void MainObject::sethair(int hairset) {
    nFrameEffHair = 0;
    hair = static_cast<int16_t>(hairset);
    imgEffHair = fetchStrip(checkEffHair());
}

void MainObject::setbody() {
    nFrameEffBody = 0;
    const int strip = bodyStripId(body, idBodybay);
    // Without a strip the old picture stays in place. paintBody does not use it then, because it
    // tests the id first.
    if (strip != -1) imgEffPlayBody = fetchStrip(strip);
}

void MainObject::setLeg() {
    nFrameEffLeg = 0;
    if (idLegBay != -1) imgEffPlayLeg = fetchStrip(idLegBay);
}

void MainObject::setWeapon() {
    nFrameEffWeapon = 0;
    if (idWeaponBay != -1) imgEffPlayWeapon = fetchStrip(idWeaponBay);
}

void MainObject::setWearing(const std::vector<int16_t>& mWear) {
    weapon = wearAt(mWear, WEAR_WEAPON);
    const int16_t h = wearAt(mWear, WEAR_HAT);
    // The list uses 0 for no hat, while getOnePart expects a negative id for that.
    hat = h == 0 ? int16_t{-1} : h;
    body = wearAt(mWear, WEAR_BODY);
    leg = wearAt(mWear, WEAR_LEG);
    // Body and leg are saved before checkBuffFruit, which may cover them with the fruit look;
    // setResetWearing returns to these values.
    bodyMain = body;
    legMain = leg;
    headMain = head;
    hairMain = hair;
    checkBuffFruit();
    checkEffWeapon();
    // Called here as well because checkBuffFruit reaches it only when it finds a live fruit buff.
    setHeadBigBody();
}

// Changes only the slots that carry a value and keeps the rest, unlike setWearing, where a missing
// entry empties the slot. The Main parts are not updated.
void MainObject::setWearingIsNull(const std::vector<int16_t>& mWear) {
    if (wearAt(mWear, WEAR_WEAPON) >= 0) weapon = wearAt(mWear, WEAR_WEAPON);
    if (wearAt(mWear, WEAR_BODY) >= 0) body = wearAt(mWear, WEAR_BODY);
    if (wearAt(mWear, WEAR_LEG) >= 0) leg = wearAt(mWear, WEAR_LEG);
    const int16_t h = wearAt(mWear, WEAR_HAT);
    // A hat value of -2 removes both hat and hair, and the hair entry of the same list is then
    // ignored. A value of -1 keeps the present hat, and 0 takes just the hat off.
    if (h == -2) {
        hat = -1;
        sethair(-1);
    } else if (h >= 0) {
        hat = h == 0 ? int16_t{-1} : h;
    }
    if (h != -2 && wearAt(mWear, WEAR_HAIR) >= 0) sethair(wearAt(mWear, WEAR_HAIR));
    // The head follows the hat because setEye, called by sethead, checks the hat as well.
    if (wearAt(mWear, WEAR_HEAD) >= 0) sethead(wearAt(mWear, WEAR_HEAD));
}

// This list has its own order of head, body, leg and weapon, not the WEAR_ positions. Missing
// entries empty their slots.
void MainObject::setWearingMon(const std::vector<int16_t>& mWear) {
    sethead(wearAt(mWear, 0));
    body = wearAt(mWear, 1);
    leg = wearAt(mWear, 2);
    weapon = wearAt(mWear, 3);
}

void MainObject::setBodyBay(int id) {
    const auto v = static_cast<int16_t>(id);
    // An id of -1 switches the strip off and ids from 300 set it. Others, such as 299, are ignored
    // and the previous id stays. setLegBay and setWeaponBay follow the same rule.
    if (v == -1 || v >= 300) idBodybay = v;
    setbody();
}

void MainObject::setLegBay(int id) {
    const auto v = static_cast<int16_t>(id);
    if (v == -1 || v >= 300) idLegBay = v;
    setLeg();
}

void MainObject::setWeaponBay(int id) {
    const auto v = static_cast<int16_t>(id);
    if (v == -1 || v >= 300) idWeaponBay = v;
    setWeapon();
}

void MainObject::setHairBay(int id) {
    idHairbay = static_cast<int16_t>(id);
    // idHairbay is only the fallback, so the strip is looked up again through checkEffHair; a row
    // for the present hair still wins.
    imgEffHair = fetchStrip(checkEffHair());
}

// Works out everything that depends on the body: height, head shift, dragon state, effect and
// strip. The caches are cleared first so that nothing of the old body is drawn. It must run after
// body, head and isBuffFruit have their new values.
void MainObject::setHeadBigBody() {
    fraEffBody = nullptr;
    nFrameEffBody = 0;
    typeEfffashion = -1;
    imgEffPlayBody = nullptr;
    const bool big = listHas(ListLechHEAD, body);
    isKoLechHead = listHas(ListKoLechHEAD, head);
    // Other object types keep their height and head shift. Their body strip was cleared above, and
    // paintBody fetches it again when it is needed.
    if (typeObject != 0) return;
    isDragon = false;
    // Tested first, so the fruit look has the normal height even if its body is in a list of big
    // ones.
    if (isBuffFruit) {
        lechYHead = 0;
        hOne = 52;
    } else if (isTallBody(body)) {
        hOne = 72;
    } else if (big) {
        // A value other than 0 does more than lift the head: paintBody then shifts the weapon, and
        // the full-set glow is drawn in two pieces.
        lechYHead = -6;
        hOne = 62;
        if (body == 798) {
            // checkEffBody must come first, because it sets the frameEffBody that the next line
            // passes on.
            const int idEff = checkEffBody();
            fraEffBody = std::make_shared<FrameImage>(idEff, frameEffBody);
        }
        if (body == 748) isDragon = true;
    } else {
        lechYHead = 0;
        hOne = 52;
    }
    if (body == 810 || body == 813) typeEfffashion = 1;
    const int strip = bodyStripId(body, idBodybay);
    if (strip != -1) imgEffPlayBody = fetchStrip(strip);
}

// Makes this object a copy of the player's present look. Head and hair are assigned directly,
// without their setters, so their strip measurements are reset here; setHeadBigBody does the same
// for the body. Without a player nothing changes.
void MainObject::resetPart() {
    const auto& own = GameScreenState::player;
    if (!own) return;
    head = own->head;
    body = own->body;
    leg = own->leg;
    weapon = own->weapon;
    hat = own->hat;
    hair = own->hair;
    weaponFashion = own->weaponFashion;
    clazz = own->clazz;
    nFrameEffHair = 0;
    nFrameEffHead = 0;
    setHeadBigBody();
}

// The two classes treat an unlisted weapon differently: clazz 2 keeps the previous indexEff_1,
// while clazz 4 goes back to 0. Other classes leave it unchanged.
void MainObject::checkEffWeapon() {
    if (clazz == 2) {
        switch (weapon) {
            case 5:
            case 225:
            case 244:
            case 260:
            case 461: indexEff_1 = 0; break;
            case 183: indexEff_1 = 1; break;
            case 465: indexEff_1 = 2; break;
            default: break;
        }
    } else if (clazz == 4) {
        switch (weapon) {
            case 177:
            case 246: indexEff_1 = 2; break;
            case 182: indexEff_1 = 1; break;
            case 262: indexEff_1 = 3; break;
            case 467: indexEff_1 = 4; break;
            default: indexEff_1 = 0; break;
        }
    }
}

void MainObject::setEye() {
    struct EyeRow {
        // The first offset pair is for zoom level 1 and below, the second for higher levels. Head
        // 573 has dxEye 3 at level 1 and 2 above it.
        int8_t index, dx1, dy1, dx2, dy2;
    };
    auto rowOf = [](int h, EyeRow& r) {
        switch (h) {
            case 0:
            case 487:
            case 488:
            case 489: r = {0, 0, 0, 0, 0}; return true;
            case 573: r = {0, 3, 0, 2, 0}; return true;
            case 574: r = {1, 1, -1, 0, 0}; return true;
            case 575: r = {0, 1, 0, 0, -1}; return true;
            case 614:
            case 731: r = {2, 2, -1, 0, -1}; return true;
            case 768: r = {3, 5, -2, 4, -2}; return true;
            case 769: r = {4, 1, -1, 1, -1}; return true;
            case 770: r = {0, 1, 0, 1, -1}; return true;
            default: return false;
        }
    };
    EyeRow r{};
    // Hat 460 or a head missing from the table switches the eyes off; paintBody draws none for -1.
    if (hat == 460 || !rowOf(head, r)) {
        indexEye = -1;
        return;
    }
    indexEye = r.index;
    const bool small = mGraphics::zoomLevel <= 1;
    dxEye = small ? r.dx1 : r.dx2;
    dyEye = small ? r.dy1 : r.dy2;
}

void MainObject::updateEye() {
    // The player's ghost keeps eye state 1, and the timer stands still meanwhile.
    if (this == GameScreenState::player.get() && Player::isGhost) {
        eye = 1;
        return;
    }
    const int t = timeEye++;
    if (eye <= 1) {
        // One blink takes 8 calls: state 0 at t = 0, state 1 at t = 1 to 4, and state 0 at 5 and
        // 6. At t = 7 state 2 begins, a pause with no eye overlay that lasts for endEye calls.
        eye = t >= 1 && t <= 4 ? 1 : 0;
        if (t + 1 >= 8) {
            eye = 2;
            timeEye = 0;
            // The random length keeps characters from blinking together. Clazz 4 draws from a
            // lower range and so blinks more often.
            endEye = clazz == 4 ? CRes::random(20, 70) : CRes::random(50, 100);
        }
    } else if (eye == 2 && t + 1 >= endEye) {
        eye = 0;
        timeEye = 0;
    }
}
