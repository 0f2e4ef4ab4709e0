/*
 * Checks the own player's skill handling: cool-downs, who may be attacked, splash targets, mana,
 * starting and launching a skill, the walk back of the automatic attack, and the keys that open
 * panels. A test places figures in the game screen's list, sets a focus and calls the player
 * directly, then reads the static game state or the requests held by a RequestCapture. A start and
 * a launch are separate steps: starting may only set skillCurrent, and the fire request follows
 * once the player stands in range. Because so much state is static, the loops reset it between
 * cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "base/CRes.h"
#include "effects/Effect_Spec.h"
#include "skills/Start_Skill.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "skills/DelaySkill.h"
#include "skills/Object_Effect_Skill.h"
#include "social/MainClan.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "items/TabInventory.h"
#include "items/MainTabShop.h"

namespace {

using playertest::PlayerFixture;
using requests::RequestCapture;

class PlayerSkillTest : public PlayerFixture {};

// The expected length is the time, raised to at least 1000, plus 200. A root first adds half and
// the reduction is then taken per mille: 5000 becomes 7500, less 10 percent 6750, plus 200 gives
// 6950. With notCooldown set both changes are skipped, but the floor and the 200 remain.
TEST_F(PlayerSkillTest, CoolDownLengths) {
    struct Case {
        const char* name;
        int time;
        int16_t reduction;
        bool rooted;
        bool notCooldown;
        int ms;
    };
    const Case cases[] = {
        {"below a second: the floor", 900, 0, false, false, 1200},
        {"999", 999, 0, false, false, 1200},
        {"a second and 200", 1000, 0, false, false, 1200},
        {"1001", 1001, 0, false, false, 1201},
        {"100 per mille off", 5000, 100, false, false, 4700},
        {"rooted: half again, then the reduction", 5000, 100, true, false, 6950},
        {"not reduced and not lengthened", 5000, 100, true, true, 5200},
        {"not reduced keeps the floor", 500, 100, false, true, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::GiamCountDownCur = c.reduction;
        // Effects stay on the player between cases, so a root from an earlier row would lengthen
        // the later ones.
        me->vecEffspec.removeAllElements();
        if (c.rooted) me->vecEffspec.addElement(std::make_shared<Effect_Spec>(me, Effect_Spec::TROI_CHAN, 50));
        Player::setDelaySkill(3, c.time, c.notCooldown, 1);
        const auto d = DelaySkill::getDelay(3);
        EXPECT_EQ(d->value, c.ms);
        EXPECT_EQ(d->limit, c.ms);
        EXPECT_EQ(d->typeSkill, 1);
        EXPECT_EQ(d->timebegin, MotherCanvas::timeNow);
    }
}

// The record starts at 1200, the floor for 900. After 1000 ms it holds 200, after another 349 it
// holds -149, and one more takes it to -150, where counting ends. The value thus runs past zero
// before the record rests.
TEST_F(PlayerSkillTest, CoolDownsRunWithTheClockAndRestBelowMinus149) {
    Player::setDelaySkill(0, 900, false, 1);
    const auto d = DelaySkill::getDelay(0);
    MotherCanvas::timeNow += 1000;
    me->updateDelay();
    EXPECT_EQ(d->value, 200);
    MotherCanvas::timeNow += 349;
    me->updateDelay();
    EXPECT_EQ(d->value, -149);
    MotherCanvas::timeNow += 1;
    me->updateDelay();
    EXPECT_EQ(d->value, -150);
    MotherCanvas::timeNow += 500;
    me->updateDelay();
    EXPECT_EQ(d->value, -150) << "a resting record is left alone";
    // The answer is true for a record at rest, so true does not mean that time is still left.
    EXPECT_TRUE(d->isCoolDown());
    // A fresh record is ready.
    EXPECT_EQ(DelaySkill::getDelay(42)->value, -150);
}

// The rows vary one condition at a time around the PK types. The defaults at the end of Case stand
// for a plain target: no ship, no crew, not on the kill list, no tower and no village map.
TEST_F(PlayerSkillTest, FightingRules) {
    LoadMap::mMapLang = {99};
    struct Case {
        const char* name;
        int8_t kind;
        int8_t ownPK, targetPK;
        // The rows use 0 for gold, 1 for white, 2 for black and -1 for no pirate side. With own PK
        // -1, black and the other two may fight each other, while a plain player is left alone.
        int8_t ownPirate, targetPirate;
        bool attackable;
        // The ID of the player whose ship the target belongs to. The crewman row sets it to 1, the
        // own player's ID, and that overrides own PK 0, which otherwise allows the attack.
        int16_t shiper = 0;
        int8_t targetPlayerKind = 0;
        // A value of -1 leaves clan null, so a row can tell a target without a crew from one in
        // another crew.
        int16_t ownCrew = -1, targetCrew = -1;
        bool onKillList = false;
        bool tower = false;
        bool village = false;
    };
    const Case cases[] = {
        {"an NPC", MainObject::CAT_NPC, 0, 0, -1, -1, false},
        {"a monster", MainObject::CAT_MONSTER, -1, -1, -1, -1, true},
        {"a monster on a village map", MainObject::CAT_MONSTER, -1, -1, -1, -1, false, 0, 0, -1, -1, false, false,
         true},
        {"a tower of the own side", MainObject::CAT_MONSTER, 4, 4, -1, -1, false, 0, 0, -1, -1, false, true},
        {"a tower of another side", MainObject::CAT_MONSTER, 4, 5, -1, -1, true, 0, 0, -1, -1, false, true},
        {"own PK 0 attacks any player", 0, 0, -1, -1, -1, true},
        {"own -1: a target in PK 0", 0, -1, 0, -1, -1, true},
        {"own -1: a target in PK 1", 0, -1, 1, -1, -1, true},
        {"own -1: a target in PK 2", 0, -1, 2, -1, -1, false},
        {"own -1: a peaceful target", 0, -1, -1, -1, -1, false},
        {"gold against black", 0, -1, -1, 0, 2, true},
        {"white against black", 0, -1, -1, 1, 2, true},
        {"black against gold", 0, -1, -1, 2, 0, true},
        {"black against a plain player", 0, -1, -1, 2, -1, false},
        {"gold against gold", 0, -1, -1, 0, 0, false},
        {"the own ship's crewman", 0, 0, 0, 0, 0, false, 1},
        {"own 3, crews differ", 0, 3, 3, -1, -1, true, 0, 0, 1, 2},
        {"own 3, same crew", 0, 3, 3, -1, -1, false, 0, 0, 1, 1},
        {"own 3, target peaceful", 0, 3, -1, -1, -1, false, 0, 0, 1, 2},
        {"own 3, target without crew", 0, 3, 3, -1, -1, true, 0, 0, 1, -1},
        {"own 2 against 2", 0, 2, 2, -1, -1, true},
        {"own 2 against a peaceful target", 0, 2, -1, -1, -1, false},
        {"own team 4 against team 5", 0, 4, 5, -1, -1, true},
        {"own team 4 against team 4", 0, 4, 4, -1, -1, false},
        {"own team 4 against a ship's figure", 0, 4, 5, -1, -1, false, 0, 2},
        {"own team 4 against an event figure", 0, 4, 5, -1, -1, false, 0, 3},
        {"own 1: on the kill list", 0, 1, 3, -1, -1, true, 0, 0, -1, -1, true},
        {"own 1: not on the kill list", 0, 1, 3, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Map 99 is the one entry put into mMapLang above, so 7 counts as a map outside the
        // villages.
        LoadMap::idMap = c.village ? 99 : 7;
        me->typePK = c.ownPK;
        me->typePirate = c.ownPirate;
        me->clan = nullptr;
        if (c.ownCrew >= 0) {
            me->clan = std::make_shared<MainClan>();
            me->clan->ID = c.ownCrew;
        }
        auto t = add(30, c.kind, 60, 60);
        t->typePK = c.targetPK;
        t->typePirate = c.targetPirate;
        t->IDMainShiper = c.shiper;
        t->typePlayer = c.targetPlayerKind;
        if (c.targetCrew >= 0) {
            t->clan = std::make_shared<MainClan>();
            t->clan->ID = c.targetCrew;
        }
        // The target has ID 30, so only the first list names it. The second is filled as well,
        // which shows that the ID is looked up and not merely that a list exists.
        Player::mSatnhan = c.onKillList ? std::vector<int16_t>{4, 30} : std::vector<int16_t>{4, 31};
        if (c.tower) {
            // A tower is recognised by the virtual isTru(), so a local subclass is enough. It goes
            // straight to setFightPk and never enters the screen's list.
            struct Tower : MainObject {
                bool isTru() override { return true; }
            };
            auto tower = std::make_shared<Tower>();
            tower->ID = 31;
            tower->typeObject = MainObject::CAT_MONSTER;
            tower->typePK = c.targetPK;
            tower->isInfo = true;
            EXPECT_EQ(me->setFightPk(tower), c.attackable);
        } else {
            EXPECT_EQ(me->setFightPk(t), c.attackable);
        }
        // Every row adds a new figure with ID 30, so the old one has to leave the list first.
        GameScreenState::vecPlayers.removeElement(t);
    }
    // Not ready, dying or missing: never.
    auto ghostly = add(32, MainObject::CAT_MONSTER, 60, 60);
    ghostly->Action = MainObject::AC_DIE;
    EXPECT_FALSE(me->setFightPk(ghostly));
    // Standing again, the figure can only be refused because of isRemove.
    ghostly->Action = MainObject::AC_STAND;
    ghostly->isRemove = true;
    EXPECT_FALSE(me->setFightPk(ghostly));
    EXPECT_FALSE(me->setFightPk(nullptr));
    // The village list is static; left filled, it would turn map 99 into a village for later
    // tests.
    LoadMap::mMapLang.clear();
}

// The limit is inclusive: 22 at distance 180 is taken and 23 at 181 is not. The player 24 stands
// close by but is of another kind than the monster in focus.
TEST_F(PlayerSkillTest, SplashTargetsAreOfTheFocusKindWithin180Pixels) {
    const auto focus = monster(21, 60, 36);
    monster(22, 60 + 180, 36);  // exactly 180 from the focus
    monster(23, 60, 36 + 181);  // one pixel too far
    add(24, MainObject::CAT_PLAYER, 70, 36);
    monster(25, 61, 36);
    GameScreenState::objFocus = focus;
    Skill_Info s;
    s.typeSkill = Skill_Info::SKILL_ACTIVE;
    s.nTarget = 5;
    auto ids = [](const mVector<std::shared_ptr<Object_Effect_Skill>>& v) {
        std::vector<int> out;
        for (const auto& r : v) out.push_back(r->ID);
        return out;
    };
    // The result follows the order in which the monsters were added and not their distance: 22 at
    // 180 pixels comes before 25 at 1 pixel.
    EXPECT_EQ(ids(me->setSkillLan(s)), (std::vector<int>{21, 22, 25}));
    s.nTarget = 1;
    // The focus itself uses up one of the nTarget places, so a limit of 1 leaves no room for
    // splash.
    EXPECT_EQ(ids(me->setSkillLan(s)), (std::vector<int>{21}));
    s.typeSkill = Skill_Info::SKILL_BUFF;
    s.typeBuff = Skill_Info::BUFF_ME_FRIEND;
    EXPECT_EQ(ids(me->setSkillLan(s)), (std::vector<int>{1})) << "a monster focus is no friend";
    s.typeBuff = Skill_Info::BUFF_ME_FRUIT;
    // This kind of buff yields no targets at all, not even the player.
    EXPECT_TRUE(ids(me->setSkillLan(s)).empty());
    GameScreenState::objFocus = nullptr;
    s.typeSkill = Skill_Info::SKILL_ACTIVE;
    EXPECT_TRUE(ids(me->setSkillLan(s)).empty());
}

// The notice is information only. In all four rows beginPlayerFire returns true and skillCurrent
// is set, whether or not the skill suits the map.
TEST_F(PlayerSkillTest, ASkillForTheOtherGroundShowsItsNoticeAndStillStarts) {
    const auto target = monster(21, 80, 36);
    GameScreenState::objFocus = target;
    struct Case {
        const char* name;
        int8_t map;
        int8_t kind;
        bool notice;
    };
    const Case cases[] = {
        {"a land skill at sea", LoadMap::MAP_SEA, Skill_Info::SKILL_ACTIVE, true},
        {"a sea skill on land", LoadMap::MAP_NORMAL, Skill_Info::SKILL_ACTIVE_SEA, true},
        {"a sea skill at sea", LoadMap::MAP_SEA, Skill_Info::SKILL_ACTIVE_SEA, false},
        {"a land skill on land", LoadMap::MAP_NORMAL, Skill_Info::SKILL_ACTIVE, false},
    };
    int16_t id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMap::specMap = c.map;
        Interface_Game::infoPlayer = nullptr;
        me->skillCurrent = nullptr;
        me->Mp = 100;
        me->Action = MainObject::AC_STAND;
        ++id;
        // The new number serves as skill ID and as cool-down index, so the start in one row cannot
        // leave the next row's skill cooling.
        const auto s = learn(id, c.kind, id, 0);
        EXPECT_TRUE(me->beginPlayerFire(s));
        EXPECT_TRUE(me->skillCurrent);
        if (c.notice) {
            ASSERT_TRUE(Interface_Game::infoPlayer);
            EXPECT_EQ(Interface_Game::infoPlayer->strShow, T::khongdungduocmapnay);
        } else {
            // Another notice may be showing or none at all; only this text is ruled out.
            EXPECT_FALSE(Interface_Game::infoPlayer && Interface_Game::infoPlayer->strShow == T::khongdungduocmapnay);
        }
    }
}

// The increase is per mille of the cost: 30 at 500 costs 30 + 15 = 45 and leaves 55 of 100. In the
// row with 20 mana, a cost of 15 at 1000 doubles to 30, and the result stops at 0 instead of -10.
TEST_F(PlayerSkillTest, ManaNeverGoesBelowZero) {
    struct Case {
        int mp;
        int16_t increase;
        int cost;
        int left;
    };
    const Case cases[] = {{100, 0, 30, 70}, {100, 500, 30, 55}, {20, 0, 30, 0}, {20, 1000, 15, 0}, {0, 0, 5, 0}};
    for (const Case& c : cases) {
        me->Mp = c.mp;
        Player::TangManaUseSkill = c.increase;
        me->setUseMana(c.cost);
        EXPECT_EQ(me->Mp, c.left) << c.mp << " - " << c.cost << " at " << c.increase;
    }
}

TEST_F(PlayerSkillTest, ATapStartsTheFirstReadyAffordableSlotInTheTapOrder) {
    const auto target = monster(21, 80, 36);
    GameScreenState::objFocus = target;
    learn(51, Skill_Info::SKILL_ACTIVE, 0, 0);
    learn(52, Skill_Info::SKILL_ACTIVE, 1, 2);
    // The first argument is the cool-down index given to learn() as its third argument, not the
    // skill ID 52 or the slot 2.
    Player::setDelaySkill(1, 5000, true, 1);  // slot 2's skill cools down
    RequestCapture cap;
    me->beginPlayerFirePoint();
    ASSERT_EQ(cap.sent().size(), 2u);
    EXPECT_EQ(cap.sent()[1].command, Cmd_Message::PLAYER_FIRE);
    // The request carries skill 51, from slot 0, and target 21, so a cooling slot does not block
    // the tap.
    EXPECT_EQ(cap.sent()[1].body, (requests::Bytes{0, 51, 1, 1, 0, 21})) << "slot 0 after the cooling slot 2";
}

// Mana of 9 is too little for the skill set up by learn(). The refusal happens before anything is
// sent and leaves a notice for the player.
TEST_F(PlayerSkillTest, WithoutManaTheSkillIsRefusedWithItsNotice) {
    const auto target = monster(21, 80, 36);
    GameScreenState::objFocus = target;
    const auto s = learn(51, Skill_Info::SKILL_ACTIVE, 0, 0);
    me->Mp = 9;
    RequestCapture cap;
    EXPECT_FALSE(me->beginPlayerFire(s));
    ASSERT_TRUE(Interface_Game::infoPlayer);
    EXPECT_EQ(Interface_Game::infoPlayer->strShow, T::manaLost);
    EXPECT_TRUE(cap.sent().empty());
    // The automatic attack is switched on even though this start was refused, so that step does
    // not depend on the mana check.
    EXPECT_EQ(Player::AutoFireCur, Player::typeAutoFireMain) << "the automatic attack is on for every start";
}

}  // namespace

namespace {

// setSkill takes the icon from its argument, but looks up the fruit level and the buff flag in the
// list of learned skills by ID.
TEST_F(PlayerSkillTest, AHotkeySkillTakesItsFruitLevelAndBuffsTheirBuffLook) {
    struct Case {
        const char* what;
        int8_t kind;
        bool buff;
    };
    const Case cases[] = {
        {"an attack", Skill_Info::SKILL_ACTIVE, false},
        {"a sea attack", Skill_Info::SKILL_ACTIVE_SEA, false},
        {"a buff", Skill_Info::SKILL_BUFF, true},
    };
    int16_t id = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto learned = std::make_shared<Skill_Info>();
        // The learned skills pile up over the loop, so every row needs an ID of its own; with a
        // shared one the lookup could find the kind of an earlier row.
        learned->ID = ++id;
        learned->typeSkill = c.kind;
        learned->LvFruitSkill = 3;
        Player::vecListSkill.addElement(learned);
        Hotkey slot;
        slot.setSkill(std::make_shared<MainSkill>(id, 5), 12);
        EXPECT_EQ(slot.skill->idIcon, 12);
        EXPECT_EQ(slot.skill->lvFruit, 3);
        EXPECT_EQ(slot.skill->isBuff, c.buff);
    }
    // A skill that is not learned keeps what it has.
    Hotkey stranger;
    stranger.setSkill(std::make_shared<MainSkill>(99, 5), 4);
    // ID 99 is not in the learned list, so the level stays at 0 instead of taking the 3 of the
    // others.
    EXPECT_EQ(stranger.skill->lvFruit, 0);
}

// Counts fire requests apart from other traffic, which lets a test tell a skill that was started
// from one that was launched.
class PlayerLaunchTest : public playertest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
    }
    static int fires(const requests::RequestCapture& cap) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of fire requests.
        for (const auto& s : cap.sent()) n += s.command == Cmd_Message::PLAYER_FIRE;
        return n;
    }
};

// The skill reaches just under 60 pixels. At 40 the request goes out within beginPlayerFire; at 70
// the call still returns true, but the request has to wait until the walk has brought the player
// closer.
TEST_F(PlayerLaunchTest, InRangeTheSkillGoesAtOnceOutOfRangeThePlayerWalksUpFirst) {
    for (int dis : {40, 70}) {
        SCOPED_TRACE(dis);
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        Player::vecListSkill.removeAllElements();
        // The first pass leaves skill index 0 cooling, so the records are dropped before the
        // second pass starts the same skill.
        Player::delaySkill.clear();
        me->x = me->toX = 36;
        me->y = me->toY = 36;
        me->posTransRoad.clear();
        me->isMoveNor = false;
        me->Action = MainObject::AC_STAND;
        const auto target = monster(21, 36 + dis, 36);
        GameScreenState::objFocus = target;
        const auto s = learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
        requests::RequestCapture cap;
        ASSERT_TRUE(me->beginPlayerFire(s));
        const bool inRange = me->getDistance(target->x, target->y) < 60;
        EXPECT_EQ(fires(cap), inRange ? 1 : 0);
        // Runs the game until the first launch, for at most 30 frames, so a player who never
        // arrives fails the next check instead of looping forever.
        for (int f = 0; f < 30 && fires(cap) == 0; ++f) frame();
        ASSERT_EQ(fires(cap), 1) << "launched once the player stands in range";
        EXPECT_LT(me->getDistance(target->x, target->y), 60);
        const auto sent = cap.sent();
        // Guards the index below: size() is unsigned, and with fewer than two requests size() - 2
        // would wrap around.
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[sent.size() - 2].command, Cmd_Message::OBJ_MOVE) << "the position goes first";
    }
}

TEST_F(PlayerLaunchTest, ARootedPlayersStartIsDroppedAndAStunnedOneCannotStart) {
    const auto target = monster(21, 200, 36);
    GameScreenState::objFocus = target;
    const auto s = learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
    me->vecEffspec.addElement(std::make_shared<Effect_Spec>(me, Effect_Spec::TROI_CHAN, 50));
    // Under the root the call reports success and creates skillCurrent, but already marked for
    // removal. Callers therefore cannot take true to mean that the skill will be launched.
    ASSERT_TRUE(me->beginPlayerFire(s));
    ASSERT_TRUE(me->skillCurrent);
    EXPECT_TRUE(me->skillCurrent->isRemove);
    me->vecEffspec.removeAllElements();
    // Both the root and the dropped skill are taken away, so the second start is judged by the
    // stun alone and a null skillCurrent proves that nothing was created.
    me->skillCurrent = nullptr;
    me->vecEffspec.addElement(std::make_shared<Effect_Spec>(me, Effect_Spec::HOA_MAT, 50));
    EXPECT_FALSE(me->beginPlayerFire(s));
    EXPECT_FALSE(me->skillCurrent);
}

// Between the normal range and 400 pixels, a human-shaped monster low on health keeps the player
// from turning back. Past 400 the distance alone decides.
TEST_F(PlayerLaunchTest, TheWalkBackOfTheAutomaticAttack) {
    struct Case {
        const char* name;
        int distance;
        bool humanWorn;
        bool back;
    };
    const Case cases[] = {
        {"within the range", 150, false, false},
        {"beyond it", 250, false, true},
        {"beyond it with a worn human-shaped monster", 250, true, false},
        {"beyond 300", 350, false, true},
        {"beyond 300 with a worn human-shaped monster", 350, true, false},
        {"beyond 400 whatever the target", 450, true, true},
    };
    LoadMap::mapW = 0;  // no route search: only the flag is looked at
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static and would carry a true from one row into the next.
        Player::isBack = false;
        Player::objAutoFrist = nullptr;
        // The start point is moved sideways only, so the distance from the player equals the row's
        // number exactly.
        Player::xBeginAuto = me->x - c.distance;
        Player::yBeginAuto = me->y;
        auto focus = add(30, MainObject::CAT_MONSTER, 60, 60);
        focus->isHumanMonster = 1;
        focus->maxHp = 1000;
        // Worn means 50 of 1000 health points, or 5 percent; the other rows have a monster at full
        // health.
        focus->Hp = c.humanWorn ? 50 : 1000;
        GameScreenState::objFocus = focus;
        me->setDisAuto();
        EXPECT_EQ(Player::isBack, c.back);
        EXPECT_EQ(Player::distest, me->getDistance(Player::xBeginAuto, Player::yBeginAuto));
        GameScreenState::vecPlayers.removeElement(focus);
    }
}

// The request has no body. The same key also opens a page, which the panel test further down
// covers.
TEST_F(PlayerLaunchTest, TheCharacterPanelKeyAsksForThePkPoints) {
    requests::RequestCapture cap;
    me->actionPC(13);
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].command, Cmd_Message::UPDATE_PK_POINT);
    EXPECT_TRUE(cap.sent()[0].body.empty());
}

TEST_F(PlayerLaunchTest, TheBagKeyOpensThePanelOverTheGameScreenWithTheBagInItsOwnMode) {
    auto panel = std::make_shared<TabScreen>(MainTab::xTab, 0);
    CanvasScreens::tabAllScr = panel;
    // The bag last stood beside a chest.
    CanvasScreens::tabInven = std::make_shared<TabInventory>("Bag", Player::vecInventory, 0, MainTab::xTab);
    // Starting from chest mode makes the later check meaningful, since the key has to change the
    // mode back by itself.
    CanvasScreens::tabInven->typeInventory = MainTabShop::INVENTORY_CHEST;
    CanvasDisplay::isTouch = false;
    CanvasScreens::currentScreen = screen;
    MotherCanvas::keyMyPressed[46] = true;  // the bag key
    screen->updatekey();
    EXPECT_EQ(CanvasScreens::tabInven->typeInventory, MainTabShop::INVENTORY);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(panel));
    // The panel remembers the game screen it was opened over.
    EXPECT_EQ(panel->lastScreen, std::static_pointer_cast<MainScreen>(screen));
    // The panel and the bag are held by static pointers, so they are released here and the game
    // screen becomes current again.
    CanvasScreens::tabInven = nullptr;
    CanvasScreens::tabAllScr = nullptr;
    CanvasScreens::currentScreen = screen;
}

// A page that notes when it takes the focus.
class CountingPage : public MainTab {
public:
    // The base call keeps the normal focus handling, so the page differs from a plain MainTab only
    // by its count.
    void beginFocus() override {
        MainTab::beginFocus();
        ++focused;
    }
    int focused = 0;
};

TEST_F(PlayerLaunchTest, TheCharacterPanelKeysOpenTheirPageAndFocusIt) {
    auto panel = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> pages;
    // Holds the same objects as pages, but by their own type, so that the focus count can be read.
    std::vector<std::shared_ptr<CountingPage>> page;
    for (int i = 0; i < 6; ++i) {
        page.push_back(std::make_shared<CountingPage>());
        pages.addElement(page.back());
    }
    panel->addVecTab(pages);
    CanvasScreens::tabAllScr = panel;
    struct Case {
        int8_t key;
        int page;
    };
    // The key numbers do not follow the page order, so the pairs are written out: key 11 opens
    // page 0, while key 4 opens the last one.
    const Case cases[] = {{11, 0}, {16, 1}, {13, 2}, {14, 3}, {12, 4}, {4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key));
        CanvasScreens::currentScreen = screen;
        // Selecting the following page first, with page 5 wrapping to 0, means that a key which
        // changed nothing would fail the check.
        panel->idSelect = (c.page + 1) % 6;  // the panel last showed another page
        const int before = page[static_cast<size_t>(c.page)]->focused;
        me->actionPC(c.key);
        EXPECT_EQ(panel->tabCurrent, page[static_cast<size_t>(c.page)]);
        // Compared with the count from before the key, so focus gained while the panel was set up
        // does not matter, and a second beginFocus for one key press would show.
        EXPECT_EQ(page[static_cast<size_t>(c.page)]->focused, before + 1);
    }
    CanvasScreens::tabAllScr = nullptr;
    CanvasScreens::currentScreen = screen;
}

}  // namespace
