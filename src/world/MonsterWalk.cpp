/*
 * Drives and draws monsters animated from a single strip of frames. loadInfoAgain copies the
 * template and lets applyKind choose the frame count, frame table, shadow and effect for the
 * movement kind; while isLoadTemplate is unset, paint shows a placeholder. For a living monster
 * that is not busy firing, update picks between waiting, walking, closing in and firing on the
 * spot, and pulls fixed kinds back to their anchor before the move is applied. paint takes the row
 * of the current action from currentRow, and paintFrame uses f as the index into it to cut one
 * frame from the strip.
 */
#include "world/MonsterWalk.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/Potion.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Start_Skill.h"
#include "social/MainClan.h"
#include "world/Boat.h"
#include "world/CatalogyMonster.h"
#include "world/Pet.h"

namespace {

using Row = std::vector<int>;
using Table = MonsterWalk::Table;

// A row written as runs of (frame, repeats).
Row runs(std::initializer_list<std::pair<int, int>> parts) {
    // Expands the runs into one entry per game frame: {0, 4}, {1, 2} becomes 0, 0, 0, 0, 1, 1, so
    // a repeat count is how long a frame stays up.
    Row row;
    for (const auto& [frame, count] : parts) row.insert(row.end(), static_cast<size_t>(count), frame);
    return row;
}

// Five equal rows, for kinds that look the same whatever they are doing.
Table sameRows(const Row& row) { return Table(5, row); }

}  // namespace

// Row order follows the action numbers, because currentRow indexes the table with Action. The
// highest frame named in a table must stay below the frame count applyKind pairs with it: this one
// goes up to 4 and is used with 5 frames.
const Table MonsterWalk::mMon012 = {
    runs({{0, 4}, {1, 2}}), {1, 1, 0, 0, 2, 2}, runs({{3, 4}, {2, 4}}), runs({{4, 10}}), runs({{4, 6}})};
const Table MonsterWalk::mMon234 = {
    runs({{0, 5}, {1, 3}}), {2, 2, 3, 3, 4, 4}, runs({{5, 4}, {4, 4}}), runs({{6, 10}}), runs({{6, 6}})};
const Table MonsterWalk::mMon12 = {runs({{0, 7}, {1, 3}}), runs({{1, 3}, {2, 3}}), runs({{3, 4}, {2, 4}}),
                                   runs({{4, 10}}), runs({{4, 6}})};
const Table MonsterWalk::mMon2345 = {
    runs({{0, 5}, {1, 3}}), {2, 2, 3, 3, 4, 4, 5, 5}, runs({{6, 4}, {5, 4}}), runs({{7, 10}}), runs({{7, 10}})};
const Table MonsterWalk::mMon2345Long = {runs({{0, 7}, {1, 5}}), runs({{2, 4}, {3, 3}, {4, 4}, {5, 3}}),
                                         runs({{6, 4}, {5, 4}}), runs({{7, 10}}), runs({{7, 10}})};
const Table MonsterWalk::mMon1234 = {runs({{0, 7}, {1, 3}}), runs({{2, 3}, {3, 3}, {4, 3}, {1, 3}}),
                                     runs({{5, 4}, {4, 4}}), runs({{6, 10}}), runs({{6, 10}})};
const Table MonsterWalk::mMon23 = {runs({{0, 7}, {1, 3}}), runs({{3, 4}, {2, 4}}), runs({{3, 4}, {4, 4}}),
                                   runs({{5, 10}}), runs({{5, 6}})};
const Table MonsterWalk::mMon123 = {
    runs({{0, 4}, {1, 2}}), {3, 3, 2, 2, 1, 1}, runs({{3, 4}, {4, 4}}), runs({{5, 10}}), runs({{5, 6}})};
const Table MonsterWalk::mMon0Move = {runs({{0, 8}, {1, 4}}), runs({{0, 4}, {1, 2}}), runs({{2, 3}, {3, 4}}),
                                      runs({{4, 10}}), runs({{4, 6}})};
const Table MonsterWalk::mMonBuNhin = {runs({{0, 6}}), runs({{0, 6}}), runs({{0, 6}}), runs({{1, 6}}), runs({{1, 6}})};
const Table MonsterWalk::mMonMove01 = {runs({{0, 6}}), runs({{0, 4}, {1, 2}}), runs({{1, 3}, {2, 3}}), runs({{3, 10}}),
                                       runs({{3, 10}})};
const Table MonsterWalk::mMon2343 = {
    runs({{0, 5}, {1, 3}}), {2, 2, 3, 3, 4, 4, 3, 3}, runs({{5, 4}, {4, 4}}), runs({{6, 10}}), runs({{6, 6}})};
// A cycle of 16 game frames that climbs from frame 0 to 3 and comes back down through 2 and 1, so
// it loops without a jump.
const Table MonsterWalk::mMonBingo = sameRows(runs({{0, 4}, {1, 4}, {2, 2}, {3, 2}, {2, 2}, {1, 2}}));
const Table MonsterWalk::mMonBrawler = {runs({{0, 5}, {1, 3}}),
                                        runs({{1, 3}, {2, 3}, {3, 3}, {2, 3}}),
                                        {4, 4, 5, 5, 5, 6, 6, 7, 7, 7},
                                        runs({{8, 9}}),
                                        runs({{8, 9}})};
const Table MonsterWalk::mMon1232 = {runs({{0, 8}}), runs({{1, 3}, {2, 3}, {3, 3}, {2, 3}}), runs({{3, 3}, {4, 5}}),
                                     runs({{5, 8}}), runs({{5, 8}})};
const Table MonsterWalk::mMonIceSnow = {runs({{0, 4}, {2, 4}}), runs({{1, 3}, {2, 2}, {3, 3}, {2, 2}}),
                                        runs({{1, 3}, {2, 2}, {3, 3}, {2, 2}}), runs({{1, 3}, {2, 2}, {3, 3}, {2, 2}}),
                                        runs({{1, 3}, {2, 2}, {3, 3}, {2, 2}})};
const Table MonsterWalk::mMonCritter = {runs({{0, 4}, {1, 4}}),
                                        {1, 1, 2, 2, 1, 1, 3, 3},
                                        {1, 1, 2, 2, 1, 1, 3, 3},
                                        {1, 1, 2, 2, 1, 1, 3, 3},
                                        {1, 1, 2, 2, 1, 1, 3, 3}};
// A hit does not change the picture; frame 1 appears only in the last row, when the tower is
// destroyed.
const Table MonsterWalk::mMonTru = {runs({{0, 4}}), runs({{0, 4}}), runs({{0, 4}}), runs({{0, 4}}), runs({{1, 4}})};
const Table MonsterWalk::mMonBanhKem = sameRows(runs({{0, 4}}));
const Table MonsterWalk::mMonLoSuoi = sameRows(runs({{1, 4}, {2, 2}, {3, 2}, {2, 2}, {1, 2}}));

MonsterWalk::MonsterWalk(int16_t id, int px, int py, const std::shared_ptr<CatalogyMonster>& tem)
    : MainMonster(id, px, py) {
    typeObject = CAT_MONSTER;
    clazz = CLASS_MONSTER;
    timeLoadInfo = MotherCanvas::timeNow;
    downSpeedWater = 1;
    // The spawn point is kept apart from the position: putOnAnchor returns fixed kinds to it and
    // update measures their drift from it.
    xAnchor = x = px;
    yAnchor = y = py;
    Dir = DIR_LEFT;
    xsai = 0;
    // Not measured yet. paintFrame fills both in from the strip the first time it has an image, so
    // code that runs earlier sees -1.
    wOne = hOne = -1;
    hIconFocus = 5;
    idCatMonster = tem ? tem->idCat : 0;
    ysai = 0;
    // These are starting values. applyKind runs later and may replace them, as the dog kind does
    // with its speed and several kinds do with ysai.
    if (LoadMap::specMap == LoadMap::MAP_SEA) {
        setSpeed(3, 3);
        ysai = -12;
    } else {
        setSpeed(4, 4);
    }
    limitMove = 60;
    timeAutoAction = CRes::random(100, 150);
    timeRanChangeAction = 80;
    timeMaxMoveAttack = 2000;
    limitAttack = 30;
    // Inside a constructor this call reaches the version in this class, even when a derived class
    // overrides it. Without a ready template the kind is not applied here and loadInfoAgain has to
    // be called later.
    if (tem && tem->isTemplate) loadInfoAgain(tem);
    setWName();
}

bool MonsterWalk::isMonsterCritter(int idTemplate) {
    const auto& list = GameScreen::listMonsterCritter;
    return std::find(list.begin(), list.end(), idTemplate) != list.end();
}

void MonsterWalk::loadInfoAgain(const std::shared_ptr<CatalogyMonster>& tem) {
    if (!tem) return;
    // The kind and the icon must be copied before applyKind is called, since it branches on both.
    typeMoveMonster = tem->typeMove;
    IdIcon = tem->idIcon;
    name = tem->name;
    maxHp = tem->maxHp;
    isHumanMonster = tem->isHumanPart;
    Lv = tem->lv;
    typeBossMonster = tem->typeMonster;
    // Adjustments by template id come first and those by kind second, so where both set the same
    // shadow field or ysai, the kind wins.
    if (tem->idCat == 75) {
        typeShadow = 2;
        dyShadow = -12;
        ysai = -4;
    } else if (isMonsterCritter(tem->idCat)) {
        isCritter = 1;
    } else if (tem->idCat == 114) {
        dyShadow = -2;
        typeShadow = 0;
    }
    applyKind(static_cast<int16_t>(tem->idCat));
    // Raised last, once the frame table is in place; from here on paint draws the strip instead of
    // the placeholder.
    isLoadTemplate = true;
}

void MonsterWalk::applyKind(int16_t idTemplate) {
    // The frame count and the table are set together because they depend on each other: the count
    // divides the strip height into frames, and the table's numbers are positions among those
    // frames.
    const auto use = [this](int frames, const Table& table) {
        nFrame = frames;
        mActionMonSter = table;
    };
    switch (typeMoveMonster) {
        case MONSTER_MOVE_12: use(5, mMon12); break;
        case MONSTER_MOVE_234: use(7, mMon234); break;
        case MONSTER_MOVE_2345: use(8, mMon2345); break;
        case MONSTER_MOVE_012: use(5, mMon012); break;
        case MONSTER_MOVE_1234:
            use(7, mMon1234);
            if (IdIcon == 35) {
                typeShadow = 2;
                dyShadow = -5;
                isAddEff = 1;
            }
            break;
        case MONSTER_MOVE_23: use(6, mMon23); break;
        case MONSTER_MOVE_123: use(6, mMon123); break;
        case MONSTER_MOVE_BUNHIN: use(2, mMonBuNhin); break;
        case MONSTER_MOVE_0MOVE: use(5, mMon0Move); break;
        case MONSTER_MOVE_01: use(4, mMonMove01); break;
        case MONSTER_MOVE_2343: use(7, mMon2343); break;
        case MONSTER_MOVE_FLY:
            // Shares the table of kind 23. What sets it apart is isFly, which makes paint raise
            // the sprite while the shadow call gets no such lift.
            use(6, mMon23);
            isFly = true;
            typeShadow = 0;
            break;
        case MONSTER_MOVE_BINGO:
            use(4, mMonBingo);
            typeShadow = 2;
            dyShadow = -12;
            ysai = -4;
            // The values above are the defaults of the kind, and two icons override them. Icon 59
            // keeps the ysai of -4, while icon 34 sets it back to 0 and adds the snow effect.
            if (IdIcon == 59) {
                typeShadow = 1;
                dyShadow = -1;
            } else if (IdIcon == 34) {
                ysai = 0;
                typeShadow = 2;
                dyShadow = -5;
                isAddEff = 2;
            }
            break;
        case MONSTER_MOVE_BRAWLER:
            use(9, mMonBrawler);
            typeShadow = 1;
            dyShadow = -1;
            break;
        case MONSTER_MOVE_LUMBER:
            use(6, mMon1232);
            typeShadow = 3;
            ysai = -5;
            break;
        case MONSTER_MOVE_ICE_SNOW:
            use(4, mMonIceSnow);
            typeShadow = 0;
            dyShadow = -1;
            // Chosen by template id and not by icon, so other monsters of this kind go without
            // snow.
            if (idTemplate == 98) isAddEff = 2;
            break;
        case MONSTER_MOVE_CRITTER:
            use(4, mMonCritter);
            typeShadow = 0;
            dyShadow = -1;
            if (idTemplate == 121) {
                typeShadow = 2;
                dyShadow = -6;
            }
            break;
        case MONSTER_MOVE_TRU:
            use(2, mMonTru);
            typeShadow = 0;
            dyShadow = -1;
            if (IdIcon == 58) {
                typeShadow = 2;
                dyShadow = -3;
            }
            break;
        case MONSTER_MOVE_BANH_KEM:
            use(1, mMonBanhKem);
            typeShadow = 2;
            dyShadow = -12;
            ysai = -4;
            break;
        case MONSTER_PET_DOG:
            setSpeed(6, 6);
            typeShadow = 1;
            // Both branches use the same table but cut the strip differently, into 7 frames or 5,
            // and take different standing rows. Icon 56 differs from 55 only in its shadow.
            if (IdIcon == 55 || IdIcon == 56) {
                use(7, Pet::mDog);
                mActionStandMonSter = Pet::mPlayStandDogVip;
                if (IdIcon == 56) typeShadow = 0;
            } else {
                use(5, Pet::mDog);
                dyShadow = -2;
                mActionStandMonSter = Pet::mDog[0];
            }
            break;
        default:
            // Kinds 7 and 13 and anything unknown have no table: such a monster is drawn and
            // animated as the plainest kind rather than with no frames at all.
            logOnce("Monster kind " + std::to_string(typeMoveMonster) + " has no frame table; the default one is used");
            use(DEFAULT_FRAMES, mMon12);
            break;
    }
}

bool MonsterWalk::isFireInPlace() const {
    // update relies on this list twice: to replace walking with firing from the spot, and to limit
    // how far the monster may drift.
    return typeMoveMonster == MONSTER_MOVE_BUNHIN || typeMoveMonster == MONSTER_MOVE_0MOVE ||
           typeMoveMonster == MONSTER_MOVE_BINGO || typeMoveMonster == MONSTER_MOVE_BANH_KEM;
}

void MonsterWalk::putOnAnchor() {
    // The destination is reset along with the position; otherwise an old toX or toY would still
    // point away from the anchor.
    x = toX = xAnchor;
    y = toY = yAnchor;
}

// ---------------------------------------------------------------- per-frame step

void MonsterWalk::update() {
    // The shared monster step and the timers run first, so the choice of movement below sees the
    // Action they leave behind.
    MainMonster::update();
    updateDy();
    updatevXEffAva();
    setRevice();
    updateDieMonsterNormal();
    updateActionMonSter(false);
    if (Action != AC_DIE) {
        if (isAddEff >= 1) addEff();
        // While firing or in AC_AVA no new movement is chosen, so the running action is not
        // interrupted by a walk.
        if (Action != AC_FIRE && Action != AC_AVA) {
            if (timeBeFire > 0) {
                // The own player walks up to attack it.
                --timeBeFire;
                vx = 0;
                vy = 0;
            } else if (isFireInPlace()) {
                // These kinds do not approach a target: a pending skill is begun at once from
                // where they stand.
                if (skillCurrent) setDataBeginSkill(skillCurrent->skill, skillCurrent->vecObjBeFire);
                // The jump back is made only when neither the current position nor the anchor is
                // on screen, so the player does not see it.
                if (!isInScreen(*this) && !setIsInScreen(xAnchor, yAnchor, wOne, hOne)) putOnAnchor();
            } else if (!isRunAttack) {
                auto_Move();
            } else {
                Move_to_Focus();
            }
        }
    }
    // This runs for dying monsters too. Fixed kinds may be pushed up to 50 from the anchor before
    // they snap back, while a tower is corrected at the slightest offset.
    if (isFireInPlace()) {
        if (getDistance(xAnchor, yAnchor) > 50) putOnAnchor();
    } else if (isTru() && (x != xAnchor || y != yAnchor)) {
        putOnAnchor();
    }
    // The tile is looked up at the position the monster is about to reach, so vx and vy must be
    // settled by the steps above.
    setMove(downSpeedWater, LoadMap::getTile(x + vx, y + vy));
    updateEffMapSea();
    updateDirFocusPlayer();
}

void MonsterWalk::addEff() {
    if (isAddEff == 2) {
        // While moving, one draw has to come up 0; otherwise two draws must both do so, which
        // makes flakes rarer on a monster that is not walking.
        const bool post = Action == AC_MOVE ? CRes::random(2) == 0 : (CRes::random(4) == 0 && CRes::random(2) == 0);
        if (post) GameScreen::addEffectEnd(Effect_End::END_EFF_ICE_SNOW, 0, x + CRes::random_Am_0(10), y, Dir, self());
    } else if (isAddEff == 1) {
        // A cycle of 30 ticks with one effect at its start and the other halfway. timeAutoAction
        // shifts the cycle per monster, so a group does not puff in step: with 100, phase 0 falls
        // on tick 20 and phase 15 on tick 35.
        const int phase = (timeAutoAction + MotherCanvas::gameTick) % 30;
        if (phase == 0) GameScreen::addEffectEnd(Effect_End::END_EFF_ICE_GOLEM, 0, x, y - hOne / 2, Dir, self());
        if (phase == 15) GameScreen::addEffectEnd(Effect_End::END_EFF_ICE_GOLEM, 1, x, y - hOne / 2, Dir, self());
    }
}

// ---------------------------------------------------------------- drawing

const std::vector<int>* MonsterWalk::currentRow() const {
    // Null means no table has been set, and paint then draws nothing. The pointer leads into
    // mActionMonSter, so it must not be kept across a call to loadInfoAgain.
    if (mActionMonSter.empty()) return nullptr;
    const int rows = static_cast<int>(mActionMonSter.size());
    int row = Action;
    // An action without a row of its own shows the standing row; with five rows, an Action of 6
    // gives row 0.
    if (row < 0 || row >= rows) row = (Action == AC_DIE && rows > AC_DIE) ? AC_DIE : 0;
    return &mActionMonSter[static_cast<size_t>(row)];
}

void MonsterWalk::paintShadowAndFrame(mGraphics& g, const std::shared_ptr<MainImage>& img, const Row& row) {
    // The shadow goes first so that the sprite covers it, and it is drawn even while the strip
    // image is still missing. A typeShadow of -1 means no shadow.
    if (typeShadow != -1) paintShadowMonster(g, x, dyShadow, typeShadow);
    if (img && img->img && img->img->image) paintFrame(g, img, row);
}

void MonsterWalk::paint(mGraphics& g) {
    if (!isLoadTemplate) {
        if (AvMain::imgHinhnhan) g.drawImage(AvMain::imgHinhnhan, x, y, 33);
        return;
    }
    const Row* row = currentRow();
    if (!row || row->empty()) return;
    // Rows differ in length, so f can be past the end after a change of action. In mMon12 a hurt
    // monster at f = 9 that starts walking meets a row of 6 entries and restarts at 0.
    if (f < 0 || f >= static_cast<int>(row->size())) f = 0;
    const auto img = ObjectData::getImageAll(IdIcon, ObjectData::HashImageMonster, 1000);
    // Has to come before the isDie return below, or the ruin would disappear with the other dead
    // monsters.
    if (isTru() && Action == AC_DIE) {
        // A destroyed tower stays where it stood.
        paintShadowAndFrame(g, img, *row);
        dy = 0;
    }
    if (isDie) return;
    paintEffBoss(g, -4);
    if (LoadMap::specMap == LoadMap::MAP_SEA && !MotherCanvas::lowGraphic && Boat::fraEffSea3) {
        // Halving m.f keeps each ripple picture up for two steps of its counter.
        for (const auto& m : vecEffMapSea) Boat::fraEffSea3->drawFrame(m.f / 2, m.x, m.y, m.dis, 3, g);
    }
    // Set on each paint, since updateDy works on the same field during update and the flying
    // height must win.
    if (isFly) dy = 30;
    paintShadowAndFrame(g, img, *row);
    if (isTru() && IdIcon == 58 && GameScreen::ClanDao) paintIconClanDao(g);
    paintIconPk_ThanhTich(g);
}

void MonsterWalk::paintIconClanDao(mGraphics& g) {
    const auto icon = Potion::getIconClan(GameScreen::ClanDao->idIcon);
    if (!icon || !icon->img || !icon->img->image) return;
    icon->set_W_H();
    const int w = icon->w;
    // The icon's frames are squares stacked vertically, so 20 by 60 holds 3 of them. The width
    // test avoids dividing by zero, and fewer than two frames means a still picture drawn whole.
    const int frames = w > 0 ? icon->h / w : 0;
    if (frames < 2) {
        g.drawImage(icon->img, x, y - 30, 3);
        return;
    }
    // The clan icon can change to one with fewer frames while framepaint still holds the old
    // position.
    if (framepaint < 0 || framepaint >= frames) framepaint = 0;
    g.drawRegion(icon->img, 0, framepaint * w, w, w, mGraphics::TRANS_NONE, static_cast<float>(x),
                 static_cast<float>(y - 30), 3);
    // The last frame holds longer.
    const int hold = framepaint == frames - 1 ? 15 : 3;
    // The animation advances while painting, timed by game ticks and not by the number of paints.
    // The comparison is strict, so an ordinary frame changes once more than 3 ticks have passed.
    if (MotherCanvas::ticksSince(lastTick) > hold) {
        framepaint = (framepaint + 1) % frames;
        lastTick = MotherCanvas::gameTick;
    }
}

void MonsterWalk::paintFrame(mGraphics& g, const std::shared_ptr<MainImage>& img, const Row& row) {
    if (!img || !img->img) return;
    // Measured once and then kept; a failed measurement leaves a value of 0 or less and is tried
    // again on the next paint. A strip 200 high with 5 frames gives hOne = 40, so nFrame must be
    // set before this runs.
    if (wOne <= 0 || hOne <= 0) {
        img->set_W_H();
        wOne = img->w;
        hOne = nFrame > 0 ? img->h / nFrame : 0;
    }
    if (hOne <= 0 || f < 0 || f >= static_cast<int>(row.size())) return;
    // The monster blinks before it vanishes; a tower does not.
    if (Action == AC_DIE && !isTru() && frameDie % 2 == 1 && frameDie >= timeBienmat - 6) return;
    const int fr = row[static_cast<size_t>(f)];
    // Guards against a table that does not fit its frame count: such a frame would be cut from
    // below the strip.
    if (fr < 0 || fr >= nFrame) {
        logOnce("Monster strip " + std::to_string(IdIcon) + ": frame " + std::to_string(fr) + " beyond its " +
                std::to_string(nFrame) + " frames");
        return;
    }
    // The strip is drawn unmirrored for a monster facing left and flipped for one facing right. A
    // tower keeps one look whatever Dir says.
    const int trans = (Dir == DIR_RIGHT && !isTru()) ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    g.drawRegion(img->img, 0, fr * hOne, wOne, hOne, trans, static_cast<float>(x), static_cast<float>(y - dy), 33);
}
