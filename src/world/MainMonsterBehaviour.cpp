// The behaviour every monster shares: the per-frame step, wandering, the attack queue, death,
// revival and the grade marks.
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "skills/Start_Skill.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

MainMonster::MainMonster(int16_t id, int px, int py) {
    ID = id;
    toX = toXNew = px;
    toY = toYNew = py;
    typeObject = CAT_MONSTER;
    timeRanChangeAction = 24;
}

MainMonster::MainMonster(int16_t /*id*/, int16_t /*idOwner*/, int16_t /*idImage*/, int8_t /*type*/) {
    timeRanChangeAction = 24;
}

std::shared_ptr<MainMonster> MainMonster::self() { return std::static_pointer_cast<MainMonster>(shared_from_this()); }

// ---------------------------------------------------------------- per-frame step

void MainMonster::update() {
    // The counter takes one last step from 0 to -1 and then stays there.
    if (timeBeginUpdateMove >= 0) --timeBeginUpdateMove;
    // Brings the action back in line when the death motion has ended but Action says otherwise.
    // The revival wait then counts from this moment.
    if (isDie && Action != AC_DIE) {
        Action = AC_DIE;
        timedie = MotherCanvas::timeNow;
    }
    // A waiting use is taken up only while no other is current, so a use that is still walking to
    // its target is not replaced from here.
    if (!skillCurrent) setNextSkill();
    // A monster the server left at no HP without a death message starts dying by itself.
    if (Hp <= 0) {
        // The count must pass 20, so the monster starts dying on the 21st counted frame. That
        // leaves a late death message time to arrive and start the death through beginDie.
        if (Action != AC_DIE) ++timezombie;
        if (timezombie > 20) {
            Action = AC_DIE;
            timezombie = 0;
            timedie = MotherCanvas::timeNow;
        }
    }
    x += vx;
    y += vy;
    // A step over either side edge puts the monster at half the map's width, not at the edge: on a
    // map 1000 wide, x = -3 becomes 500. y is not bounded here.
    if (x < 0 || x > LoadMap::maxWMap) x = LoadMap::maxWMap / 2;
    getInfo();
    updateBuff();
    updateEffSpec();
    updateChatPopup(dhCharPopup);
}

void MainMonster::getInfo() {
    // Runs on one tick in twenty, so the six-second gap between information requests is a minimum;
    // the request goes out on the next such tick.
    if (MotherCanvas::gameTick % 20 != 0) return;
    if (!isInfo && MotherCanvas::timeNow - timeLoadInfo > 5999) {
        timeLoadInfo = MotherCanvas::timeNow;
        WorldRequests::monster_info(ID);
    }
    // A placeholder is passed over and looked up again on a later twentieth tick. The lookup
    // itself also repeats the request to the server when that is due.
    if (!isLoadTemplate) {
        const auto tem = getCatalogyMonster(idCatMonster);
        if (tem->isTemplate) loadInfoAgain(tem);
    }
}

void MainMonster::paintOnlyShadown(mGraphics& g) {
    if (imgShadow) g.drawImage(imgShadow, x, y, 3);
}

// ---------------------------------------------------------------- wandering

void MainMonster::stopWander() {
    timeMove = 0;
    Action = AC_STAND;
    vx = 0;
    vy = 0;
}

// Action and timeMove are set before setSpeed8Huong because that call may decide on standing after
// all and undo them through stopWander.
void MainMonster::startWander(int speed) {
    timeMove = 0;
    Action = AC_MOVE;
    Dir = CRes::random(4);
    setSpeed8Huong(speed);
}

// A player at exactly the same x counts as being on the right.
void MainMonster::facePlayer(int px) { Dir = px < x ? DIR_LEFT : DIR_RIGHT; }

// One frame of wandering. A monster far from its spawn point is brought back, one out of view is
// parked there, and otherwise walking and standing alternate by elapsed frames and chance, with
// calmer rules near the own player. It sets only the velocity for a wander step; update adds it to
// the position.
void MainMonster::auto_Move() {
    const int d = getDistance(xAnchor, yAnchor);
    const bool visible = isInScreen(*this) || setIsInScreen(xAnchor, yAnchor, wOne, hOne);
    // The movement target moves along with the position, so no old target pulls the monster away
    // again.
    const auto snapHome = [this] {
        x = toX = xAnchor;
        y = toY = yAnchor;
    };
    // The hard limit is one and a half times the radius: 90 px for a radius of 60. Between 60 and
    // 90 px the steering at the end of the method is enough.
    if (d > limitMove + limitMove / 2) {
        if (visible) {
            toX = xAnchor;
            toY = yAnchor;
            move_to_XY();
        } else {
            snapHome();
        }
        return;
    }
    // Neither the monster nor its spawn point is in view, so the jump home is not seen.
    if (!visible) {
        snapHome();
        return;
    }
    ++timeMove;
    if (Action == AC_DIE) return;
    // The tests below use the position after the next step, so a walk ends before it leaves the
    // circle.
    const int nx = x + vx;
    const int ny = y + vy;
    const auto& player = GameScreenState::player;
    // Without a player the distance counts as 50, which selects the first branch. The branches
    // below it may therefore use player without a null test.
    const int p = player ? getDistance(nx, ny, player->x, player->y) : 50;
    const int nextToAnchor = getDistance(nx, ny, xAnchor, yAnchor);
    if (p >= 50) {
        if (Action == AC_MOVE) {
            // A walk ends by chance once half the period has passed, or at once when the next step
            // comes within vMax of the radius: at 57 px for a radius of 60 and a vMax of 3.
            if ((timeMove > timeAutoAction / 2 && CRes::random(timeRanChangeAction) == 0) ||
                nextToAnchor >= limitMove - vMax) {
                stopWander();
            }
        } else if (Action == AC_STAND) {
            vx = 0;
            vy = 0;
            // Here chance can only shorten the stand. With a period of 48 it ends at the latest
            // when timeMove reaches 25.
            if (timeMove > timeAutoAction / 2 || CRes::random(timeRanChangeAction) == 0) startWander(vMax);
        }
    } else if (Action == AC_MOVE) {
        // Near the player a walk may end sooner, after a third of the period, and the monster then
        // turns to the player.
        if ((timeMove > timeAutoAction / 3 && CRes::random(20) == 0) || nextToAnchor >= limitMove - vMax) {
            stopWander();
            facePlayer(player->x);
        }
    } else if (Action == AC_STAND || CRes::random(30) == 0) {
        // The velocity must be cleared before startWander, which may set a new one for this same
        // frame.
        vx = 0;
        vy = 0;
        // Near the player a stand lasts the full period, with no early end by chance, and the walk
        // that follows is 2 slower.
        if (timeMove > timeAutoAction) startWander(vMax - 2);
        // Sidles while facing the player.
        facePlayer(player->x);
    }
    // Steers home along the axis with the larger error. At 70 px right of and 10 px below the
    // spawn point, Dir becomes left and vx negative, while the small vertical error is left for
    // later.
    if (getDistance(xAnchor, yAnchor) > limitMove) {
        if (std::abs(x - xAnchor) > std::abs(y - yAnchor)) {
            Dir = x > xAnchor ? DIR_LEFT : DIR_RIGHT;
        } else {
            Dir = y > yAnchor ? DIR_UP : DIR_DOWN;
        }
        setSpeed8Huong(vMax);
    }
}

// Turns the four-way Dir into a velocity, then reduces Dir to left or right for the picture.
// Callers must set Dir before each call, since an up or down heading does not survive it.
void MainMonster::setSpeed8Huong(int speed) {
    const int w = CRes::random_Am_0(3);
    // A sideways wobble of 2 takes 1 off the main speed, so slanted walks are not much faster.
    // Speed 3 to the left with a wobble of -2 gives vx = -2, vy = -2.
    if (std::abs(w) == 2) --speed;
    switch (Dir) {
        case DIR_LEFT:
            vx = -speed;
            vy = w;
            break;
        case DIR_UP:
            vx = w;
            vy = -speed;
            break;
        case DIR_RIGHT:
            vx = speed;
            vy = w;
            break;
        case DIR_DOWN:
            vx = w;
            vy = speed;
            break;
        default: logOnce("Monster direction " + std::to_string(Dir) + " unknown; its walk is skipped"); return;
    }
    // A walk without any horizontal part is given up one time in three, and the monster stands
    // facing left instead.
    if (vx == 0 && CRes::random(3) == 0) {
        stopWander();
        Dir = DIR_LEFT;
        return;
    }
    Dir = vx <= 0 ? DIR_LEFT : DIR_RIGHT;
}

void MainMonster::updateDirFocusPlayer() {
    if (Action != AC_STAND && Action != AC_MOVE) return;
    const auto& player = GameScreenState::player;
    if (!player) return;
    const int d = getDistance(player->x, player->y);
    // The picture turns to the player only within three tiles; farther away it keeps its last
    // facing.
    if (d < 3 * LoadMap::wTile) type_left_right = x < player->x ? 2 : 0;
    // Steps aside from a player standing on it.
    if (d <= 23 && Action == AC_STAND) toX = x < player->x ? x - 24 : x + 24;
}

// ---------------------------------------------------------------- attacks

void MainMonster::addSkillFire(const std::shared_ptr<MainSkill>& skill,
                               const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    // Held here: launching it may put the next use in skillCurrent while it runs.
    if (const auto use = skillCurrent) use->beginSkill();
    Start_Skill::queue(vecSkillFires, std::make_shared<Start_Skill>(self(), targets, skill));
    // Tells setNextSkill that this use may walk to its target first, instead of firing at once
    // with the default skill.
    isRunAttack = true;
}

// Takes the oldest waiting use and makes it current. An empty entry is removed and dropped, and a
// later call takes the one after it.
void MainMonster::setNextSkill() {
    if (vecSkillFires.size() == 0) return;
    const auto use = vecSkillFires.elementAt(0);
    vecSkillFires.removeElementAt(0);
    if (!use) return;
    skillCurrent = use;
    // The use holds its target weakly, so the focus becomes null when that object is already gone.
    objMainFocus = use->objBefire.lock();
    resetBeginFire();
    // Starts the time limit that Move_to_Focus checks.
    timeBeginMoveAttack = MotherCanvas::timeNow;
    // With no attack reported there is no chase: the use gets the default skill and is launched
    // right away. skillCurrent must already be set, because beginFire launches what it finds
    // there.
    if (!isRunAttack) {
        use->skill = Skilldefault;
        setDataBeginSkill(use->skill, use->vecObjBeFire);
    }
}

// Both arguments are ignored, since beginFire reads the skill and targets from skillCurrent. That
// is why callers store a changed skill in the use before calling this.
void MainMonster::setDataBeginSkill(const std::shared_ptr<MainSkill>& /*skill*/,
                                    const mVector<std::shared_ptr<Object_Effect_Skill>>& /*targets*/) {
    beginFire();
}

void MainMonster::Move_to_Focus() {
    if (!skillCurrent) return;
    // Keeps the use alive through the launch, because beginFire clears skillCurrent.
    const auto use = skillCurrent;
    // The time limit is tested before the target, so a use that has run out of time still shows
    // its effect, with the default skill, even out of reach or with the target gone.
    if (MotherCanvas::timeNow - timeBeginMoveAttack > timeMaxMoveAttack) {
        use->skill = Skilldefault;
        setDataBeginSkill(use->skill, use->vecObjBeFire);
        return;
    }
    const auto target = use->objBefire.lock();
    // A target that has left the map cancels the use without any effect, and the monster stops.
    if (!target || target->isRemove) {
        skillCurrent = nullptr;
        vx = 0;
        vy = 0;
        return;
    }
    toX = target->x;
    toY = target->y;
    // Reach is measured from the position after the next step. With a reach of 30, a monster 32 px
    // away and closing by 3 fires now.
    if (getDistance(x + vx, y + vy, target->x, target->y) > limitAttack) {
        if (std::abs(x - toX) > 3 || std::abs(y - toY) > 3) move_to_XY_Normal();
    } else {
        setDataBeginSkill(use->skill, use->vecObjBeFire);
    }
}

void MainMonster::beginFire() {
    if (!skillCurrent) return;
    const auto use = skillCurrent;
    // Cleared before the launch, so the next waiting use can be taken up while this one plays.
    skillCurrent = nullptr;
    // A use without a skill (no default skill either) is dropped, so the monster is not held
    // on it for ever.
    if (!use->skill) return;
    GameScreen::addEffectSkill(use->skill, self(), use->vecObjBeFire);
    // The use is launched: the monster lets go of its focus, which nothing reads from here on
    // and which, when it is another monster fighting this one, would hold the two for ever.
    objMainFocus = nullptr;
    // The fire action starts from its first frame.
    f = 0;
    Action = AC_FIRE;
}

void MainMonster::updateActionFire() {
    if (plashNow) {
        // The cast pose supplies the frame to draw until it returns -1, which ends it.
        const int fr = plashNow->update();
        if (fr != -1) {
            frame = fr;
            return;
        }
        plashNow = nullptr;
        // A further use, already current or just taken from the queue, skips the return to
        // standing.
        if (skillCurrent) return;
        setNextSkill();
        if (skillCurrent) return;
    }
    Action = AC_STAND;
    resetAction();
}

// ---------------------------------------------------------------- death

void MainMonster::flushCurrentWithDefault() {
    // Does nothing without a current use, without targets or without a default skill. The use
    // stays current; the caller clears it.
    if (skillCurrent && skillCurrent->vecObjBeFire.size() > 0 && Skilldefault) {
        GameScreen::addEffectSkill(Skilldefault, self(), skillCurrent->vecObjBeFire);
    }
}

void MainMonster::beginDie(const std::shared_ptr<MainObject>& objFire) {
    Hp = 0;
    timeBienmat = 10;
    Action = AC_DIE;
    timedie = MotherCanvas::timeNow;
    resetXY();
    // The attacks the server already reported still show, with the default skill.
    flushCurrentWithDefault();
    while (vecSkillFires.size() > 0) {
        // Each waiting use is made current in turn because flushCurrentWithDefault looks only
        // there.
        skillCurrent = vecSkillFires.elementAt(0);
        flushCurrentWithDefault();
        vecSkillFires.removeElementAt(0);
    }
    skillCurrent = nullptr;
    // This kind collapses where it stands. isDie is set at once, so updateDieMonsterNormal neither
    // moves it nor adds its vanishing effect.
    if (typeMoveMonster == MONSTER_MOVE_TRU) {
        GameScreen::addEffectEnd(Effect_End::END_ROCK_NEW, 0, x, y - 30, Dir, self());
        GameScreen::addEffectEnd(Effect_End::END_ROCK_NEW, 0, x, y - 45, Dir, self());
        isDie = true;
        timeDie = 0;
        return;
    }
    if (!objFire) return;
    // Humanoid monsters use the fly-off death of the base class instead of the push below.
    if (isHumanMonster) {
        MainObject::beginDie(objFire);
        return;
    }
    // Only a player found in the world list pushes the monster away; otherwise it dies without a
    // new push.
    const auto killer = get_Object(objFire->ID, CAT_PLAYER);
    if (!killer) return;
    // The push points away from the killer and starts at twice the offset between the two.
    int fx = 2 * (x - killer->x);
    int fy = 2 * (y - killer->y);
    const auto length = [](int a, int b) {
        // Squared in 64 bits and capped, because a large offset would overflow an int.
        const int64_t sq = static_cast<int64_t>(a) * a + static_cast<int64_t>(b) * b;
        return CRes::sqrt(static_cast<int>(std::min<int64_t>(sq, INT32_MAX)));
    };
    // Shrinks the push by a third at a time until it is at most 20 px long, keeping its direction
    // roughly. An offset of 30 gives 60, then 40, 26 and 17.
    while (length(fx, fy) > 20) {
        fx = (2 * fx) / 3;
        fy = (2 * fy) / 3;
    }
    Action = AC_DIE;
    vx = 0;
    vy = 0;
    vxDie = fx;
    vyDie = fy;
    timeBienmat = 10;
    timedie = MotherCanvas::timeNow;
    // Lets updateDieMonsterNormal play the drift; with isDie set it would only count frames.
    isDie = false;
}

void MainMonster::updateDieMonsterNormal() {
    if (Action != AC_DIE) return;
    ++frameDie;
    if (isDie) return;
    x += vxDie;
    y += vyDie;
    // An arithmetic halving: -1 stays -1, so the monster drifts until it vanishes.
    vxDie >>= 1;
    vyDie >>= 1;
    // With the usual 10 the monster vanishes on its tenth dying frame. A push of 17 has by then
    // moved it 17 + 8 + 4 + 2 + 1 = 32 px. The effect appears at half its height, as y is the line
    // of the feet.
    if (frameDie >= timeBienmat) {
        GameScreen::addEffectEnd(Effect_End::END_MON_DIE, 0, x, y - hOne / 2, Dir, self());
        isDie = true;
    }
}

// ---------------------------------------------------------------- revival

void MainMonster::setRevice() {
    if (Action != AC_DIE) return;
    strChatPopup.clear();
    // The wait is looked at on every tenth tick only. A timeRevice of -2 leaves the body as it is,
    // neither removed nor revived here.
    if (MotherCanvas::gameTick % 10 != 0 || timeRevice == -2) return;
    // Zero and the other negative values mean no revival, so the monster is marked for removal.
    if (timeRevice <= 0) {
        isRemove = true;
    } else if (isDie && timeRevice < (MotherCanvas::timeNow - timedie) / 1000) {
        Reveive();
    }
}

void MainMonster::Reveive() {
    // A monster of this kind comes back where it stood; the others get a new place near their
    // spawn point.
    if (typeMoveMonster != MONSTER_MOVE_TRU) ReveiceMonster();
    isRunAttack = false;
    objMainFocus = nullptr;
    isFlyDie = false;
    vecSkillFires.removeAllElements();
    vecBuffCur.removeAllElements();
    vecEffspec.removeAllElements();
    setResetWearing();
    if (!isHumanMonster) resetXY();
    // -1 is the resting value, so no movement target received earlier is still waiting to be
    // applied.
    timeBeginUpdateMove = -1;
    frameDie = 0;
    timeBienmat = 10;
    timezombie = 0;
    f = 0;
    Action = AC_STAND;
    timeMove = 0;
    isDie = false;
    vxDie = 0;
    vyDie = 0;
    // Hit points must be restored along with the action, or update would count the monster as
    // having none and start its death again.
    Hp = maxHp;
}

// Tries up to 16 random points around the spawn point and takes the first whose tile is of neither
// excluded kind. If none fits, it uses the spawn point itself without testing its tile.
void MainMonster::ReveiceMonster() {
    for (int i = 0; i < 16; ++i) {
        const int nx = xAnchor + CRes::random_Am_0(48);
        const int ny = yAnchor + CRes::random_Am_0(48);
        const int t = LoadMap::getTile(nx, ny);
        if (t != LoadMap::T_MAP_STAND && t != LoadMap::T_MAP_NULL) {
            x = nx;
            y = ny;
            return;
        }
    }
    x = xAnchor;
    y = yAnchor;
}

void MainMonster::setNoneFocus() {
    if (Action == AC_DIE) {
        // A dead monster with a negative timeRevice is left untouched. With zero or more it is
        // revived at once, without waiting for the rest of its time.
        if (timeRevice < 0) return;
        Reveive();
    }
    // Has no effect when no use is current. It must run before the focus is cleared for good, as
    // it may still launch a pending attack.
    beginFire();
    isRunAttack = false;
    objMainFocus = nullptr;
}

// ---------------------------------------------------------------- marks

void MainMonster::paintEffBoss(mGraphics& g, int dyPaint) {
    if (isTanHinh || MotherCanvas::lowGraphic) return;
    if (typeBossMonster != MONSTER_SPEC_MINI_BOSS && typeBossMonster != MONSTER_SPEC_BOSS) return;
    if (!AvMain::fraEffBoss) return;
    // Three pictures per grade, each shown for three ticks: grade 1 uses 0 to 2 and grade 2 uses 3
    // to 5. At tick 7 a grade 2 monster shows 3 + 2 = 5.
    const int idx = (typeBossMonster - 1) * 3 + (MotherCanvas::gameTick / 3) % 3;
    // On humanoid monsters the mark sits 2 px towards the back, away from the facing side.
    const int a = isHumanMonster ? (type_left_right == 2 ? -2 : 2) : 0;
    AvMain::fraEffBoss->drawFrame(idx, x + a, y + dyPaint, 0, 3, g);
}

void MainMonster::updateEffElite() {
    // Reads typeSpecMonSter, not the grade used by paintEffBoss, and starts the effect once in 300
    // ticks.
    if (typeSpecMonSter != 1 || MotherCanvas::gameTick % 300 != 0) return;
    GameScreen::addEffectEnd_ObjTo(Effect_End::END_SUPER_BOSS, 0, x, y, ID, typeObject, Dir, self());
}

void MainMonster::updateEffMapSea() {
    // Marks age before a new one is added, so each is kept for ages 0 to 5 and erased on reaching
    // 6.
    for (auto& m : vecEffMapSea) ++m.f;
    std::erase_if(vecEffMapSea, [](const SeaMark& m) { return m.f > 5; });
    // One mark for every third value of the action counter while walking, placed where the next
    // step lands.
    if (LoadMap::specMap == LoadMap::MAP_SEA && !MotherCanvas::lowGraphic && Action == AC_MOVE && f % 3 == 0) {
        vecEffMapSea.push_back({x + vx, y + vy, 0, Dir == DIR_RIGHT ? 2 : 0});
    }
}

// ---------------------------------------------------------------- player interaction

bool MainMonster::isTargetForPlayer() {
    if (Action == AC_DIE || LoadMap::mapLang()) return false;
    const auto& player = GameScreenState::player;
    // A tower of the player's own side is not attacked.
    return !(isTru() && player && player->typePK == typePK);
}

// A tap on the monster, or a hotkey with it in focus, starts the own player's attack on it.
void MainMonster::setTouchPoint() {
    if (isTargetForPlayer()) Player::beginPlayerFirePoint();
}

void MainMonster::setFireObject(int value) {
    if (isTargetForPlayer()) Player::beginPlayerFire(value);
}
