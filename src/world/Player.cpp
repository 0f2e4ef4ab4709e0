/*
 * Runs the own character: its walk, skills, choice of target, screen keys, position reports and
 * the falling money count. update() deals with the boat and holding effects first, then animation,
 * then updatePlayer() for death, route and reports, and after that target, keys and the current
 * skill. A route in posTransRoad gives way to the straight move flagged by isMoveNor, and outside
 * a holding effect a skill waits until both are over. Much of the state is static and outlives the
 * object, so resetStatics() has to bring it back to its starting values.
 */
#include "world/Player.h"

#include "base/StaticState.h"

#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "events/EventRequests.h"
#include "items/Item.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/DelaySkill.h"
#include "skills/Start_Skill.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "world/Boat.h"
#include "world/WorldRequests.h"

#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/Skill_Info.h"
#include "world/Hotkey.h"
#include "social/InfoMemList.h"
#include "world/Uniform.h"
#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"

bool Player::isAFK = false;
bool Player::isGhost = false;
int8_t Player::StepAutoRe = 0;
std::shared_ptr<MainQuest> Player::questMainNew;
int16_t Player::idNPCQuestCur = 0;
bool Player::isFocusNPC = false;
int Player::timeFocusNPC = 0;
mVector<std::shared_ptr<InfoMemList>> Player::vecParty;
// Five slots, where 0 marks an empty one; isSatnhan() passes over zeros.
std::vector<int16_t> Player::mSatnhan(5, 0);
std::shared_ptr<mVector<std::shared_ptr<MainQuest>>> Player::vecQuest =
    std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
int64_t Player::coinTest = 0;
int Player::pointAttribute = 10;
bool Player::isSkillready = false;
std::vector<std::vector<std::shared_ptr<Hotkey>>> Player::hotkeyPlayer;
std::shared_ptr<mVector<std::shared_ptr<MainItem>>> Player::vecInventory =
    std::make_shared<mVector<std::shared_ptr<MainItem>>>();
mVector<std::shared_ptr<InfoMemList>> Player::vecEvent("Player.vecEvent");
mVector<std::shared_ptr<Skill_Info>> Player::vecListSkill("Player.vecListSkill");
mVector<std::shared_ptr<Uniform>> Player::vecUniform("Player.vecUniform");
bool Player::isMPHP = true;
bool Player::isGetItem = true;
int8_t Player::isAutoMaterial = 0;
int8_t Player::typeAutoFireMain = 1;
int8_t Player::AutoFireCur = 0;
int8_t Player::typeAutoBuff = 0;
int8_t Player::AutoRevice = 0;

int8_t Player::currentTab = 0;
std::vector<std::shared_ptr<Hotkey>> Player::hotkeyBuffPlayer;
std::vector<int16_t> Player::mComboSkill;
int Player::indexCombo = -1;
int Player::IndexFire = 0;
bool Player::isBlock = false;
int Player::ticket = 0, Player::keyBoss = 0, Player::PvPticket = 0;
int Player::maxTicket = 0, Player::maxKeyboss = 0, Player::maxPvPticket = 0;

bool Player::isSendMove = true;
// A new mark list waits here until updatePlayer() moves it into mSatnhan. No value means nothing
// is waiting, which is not the same as an empty list.
std::optional<std::vector<int16_t>> Player::msattam;
int64_t Player::valueTestCoin = 0;
int64_t Player::timeTestCoin = 0;
std::vector<int> Player::vecGhostInput;
MyHashTable<std::shared_ptr<DelaySkill>> Player::delaySkill;
int Player::xBeginAuto = 0;
int Player::yBeginAuto = 0;
int Player::maxRangeAuto = 200;
int Player::distest = 0;
bool Player::isBack = false;
std::shared_ptr<MainObject> Player::objAutoFrist;
mVector<std::shared_ptr<MainItem>> Player::vecChest("Player.vecChest");
mVector<std::shared_ptr<MainItem>> Player::vecInvenClan("Player.vecInvenClan");
int Player::maxChest = 10;
std::array<std::shared_ptr<Item>, 2> Player::mChestWanted;
int64_t Player::Chestcoin = 0;
int Player::Chestgem = 0;
void (*Player::continueChangeMap)() = nullptr;
std::string Player::strTimeChange;

CORVESSA_STATIC_RESET(Player);

void Player::resetStatics() {
    // Automatic play and the training map.
    tickAutoRevice = 100;
    isFullInven = false;
    maxInventory = 40;
    strHethong.clear();
    tickAutoRe = 0;
    indexPosMapTrain = 0;
    // Thin fields of the game screen's commands (defined in scene/GameScreenCommands.cpp).
    isGetDataClan = -1;
    ChucInCLan = 10;
    ChucInSudo = 0;
    isAFK = false;
    isGhost = false;
    strTimeChange.clear();
    StepAutoRe = 0;
    questMainNew = nullptr;
    idNPCQuestCur = 0;
    isFocusNPC = false;
    timeFocusNPC = 0;
    vecParty.removeAllElements();
    mSatnhan.assign(5, 0);
    // A fresh list replaces the old one instead of emptying it, so code still holding the former
    // pointer keeps its contents. vecInventory is treated the same way.
    vecQuest = std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
    coinTest = 0;
    pointAttribute = 10;
    isSkillready = false;
    hotkeyPlayer.clear();
    vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    vecEvent.removeAllElements();
    vecListSkill.removeAllElements();
    vecUniform.removeAllElements();
    isMPHP = true;
    isGetItem = true;
    isAutoMaterial = 0;
    typeAutoFireMain = 1;
    AutoFireCur = 0;
    typeAutoBuff = 0;
    AutoRevice = 0;
    currentTab = 0;
    hotkeyBuffPlayer.clear();
    mComboSkill.clear();
    indexCombo = -1;
    IndexFire = 0;
    isBlock = false;
    ticket = keyBoss = PvPticket = 0;
    maxTicket = maxKeyboss = maxPvPticket = 0;
    resetSheetStatics();
    mChestWanted = {};
    // The passage block (PlayerPassage.cpp).
    indexRhythm = -1;
    isShowDie = 0;
    isChangeLine = false;
    boatKeyParty = nullptr;
    isSendMove = true;
    msattam.reset();
    valueTestCoin = 0;
    timeTestCoin = 0;
    vecGhostInput.clear();
    delaySkill.clear();
    xBeginAuto = 0;
    yBeginAuto = 0;
    maxRangeAuto = 200;
    distest = 0;
    isBack = false;
    objAutoFrist = nullptr;
    vecChest.removeAllElements();
    vecInvenClan.removeAllElements();
    maxChest = 10;
    Chestcoin = 0;
    Chestgem = 0;
    // continueChangeMap is start-up wiring (the scene's message module sets it): not reset.
}

// The character sheet of the character-data messages (its fields live in PlayerSheet.cpp).
void Player::resetSheetStatics() {
    pointSkill = 0;
    pointMaxLevelAttri = 0;
    vecMaxLevelAttri.removeAllElements();
    mLvSkill.assign(4, 0);
    mLvSkillPlus.assign(4, 0);
    // Five null slots: readers must test an entry before using it.
    mAttribute.assign(5, nullptr);
    numPassive = 0;
    idFashion = -1;
    hardCodeShortInfo = {SHORT_INFO_IDS, {}};
    InfoShortEquip = {};
    giamCountDownAtt = 0;
    giamCountDownParty = 0;
    GiamCountDownCur = 0;
    TangManaUseSkill = 0;
}

// ---------------------------------------------------------------- own player

Player::Player() {
    wOne = 26;
    hOne = 52;
    setSpeed(7, 7);
    x = toX = MotherCanvas::w / 2;
    y = toY = MotherCanvas::h / 2;
    Hp = Mp = maxHp = maxMp = 100;
    percentLv = 0;
    hIconFocus = 0;
    Action = AC_STAND;
    // Every new own player starts with empty bars.
    hotkeyPlayer.assign(2, {});
    for (auto& bar : hotkeyPlayer) {
        // The bars are static, so building another Player wipes those in use. Here the slots hold
        // separate Hotkey objects, whereas the slots of hotkeyBuffPlayer start as null.
        for (int i = 0; i < 6; ++i) bar.push_back(std::make_shared<Hotkey>());
    }
    hotkeyBuffPlayer.assign(6, nullptr);
    myBoat = {4, 5, 6, 7};
    mValuePvP = {0, 0};
    PointPvP = 0;
}

void Player::paint(mGraphics& g) {
    // A spectator has no figure on the map, so neither body nor name is drawn.
    if (GameScreen::typeViewPlayer == GameScreen::VIEW_KHANGIA) return;
    if (Action != AC_DIE) {
        paintCharAllPart(g, 0);
    } else if (isDie) {
        if (LoadMap::specMap != LoadMap::MAP_SEA) paintShadow(g, x);
        // The lying body sinks a little into the water with the sea bob.
        const auto& lying = AvMain::fraDiePlayer;
        if (lying && lying->nFrame > 0) {
            const auto img = lying->getImageFrame();
            const int h = lying->frameHeight + dySea / 10 - 2;
            if (img && h > 0) {
                // A frame lasts for five values of f: with three frames, f 12 gives index 2 and f
                // 15 returns to 0.
                const int index = (f / 5) % lying->nFrame;
                g.drawRegion(img, 0, index * lying->frameHeight, lying->frameWidth, h, 0, static_cast<float>(x - 4),
                             static_cast<float>(y - dy), mGraphics::BOTTOM | mGraphics::LEFT);
            }
        }
    } else {
        if (imgShadow) g.drawImage(imgShadow, xDie + 1, yDie, mGraphics::VCENTER | mGraphics::HCENTER);
        paintChar(g, xDie, yDie - dyDie);
    }
    if (!isGhost && GameScreen::typePaintGameScreen != 1) paintName(g, 0, 0);
    if (GameScreen::isShowIndex && mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(g, std::to_string(x) + " - " + std::to_string(y), x, y + 5, mFont::CENTER);
    }
}

bool Player::checkEffSpec(int typeEff) const {
    for (const auto& e : vecEffspec) {
        if (e && e->typeEffect == typeEff) return true;
    }
    return false;
}

bool Player::isSatnhan(int id) {
    for (const int16_t marked : mSatnhan) {
        // The zero test keeps an empty slot from matching an id of 0.
        if (marked != 0 && marked == id) return true;
    }
    return false;
}

bool Player::check_Move_EffSpec() const {
    // Two special effects or one kind of running skill effect hold the character in place;
    // update() and sendPosition() both rely on this answer.
    if (checkEffSpec(Effect_Spec::CHOANG) || checkEffSpec(Effect_Spec::TROI_CHAN)) return true;
    for (const auto& d : vecDataEff) {
        if (d && d->typeMove == DataSkillEff::CHOANG) return true;
    }
    return false;
}

// TangManaUseSkill is an extra cost in thousandths: mana 50 with 200 costs 50 + 10 = 60. The
// division drops the remainder, so mana 4 with 200 still costs 4.
int Player::getManaNeedUse(int mana) const { return mana + mana * TangManaUseSkill / 1000; }

void Player::setUseMana(int manause) {
    // A cost above what is left empties the bar; it never shows a negative mana.
    Mp = std::max(0, Mp - getManaNeedUse(manause));
}

void Player::update() {
    if (typeActionBoat != ACTIONBOAT_NORMAL) updateActionUpBoat();
    checkRemoveBoat();
    // While held, the character loses its speed and its route. A pending skill is begun on the
    // spot through beginSkill(), because the way through setMoveFire() would need walking.
    if (check_Move_EffSpec()) {
        vx = 0;
        vy = 0;
        if (Action == AC_MOVE) Action = AC_STAND;
        if (skillCurrent) {
            if (skillCurrent->isRemove) {
                skillCurrent = nullptr;
            } else {
                if (const auto use = skillCurrent) use->beginSkill();
                // frameOneStep is set when timeDragon has run out, before timeDragon is raised to
                // 150 on the next line; the other way round the test would not succeed.
                if (timeDragon <= 0) frameOneStep = 20;
                timeDragon = 150;
            }
        }
        posTransRoad.clear();
        // This effect also fixes the facing, so Dir is overwritten on each held tick.
        if (checkEffSpec(Effect_Spec::CHOANG)) Dir = DirSpec;
    }
    updateActionPerson();
    // Ordinary movement stays out of the way of an attack and of the straight move handled further
    // down.
    if (Action != AC_FIRE && !isMoveNor) setMove(true);
    updatePlayer();
    setFocusOwn(false);
    setCmdGame();
    setAutoPlayer();
    if (isMoveNor) {
        // The straight move drops any planned route and ends once the goal is less than vMax away
        // on both axes.
        move_to_XY_Normal();
        posTransRoad.clear();
        if (CRes::abs(x - toX) < vMax && CRes::abs(y - toY) < vMax) isMoveNor = false;
    } else if (posTransRoad.empty() && skillCurrent) {
        // Reached when the route is finished, so a skill does not pull the character off its path.
        // One flagged isRemove is let go here, not used.
        if (skillCurrent->isRemove) {
            skillCurrent = nullptr;
        } else {
            if (const auto use = skillCurrent) use->setMoveFire();
        }
    }
    updateDelay();
    if (Action != AC_FIRE) GameScreen::isMoveCamEff = false;
    updateMoney();
    // In these three states reconnecting has no step to take on this tick.
    if (StepAutoRe != AUTO_RE_DISCONECT && StepAutoRe != AUTO_RE_WAIT && StepAutoRe != AUTO_RE_DONOT_AUTO) {
        StepAutoReconnect();
    }
    // The count is raised before the test, so starting from 0 the limit is passed on the 88th
    // tick.
    if (isNauBanh && ++tickNauBanh > 87) {
        // The cake was not taken out in time.
        GameScreen::setNauBanh(false);
        isNauBanh = false;
        EventRequests::VotBanhChung(1, 1, 3);
    }
    // Comes last, so the base update works with the movement and action settled above.
    MainObject::update();
}

void Player::sendPosition() {
    // Moves the mark from 0 to -1 so that the report after a skill is asked for once, even if the
    // conditions below hold the message back.
    if (tickAfterSkill == 0) tickAfterSkill = -1;
    // No position goes out while movement is blocked, on the training map or during boarding.
    if (isSendMove && !check_Move_EffSpec() && LoadMap::specMap != LoadMap::MAP_TRAIN &&
        typeActionBoat == ACTIONBOAT_NORMAL) {
        WorldRequests::Obj_Move(x, y);
    }
}

void Player::updatePlayer() {
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) updateMapTrain();
    if (Hp <= 0) {
        // Health and mana are held at 0 on each tick spent dead, so a late change cannot show a
        // negative bar.
        Hp = 0;
        Mp = 0;
        checkAutoRevice();
        if (Action != AC_DIE) {
            plashNow = nullptr;
            // The skill is flagged, not cleared; update() drops it later when it sees the flag.
            if (skillCurrent) skillCurrent->isRemove = true;
            posTransRoad.clear();
            setStart_EndAutoFire(false);
            // The item effects running on the HUD end with the character.
            Interface_Game::vecEffCurrent.removeAllElements();
            setCmdGame();
            // Death begins on the 40th tick at zero health if timeDie starts from 0. Until then
            // the clean-up above runs again on each tick.
            if (++timeDie >= 40) beginDie(nullptr);
        }
    }
    if (!posTransRoad.empty()) {
        updatePosTrans();
        move_to_XY();
    } else if (!isSendMove) {
        // With the route finished reports are allowed again. Taking the present place as the last
        // reported one keeps the distance test below from firing at once.
        isSendMove = true;
        xStand = x;
        yStand = y;
    }
    // xStand and yStand are the last reported place. A report is due at 50 away, when timeStand
    // reaches 21, or when tickAfterSkill is 0: a walk of 49 still waits, one of 50 is sent now.
    // The first branch resets timeStand only if it was due as well, so a shorter count runs on.
    const int d = getDistance(xStand, yStand);
    if (d >= 50) {
        xStand = x;
        yStand = y;
        if (timeStand >= 21) timeStand = -1;
        sendPosition();
    } else if (timeStand >= 21) {
        xStand = x;
        yStand = y;
        timeStand = -1;
        sendPosition();
    } else if (tickAfterSkill == 0) {
        xStand = x;
        yStand = y;
        sendPosition();
    }
    if (msattam) {
        mSatnhan = std::move(*msattam);
        // Moving the contents out leaves the optional still holding a value, so without the reset
        // an unspecified list would be applied on the next tick.
        msattam.reset();
    }
    // Runs for a character on its own boat, on ticks divisible by 20.
    if (LoadMap::specMap == LoadMap::MAP_SEA && boatSea && boatSea->ID == ID && MotherCanvas::gameTick % 20 == 0) {
        setMoveBoatOther();
    }
}

void Player::updatePosTrans() {
    // The next waypoint is taken once the current one is within vMax on both axes; after the last
    // one this same test lets the route be cleared.
    if (CRes::abs(x - toX) > vMax || CRes::abs(y - toY) > vMax) return;
    if (countAutoMove >= static_cast<int>(posTransRoad.size())) {
        countAutoMove = 0;
        posTransRoad.clear();
        return;
    }
    // A waypoint packs the column in the high byte and the row in the low byte: 2565 is 0x0A05,
    // column 10 and row 5. With a wTile of 24 the goal becomes 252, 132, the middle of that tile.
    const int16_t e = posTransRoad[static_cast<size_t>(countAutoMove)];
    const int col = static_cast<int8_t>((e >> 8) & 0xFF);
    const int row = static_cast<int8_t>(e & 0xFF);
    toX = col * LoadMap::wTile + LoadMap::wTile / 2;
    toY = row * LoadMap::wTile + LoadMap::wTile / 2;
    ++countAutoMove;
}

// Gives null when there is no player or when it is of another class, so callers have to test the
// result.
std::shared_ptr<Player> Player::own() { return std::dynamic_pointer_cast<Player>(GameScreenState::player); }

void Player::setFocus(bool allFocus) {
    if (const auto me = own()) me->setFocusOwn(allFocus);
}

void Player::setFocusOwn(bool allFocus) {
    auto& focus = GameScreenState::objFocus;
    // A target is picked within wFocus but kept up to wFocus + 60; without that margin one
    // standing at the edge would be lost and found again repeatedly. A dead monster is let go at
    // any distance.
    if (focus && ((focus->typeObject == CAT_MONSTER && (focus->Action == AC_DIE || focus->isDie)) ||
                  getDistance(focus->x, focus->y) > wFocus + 60)) {
        focus = nullptr;
        if (CanvasScreens::gameScr) CanvasScreens::gameScr->center = nullptr;
        GameScreen::isPaintInfoFocus = false;
    }
    // A target that is still held is not replaced, even if a better one comes near.
    if (Action == AC_FIRE || Action == AC_DIE || focus) return;
    const int n = GameScreenState::vecPlayers.size();
    // The list may have shrunk since the last search. For an empty list this leaves -1, which the
    // later search raises to 0.
    if (indexFocus > n - 1) indexFocus = n - 1;
    if (n == 0) return;
    std::shared_ptr<MainObject> best;
    int bestDis = 1000, bestPri = -1;
    const int s = std::max(0, indexFocus);
    for (int i = 0; i < n; ++i) {
        // The search starts at the last chosen index and wraps round: from 3 in a list of 5 it
        // visits 3, 4, 0, 1, 2.
        const int at = (s + i) % n;
        const auto o = GameScreenState::vecPlayers.elementAt(at);
        if (!o) continue;
        const int dis = getDistance(o->x, o->y);
        if (dis > wFocus) continue;
        const int pri = setTypeFocus(o->typeObject);
        if (pri < bestPri || CheckSkipFocus(o.get()) || (o->typeObject == CAT_NPC && allFocus)) continue;
        // Higher priority wins over distance, and distance decides between equals. After priority
        // 1 at 40, priority 2 at 90 takes over, then priority 2 at 70 replaces it, while priority
        // 1 at 10 was already skipped above.
        if (dis < bestDis || pri > bestPri) {
            best = o;
            bestDis = dis;
            bestPri = pri;
            indexFocus = at;
        }
    }
    if (best) {
        focus = best;
        if (!CanvasDisplay::isTouch && CanvasScreens::gameScr) CanvasScreens::gameScr->center = best->getCenterCmd();
    }
}

void Player::setCmdGame() {
    const auto gs = CanvasScreens::gameScr;
    if (!gs) return;
    if (GameScreen::typeViewPlayer == GameScreen::VIEW_KHANGIA) {
        // A spectator gets the viewing keys on any screen, before the test for the current screen
        // below.
        gs->left = gs->cmdSettingView;
        gs->right = gs->cmdExitView;
        gs->center = nullptr;
        return;
    }
    // While another screen is in front, the keys of the game screen are left as they are.
    if (GameScreen::typeViewPlayer != GameScreen::VIEW_NORMAL || CanvasScreens::currentScreen != gs) return;
    // One case holds at a time: the training map keeps its two keys even while the player
    // is alive, or the keys would swap back and forth every frame.
    if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
        setCmdMapTrain();
    } else if (Action != AC_DIE) {
        if (!CanvasDisplay::isTouch) {
            if (gs->left != gs->cmdInfoMe) gs->left = gs->cmdInfoMe;
            if (gs->right != gs->cmdNextFocus) gs->right = gs->cmdNextFocus;
        } else if (gs->center && (gs->center == gs->cmdHoiSinh || gs->center == gs->cmdVeLang)) {
            gs->center = nullptr;
        }
    } else if (checkShowHoiSinh()) {
        if (CanvasDisplay::isTouch) {
            // The position is set once, when the command changes, not on each tick.
            if (gs->center != gs->cmdHoiSinh) {
                gs->center = gs->cmdHoiSinh;
                AvMain::setPosCMD(gs->center, AvMain::POS_CENTER);
            }
        } else if (gs->left != gs->cmdHoiSinh) {
            gs->left = gs->cmdHoiSinh;
        }
    }
}

void Player::setCmdMapTrain() {
    const auto gs = CanvasScreens::gameScr;
    if (!gs || (gs->left == gs->cmdGetXpMapTrain && gs->right == gs->cmdThoatFormMapTrain)) return;
    gs->left = gs->cmdGetXpMapTrain;
    gs->right = gs->cmdThoatFormMapTrain;
}

void Player::updateDelay() {
    for (const auto& [key, d] : delaySkill.GetEnumerator()) {
        // An entry stops counting once it is below -149, so a finished delay does not keep
        // falling.
        if (!d || d->value < -149) continue;
        // Real time is subtracted, not ticks: value 1000 begun at 5000 becomes 960 at 5040.
        // timebegin then moves to now, or the same 40 ms would be taken off again.
        d->value -= static_cast<int>(MotherCanvas::timeNow - d->timebegin);
        d->timebegin = MotherCanvas::timeNow;
    }
}

void Player::updateMoney() {
    // A gain is taken over at once; a loss alone is counted down in steps.
    if (coin >= coinTest) {
        coinTest = coin;
        valueTestCoin = 0;
        timeTestCoin = 0;
        return;
    }
    Interface_Game::tickeffShowMoney = 60;
    Interface_Game::typeShowMoney = 0;
    // The gap taken unsigned: two amounts of any sign differ by less than 2^64.
    const uint64_t gap = static_cast<uint64_t>(coinTest) - static_cast<uint64_t>(coin);
    if (valueTestCoin == 0) {
        // The step is fixed on the first tick of a loss: from 5000 to 3000 the gap of 2000 gives
        // steps of 200, and a gap up to 999 gives 100. It never becomes 0, which would mean that
        // no countdown is running.
        valueTestCoin = gap <= 999 ? 100 : static_cast<int64_t>(gap / 10);
        return;
    }
    // The last step lands exactly on coin: with a gap of 250 and steps of 100, coinTest falls
    // twice and the remaining 50 is closed here.
    if (gap <= static_cast<uint64_t>(valueTestCoin)) {
        coinTest = coin;
        valueTestCoin = 0;
        return;
    }
    coinTest -= valueTestCoin;
}

void Player::setMoveBoatOther() {
    if (!boatSea) return;
    boatSea->boatSetVaCham(0, 0);
    for (const auto& o : GameScreenState::vecPlayers) {
        // Considers other characters that stand still on a boat of their own; a moving one is left
        // to its own course.
        if (!o || o.get() == this || !o->boatSea || o->boatSea->ID != o->ID || o->vx != 0 || o->vy != 0) continue;
        o->boatSea->boatSetVaCham(0, 0);
        if (!CRes::setVaCham(boatSea, o->boatSea)) continue;
        // A boat pushed less than 48 from its anchor on both axes goes back there; one farther
        // away gets a random place nearby.
        if (CRes::abs(o->xSeaAnchor - o->x) <= 47 && CRes::abs(o->ySeaAnchor - o->y) <= 47) {
            o->toX = o->xSeaAnchor;
            o->toY = o->ySeaAnchor;
        } else {
            // Up to four places are drawn until one is not a Tile_Stand tile. If none is found,
            // the fourth draw stays as the goal.
            for (int draw = 0; draw < 4; ++draw) {
                o->toX = o->x + CRes::random_Am(24, 48);
                o->toY = o->y + CRes::random_Am(24, 48);
                if (!LoadMap::Tile_Stand(LoadMap::getTile(o->toX, o->toY))) break;
            }
        }
        // The anchor becomes the place the boat is leaving, not its new goal, so a later overlap
        // can send it back here.
        o->xSeaAnchor = o->x;
        o->ySeaAnchor = o->y;
    }
}
